/*
 * Groups the item chains of the design data into numbered tabs and pays out the rewards for found
 * items and complete chains. The Tabs index is obtained through Design::Derived, and the tab
 * functions read from it. Found and claimed states live in ItemCollectionController, which the
 * counts query and the two claim functions update. A claim checks CanClaim first, then records the
 * reward as taken, then pays and plays the effects.
 */
#include "game/inventory/Handbook.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/analytics/ButtonCategories.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/Enums.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/tutorial/GuideController.h"

#include <algorithm>

namespace orvale {
namespace {

// Indexed by tab number minus one, so its length is also the highest tab number that a chain may
// have.
constexpr const char* KeyList[] = {"Handbook_Ver01_Tips_1",  "Handbook_Ver01_Tips_2",    "Handbook_Ver01_Tips_3",
                                   "Handbook_Ver01_Tips_4",  "Handbook_Ver01_Tips_5",    "Handbook_Ver01_Tips_6",
                                   "Handbook_Ver01_Tips_7",  "Handbook_Ver01_Tips_8",    "Handbook_Ver01_Tips_9",
                                   "Handbook_Ver01_Tips_10", "CategoryName_City_Dating", "NameKey_EventFortress"};
constexpr float SmallestBar = 0.1f;

struct Tabs {
    std::vector<Handbook::Chains> byTab;
    Handbook::Chains all;

