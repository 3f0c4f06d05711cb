// How QuestController completes a quest: first in the record, then in the city.

#include "game/ads/InterstitialAdsController.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/app/GameSoundController.h"
#include "game/city/touch/InteractableController.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/economy/RewardController.h"
#include "game/foundation/CollectionUtils.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/profile_mail/ProfileImageDesign.h"
#include "game/quests/AdditionalItemRewardController.h"
#include "game/quests/AreaRewards.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestPassRateController.h"
#include "game/quests/QuestStage.h"

namespace orvale {
namespace {

using Status = QuestPassRateController::Status;

constexpr int RatingNotAnswered = -1;

bool AsksForReview(int questId) {
    const Game_BaseDesign* quests = GameBaseData::GetData("InduceReview_FromQuest");
    return quests && AppCommonUtils::Contains(quests->Var_3, questId);
}

// True when the quest has a closing dialogue or a follow-up with an opening one. An empty
// follow-up list adds nothing, as all_of holds for it.
bool IsFollowedByDialogue(const QuestDesign& data) {
    const auto opensSilently = [](int id) {
        const QuestDesign* next = QuestData::GetData(id);
        return next && next->OpenDialogue == 0;
    };
    return data.CompleteDialogue != 0 ||
           !std::all_of(data.CompleteOpenQuest.begin(), data.CompleteOpenQuest.end(), opensSilently);
}

}  // namespace

// A repeatable quest may be completed again after it is clear; any other quest only once.
bool QuestController::MayComplete(int id) const {
    const QuestDesign* data = QuestData::GetData(id);
    return !IsQuestClear(id) || (data && data->IsRepeatable());
}

bool QuestController::CompleteQuest(int id) {
    if (!MayComplete(id) || !IsQuestComplete(id, true)) return false;
    const QuestDesign& data = *QuestData::GetData(id);

    Finally transaction = UserProfileSaveController::Transaction();
    _extraRewards.CompleteQuestId(id);
    // The price includes diamonds for missing coins, matching the check above that was made with
    // coin2Jewel set.
    const bool completedArea = Settle(data, QuestData::GetNeedItemWithJewel(id));
    AnalyticsController::LogDBEvent(AppEventType::quest_clear);
    AnalyticsController::LogEvent_MissionGame_QuestClear(_quest.Completed.Count());
    // Ends the transaction here rather than at the end of the function, so that the record is
    // settled before Present shows anything.
    transaction.Run();

    Present(data, completedArea);
    return true;
}

bool QuestController::CompleteQuest_Force(int id) {
    const QuestDesign* data = QuestData::GetData(id);
    if (!data || !MayComplete(id)) return false;
    // A quest that was never opened has no start on record, so one is set before Settle marks it
    // as cleared.
    if (!_quest.Opened.Contains(id)) _passRate.SetStatus(MergeBoardIdent::Main, id, Status::Start);
    // Settle is an argument and therefore finishes before Present begins. The empty needs leave
    // the player's items and coins alone.
    Present(*data, Settle(*data, QuestNeeds()));
    return true;
}

/// Everything that a completion changes in the record. True when it finished the quest's area.
bool QuestController::Settle(const QuestDesign& data, const QuestNeeds& price) {
    // Must be read before MarkComplete. In an area with 3 of 4 quests done, the last one turns
    // this from false to true and earns the area rewards; repeating a quest there later starts
    // from true and earns none.
    const bool wasAreaCompleted = IsAreaCompleted(data.AreaGroupKey);
    _quest.MarkComplete(data.Id);
    price.Take(SpentBy::Quest);
    for (const RewardData& reward : QuestData::GetRewardData(data.Id))
        _rewards.GetReward(reward, EarnedBy::QuestReward);

    const bool completedArea =
        !wasAreaCompleted && IsAreaCompleted(data.AreaGroupKey) && data.Type != "EventOpen" && !data.LocalEvent;
    if (completedArea) GrantAreaRewards(data.AreaGroupKey);
    if (data.OpensEvent()) StartLocalEvent(data);
    _passRate.SetStatus(MergeBoardIdent::Main, data.Id, Status::Clear);
    // Saved with the completion: its scene plays only once the town has shown the change.
    if (data.CompleteDialogue != 0 && QuestStage::Exists()) QuestStage::PromiseDialogue(data.CompleteDialogue);
    ReportCompletion(data);
    return completedArea;
}

void QuestController::GrantAreaRewards(const std::string& areaKey) {
    // Relies on the quest being marked already: the search wants every area that the picture lists
    // to be complete, this one included.
    const ProfileImageDesign* picture = AreaRewards::FindProfileImage(areaKey, *this);
    if (picture && !_user.ProfileData->ContainsProfileImage(picture->Index)) {
        _user.ProfileData->AddProfileImage(picture->Index, false);
        _earnedPictures[areaKey] = picture;
    }
    for (const RewardData& reward : AreaRewards::Of(areaKey)) _rewards.GetReward(reward, EarnedBy::ETC);
    // Saved with the rewards, so that a game stopped before the player closes the popup shows it again.
    if (!areaKey.empty()) _quest.UnclaimedAreaKey = areaKey;
}

void QuestController::StartLocalEvent(const QuestDesign& data) {
    _user.EventDataLocal->SetEvent(*data.LocalEvent, data.Id);
    _passRate.IncCategoryCount(LocalEventController::GetBoardIdent(data.LocalEvent.Key));
}

void QuestController::ReportCompletion(const QuestDesign& data) {
    // The quest has been marked by now, so one is subtracted: with 12 completed quests, 11 is
    // reported.
    AnalyticsController::ReportProgressQuestFinished(_quest.Completed.Count() - 1);
    AnalyticsController::ReportProgressQuestIdFinished(data.Id);
    AnalyticsController::ReportQuestFinished(data.Id);
    _user.AppEventData->TrySendItemGeneratedCount();
    _user.AppEventData->TrySendItemMergedCount();

    // The cast cuts off the fraction: 2 of 3 quests give 66. An area without quests has a ratio of
    // 0, so nothing is divided by zero.
    const int percent = static_cast<int>(GetAreaCompleteProgress(data.AreaGroupKey).Ratio() * 100);
    AnalyticsController::LogEvent_MAIN_TASK(data.Id, data.AreaGroupKey, Strings::Join(GetQuestGroupFold(), ";"),
                                            percent);
}

void QuestController::Present(const QuestDesign& data, bool completedArea) {
    GameSoundController::PlaySfx(SFX::QuestSuccess);
    if (!QuestStage::Exists()) return;
    // Not awaited, so the lines below run while the scene is still playing. The area popup
    // therefore waits for quiet by itself, and the event is entered from here only when no
    // dialogue is to follow.
    CompleteEvent(&data);
    if (completedArea && !data.AreaGroupKey.empty()) TryShowAreaCompletePopup(data.AreaGroupKey);
    if (data.OpensEvent() && !IsFollowedByDialogue(data)) QuestStage::EnterLocalEvent(data.LocalEvent.Key);
}

std::vector<int> QuestController::GetFollowUps(const QuestDesign& data) const {
    // Quest 5999 needs both strands. Finishing 2070 while 1150 is still open drops it from the
    // list; finishing 1150 later, with 2070 clear, adds it back. In the remaining cases,
    // follow-ups whose gate is not passed are left out.
    std::vector<int> ids = data.CompleteOpenQuest;
    if (data.Id == SideStrandEnd && IsQuestClear(MainStrandEnd) && !IsQuestClear(StrandsJoined))
        ids.push_back(StrandsJoined);
    else if (data.Id == MainStrandEnd && !IsQuestClear(SideStrandEnd)) std::erase(ids, StrandsJoined);
    else std::erase_if(ids, [this](int id) { return !IsGatePassed(id); });
    return ids;
}

Task<> QuestController::CompleteEvent(const QuestDesign* data) {
    // Held to the end of the coroutine, across the ad and the rating request as well.
    const auto lock = _interactable.LockUI();
    QuestStage::DespawnMarker(*data);
    {
        // The inner scope releases the framing once the follow-ups have opened, before the leading
        // task is shown.
        const Finally framing = SetLetterBoxAhead(*data);
        co_await QuestStage::PlayCompletion(*data);
        // The follow-ups are worked out anew after the wait, so their gates are judged as they
        // stand now.
        co_await OpenQuests(GetFollowUps(*data), false);
    }
    // Asked again because the stage may have gone during the waits above.
    if (QuestStage::Exists()) QuestStage::ShowLeadingTask(*data);

    if (const auto ads = InterstitialAdsController::Instance; ads && ads->InterstitialAdsEnable()) {
        co_await QuestStage::WaitForDialogueEnd();
        co_await ads->TryAsyncShowAd();
    }
    if (AsksForReview(data->Id) && _user.InduceRating.Value() == RatingNotAnswered) {
        co_await QuestStage::WaitForDialogueEnd();
        QuestStage::AskForRating();
    }
}

/// Keeps the screen framed between this quest's change and the opening dialogue of the next.
Finally QuestController::SetLetterBoxAhead(const QuestDesign& data) {
    // One follow-up that will open with a dialogue in an area on the stage is enough. If there is
    // none, the empty Finally is returned and the screen stays unframed.
    for (const int id : GetFollowUps(data)) {
        const QuestDesign* next = QuestData::GetData(id);
        if (next && next->OpenDialogue != 0 && QuestStage::HasArea(next->CompleteAreaKey) && WillOpen(*next))
            return QuestStage::FrameDialogue();
    }
    return {};
}

// The key is taken by value because the coroutine outlives the caller's string, such as the local
// one in ShowUnclaimedArea.
Task<> QuestController::TryShowAreaCompletePopup(std::string areaKey) {
    co_await QuestStage::WaitUntilQuiet();
    QuestStage::ShowAreaComplete(areaKey);
}

void QuestController::ShowUnclaimedArea() {
    const std::string areaKey = _quest.UnclaimedAreaKey;
    if (areaKey.empty() || !QuestStage::Exists()) return;
    // The picture can only have come with this area, so one that the player owns is the one it granted.
    const ProfileImageDesign* picture = AreaRewards::FindProfileImage(areaKey, *this);
    // The map of earned pictures lives only in memory, so its entry is restored before the popup
    // is shown.
    if (picture && _user.ProfileData->ContainsProfileImage(picture->Index)) _earnedPictures[areaKey] = picture;
    TryShowAreaCompletePopup(areaKey);
}

void QuestController::ClaimedArea(const std::string& areaKey) {
    // Only the area on record is cleared. If A and then B were finished, closing the popup of A
    // leaves B unclaimed.
    if (_quest.UnclaimedAreaKey == areaKey) _quest.UnclaimedAreaKey.clear();
}

#ifdef ORVALE_DEVELOPER
Task<> QuestController::RollbackQuest_Force(int id) {
    const QuestDesign* data = QuestData::GetData(id);
    if (data && _quest.Completed.Remove(id)) {
        // The city is undone before the quest is opened again, since OpenQuest completes a quest
        // whose work already stands. Follow-ups that were open are closed in between, along with
        // their markers.
        co_await QuestStage::UndoCompletion(*data);
        for (const int next : data->CompleteOpenQuest)
            if (_quest.Opened.Remove(next)) QuestStage::DespawnMarker(*QuestData::GetData(next));
    }
    co_await OpenQuest(id, false);
}
#endif

}  // namespace orvale
