/*
 * Two strips that seem endless because their items are reused. `LoopScrollView` places its own
 * cells and moves each that runs off one end by a whole lap. `AutoScroll` leaves placing to a
 * layout: it moves the content a little every frame, and passes children from end to end while
 * taking the same distance off its offset, so the picture does not jump.
 */
#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"

namespace orvale {

/// An endless row of copies of `itemRender` that wraps round while it is dragged.
class LoopScrollView final : public Component {
    void Bind(Refs& refs) override {
        refs("itemRender", _itemRender);
        refs("itemCount", _itemCount);
        refs("cellPadding", _cellPadding);
    }

    void Start() override {
        for (int i = 0; i < _itemCount; ++i) {
            const Ref<Node> cell = _cells.emplace_back(Instantiate(_itemRender, this));
            _pitch = cell->Width() + _cellPadding;
            // The first cell starts one pitch left of the origin, so a drag to the right has
            // something to bring in.
            cell->SetAnchoredPosition({_pitch * static_cast<float>(i - 1), 0});
        }
        GetNode()->SetDragAxis(Axis::Horizontal);
        GetNode()->OnDrag().Subscribe(this, [this](const PointerEvent& event) { Shift(event.delta.x); });
    }

    void Shift(float distance) {
        const float length = _pitch * static_cast<float>(_itemCount);
        for (const Ref<Node>& cell : _cells) {
            float x = cell->AnchoredPosition().x + distance;
            // With 5 cells and a pitch of 110 a lap is 550. Dragging by -120 takes the first cell
            // from -110 to -230, below -220, so it goes to 320, one pitch after the last cell, now
            // at 210.
            if (x < -2 * _pitch) x += length;
            else if (x > length - _pitch) x -= length;
            cell->SetAnchoredPosition({x, 0});
        }
    }

    Prefab _itemRender;
    int _itemCount = 5;
    float _cellPadding = 10;
    float _pitch = 0;
    std::vector<Ref<Node>> _cells;
};

ORVALE_ENUM(ScrollDir, BottomToTop = 1, TopToBottom, LeftToRight, RightToLeft);

/// Moves the layout `content` through its node by `step` a frame in the direction `autoScrollDir`, passing
/// children round from one end to the other, so that it never ends.
class AutoScroll final : public Component {
    void Bind(Refs& refs) override {
        refs("content", _content);
        refs("autoScrollDir", _direction);
        refs("step", _step);
    }

    void LateUpdate() override {
        Node& content = *_content->GetNode();
        // `ScrollDir` starts at 1, so a direction that was never set is no member and the strip
        // stands still.
        if (!IsEnumMember(_direction) || content.ChildCount() == 0) return;
        const float pitch = Along(content.Child(0)->Size()) + _content->Spacing();
        const float travel = Along(content.Size()) - Along(GetNode()->Size());
        // Content that does not outreach the node by more than one line has none to spare for
        // passing round.
        if (travel <= pitch) return;

        const bool forwards = _direction == ScrollDir::BottomToTop || _direction == ScrollDir::RightToLeft;
        _scrolled += forwards ? _step : -_step;
        // With a travel of 600 and a pitch of 100, going forwards reaches 300, passes the first
        // line to the end and resumes at 200. Backwards, the offset starts at 0, below 300, so it
        // gains a line a frame until it is past the middle.
        if (forwards ? _scrolled >= travel / 2 : _scrolled <= travel / 2) {
            PassLineRound(content, forwards);
            _scrolled += forwards ? -pitch : pitch;
        }
        content.SetAnchoredPosition(IsVertical() ? Vec2{0, _scrolled} : Vec2{-_scrolled, 0});
    }

    static void PassLineRound(Node& content, bool forwards) {
        // In a grid a whole line of `columns` children goes round, which keeps the others in their
        // columns; values below 1 count as 1.
        for (int left = std::max(content.Get("columns").AsInt(), 1); left > 0; --left) {
            if (forwards) content.Child(0)->SetAsLastSibling();
            else content.Child(content.ChildCount() - 1)->SetAsFirstSibling();
        }
    }

    bool IsVertical() const { return _direction == ScrollDir::BottomToTop || _direction == ScrollDir::TopToBottom; }
    float Along(Vec2 size) const { return IsVertical() ? size.y : size.x; }

    Ref<Layout> _content;
    ScrollDir _direction{};
    float _step = 1;
    float _scrolled = 0;
};

ORVALE_COMPONENT(LoopScrollView)
ORVALE_COMPONENT(AutoScroll)

}  // namespace orvale
