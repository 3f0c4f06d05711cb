// Small views beside the local events' boards: a story request's rewards, the needs of the requests to come, and the
// offer that makes an event board larger.

#include "game/local_event/board/EventBoardSideViews.h"

#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/board/BoardMessages.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/data/AtlasConfig.h"
#include "game/data/ItemDataUtils.h"
#include "game/data/UserData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventDialogueQuestDesign.h"
#include "game/local_event/dialogue/LocalEventDialogueController.h"
#include "game/local_event/dialogue/views/EventDialogueViews.h"
#include "game/quests/QuestMessages.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopCurrency.h"
#include "game/shop/ShopDataUtils.h"
#include "game/shop/ShopFrom.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

constexpr char BoardExpandKey[] = "EventBoardExpand_0";
// Limits the requests, not their needs: three rows with two needs each give six entries.
constexpr size_t NeededRows = 3;

enum class RewardKind { Item, Coin, Diamond, Xp, None };

// Items are looked up first, so an item named like a currency counts as an item. Coins and
// diamonds go by two spellings each, and an unknown name gives None, for which both callers do
// nothing.
RewardKind KindOf(const std::string& name) {
    if (DataItem::FindByName(name)) return RewardKind::Item;
    if (name == "Coin" || name == "Coins") return RewardKind::Coin;
    if (name == "Diamond" || name == "Diamonds") return RewardKind::Diamond;
    if (name == "XP") return RewardKind::Xp;
    return RewardKind::None;
}

/// The currency of a reward name, as the shop's list icons know it.
std::string CurrencyName(RewardKind kind) {
    switch (kind) {
        case RewardKind::Coin: return "Coin";
        case RewardKind::Diamond: return "Diamond";
        // ShowGetFX asks only for the three currencies, so the default stands for Xp.
        default: return "XP";
    }
}

}  // namespace

void EventQuestRewardItemView::Bind(Refs& refs) {
    refs("textCoin", _textCoin);
    refs("textJewel", _textJewel);
    refs("textXP", _textXP);
    refs("goCoin", _goCoin);
    refs("goJewel", _goJewel);
    refs("goXP", _goXP);
    refs("goItems", _goItems);
    refs("imgItems", _imgItems);
    refs("textItems", _textItems);
}

void EventQuestRewardItemView::SetData(const LocalEventDialogueQuestDesign& row) {
    // Keeps a pointer, not a copy: the row must stay alive for as long as ShowGetFX may read it.
    _data = &row;
    // Everything goes off first, since the loop below only switches parts on and those of an
    // earlier row would stay visible.
    for (const Ref<Node>& item : _goItems) item->SetActive(false);
    _goCoin->SetActive(false);
    _goJewel->SetActive(false);
    _goXP->SetActive(false);
    // Counts the item rewards alone, not list positions: for Coin, item, XP, item, the two items
    // take slots 0 and 1.
    size_t slot = 0;
    for (size_t j = 0; j < row.RewardItem.size(); ++j) {
        // A count list shorter than the names gives 0 instead of a read past its end.
        const int count = j < row.RewardItemCount.size() ? row.RewardItemCount[j] : 0;
        switch (KindOf(row.RewardItem[j])) {
            case RewardKind::Item: {
                // The slots bound how many item rewards a row may have.
                if (slot >= _goItems.size() || slot >= _imgItems.size() || slot >= _textItems.size()) break;
                _goItems[slot]->SetActive(true);
                _imgItems[slot]->SetSprite(AtlasConfig::GetItemIcon(DataItem::GetItemType(row.RewardItem[j])));
                _textItems[slot]->SetText(count);
                // The number is left out for a count of 1 or less.
                _textItems[slot]->GetNode()->SetActive(count > 1);
                ++slot;
                break;
            }
            // Each currency has a single label, so if a row names one twice the last count stands.
            case RewardKind::Coin:
                _goCoin->SetActive(true);
                _textCoin->SetText(count);
                break;
            case RewardKind::Diamond:
                _goJewel->SetActive(true);
                _textJewel->SetText(count);
                break;
            case RewardKind::Xp:
                _goXP->SetActive(true);
                _textXP->SetText(count);
                break;
            case RewardKind::None: break;
        }
    }
}

void EventQuestRewardItemView::ShowGetFX() {
    // Before the first SetData there is no row to fly.
    if (!_data) return;
    // Follows SetData's numbering, so each item starts from the slot that shows it. Currencies do
    // not advance it.
    size_t slot = 0;
    for (size_t j = 0; j < _data->RewardItem.size(); ++j) {
        const std::string& name = _data->RewardItem[j];
        const int count = j < _data->RewardItemCount.size() ? _data->RewardItemCount[j] : 0;
        const RewardKind kind = KindOf(name);
        if (kind == RewardKind::Item) {
            if (slot < _goItems.size())
                GetEffectController::Get(DataItem::GetItemType(name), _goItems[slot]->Position());
            ++slot;
        } else if (kind != RewardKind::None) {
            // Item and None are ruled out above, so what is neither coin nor diamond here is
            // experience.
            const Ref<Node>& from = kind == RewardKind::Coin ? _goCoin : kind == RewardKind::Diamond ? _goJewel : _goXP;
            GetEffectController::Get(ShopDataUtils::TryGetSprite(CurrencyName(kind), count), from->Position());
        }
    }
}

