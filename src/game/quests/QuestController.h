#pragma once

#include <optional>

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/quests/QuestMessages.h"
#include "game/quests/QuestProgress.h"

namespace orvale {

class AdditionalItemRewardController;
class InteractableController;
class QuestPassRateController;
class RewardController;
class UserData;
struct LocalEventDesign;
struct ProfileImageDesign;
struct QuestDesign;
struct QuestLocal;

/// The main quests, which restore the town. They open along the graph of the quest table, and each completion
/// changes the city.
///
/// A completion is settled and saved before anything of it is shown. What is shown afterwards can be lost without
/// harm: the next start restores the city from the completed quests and opens their follow-ups.
class QuestController final : public Object {
public:
    /// How many quests an area group has, and how many of them are complete.
    struct AreaProgress {
        int total = 0;
        int cleared = 0;

        float Ratio() const { return total > 0 ? static_cast<float>(cleared) / static_cast<float>(total) : 0; }
    };

    enum class ListAction { Favorite, Fold, Unfold };

    static inline Ref<QuestController> Instance;

    QuestController(UserData& userData, RewardController& rewards, AdditionalItemRewardController& extraRewards,
                    InteractableController& interactable, QuestPassRateController& passRate);
    void Initialize();

    /// True once start-up has opened every quest that is due and placed the markers.
    const ReactiveProperty<bool>& InitializeComplete() const { return _initializeComplete; }

    // Opening.

    /// The quest is recorded as open before the task first waits. A quest whose work the city already shows is
    /// completed instead, without rewards. `fromInit` plays the opening without its pauses.
    Task<> OpenQuest(int id, bool fromInit = false);
    /// Puts an open quest's marker on the map; with `isOpened`, as one that has just opened.
    void PlaceMarker(const QuestDesign& data, bool isOpened);
    /// Offers the download of the quest's area at the next quiet moment in the city.
    Task<> TryOpenDownloadViewAsync(const QuestDesign* data, std::function<void()> onCompleted);
    void ShowQuestInfoView(const QuestDesign& data);

    // Progress.

    /// Whether it can be completed now; with `coin2Jewel`, by paying diamonds for missing coins.
    bool IsQuestComplete(int id, bool coin2Jewel = false) const;
    /// Whether it has been completed.
    bool IsQuestClear(int id) const;
    const std::vector<int>& GetCompletedIds() const;
    /// Whether an open main or custom quest asks for the item.
    bool IsQuestItem(ItemType type) const;
    /// The local event that keeps this quest from starting its own; null for none.
    static const LocalEventDesign* IsEventAlreadyProgress(int id);
    static bool IsEventCoinQuest(const QuestDesign& quest);
    /// The items that the open quests ask for, summed.
    static OrderedMap<ItemType, int> GetQuestNeedList();
    static int GetQuestEventPoints(int id);

    /// The open quests that can be completed now.
    const ReactiveProperty<int>& CompleteCount() const { return _completeCount; }
    /// Ticks at the end of a frame in which the quests, the board, the level or the coins changed.
    Stream<> ObservableQuest() const { return _check; }
    /// IsQuestComplete at each tick.
    Stream<bool> ObservableQuestComplete(int id) const;
    /// These two give their answer at once, and again whenever a quest completes.
    Stream<bool> ObservableQuestClear(int id) const;
    Stream<bool> ObservableQuestClearOr(int id1, int id2) const;
    /// Ticks at the end of a frame in which quests opened or completed.
    Stream<> ObservableQuestOpenComplete() const;

    // The quest list.

    std::shared_ptr<QuestProgressItem> GetQuestProgressItem(const QuestDesign& data) const;
    std::shared_ptr<QuestProgressLevel> GetQuestProgressLevel(const QuestDesign& data) const;
    std::vector<QuestProgressPtr> GetSortProgresses(bool loadEvent) const;
    /// In the order shown. Moves the bookmark to the first area when its own has no open quest.
    std::vector<QuestGroupPtr> GetQuestGroupDatas();
    void SetBookmarkGroup(std::string areaKey);
    /// Lasts for this game scene. The groups that it begins with are folded.
    void SetQuestGroupFold(const std::string& areaKey, bool fold);
    static void AppEventQuestListAction(ListAction action, const QuestGroup& group);

    // Completion.

    /// Takes the needs, paying diamonds for missing coins, and grants the rewards. False when it changed nothing.
    bool CompleteQuest(int id);
    /// Neither tests nor takes the needs.
    bool CompleteQuest_Force(int id);
#ifdef ORVALE_DEVELOPER
    /// Undoes a completion in the record and the city, and opens the quest again.
    Task<> RollbackQuest_Force(int id);
#endif

    AreaProgress GetAreaCompleteProgress(const std::string& areaKey) const;
    bool IsAreaCompleted(const std::string& areaKey) const;
    /// The profile picture that completing the area has granted in this game scene, if any.
    const ProfileImageDesign* GetEarnedProfileImage(const std::string& areaKey) const {
        return _earnedPictures.GetOr(areaKey);
    }
    /// The player has closed the celebration of the area, whose rewards were granted with its last quest.
    void ClaimedArea(const std::string& areaKey);
    /// At the next rest in the city, the celebration that the player has not closed yet, as one that the last game was
    /// stopped in: it grants nothing again.
    void ShowUnclaimedArea();

private:
    /// The two strands of the early story meet in one quest, which must wait for the side strand.
    static constexpr int SideStrandEnd = 1150;
    static constexpr int MainStrandEnd = 2070;
    static constexpr int StrandsJoined = 5999;

    // QuestController.cpp
    void RemoveDeletedQuests();
    void RollBackWreckShipQuests();
    Task<> StartUp();
    Task<> CheckOpen();
    void OpenMissedFollowUps(const QuestDesign& predecessor);
    Task<> OfferMissedChoice(const QuestDesign* predecessor);

    // QuestOpening.cpp
    bool IsGatePassed(int id) const;
    bool WillOpen(const QuestDesign& data) const;
    bool IsAlreadyStanding(int id) const;
    Task<> OpenQuests(std::vector<int> ids, bool fromInit);

    // QuestQueries.cpp
    std::vector<const QuestDesign*> GetListedQuests() const;
    int GetLevelFor(const QuestDesign& data) const;
    QuestProgressPtr GetLocalEventRow() const;
    std::vector<std::string>& GetQuestGroupFold();

    // QuestCompletion.cpp
    bool MayComplete(int id) const;
    bool Settle(const QuestDesign& data, const QuestNeeds& price);
    void GrantAreaRewards(const std::string& areaKey);
    void StartLocalEvent(const QuestDesign& data);
    void ReportCompletion(const QuestDesign& data);
    void Present(const QuestDesign& data, bool completedArea);
    std::vector<int> GetFollowUps(const QuestDesign& data) const;
    Task<> CompleteEvent(const QuestDesign* data);
    Finally SetLetterBoxAhead(const QuestDesign& data);
    Task<> TryShowAreaCompletePopup(std::string areaKey);

    UserData& _user;
    QuestLocal& _quest;
    RewardController& _rewards;
    AdditionalItemRewardController& _extraRewards;
    InteractableController& _interactable;
    QuestPassRateController& _passRate;

    Stream<> _check;
    ReactiveProperty<int> _completeCount;
    ReactiveProperty<bool> _initializeComplete;
    /// Absent until the groups are first built.
    std::optional<std::vector<std::string>> _foldedQuestGroupKeys;
    OrderedMap<std::string, const ProfileImageDesign*> _earnedPictures;
};

}  // namespace orvale
