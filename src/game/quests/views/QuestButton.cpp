/*
 * Keeps the quest button and its badge in step with streams they subscribe to in Construct, so
 * nothing has to refresh them by hand. The button follows the current board and a gate, and its
 * VIP mark is worked out again on each LimitVipPointChange, which the countdown in LimtVipPoint
 * publishes when it runs out.
 */
#include "engine/core/MessageBus.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/quests/CustomQuestController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"

namespace orvale {

/// Opens the quest list, from the city and from the main board.
class QuestButton final : public Component {
public:
    void Construct(IContentPossible& gates, IMergeBoardController& boards, UserData& user) {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, &OnClick);
        boards.BoardIdent()
            .CombineLatest(gates.ObsPossibleQuestButton(),
                           [](MergeBoardIdent board, bool isPossible) {
                               // No board counts as well as the main one. Going from None to Main
                               // gives true twice, and DistinctUntilChanged drops the repeat.
                               return isPossible && (board == MergeBoardIdent::Main || board == MergeBoardIdent::None);
                           })
            .DistinctUntilChanged()
            .Subscribe(this, [this](bool shown) { SetActive(shown); });
        // StartWith runs the check once at the start, before any message has come. The user data
        // is held by reference and must outlive this subscription.
        MessageBus::Receive<LimitVipPointChange>().StartWith().Subscribe(this, [this, &user] { LimtVip(*user.Quest); });
    }

private:
    void Bind(Refs& refs) override { refs("vipMark", _vipMark); }

    static void OnClick() {
        if (ScreenController::Instance->ScreenState().Value() == ScreenState::Lobby)
            AnalyticsController::CountButton(LobbyHUDButtonCategory::Quest);
        else AnalyticsController::CountButton(MissiongameButtonCategory::Quest);
        UIViewController::ShowView(ViewDB::Quest);
    }

    void LimtVip(const QuestLocal& quests) {
        // One open quest with the bonus is enough; with none open, any_of gives false and the mark
        // is hidden.
        _vipMark->SetActive(
            std::any_of(quests.Opened.begin(), quests.Opened.end(), [&](int id) { return quests.ContainLimtVip(id); }));
    }

    Ref<Node> _vipMark;
};

/// The badge with the number of quests that are ready to be completed.
class QuestNoticeCompleteCountView final : public Component {
public:
    void Construct(QuestController& quests, CustomQuestController& customQuests) {
        // Nothing is shown until both counts have given a value; after that a change in either
        // updates the sum. Counts of 2 and 1 read 3, and a sum of 0 hides the badge.
        quests.CompleteCount()
            .CombineLatest(customQuests.CompleteCount(), std::plus<int>())
            .Subscribe(this, [this](int count) {
                _textCount->SetText(count);
                SetActive(count > 0);
            });
    }

private:
    void Bind(Refs& refs) override { refs("label", _textCount); }

    Ref<Label> _textCount;
};

ORVALE_COMPONENT(QuestButton)
ORVALE_COMPONENT(QuestNoticeCompleteCountView)

}  // namespace orvale
