#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/ui/Label.h"
#include "game/foundation/Enums.h"

namespace orvale {

struct EventDataLocal;
class UserData;

/// The city's way into one board. It is there while that board can be entered, and counts a local event down.
class ButtonMoveToMissionGame final : public Component {
public:
    static bool IsOpened(MergeBoardIdent boardIdent);
    static bool IsLocalEvent(MergeBoardIdent boardIdent);
    /// Counts the click and goes to the board.
    static void OnClicked(MergeBoardIdent boardIdent);

    void Construct(UserData& userData);

    MergeBoardIdent GetBoardIdent() const { return _boardIdent; }
    void OnButtonClicked();
    void SetRemainTime(TimeSpan timeSpan);

private:
    void Bind(Refs& refs) override;
    void FollowLocalEvent();
    void Refresh();

    MergeBoardIdent _boardIdent = MergeBoardIdent::Main;
    Ref<Label> _textRemainTime;
    Ref<Node> _goRemainTime;
    Ref<Node> _lastDayTag;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
};

}  // namespace orvale
