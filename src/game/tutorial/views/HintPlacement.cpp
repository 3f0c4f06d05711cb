#include "game/tutorial/views/HintPlacement.h"

#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

namespace orvale::HintPlacement {
namespace {

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

/// Slides the box onto the screen; a box larger than the screen keeps its top left corner on it.
Rect OnScreen(const Rect& box, const Rect& screen) {
    Vec2 by{};
    if (box.max.x > screen.max.x) by.x = screen.max.x - box.max.x;
    if (box.min.x + by.x < screen.min.x) by.x = screen.min.x - box.min.x;
    if (box.min.y < screen.min.y) by.y = screen.min.y - box.min.y;
    if (box.max.y + by.y > screen.max.y) by.y = screen.max.y - box.max.y;
    return Moved(box, by);
}

float Covered(const Rect& box, const std::vector<Rect>& keepClear) {
    float area = 0;
    for (const Rect& rect : keepClear) area += OverlapArea(rect, box);
    return area;
}

bool Clear(const Rect& box, const std::vector<Rect>& keepClear) {
    return std::ranges::none_of(keepClear, [&](const Rect& rect) { return OverlapArea(rect, box) > 0; });
}

bool Inside(const Rect& box, const Rect& screen) {
    constexpr float Slack = 0.5f;
    return box.min.x >= screen.min.x - Slack && box.min.y >= screen.min.y - Slack &&
           box.max.x <= screen.max.x + Slack && box.max.y <= screen.max.y + Slack;
}

}  // namespace

float OverlapArea(const Rect& rect, const Rect& other) {
    const float width = std::min(rect.max.x, other.max.x) - std::max(rect.min.x, other.min.x);
    const float height = std::min(rect.max.y, other.max.y) - std::max(rect.min.y, other.min.y);
    return width > 0 && height > 0 ? width * height : 0;
}

Rect TextOf(const Label& label) { return TextOf(label, label.GetNode()->WorldRect()); }

Rect TextOf(const Label& label, const Rect& rect) {
    const Node& node = *label.GetNode();
    const Vec2 preferred = label.PreferredSize(), size = rect.Size();
    const float width = size.x * std::clamp(preferred.x / std::max(1.f, node.Width()), 0.f, 1.f);
    const float height = size.y * std::clamp(preferred.y / std::max(1.f, node.Height()), 0.f, 1.f);
    const std::string align = node.Get("align").AsString();
    const float left = align == "left"    ? rect.min.x
                       : align == "right" ? rect.max.x - width
                                          : rect.Center().x - width / 2;
    const float bottom = rect.Center().y - height / 2;
    return {{left, bottom}, {left + width, bottom + height}};
}

std::vector<Rect> Pictures(const Node& button) {
    constexpr float MostOfTheFace = 0.9f;
    const Rect face = button.WorldRect();
    const float faceArea = face.Size().x * face.Size().y;
    std::vector<Rect> pictures;
    for (const Ref<Sprite>& sprite : button.GetComponentsInChildren<Sprite>(false)) {
        const Node& node = *sprite->GetNode();
        if (!node.ActiveInHierarchy() || sprite->SpriteName().empty()) continue;
        if (const Rect rect = node.WorldRect(); OverlapArea(rect, face) < MostOfTheFace * faceArea)
            pictures.push_back(rect);
    }
    return pictures;
}

Rect Around(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Rect Beside(const Rect& wanted, const std::vector<Rect>& keepClear, const Rect& screen,
            const std::optional<Rect>& named) {
    std::vector<Rect> clear;
    for (const Rect& rect : keepClear) clear.push_back({rect.min - Vec2{Gap, Gap}, rect.max + Vec2{Gap, Gap}});
    if (clear.empty() || (Inside(wanted, screen) && Clear(wanted, clear))) return OnScreen(wanted, screen);

    // The nearest clear place. Where it is not where it was wanted, it touches the edge of something that it keeps
    // clear of, or of the screen, across and along: so it is found among the places whose sides stand at those edges,
    // however many things crowd round.
    const Vec2 size = wanted.Size();
    const auto edges = [&](float from, float low, float high, float length, auto side) {
        std::vector<float> at{from, low, high - length};
        for (const Rect& rect : clear) {
            at.push_back(side(rect.max));
            at.push_back(side(rect.min) - length);
        }
        std::erase_if(at, [&](float edge) { return edge < low - 0.5f || edge + length > high + 0.5f; });
        // Each once, in the order they came: the buttons of a column share their edges.
        std::vector<float> once;
        for (const float edge : at)
            if (std::ranges::find(once, edge) == once.end()) once.push_back(edge);
        return once;
    };
    const std::vector<float> xs = edges(wanted.min.x, screen.min.x, screen.max.x, size.x, [](Vec2 v) { return v.x; });
    const std::vector<float> ys = edges(wanted.min.y, screen.min.y, screen.max.y, size.y, [](Vec2 v) { return v.y; });
    // Of those, one that stands by what it names, if it names something, comes first: a place a little nearer to where
    // it was wanted but rows away from that thing is not beside it.
    const auto away = [&](const Rect& place) {
        if (!named) return 0.f;
        const float dx = std::max({0.f, named->min.x - place.max.x, place.min.x - named->max.x});
        const float dy = std::max({0.f, named->min.y - place.max.y, place.min.y - named->max.y});
        return std::max(0.f, std::hypot(dx, dy) - 2 * Gap);
    };
    // Weighed nearest first, so that the search ends at the first clear place, not after all of them: beside the
    // town's many buttons the places are thousands, and each is weighed against every button. Of places as near,
    // the first in the order of the edges.
    struct Candidate {
        float away, distance;
        size_t order;
        auto operator<=>(const Candidate&) const = default;
    };
    std::vector<Candidate> byDistance;
    byDistance.reserve(xs.size() * ys.size());
    for (const float x : xs) {
        for (const float y : ys) {
            const Rect place{{x, y}, {x + size.x, y + size.y}};
            const Vec2 by = place.min - wanted.min;
            byDistance.push_back({away(place), by.x * by.x + by.y * by.y, byDistance.size()});
        }
    }
    std::ranges::make_heap(byDistance, std::greater{});
    std::optional<Rect> clearest;
    while (!byDistance.empty() && !clearest) {
        std::ranges::pop_heap(byDistance, std::greater{});
        const size_t order = byDistance.back().order;
        byDistance.pop_back();
        const float x = xs[order / ys.size()], y = ys[order % ys.size()];
        if (const Rect place{{x, y}, {x + size.x, y + size.y}}; Clear(place, clear)) clearest = place;
    }
    if (clearest) return *clearest;

    // Nowhere clear: just beside each thing that it would lie on, and beside all of them together; and from each of
    // those places that still lies on something, once more beside that.
    Rect all = clear.front();
    for (const Rect& rect : clear) all = Around(all, rect);
    const auto besides = [&](const Rect& from, bool withAll) {
        std::vector<Rect> sides;
        if (withAll) sides.push_back(all);
        for (const Rect& rect : clear)
            if (OverlapArea(rect, from) > 0) sides.push_back(rect);
        std::vector<Rect> places;
        for (const Rect& side : sides) {
            places.push_back({{from.min.x, side.max.y}, {from.max.x, side.max.y + size.y}});
            places.push_back({{from.min.x, side.min.y - size.y}, {from.max.x, side.min.y}});
            places.push_back({{side.min.x - size.x, from.min.y}, {side.min.x, from.max.y}});
            places.push_back({{side.max.x, from.min.y}, {side.max.x + size.x, from.max.y}});
        }
        return places;
    };
    std::vector<Rect> candidates = besides(OnScreen(wanted, screen), true);
    for (const Rect& first : std::vector<Rect>(candidates))
        if (const Rect placed = OnScreen(first, screen); Covered(placed, clear) > 0)
            for (const Rect& second : besides(placed, false)) candidates.push_back(second);
    // Of the places clear of all of it, the nearest to where it was wanted.
    const auto distance = [&](const Rect& place) {
        const Vec2 by = place.min - wanted.min;
        return by.x * by.x + by.y * by.y;
    };
    Rect best = OnScreen(wanted, screen);
    float least = Covered(best, clear);
    float nearest = least == 0 ? distance(best) : std::numeric_limits<float>::infinity();
    for (const Rect& candidate : candidates) {
        const Rect placed = OnScreen(candidate, screen);
        const float covered = Covered(placed, clear);
        if (covered < least || (covered == 0 && least == 0 && distance(placed) < nearest)) {
            best = placed, least = covered;
            if (covered == 0) nearest = distance(placed);
        }
    }
    return best;
}

void Place(Node& box, const std::vector<Rect>& keepClear, const Rect& screen, std::optional<Placed>* last) {
    const Node* frame = box.Parent();
    if (!frame) return;
    const Vec2 home = frame->TransformPoint(box.LocalPosition() - box.AnchoredPosition());
    const Rect now = box.WorldRect();
    const Vec2 shift = box.Position() - home;
    const Rect wanted{now.min - shift, now.max - shift};
    const bool same =
        last && *last && (*last)->wanted == wanted && (*last)->screen == screen && (*last)->keepClear == keepClear;
    const Rect placed = same ? (*last)->placed : Beside(wanted, keepClear, screen);
    if (last && !same) *last = Placed{wanted, screen, placed, keepClear};
    const Vec2 local = frame->InverseTransformPoint(home + (placed.min - wanted.min));
    const Vec2 by = local - box.LocalPosition();
    if (std::abs(by.x) > 0.5f || std::abs(by.y) > 0.5f) box.SetLocalPosition(local);
}

Rect Screen(bool belowTheHud) {
    constexpr float Margin = 20, HudHeight = 150;
    const Vec2 size = Canvas::Size();
    return {{Margin, Margin}, {size.x - Margin, size.y - (belowTheHud ? HudHeight : Margin)}};
}

}  // namespace orvale::HintPlacement
