/*
 * Supplies the two entry pieces of a quest board: the button that opens its popup and the badge
 * that counts its orders. The shared behaviour sits in two base classes that hold a board
 * description, and the small final classes only choose farm or flower. Construct makes the
 * subscriptions that drive both. The button follows the current board, the permission to show
 * quests and the state of the pass, while the badge follows the count from the board's controller.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/farm_garden/quest_board/BoardQuestController.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/farm_garden/quest_board/views/BoardQuestPopup.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/UIViewController.h"
#include "game/ui/widgets/CountBadge.h"

namespace orvale {

/// The button on a side board that opens its quest board. Its look tells whether the botanical garden's pass is
/// coming or running.
class BoardQuestButton : public Component {
public:
    void Construct(IContentPossible& contentPossible, IMergeBoardController& boardManager,
                   PeriodicalEventController& eventManager, UserData& userData) {
        // Both boards' popups are fetched as the same type, so the view name is what picks the
        // right one. With no such view the click is still counted and heard, but nothing opens.
        GetComponent<Button>()->OnClick().Subscribe(this, [this] {
            AnalyticsController::CountButton(_kind.ButtonCategory);
            GameSoundController::PlaySfx(SFX::xu_changjiande_dianji);
            if (const auto popup = UIViewController::GetView<BoardQuestPopup>(_kind.ViewName, false)) popup->SetView();
        });
        boardManager.BoardIdent().Subscribe(this, [this](MergeBoardIdent board) { SetActive(board == _kind.Board); });
        contentPossible.ObsPossibleQuestButton().Subscribe(this, [this, &boardManager](bool possible) {
            // The current board is read when the permission arrives, so a permission given while
            // the player is on another board does not bring the button up there.
            SetActive(possible && boardManager.BoardIdent().Value() == _kind.Board);
        });
        // Both pointers are set before the subscription below, because OnSetIconState reads them
        // without a test. They are not owned and must outlive the button.
        _eventManager = &eventManager;
        _localData = userData.PeriodicalEventLocal.get();
        AnyOf(eventManager.IsEventEnabled(), eventManager.IsPassComingSoon(), eventManager.IsPassEnd(),
              _localData->IsEventStarted)
            .Subscribe(this, [this] { OnSetIconState(); });
    }

    // Works out the three looks afresh from the current values, whichever source fired. The looks
    // are not exclusive: with time remaining, the event started and the pass neither coming nor
    // ended, the normal and the activity nodes are both on. With time remaining and the event not
    // started, the normal node is off.
    void OnSetIconState() {
        // The nodes are optional in Bind. A button that lacks one of them keeps the look it was
        // built with.
        if (!normalObj || !prepareObj || !activityObj) return;
        const bool remains = _eventManager->GetEventRemainTime().Ticks() > 0;
        const bool started = _localData->IsEventStarted.Value();
        const bool comingSoon = _eventManager->IsPassComingSoon().Value();
        normalObj->SetActive(started || !remains);
        prepareObj->SetActive(comingSoon);
        activityObj->SetActive(remains && started && !_eventManager->IsPassEnd().Value() && !comingSoon);
    }

protected:
    // Only the reference is kept, so the description must outlive the button. The two constants
    // have static storage, which meets this.
    explicit BoardQuestButton(const QuestBoardKind& kind) : _kind(kind) {}

private:
    void Bind(Refs& refs) override {
        refs.Optional("normalObj", normalObj);
        refs.Optional("prepareObj", prepareObj);
        refs.Optional("activityObj", activityObj);
    }

    const QuestBoardKind& _kind;
    Ref<Node> normalObj, prepareObj, activityObj;
    PeriodicalEventController* _eventManager = nullptr;
    PeriodicalEventLocal* _localData = nullptr;
};

/// The count of a quest board's orders that the player could fill now.
class BoardQuestRedBadget : public CountBadge {
public:
    // Hides the badge before looking for a controller, so a scene without one simply shows no
    // badge.
    void Construct() {
        SetActive(false);
        if (BoardQuestController* controller = QuestBoardOf(_kind)) {
            controller->ObservableAvailableQuestCount().Subscribe(this, [this](int value) { OnCount(value); });
        }
    }

protected:
    explicit BoardQuestRedBadget(const QuestBoardKind& kind) : _kind(kind) {}

private:
    const QuestBoardKind& _kind;
};

// The constructor takes no arguments: the type alone settles which board the component belongs to.
class FarmBoardQuestButton final : public BoardQuestButton {
public:
    FarmBoardQuestButton() : BoardQuestButton(QuestBoardKind::Farm) {}
};

class FlowerBoardQuestButton final : public BoardQuestButton {
public:
    FlowerBoardQuestButton() : BoardQuestButton(QuestBoardKind::Flower) {}
};

class FarmBoardQuestRedBadget final : public BoardQuestRedBadget {
public:
    FarmBoardQuestRedBadget() : BoardQuestRedBadget(QuestBoardKind::Farm) {}
};

class FlowerBoardQuestRedBadget final : public BoardQuestRedBadget {
public:
    FlowerBoardQuestRedBadget() : BoardQuestRedBadget(QuestBoardKind::Flower) {}
};

ORVALE_COMPONENT(FarmBoardQuestButton)
ORVALE_COMPONENT(FlowerBoardQuestButton)
ORVALE_COMPONENT(FarmBoardQuestRedBadget)
ORVALE_COMPONENT(FlowerBoardQuestRedBadget)

}  // namespace orvale
