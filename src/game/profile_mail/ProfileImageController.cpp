/*
 * Unlocks profile pictures once the conditions in their design rows are met, and orders, describes
 * and announces them. Construction first grants what already qualifies, without a popup, and then
 * listens for level, quest, lobby object and local event changes. Each such signal goes through
 * TryAddProfile, which picks the unowned rows that qualify, and AddProfile, which saves them and
 * starts TryShowPopup. Ownership lives in the shared ProfileDataLocal, so HasImage asks it anew
 * each time. OnSetProfileInfo can also take VIP pictures back.
 */
#include "game/profile_mail/ProfileImageController.h"

#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "engine/core/MessageBus.h"
#include "game/city/SceneGame.h"
#include "game/city/map/MapAreaDesign.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ItemType.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/EventLevelData.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/lobby/LobbyUIController.h"

#include <algorithm>

namespace orvale {
namespace {

bool Holds(const ProfileImageDesign& row, ProfileCondition condition) {
    return std::ranges::find(row.ConditionList, condition) != row.ConditionList.end();
}

std::string JoinNames(const std::vector<std::string>& terms) {
    std::string joined;
    for (const std::string& term : terms) {
        if (!joined.empty()) joined += ", ";
        joined += AppUtils::LocFormat(term);
    }
    return joined;
}

// A missing reward popup counts as not shown, but a missing UIViewController counts as not quiet,
// so nothing is announced before the views exist.
bool IsQuiet() {
    const auto rewards = GetRewardPopup::Instance;
    return UIViewController::Instance && UIViewController::Instance->IsEmpty() && !(rewards && rewards->IsShown()) &&
           LobbyUIController::GetCount() == 0;
}

bool IsDialogueOnScreen() {
    return DialogueController::IsProgress() || UIViewController::CheckView(ViewDB::FullDialogue);
}

}  // namespace

ProfileImageController::ProfileImageController(UserData& userData, QuestController& quests, SubscribeVIPController& vip)
    : _userData(userData), _profile(*userData.ProfileData), _quests(quests), _vip(vip) {
    Instance = this;
    // Init reads _rows directly, so the table has to be loaded first; otherwise nothing would be
    // granted at the start.
    GetList();
    Init();
}

void ProfileImageController::Init() {
    std::vector<ProfileImageDesign> unlocked;
    for (const ProfileImageDesign& row : _rows) {
        if (!HasImage(row.Index) && CheckCondition(row)) unlocked.push_back(row);
    }
    // The first flag suppresses the popup whatever the second one says. The pictures still enter
    // the recent list through AddProfileImage.
    AddProfile(unlocked, true, true);

    // Only these four conditions are watched here. A picture that needs items or a completed area
    // is granted at the start, or when a caller names that condition to TryAddProfile.
    _userData.Level.Subscribe(this, [this](int) { TryAddProfile(ProfileCondition::NeedLevel, true); });
    _userData.Quest->Completed.ObserveChange().Subscribe(
        this, [this] { TryAddProfile(ProfileCondition::NeedCompleteQuests, true); });
    MessageBus::Receive<AddLobbyObject>().Subscribe(
        this, [this](const AddLobbyObject&) { TryAddProfile(ProfileCondition::NeedLobbyObjects, true); });
    _userData.EventDataLocal->EventKey.Subscribe(
        this, [this](const std::string&) { TryAddProfile(ProfileCondition::NeedLocalEvents, true); });
}

void ProfileImageController::AddProfile(const std::vector<ProfileImageDesign>& rows, bool fromInit, bool showPopup) {
    if (rows.empty()) return;
    std::vector<int> indexes;
    for (const ProfileImageDesign& row : rows) indexes.push_back(row.Index);
    _profile.AddProfileImage(indexes);
    // The popup task is not awaited: the pictures are already saved, and the announcement may come
    // much later.
    if (!fromInit && showPopup) TryShowPopup(rows);
}

// The named condition only selects the rows to test; CheckCondition then requires all of a row's
// conditions. A row needing level 10 and quest 3 is selected when level 10 is reached, but if the
// quest is still open it is granted later, by the quest signal.
void ProfileImageController::TryAddProfile(ProfileCondition condition, bool showPopup) {
    std::vector<ProfileImageDesign> rows;
    for (const ProfileImageDesign& row : GetList()) {
        if (!HasImage(row.Index) && Holds(row, condition) && CheckCondition(row)) rows.push_back(row);
    }
    if (!rows.empty()) AddProfile(rows, false, showPopup);
}

// Testing the conditions together adds a row that holds several of them only once, and announces
// all the gains in one popup.
void ProfileImageController::TryAddProfile(const std::vector<ProfileCondition>& conditions) {
    std::vector<ProfileImageDesign> rows;
    for (const ProfileImageDesign& row : GetList()) {
        const bool named = std::ranges::any_of(conditions, [&](ProfileCondition c) { return Holds(row, c); });
        if (!HasImage(row.Index) && named && CheckCondition(row)) rows.push_back(row);
    }
    if (!rows.empty()) AddProfile(rows, false, true);
}

// A row without conditions passes, so Init grants it, while TryAddProfile never selects it because
// Holds finds nothing in its list.
bool ProfileImageController::CheckCondition(const ProfileImageDesign& row) const {
    return std::ranges::all_of(row.ConditionList, [&](ProfileCondition c) { return CheckCondition(row, c); });
}

// Within the list conditions every entry must be met, and an empty list counts as met.
bool ProfileImageController::CheckCondition(const ProfileImageDesign& row, ProfileCondition condition) const {
    switch (condition) {
        case ProfileCondition::None: return true;
        case ProfileCondition::NeedLevel: return _userData.Level.Value() >= row.NeedLevel;
        case ProfileCondition::NeedCompleteQuests:
            return std::ranges::all_of(row.NeedCompleteQuests,
                                       [&](int id) { return _userData.Quest->Completed.Contains(id); });
        case ProfileCondition::NeedItems:
            return std::ranges::all_of(row.NeedItems, [&](const std::string& name) {
                const auto type = EnumFromName<ItemType>(name);
                // An item name that the enum does not know keeps the picture locked.
                if (!type) return false;
                const int* state = _userData.CollectionItems.Find(*type);
                // An item without an entry fails, and so does one whose state is 2.
                return state && *state != 2;
            });
        case ProfileCondition::NeedLobbyObjects:
            return std::ranges::all_of(row.NeedLobbyObjects, [&](const std::string& key) {
                return _userData.LobbyObjectData->HaveObject(key);
            });
        case ProfileCondition::NeedLocalEvents:
            return std::ranges::all_of(row.NeedLocalEvents, [&](const std::string& name) {
                const EventDataLocal& events = *_userData.EventDataLocal;
                const auto event = EnumFromName<LocalEvent>(name);
                // Unlike an unknown item, an unknown event name does not hold the picture back.
                if (!event) return true;
                switch (*event) {
                    case LocalEvent::Lemon: {
                        // An event with no saved detail counts as never completed.
                        const auto* detail = events.DetailLocals.Find(name);
                        return detail && (*detail)->PastCompleteCount > 0;
                    }
                    case LocalEvent::CityMan:
                    case LocalEvent::Fortress:
                        // Played to its last level at least once.
                        return events.GetReachMaxLevel(name) >= EventLevelData::GetMaxLevel(name);
                    default: return true;
                }
            });
        case ProfileCondition::NeedCompleteArea:
            return std::ranges::all_of(row.NeedCompleteArea,
                                       [&](const std::string& key) { return _quests.IsAreaCompleted(key); });
        case ProfileCondition::NeedVipLevel: return _vip.IsActive() && currentProfileIndex >= row.NeedVipLevel;
    }
    // A value outside the cases above leaves the picture locked.
    return false;
}

const std::vector<ProfileImageDesign>& ProfileImageController::GetList() {
    // The flag, rather than a test for an empty list, keeps an empty table from being read again
    // on each call.
    if (!_rowsRead) {
        _rows = Design::All<ProfileImageDesign>();
        _rowsRead = true;
    }
    return _rows;
}

std::vector<ProfileImageDesign> ProfileImageController::GetOrderedList() {
    // Sorting a copy leaves _rows in table order. Owned pictures come first, then Order decides:
    // an owned row of Order 5 stands before an unowned one of Order 1, and equal rows keep their
    // table order.
    std::vector<ProfileImageDesign> rows = GetList();
    std::ranges::stable_sort(rows, [this](const ProfileImageDesign& a, const ProfileImageDesign& b) {
        const bool ownsA = HasImage(a.Index), ownsB = HasImage(b.Index);
        if (ownsA != ownsB) return ownsA;
        return a.Order < b.Order;
    });
    return rows;
}

std::string ProfileImageController::GetDescription(int index) const {
    const ProfileImageDesign* row = Design::Find<ProfileImageDesign>(index);
    if (!row) {
        for (const ProfileImageDesign& each : _rows)
            if (each.Index == index) row = &each;
    }
    if (!row) return {};
    // A row's own text replaces the lines built from its conditions, but only if the localization
    // has that key.
    if (!row->NeedDescKey.empty() && AppUtils::CheckLocKey(row->NeedDescKey))
        return AppUtils::LocFormat(row->NeedDescKey);
    std::string text;
    for (size_t i = 0; i < row->ConditionList.size(); ++i) {
        if (i > 0) text += "\n";
        text += GetDescription(*row, row->ConditionList[i]);
    }
    return text;
}

std::string ProfileImageController::GetDescription(const ProfileImageDesign& row, ProfileCondition condition) const {
    switch (condition) {
        case ProfileCondition::NeedLevel: return AppUtils::LocFormat("Toast_Profile_Level", row.NeedLevel);
        case ProfileCondition::NeedCompleteQuests: {
            if (row.NeedCompleteQuests.empty()) return {};
            // Only the first quest is named, even when the row needs several; a quest without a
            // design row leaves the title blank.
            const QuestDesign* quest = Design::Find<QuestDesign>(row.NeedCompleteQuests.front());
            return AppUtils::LocFormat("Toast_Profile_Quest", quest ? AppUtils::LocFormat(quest->Title) : "");
        }
        case ProfileCondition::NeedItems: {
            std::vector<std::string> terms;
            for (const std::string& name : row.NeedItems) terms.push_back("ItemName_" + name);
            return AppUtils::LocFormat("Toast_Profile_Item", JoinNames(terms));
        }
        case ProfileCondition::NeedLobbyObjects: {
            std::vector<std::string> terms;
            for (const std::string& key : row.NeedLobbyObjects)
                terms.push_back(Design::Get<LobbyObjectDesign>(key).NameKey);
            return AppUtils::LocFormat("Toast_Profile_LobbyObject", JoinNames(terms));
        }
        case ProfileCondition::NeedLocalEvents: {
            std::vector<std::string> terms;
            for (const std::string& key : row.NeedLocalEvents)
                terms.push_back(Design::Get<LocalEventDesign>(key).NameKey);
            return AppUtils::LocFormat("Toast_Profile_LocalEvent", JoinNames(terms));
        }
        case ProfileCondition::NeedCompleteArea: {
            if (row.NeedCompleteArea.empty()) return {};
            // Areas share the quest sentence, with the first area's name in place of a quest
            // title.
            const auto& area = Design::Get<MapAreaDesign>(row.NeedCompleteArea.front());
            return AppUtils::LocFormat("Toast_Profile_Quest", AppUtils::LocFormat(area.NameKey));
        }
        case ProfileCondition::NeedVipLevel: return AppUtils::LocFormat("Vip_Privilege_Gift", row.NeedVipLevel);
        case ProfileCondition::None: break;
    }
    return {};
}

bool ProfileImageController::HasImage(int index) const { return _profile.ContainsProfileImage(index); }

bool ProfileImageController::IsProfileImage(const std::string& key, const ProfileImageDesign** row) {
    const ProfileImageDesign* found = Design::Find<ProfileImageDesign>(key);
    // The row pointer is optional; when given, it is set to null if the key is not a picture.
    if (row) *row = found;
    return found != nullptr;
}

// Brings the VIP pictures in line with the subscription, and may be called repeatedly, since
// adding an owned picture does nothing. At VIP level 3, a row needing level 5 is removed; one
// needing level 2 is kept only if the subscription is active and 2 is in LevelGiftPackage.
void ProfileImageController::OnSetProfileInfo() {
    const bool active = _vip.IsActive();
    // The ordered list is a copy, so adding and removing pictures inside the loop does not disturb
    // it.
    for (const ProfileImageDesign& row : GetOrderedList()) {
        if (!Holds(row, ProfileCondition::NeedVipLevel)) continue;
        const bool keep = active && _vip.VipLevel().Value() >= row.NeedVipLevel &&
                          _userData.SubscribeVIP->LevelGiftPackage.Contains(row.NeedVipLevel);
        if (keep) {
            _profile.AddProfileImage(row.Index, false);
        } else {
            // The removal must come before the HasImage test below, or the picture would still
            // count as owned and stay on.
            _profile.RemoveProfileImage(row.Index);
            // The current picture must be an owned one; one that stays owned stays on.
            if (_profile.Profile.Value() == row.Index && !HasImage(row.Index)) _profile.Profile.SetValue(0);
        }
    }
}

void ProfileImageController::GrantProfileImageReward(const std::string& rewardKey) {
    for (const ProfileImageDesign& row : GetOrderedList()) {
        // The key may be any part of NameKey and the first match ends the search. Owned rows come
        // first in this list, so a key has to be specific enough to match one row.
        if (row.NameKey.find(rewardKey) == std::string::npos) continue;
        // This has to run before the direct add, which would make the row owned and so hide it
        // from TryAddProfile and its popup. The direct add then grants the row even if its
        // conditions are not met, without announcing it.
        TryAddProfile(ProfileCondition::NeedVipLevel, true);
        _profile.AddProfileImage(row.Index, false);
        return;
    }
}

// The rows are taken by value because the waits below can outlast the caller's vector.
Task<> ProfileImageController::TryShowPopup(std::vector<ProfileImageDesign> rows) {
    // Pictures whose only condition is None are free, so they are not announced.
    std::erase_if(rows, [](const ProfileImageDesign& row) {
        return row.ConditionList.size() == 1 && row.ConditionList.front() == ProfileCondition::None;
    });
    if (rows.empty()) co_return;
    ScreenController& screens = *ScreenController::Instance;
    if (screens.ScreenState().Value() != ScreenState::Lobby) co_await screens.WaitUntilScreen(ScreenState::Lobby);
    // The scene is looked up only after the lobby is reached, since it may not exist before.
    if (SceneGame::Instance && SceneGame::Instance->DoingQuest())
        co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
    co_await WaitUntil([] { return !IsDialogueOnScreen(); });
    // The quiet test runs a frame later, so it also sees a view opened as the dialogue ended.
    co_await NextFrame();
    co_await WaitUntil(IsQuiet);
    std::vector<int> indexes;
    for (const ProfileImageDesign& row : rows) indexes.push_back(row.Index);
    // Offered by itself, it waits for the player to rest like the game's other such popups.
    co_await UIViewController::ShowAtRest(
        this, [indexes] { UIViewController::ShowView(ViewDB::NewProfile, {indexes}); },
        [] { return UIViewController::InTown() && IsQuiet(); });
}

}  // namespace orvale
