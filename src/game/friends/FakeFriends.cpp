/*
 * Builds the neighbours from the design table and runs their rules for appearing, giving and
 * growing. The entries of a `FakeFriendsList` act as templates: a neighbour's status is kept in
 * the save under its `UniqueID` and is read from there, not from the entry. `StartAppear` asks
 * each entry `CheckCanAppear` and then calls `TryAppear`, which sets the status and publishes a
 * `FakeFriendsUpdate`. Presents are ruled by two sets of times, `InteractionDatas` and
 * `InteractedDatas`, both stamped in `AddInteraction`.
 */
#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "game/data/UserData.h"
#include "game/economy/LevelController.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/FakeFriendsList.h"
#include "game/friends/FriendsController.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/quests/QuestLocal.h"

#include <algorithm>
#include <cmath>

namespace orvale {
namespace {

// Null until both the user data and its friends part exist; a non-null result also means that
// `UserData::Instance` can be used.
FriendsDataLocal* Saved() {
    return UserData::Instance && UserData::Instance->FriendsData ? UserData::Instance->FriendsData.get() : nullptr;
}

int64_t Now() { return AppUtils::GetGameTime().Ticks(); }

}  // namespace

// ---- The list

std::shared_ptr<FakeFriendsList> FakeFriendsList::GetInstance() {
    auto list = std::make_shared<FakeFriendsList>();
    const auto& rows = Design::All<FakeFriendDesign>();
    for (size_t i = 0; i < rows.size(); ++i) {
        const FakeFriendDesign& row = rows[i];
        auto entry = std::make_shared<FakeFriendData>();
        static_cast<FakeFriendTraits&>(*entry) = row;
        const std::string term = "FakeFriends_" + entry->CurrentName;
        entry->Name = AppUtils::CheckLocKey(term) ? AppUtils::LocFormat(term) : entry->CurrentName;
        entry->ProfileImg = entry->CurrentImage;
        // The fixed level of a neighbour who does not grow by ratio; the fraction is cut, so 7.5
        // gives level 7.
        entry->Level = static_cast<int>(entry->GrowValue);
        entry->LatestAccessTime = Now();
        // The first row gets -1, the third -3. The save finds neighbours by these ids, so a row
        // put in between would hand the saved state of those after it to the wrong neighbours.
        entry->UniqueID = std::to_string(-1 - static_cast<int>(i));
        list->FakeFriendDatas.push_back(std::move(entry));
    }
    return list;
}

std::shared_ptr<FakeFriendData> FakeFriendsList::GetFakeFriendData(const std::string& uniqueID) const {
    for (const auto& entry : FakeFriendDatas) {
        if (entry->UniqueID == uniqueID) return entry;
    }
    return nullptr;
}

void FakeFriendsList::StartAppear() {
    for (const auto& entry : FakeFriendDatas) {
        if (entry->CheckCanAppear()) entry->TryAppear();
    }
}

std::vector<std::shared_ptr<FakeFriendData>> FakeFriendsList::GetRecommendedList() const {
    std::vector<std::shared_ptr<FakeFriendData>> found;
    for (const auto& entry : FakeFriendDatas) {
        // `CheckCanAppear` wants no status yet, so a neighbour who already holds one in the save
        // is left out.
        if (entry->CheckCanAppear() && entry->AppearType == AppearType::Recommended) found.push_back(entry);
    }
    return found;
}

void FakeFriendsList::AddDebugFakeFriends(int id) {
    auto entry = std::make_shared<FakeFriendData>();
    entry->CurrentName = entry->Name = "Name_" + std::to_string(id);
    entry->Level = 10;
    entry->ProfileImg = 9;
    entry->LatestAccessTime = Now();
    entry->UniqueID = std::to_string(id);
    FakeFriendDatas.push_back(std::move(entry));
}

// ---- One neighbour

FakeFriendData::FakeFriendData(const FakeFriendData& clone) : IFriendData() {
    FriendType = orvale::FriendType::Fake;
    Name = clone.Name;
    UniqueID = clone.UniqueID;
    Level = clone.Level;
    ProfileImg = clone.ProfileImg;
    LatestAccessTime = clone.LatestAccessTime;
    FriendState = clone.FriendState;
    presentUID = clone.presentUID;
    static_cast<FakeFriendTraits&>(*this) = clone;
    Status = clone.Status;
}

bool FakeFriendData::CheckCanAppear() const {
    const FriendsDataLocal* saved = Saved();
    if (!saved) return false;
    if (saved->MyList.Contains(UniqueID) || saved->ReceivedList.Contains(UniqueID)) return false;
    if (GetFakeFriendStatus() != FakeFriendStatus::None) return false;
    switch (AppearTimingType) {
        case AppearTimingType::QuestCleared:
            return UserData::Instance->Quest && UserData::Instance->Quest->Completed.Contains(AppearTimingValue);
        case AppearTimingType::LevelAchievement: return UserData::Instance->Level.Value() >= AppearTimingValue;
        default: return true;
    }
}

void FakeFriendData::TryAppear() {
    switch (AppearType) {
        case AppearType::Recommended: SetFakeFriendStatus(FakeFriendStatus::Recommended); break;
        case AppearType::Received:
            // One with a saved entry, whatever its status, does not ask again.
            if (FriendsDataLocal* saved = Saved(); saved && !saved->FakeFriendSaveDatas.Contains(UniqueID)) {
                SetFakeFriendStatus(FakeFriendStatus::Received);
            }
            break;
        default: break;
    }
}

bool FakeFriendData::CheckInteracted(const std::string& key, int days) const {
    const int64_t last = InteractedDatas.GetOr(key, 0);
    return last == 0 || FlooredDayDifference(last) >= days;
}

// `Number` gives one a day until `SendGiftValue` have been counted. `SteadyPeriod` waits that many
// days, so with 3 a present on Monday is followed on Thursday at the earliest. `SteadyTime` gives
// once a day, from that hour on.
bool FakeFriendData::CheckCanSendGift() const {
    const std::string& key = FriendsController::InteractionReceiveKey;
    switch (SendGiftType) {
        case SendGiftType::Number: return GetInteractionCount(key) < SendGiftValue && CheckInteracted(key, 1);
        case SendGiftType::SteadyPeriod: return CheckInteracted(key, SendGiftValue);
        case SendGiftType::SteadyTime: {
            if (!CheckInteracted(key, 1)) return false;
            // The hour comes from the entry that the controller finds, not from this object's own
            // field; when none is found there is no hour to wait for.
            const auto design =
                FriendsController::Instance ? FriendsController::Instance->GetFakeFriendData(UniqueID) : nullptr;
            return !design || AppUtils::GetGameTime().Hour() >= design->SendGiftValue;
        }
        default: return false;
    }
}

void FakeFriendData::TrySendGift() {
    // Stamped before the check, so the neighbour counts as seen even when no present follows.
    LatestAccessTime = Now();
    if (!CheckInteraction(FriendsController::InteractionReceiveKey, 1)) return;
    if (FriendsDataLocal* saved = Saved()) saved->AddPresent(*this);
}

int FakeFriendData::GetCurrentLevel() const {
    if (GrowType != GrowType::EXPRatio) return Level;
    return LevelController::GetLevelByExp(GetCurrentExp());
}

int FakeFriendData::GetCurrentExp() const {
    if (GrowType != GrowType::EXPRatio || !UserData::Instance) return 0;
    // With 1000 player experience and a ratio of 1.5 the neighbour has 1500; fractions are cut.
    return static_cast<int>(static_cast<float>(UserData::Instance->Exp.Value()) * GrowValue);
}

FakeFriendStatus FakeFriendData::GetFakeFriendStatus() const {
    const FriendsDataLocal* saved = Saved();
    const auto* copy = saved ? saved->FakeFriendSaveDatas.Find(UniqueID) : nullptr;
    return copy ? (*copy)->Status : FakeFriendStatus::None;
}

void FakeFriendData::SetFakeFriendStatus(FakeFriendStatus status) {
    if (FriendsDataLocal* saved = Saved()) saved->SetFakeFriendStatus(UniqueID, status);
    FakeFriendsUpdate::Publish(status);
}

void FakeFriendData::AddInteraction(const std::string& key, bool checker) {
    IFriendData::AddInteraction(key, checker);
    // With `checker` false the base clears its own stamp, but this one stays, so
    // `CheckCanSendGift` keeps waiting.
    if (checker && key == FriendsController::InteractionReceiveKey) InteractedDatas[key] = Now();
}

int FakeFriendData::GetFamiliarity() const {
    const int64_t sum = ExchangeScore(GetInteractionCount(FriendsController::InteractionGiveKey)) +
                        ExchangeScore(GetInteractionCount(FriendsController::InteractionReceiveKey));
    // Summed in 64 bits, so that two large scores are clamped instead of overflowing.
    return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

void FakeFriendsUpdate::Publish(FakeFriendStatus status) { MessageBus::Publish(FakeFriendsUpdate{status}); }

Stream<> FakeFriendsUpdate::Receive(FakeFriendStatus status) {
    return MessageBus::Receive<FakeFriendsUpdate>()
        .Where([status](const FakeFriendsUpdate& update) {
            return update.targetStatus == status || update.targetStatus == FakeFriendStatus::None;
        })
        .AsUnit()
        .BatchFrame();
}

}  // namespace orvale
