/*
 * Shows one storage slot in the town and turns the camera to it after its stack has changed
 * elsewhere. `Start` runs `Follow`, which waits for the storage to exist and then subscribes to
 * the slot. Each delivery goes through `OnSlot`, which redraws the sprites and compares the
 * content with the last one seen to decide whether a camera move is due.
 */
#include "engine/base/Enum.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Sprite.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/farm_garden/storage/BoardStorageController.h"
#include "game/farm_garden/storage/map/StorageYard.h"
#include "game/ui/ScreenController.h"

namespace orvale {

/// One storage slot of a side board, shown in the town as copies of what it holds. A change made while the
/// player is on a board brings the camera here at the next return to the town.
class ChangeableFarmInventoryObj final : public Component {
public:
    void SetSpriteEmpty() {
        for (const auto& renderer : _mainRenderers) renderer->SetSprite("");
    }

    // The sprite is named after the item type. All renderers are blanked first, so a shrinking
    // stack leaves no old copies: with four renderers, a count of 2 fills the first two and a
    // count of 6 fills all four.
    void SetSprite(const BoardStorageController::SlotContent& content) {
        if (!content) return;
        SetSpriteEmpty();
        const std::string sprite = EnumName(content->first);
        for (int i = 0; i < std::min<int>(content->second, _mainRenderers.size()); ++i)
            _mainRenderers[i]->SetSprite(sprite);
    }

private:
    void Bind(Refs& refs) override {
        refs("board", _board);
        refs("groupIndex", _groupIndex);
        refs("index", _index);
        refs("mainRenderers", _mainRenderers);
    }

    void Start() override { Follow(); }

    Task<> Follow() {
        // Platform 4, place 2 gives 2 + 4 + 14 = slot 20.
        _slotIndex = StorageYard::SlotIndexOf(_groupIndex, _index);
        SetSpriteEmpty();
        while (!Storage()) co_await NextFrame();
        // The first delivery reports what was already stored, which must not count as a change.
        _first = true;
        Storage()->ObservableSlot(_slotIndex).Subscribe(this, [this](const auto& content) { OnSlot(content); });
    }

    // Null until the controller has been created, which is what `Follow` polls for.
    BoardStorageController* Storage() const {
        if (_board == MergeBoardIdent::Farm) return FarmInventoryController::Instance.Get();
        return FlowerGardenInventoryController::Instance.Get();
    }

    // An emptied slot moves no camera, but it clears `_first`, so the next filling does count as a
    // change.
    void OnSlot(const BoardStorageController::SlotContent& content) {
        if (!content) {
            SetSpriteEmpty();
            _itemTuple = {ItemType::None, 0};
            _first = false;
            return;
        }
        SetSprite(content);
        // The exchange stands first so that the flag is cleared on any delivery. The comparison is
        // needed because changes to other slots deliver this one again with equal content.
        if (!std::exchange(_first, false) && *content != _itemTuple) StartCameraView();
        _itemTuple = *content;
    }

    // In the town the change is already in view, so nothing is started. Clearing the lifetime
    // drops the wait of an earlier change, so repeated changes lead to one move.
    void StartCameraView() {
        const auto screens = ScreenController::Instance;
        if (!screens || screens->ScreenState().Value() == ScreenState::Lobby) return;
        _cameraWait.Clear();
        MoveCameraOnReturn(_cameraWait);
    }

    Task<> MoveCameraOnReturn(Owner) {
        co_await ScreenController::Instance->WaitUntilScreen(ScreenState::Lobby);
        if (SceneGame::Instance && SceneGame::Instance->cameraManager)
            SceneGame::Instance->cameraManager->MoveTo(GetNode());
    }

    MergeBoardIdent _board = MergeBoardIdent::Farm;
    int _groupIndex = 0;
    int _index = 0;
    int _slotIndex = 0;
    std::vector<Ref<Sprite>> _mainRenderers;
    std::pair<ItemType, int> _itemTuple{ItemType::None, 0};
    bool _first = true;
    Lifetime _cameraWait{this};
};

ORVALE_COMPONENT(ChangeableFarmInventoryObj)

}  // namespace orvale
