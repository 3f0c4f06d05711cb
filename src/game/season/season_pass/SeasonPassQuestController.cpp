/*
 * Opens, checks and completes the season board's quests. The state is two id lists in the season
 * record, opened and completed, and progress is not stored but counted from the items on the
 * board. List changes and item messages feed _check, which refreshes the count of quests ready to
 * hand in and the streams that mark quest items. CompleteQuest moves an id between the lists,
 * takes the items, pays the reward and opens the follow-up quests.
 */
#include "game/season/season_pass/SeasonPassQuestController.h"

#include "engine/core/MessageBus.h"
#include "game/app/GameSoundController.h"
#include "game/board/BoardMessages.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/economy/RewardController.h"
#include "game/foundation/GlobalVars.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/quests/QuestPassRateController.h"
#include "game/season/SeasonPassLocal.h"
#include "game/season/season_pass/SeasonPassStepData.h"

#include <algorithm>

namespace orvale {

SeasonPassQuestController::SeasonPassQuestController(UserData& userData, Lazy<RewardController> rewards,
                                                     Lazy<IMergeBoardController> boards,
                                                     Lazy<ItemCollectionController> collection,
                                                     Lazy<QuestPassRateController> passRate)
    : _user(userData),
      _season(*userData.SeasonPass),
      _rewards(rewards),
      _boards(boards),
      _collection(collection),
      _passRate(passRate),
      _boardEditor(GlobalVars::BoardEditor) {
    Instance = this;
    // BatchFrame joins the changes of one frame. CompleteQuest alone can cause three, from both
    // lists and ItemRemove, and they lead to one recount. Share lets all subscribers use the same
    // upstream subscriptions.
    _check = AnyOf(_season.QuestOpened.ObserveCountChanged(), _season.QuestCompleted.ObserveCountChanged(),
                   MessageBus::Receive<ItemSpawn>(), MessageBus::Receive<ItemRemove>())
                 .BatchFrame()
                 .Share();
    // StartWith runs the count once at subscription, so _completeCount is right before anything
    // changes. Later it is refreshed by the batch and not at the moment of the change.
    _check.StartWith().Subscribe(this, [this] {
        _completeCount = static_cast<int>(
            std::ranges::count_if(_season.QuestOpened.Items(), [this](int id) { return IsQuestComplete(id); }));
    });
}

void SeasonPassQuestController::Initialize() {
    // In the board editor no quests are opened, so the season record is not changed from here.
    if (_boardEditor) return;
    CheckDefault();
    CheckOpen();
}

void SeasonPassQuestController::Dispose() {
    if (Instance.Get() == this) Instance = nullptr;
}

std::shared_ptr<MergeBoardLocal> SeasonPassQuestController::Board() const {
    return _user.FindBoard(MergeBoardIdent::Season);
}

void SeasonPassQuestController::CheckDefault() {
    // Ids in the default range without a table row are skipped, so the range may have gaps.
    // Calling this again is harmless, because OpenQuest ignores quests already known.
    for (int id = FirstDefaultQuest; id <= LastDefaultQuest; ++id)
        if (SeasonPassSQuestData::GetData(id)) OpenQuest(id);
}

// Catches up with the table: if quest 12 is completed and its row now also lists 13, then 13 is
// opened here, although 12 will not be completed again. The loop runs over a copy, so it does not
// depend on the live list while OpenQuest changes the record.
void SeasonPassQuestController::CheckOpen() {
    for (const int id : std::vector(_season.QuestCompleted.Items())) {
        if (const SeasonPassQuestDesign* row = SeasonPassSQuestData::GetData(id))
            for (const int next : row->CompleteOpenQuest) OpenQuest(next);
    }
}

void SeasonPassQuestController::OpenQuest(int id) {
    // Keeps an id in at most one of the lists and stops a finished quest from opening again. It
    // also limits the Start status and the collection entries to the first opening.
    if (_season.QuestCompleted.Contains(id) || _season.QuestOpened.Contains(id)) return;
    _season.QuestOpened.Add(id);
    _passRate->SetStatus(MergeBoardIdent::Season, id, QuestPassRateController::Status::Start);
    if (const SeasonPassQuestDesign* row = SeasonPassSQuestData::GetData(id)) {
        for (const std::string& name : row->NeedItem)
            if (const ItemDesign* item = DataItem::FindByName(name)) _collection->AddCollectionQuest(item->ItemType());
    }
}

// Counts are matched to items by index, and a missing count means 0: two items with the single
// count 2 need two of the first and none of the second. Unknown item names are skipped. A quest
// without a row or without needed items is never complete.
bool SeasonPassQuestController::IsQuestComplete(int id) const {
    const SeasonPassQuestDesign* row = SeasonPassSQuestData::GetData(id);
    if (!row || row->NeedItem.empty()) return false;
    for (size_t i = 0; i < row->NeedItem.size(); ++i) {
        const ItemDesign* item = DataItem::FindByName(row->NeedItem[i]);
        if (!item) continue;
        const int need = i < row->NeedItemCount.size() ? row->NeedItemCount[i] : 0;
        if (GetItemCount(item->ItemType()) < need) return false;
    }
    return true;
}

int SeasonPassQuestController::GetItemCount(ItemType type) const {
    return MergeBoardLocalExtensions::GetNormalItemCount(Board(), type);
}

// Looks at opened quests only, so an item stops being a quest item once the last opened quest
// naming it is completed. The amount already on the board plays no part.
bool SeasonPassQuestController::IsQuestItem(ItemType type) const {
    return std::ranges::any_of(_season.QuestOpened.Items(), [type](int id) {
        const SeasonPassQuestDesign* row = SeasonPassSQuestData::GetData(id);
        return row && std::ranges::any_of(row->NeedItem, [type](const std::string& name) {
                   const ItemDesign* item = DataItem::FindByName(name);
                   return item && item->ItemType() == type;
               });
    });
}

// Emits only after a change, since StartWith is applied to the count's subscription and not to
// _check itself. A subscriber that needs the present value reads IsQuestItem first.
Stream<bool> SeasonPassQuestController::ObservableIsQuestItem(ItemType type) const {
    return _check.Select([this, type] { return IsQuestItem(type); });
}

// Tests only that the row exists and the quest is open; comparing item counts is the work of
// IsQuestComplete. False means that nothing was changed.
bool SeasonPassQuestController::CompleteQuest(int id) {
    const SeasonPassQuestDesign* row = SeasonPassSQuestData::GetData(id);
    if (!row || !_season.QuestOpened.Contains(id)) return false;
    GameSoundController::PlaySfx(SFX::xu_shiming_wanquande);
    // Leaving the opened list first makes a repeated call return false, so the reward is paid
    // once. The items are taken before the reward is given, so an item just won cannot be used up
    // as payment. The id is in the completed list before follow-ups open, so a row that names its
    // own id does not reopen it.
    _season.QuestOpened.Remove(id);
    if (!_season.QuestCompleted.Contains(id)) _season.QuestCompleted.Add(id);
    RemoveQuestItem(id);
    GetReward(id);
    _passRate->SetStatus(MergeBoardIdent::Season, id, QuestPassRateController::Status::Clear);
    for (const int next : row->CompleteOpenQuest) OpenQuest(next);
    return true;
}

void SeasonPassQuestController::RemoveQuestItem(int id) {
    const SeasonPassQuestDesign* row = SeasonPassSQuestData::GetData(id);
    if (!row) return;
    // The open board's items follow their records, so the season board's view loses them too.
    if (MergeBoardLocalExtensions::RemoveBoardNormalItem(Board(), DataItem::Parser(row->NeedItem, row->NeedItemCount)))
        MessageBus::Publish(ItemRemove{});
}

void SeasonPassQuestController::GetReward(int id) {
    // Currency is granted in one call with the whole amount, items one by one: a count of 3 makes
    // three calls.
    for (const RewardData& reward : SeasonPassSQuestData::GetRewards(id)) {
        switch (reward.RewardType) {
            case RewardType::Currency:
                _rewards->GetReward(reward.Currency(), reward.Count, EarnedBy::SeasonPassQuestReward);
                break;
            case RewardType::MissionGameItem:
                for (int i = 0; i < reward.Count; ++i) _rewards->GetReward(reward.Item(), true, false, EarnedBy::ETC);
                break;
            default:
                // Decorations, unlimited energy and pictures are not season quest rewards.
                break;
        }
    }
}

std::vector<std::shared_ptr<SeasonQuestProgress>> SeasonPassQuestController::GetSortProgresses() const {
    std::vector<std::shared_ptr<SeasonQuestProgress>> rows;
    for (const int id : _season.QuestOpened.Items()) {
        const SeasonPassQuestDesign* row = SeasonPassSQuestData::GetData(id);
        if (!row || row->NeedItem.empty()) continue;
        auto progress = std::make_shared<SeasonQuestProgress>();
        progress->Id = id;
        for (size_t i = 0; i < row->NeedItem.size(); ++i) {
            QuestItem need;
            // An unknown item name still gets an entry with its goal, so Items keeps the order and
            // length of NeedItem.
            need.Goal = i < row->NeedItemCount.size() ? row->NeedItemCount[i] : 0;
            if (const ItemDesign* item = DataItem::FindByName(row->NeedItem[i])) {
                need.Type = item->ItemType();
                // Capped at the goal, so 5 items on the board for a goal of 3 read as 3 of 3.
                need.Cur = std::min(GetItemCount(need.Type), need.Goal);
            }
            progress->Items.push_back(need);
        }
        progress->Rewards = SeasonPassSQuestData::GetRewards(id);
        rows.push_back(std::move(progress));
    }
    // Highest SortOrder first. The sort is stable, so quests with equal order stay in the order
    // they were opened and do not swap places between calls.
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return a->SortOrder() > b->SortOrder(); });
    return rows;
}

}  // namespace orvale
