#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/board/MergeBoardController.h"
#include "game/farm_garden/quest_board/BoardQuestController.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/farm_garden/quest_board/views/BoardQuestPopup.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/UIViewController.h"

namespace orvale {

/// The button on a side board that opens its quest board.
class BoardQuestButton : public Component {
public:
    void Construct(IContentPossible& contentPossible, IMergeBoardController& boardManager) {
        GetComponent<Button>()->OnClick().Subscribe(this, [this] {
            AnalyticsController::CountButton(_kind.ButtonCategory);
            GameSoundController::PlaySfx(SFX::xu_changjiande_dianji);
            if (const auto popup = UIViewController::GetView<BoardQuestPopup>(_kind.ViewName, false)) popup->SetView();
        });
        boardManager.BoardIdent().Subscribe(this, [this](MergeBoardIdent board) { SetActive(board == _kind.Board); });
        contentPossible.ObsPossibleQuestButton().Subscribe(this, [this, &boardManager](bool possible) {
            SetActive(possible && boardManager.BoardIdent().Value() == _kind.Board);
        });
        // TODO(season): the button's plain, coming-soon and running looks follow the periodical event.
    }

protected:
    explicit BoardQuestButton(const QuestBoardKind& kind) : _kind(kind) {}

private:
    const QuestBoardKind& _kind;
};

/// The count of a quest board's orders that the player could fill now.
class BoardQuestRedBadget : public Component {
public:
    void Construct() {
        SetActive(false);
        if (BoardQuestController* controller = QuestBoardOf(_kind)) {
            controller->ObservableAvailableQuestCount().Subscribe(this, [this](int value) { OnCount(value); });
        }
    }

    void OnCount(int value) {
        if (_textCount) _textCount->SetText(value);
        SetActive(value > 0);
    }

protected:
    explicit BoardQuestRedBadget(const QuestBoardKind& kind) : _kind(kind) {}

private:
    void Bind(Refs& refs) override { refs.Optional("textCount", _textCount); }

    const QuestBoardKind& _kind;
    Ref<Label> _textCount;
};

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