    Tabs() {
        for (const ItemCategoryDesign& chain : Design::All<ItemCategoryDesign>()) {
            // Tab 12 passes and tab 13 throws, because the list has 12 titles. This keeps TitleKey
            // inside the list for each tab that gets built.
            if (chain.BookTagType > std::ssize(KeyList)) {
                throw DesignError(Format("the chain {0} is in the handbook tab {1}, which has no title", chain.Key,
                                         chain.BookTagType));
            }
            // Tab 0 keeps a chain out of the handbook. Chains without items are left out too,
            // since ProgressOf takes the front of each item list unchecked.
            if (chain.BookTagType > 0 && DataItem::GetItemTypeCount(Handbook::CategoryOf(chain)) > 0) {
                // Rows may come in any tab order, so the list only ever grows: tab 5 followed by
                // tab 2 keeps five entries. A number that no chain uses below the highest one
                // stays as an empty tab.
                byTab.resize(std::max<size_t>(byTab.size(), chain.BookTagType));
                byTab[chain.BookTagType - 1].push_back(&chain);
            }
        }
        // Joined after the grouping, so that the full list runs in tab order and FirstClaimable
        // prefers the lowest tab.
        for (const auto& chains : byTab) {
            all.insert(all.end(), chains.begin(), chains.end());
        }
    }
};

ItemCollectionController& Collection() { return *ItemCollectionController::Instance; }

// The last match wins, which relies on the types being listed by rising worth. With worths of 1, 3
// and 8, an amount of 5 gives the second type. An amount below all of them gives the first type,
// never None.
ItemType LargestWithin(ItemCategory currency, int ItemTapDesign::* worth, int amount) {
    ItemType largest = DataItem::TypeOf(currency, 1);
    for (const ItemType type : DataItem::GetItemTypes(currency)) {
        // The leading star binds tighter than .*, so ItemTap is dereferenced first and the chosen
        // field is read from the result.
        if (*DataItem::Require(type).ItemTap.*worth <= amount) {
            largest = type;
        }
    }
    return largest;
}

}  // namespace

int Handbook::TabCount() { return static_cast<int>(Design::Derived<Tabs>().byTab.size()); }

// Throws std::out_of_range for tab 0 or a tab above TabCount.
const Handbook::Chains& Handbook::ChainsOfTab(int tab) { return Design::Derived<Tabs>().byTab.at(tab - 1); }

const Handbook::Chains& Handbook::AllChains() { return Design::Derived<Tabs>().all; }

int Handbook::TabOf(ItemType type) {
    const ItemCategoryDesign* chain = DataItem::GetCategoryData(DataItem::GetCategory(type));
    return chain ? chain->BookTagType : 0;
}

// Not range checked: the tab must be from 1 to 12, so the 0 that TabOf can return must be filtered
// out first.
std::string Handbook::TitleKey(int tab) { return KeyList[tab - 1]; }

ItemCategory Handbook::CategoryOf(const ItemCategoryDesign& chain) { return DataItem::GetItemCategoryInfo(chain.Key); }

const std::vector<ItemType>& Handbook::ItemsOf(const ItemCategoryDesign& chain) {
    return DataItem::GetItemTypes(CategoryOf(chain));
}

// With 1 of 40 found the true share is 0.025, and the bar shows 0.1. Testing Found first also
// avoids dividing by zero when there are no chains.
float Handbook::Progress::BarValue() const {
    return Found > 0 ? std::max(SmallestBar, static_cast<float>(Found) / static_cast<float>(Total)) : 0;
}

Handbook::Progress Handbook::ProgressOf(const Chains& chains) {
    Progress progress;
    for (const ItemCategoryDesign* chain : chains) {
        const auto& items = ItemsOf(*chain);
        progress.Found += DataItem::GetObtainItemCount(items.front());
        progress.Total += static_cast<int>(items.size());
        progress.AnyMet |= DataItem::GetDiscoveredItemCount(items.front()) > 0;
    }
    return progress;
}

// Each claim test adds 0 or 1. A complete chain of five items with nothing claimed counts 6: five
// items and the chain itself.
int Handbook::RedCount(const Chains& chains) {
    int count = 0;
    for (const ItemCategoryDesign* chain : chains) {
        count += Collection().CanClaim(CategoryOf(*chain));
        for (const ItemType type : ItemsOf(*chain)) {
            count += Collection().CanClaim(type);
        }
    }
    return count;
}

ItemType Handbook::FirstClaimable(const Chains& chains) {
    for (const ItemCategoryDesign* chain : chains) {
        for (const ItemType type : ItemsOf(*chain)) {
            // When just the chain's own reward is waiting, this is true at its first item, so that
            // item stands for the chain.
            if (Collection().CanClaim(type) || Collection().CanClaim(CategoryOf(*chain))) {
                return type;
            }
        }
    }
    return ItemType::None;
}

bool Handbook::IsTutorialChain(const ItemCategoryDesign& chain) {
    return CategoryOf(chain) == ItemCategory::huayuan_shoutao;
}

bool Handbook::ClaimItem(ItemType type, Vec2 from) {
    if (!Collection().CanClaim(type)) {
        return false;
    }
    const int coins = DataItem::Require(type).InfoUnlockCoin;
    // Recorded before paying: from here on CanClaim is false, so a repeated call returns at the
    // top.
    Collection().AddCollectionReward(type);
    FundController::Instance->AddGold(coins, CoinEarnedBy::ItemInfo_Unlock);
    AnalyticsController::CountButton(MissiongameButtonCategory::CoinCollection);
    GameSoundController::PlaySfx(SFX::xu_qingqiao_yingbi);
    // The flying icon is one coin item chosen by the amount, while the exact sum has already been
    // added above.
    GetEffectController::Get(GetCoinType(coins), from);
    return true;
}

// Depends on all items being found, not on their own rewards being taken, so chain and item
// rewards can be claimed in either order.
bool Handbook::ClaimChain(const ItemCategoryDesign& chain, Vec2 from) {
    if (!Collection().CanClaim(CategoryOf(chain))) {
        return false;
    }
    Collection().AddCollectionReward(CategoryOf(chain));
    FundController::Instance->AddJewel(chain.CollectionJewel, JewelEarnedBy::Object_Collection_Reward);
    // Runs for whichever chain is claimed, not just the one that IsTutorialChain names.
    GuideController::Instance->SetFinish(TutorialStep::UnlockBook);
    AnalyticsController::CountButton(MissiongameButtonCategory::JewelCollection);
    GameSoundController::PlaySfx(SFX::xu_qingqiao_baoshi);
    GetEffectController::Get(GetJewelType(chain.CollectionJewel), from);
    return true;
}

ItemType Handbook::GetCoinType(int coins) { return LargestWithin(ItemCategory::Gold, &ItemTapDesign::Gold, coins); }

ItemType Handbook::GetJewelType(int diamonds) {
    return LargestWithin(ItemCategory::Jewel, &ItemTapDesign::Jewel, diamonds);
}

}  // namespace orvale