void EventNextQuestNeedsItemView::Construct(LocalEventDialogueController& chain, UserData& userData) {
    _chain = &chain;
    // The next quest id changes what is listed, and items coming and going change what is held. So
    // each signal below asks the chain for its rows again and rebuilds the whole view.
    const auto refresh = [this] { SetDatas(_chain->GetNextQuestDatas()); };
    userData.EventDataLocal->NextDialogueQuestID.Subscribe(this, refresh);
    MessageBus::Receive<ItemSpawn>().Subscribe(this, refresh);
    MessageBus::Receive<ItemRemove>().Subscribe(this, refresh);
    MessageBus::Receive<QuestArrowSpawned>().Subscribe(this, refresh);
}

void EventNextQuestNeedsItemView::Bind(Refs& refs) {
    refs("questInfos", _questInfos);
    refs("goList", _goList);
}

void EventNextQuestNeedsItemView::SetDatas(const std::vector<const LocalEventDialogueQuestDesign*>& rows) {
    // The needs of the rows are laid end to end, so box b shows needs[b] whichever request it came
    // from.
    std::vector<std::pair<std::string, int>> needs;
    for (size_t r = 0; r < std::min(rows.size(), NeededRows); ++r) {
        for (size_t j = 0; j < rows[r]->NeedItem.size(); ++j) {
            const int count = j < rows[r]->NeedItemCount.size() ? rows[r]->NeedItemCount[j] : 0;
            needs.emplace_back(rows[r]->NeedItem[j], count);
        }
    }
    for (size_t b = 0; b < _questInfos.size(); ++b) {
        if (b >= rows.size() || b >= needs.size()) {
            _questInfos[b]->GetNode()->SetActive(false);
            continue;
        }
        _questInfos[b]->GetNode()->SetActive(true);
        const auto& [name, count] = needs[b];
        // The name decides where the held amount comes from: the board's count for an item, the
        // player's balance for a currency.
        if (const ItemDesign* item = DataItem::FindByName(name)) {
            _questInfos[b]->SetView(name, ItemDataUtils::GetBoardItemCount(item->ItemType()), count);
        } else if (const auto currency = EnumFromName<Currencies>(name)) {
            _questInfos[b]->SetView(name, ShopCurrency::GetCurrentCurrency(*currency), count);
        } else {
            AppUtils::Error(Format("The value of {0} is incorrect, {1}", name, "neither an item nor a currency"));
        }
    }
    // With no needs at all, as for an empty `rows`, the list's nodes go off together with the
    // boxes.
    for (const Ref<Node>& list : _goList) list->SetActive(!needs.empty());
}

void LemonTreeItemContentsView::Construct(IMergeBoardController& boards, ShopController& shop) {
    // Comes before the subscription, because its handler calls isShow, which reads this pointer.
    _shop = &shop;
    // The purchase count is asked again at each board change, so coming back to the board after
    // buying does not bring the offer back.
    boards.BoardIdent().Subscribe(this,
                                  [this](MergeBoardIdent board) { GetNode()->SetActive(board == _ident && isShow()); });
}

void LemonTreeItemContentsView::Bind(Refs& refs) {
    refs("ident", _ident);
    refs("btnBuy", _btnBuy);
}

void LemonTreeItemContentsView::Awake() {
    // A tap only opens the shop. The offer stays in place until the purchase message below
    // arrives.
    ReactiveAssistant::OnClickSoundAsObservable(_btnBuy).Subscribe(
        this, [] { UIViewController::ShowView(ViewDB::Shop, {std::string("EventSale"), ShopFrom::MissionGameEvent}); });
    MessageBus::Receive<PurchasedMsg>().Subscribe(this, [this](const PurchasedMsg& message) {
        if (message.ShopKey != BoardExpandKey) return;
        // Hides one frame later, not while the message is being handled. From then on isShow keeps
        // it hidden.
        Clock::AfterFrames(this, 1, [this] { GetNode()->SetActive(false); });
    });
}

// A count of 0 shows the offer, 1 or more hides it.
bool LemonTreeItemContentsView::isShow() const { return _shop->GetPurchaseCount(BoardExpandKey) < 1; }

ORVALE_COMPONENT(EventQuestRewardItemView)
ORVALE_COMPONENT(EventNextQuestNeedsItemView)
ORVALE_COMPONENT(LemonTreeItemContentsView)

}  // namespace orvale
