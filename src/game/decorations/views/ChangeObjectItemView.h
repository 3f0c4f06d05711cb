#pragma once

#include "engine/scene/Component.h"
#include "game/decorations/ChangeObjectData.h"
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"

#include <functional>

namespace orvale {

class CanEarnPeriodicalEventPointView;

class Button;
class Label;
class UserData;

/// One tile of the change popup.
class ChangeObjectItemView final : public Component, public ICanEarnEventPoint {
public:
    /// What planting the tile's item earns a running season: its booster-flower points where the season sets them,
    /// else its own, for every item it takes; 0 for a tile that plants nothing or while no season takes planting
    /// points.
    int GetPoint() override;
    void SetText(int point) override;

    void Construct(UserData& userData);

    /// `index` is the tile's place in its grid.
    void SetObject(const ChangeObjectData& data, const ChangeableObjectDesign* kind, int index);
    /// Frames the tile if it is the selected one, which counts as having seen it.
    void Refresh(int selectedIndex);

    std::function<void()> onClicked;

private:
    void Bind(Refs& refs) override;
    void SetObjectItem();
    void SetLobbyObject(const ChangeableObjectDesign& kind);
    void SetCopies();
    void OnSetSubscribeVipChangeObject(const ChangeableObjectDesign& kind);
    void OnSetTipsState(bool show);
    void OnSetTipsPos(int index);
    /// What planting it earns the weekly pass of the rare-plant season.
    int GetPeriodicalEventPoint() const;

    UserData* _user = nullptr;
    ChangeObjectData _dataChangeObject;
    Ref<Button> _btnItem, _tipsButton;
    Ref<Label> _title, _itemCount, _num, _countDown;
    Ref<Node> _tips, _tipsBg;
    Ref<CanEarnPeriodicalEventPointView> _periodicalBadge;
    Ref<CanEarnEventPointsObjView> _uiCanEarnEventPointsObj;
};

}  // namespace orvale
