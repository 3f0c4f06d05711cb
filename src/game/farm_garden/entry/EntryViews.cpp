#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "game/board/MergeBoardController.h"
#include "game/farm_garden/quest_board/BoardQuestController.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/ui/lobby/ButtonMoveToMissionGame.h"
#include "game/ui/views/NoticePopup.h"

#include <vector>

namespace orvale {

/// Leaves the town for the flower garden.
class InMoveToGameFlowerGardenButton final : public Component {
public:
    void Construct(IMergeBoardController&) {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [] {
            ButtonMoveToMissionGame::OnClicked(MergeBoardIdent::FlowerGarden);
        });
    }
};

/// The flower garden's introduction.
class Tutorial_FlowerGardenPopup final : public NoticePopup {};

/// The town's notice about the farm's orders.
class EventQuestFarmNoticePopup final : public BasePopup {};

/// Check marks on the town's map, one for each order of a quest board that could be filled now.
class ChangeableBoardCheckObj : public Component {
public:
    /// A board that is not made yet is waited for; a count above the marks shows them all.
    void ApplyCount(int count) {
        for (size_t i = 0; i < Go_Checkers.size(); ++i)
            if (Go_Checkers[i]) Go_Checkers[i]->SetActive(static_cast<int>(i) < count);
    }

protected:
    explicit ChangeableBoardCheckObj(const QuestBoardKind& kind) : _kind(kind) {}

private:
    void Bind(Refs& refs) override { refs("checkers", Go_Checkers); }
    void Start() override { Follow(); }

    Task<> Follow() {
        while (!QuestBoardOf(_kind)) co_await NextFrame();
        BoardQuestController& board = *QuestBoardOf(_kind);
        ApplyCount(board.GetAvailableQuestCount());
        board.ObservableAvailableQuestCount().Subscribe(this, [this](int count) { ApplyCount(count); });
    }

    const QuestBoardKind& _kind;
    std::vector<Ref<Node>> Go_Checkers;
};

class ChangeableFarmBoardCheckObj final : public ChangeableBoardCheckObj {
public:
    ChangeableFarmBoardCheckObj() : ChangeableBoardCheckObj(QuestBoardKind::Farm) {}
};

class ChangeableFlowerBoardCheckObj final : public ChangeableBoardCheckObj {
public:
    ChangeableFlowerBoardCheckObj() : ChangeableBoardCheckObj(QuestBoardKind::Flower) {}
};

ORVALE_COMPONENT(InMoveToGameFlowerGardenButton)
ORVALE_COMPONENT(Tutorial_FlowerGardenPopup)
ORVALE_COMPONENT(EventQuestFarmNoticePopup)
ORVALE_COMPONENT(ChangeableFarmBoardCheckObj)
ORVALE_COMPONENT(ChangeableFlowerBoardCheckObj)

}  // namespace orvale
