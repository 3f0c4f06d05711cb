#include "engine/qt/WorldItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTransformNode>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>

#include "engine/qt/GraphicItem.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/Parallel.h"
#include "engine/qt/SpriteItem.h"
#include "engine/qt/SpriteLibrary.h"
#include "engine/qt/Stage.h"
#include "engine/world/World.h"

namespace orvale {
namespace {

/// A picture that is in view, and where it sorts.
struct Drawn {
    const Node* node;
    GraphicItem* graphic;
    Affine toWorld;
    float opacity;
    int order;
    float y;
    /// Within a sort group: which one, and the picture's own order in it.
    double group;
    int innerOrder;
    /// Its place in tree order, which settles ties.
    double sequence;
    /// In the world.
    Rect bounds;

    auto SortKey() const { return std::tuple(order, -y, group, innerOrder, sequence); }
};

Rect OwnRect(const NodeState& state) {
    const Vec2 size = ToVec2(state.item->size()) / ArtUnitsPerWorldUnit;
    return {-size * state.pivot, size - size * state.pivot};
}

/// Finds the pictures in view, back to front.
///
/// It goes through the whole tree once, wherever each picture lies, keeps what it found of every node and the
/// pictures in their order, and gives of those the ones in view: the view's moves, as on a pan, change which of them
/// those are but not where each lies or how they sort. A frame in which a few nodes changed visits only those and
/// what lies below them: the town moves some of its pictures in every frame, among thousands of nodes that stand
/// still. A node that comes to be seen, or changes its place among its siblings (as a pool's particles do when they
/// are used again), has the branch of its parent visited again. A node that leaves the world or changes its parent,
/// or a branch that outgrows the numbers kept for it, sends it through the whole tree again; what it finds either way
/// is the same.
class Collector {
public:
    /// Gives the pictures in view of `world`, back to front. `changed` are the nodes of the world that changed since
    /// the last call, `left` whether any node left the world meanwhile.
    const std::vector<Drawn>& Collect(const World& world, const Rect& view,
                                      const std::unordered_set<const Node*>& changed, bool left) {
        const bool same = _root == world.GetNode() && world.MarksVisible() == _marksVisible;
        _root = world.GetNode();
        _marksVisible = world.MarksVisible();
        if (!same || left || !Revisit(changed)) {
            _visits.clear();
            _gaps.clear();
            _all.clear();
            _groups = _sequence = 0;
            const std::vector<Node*>& top = _root->State().children;
            for (size_t place = 0; place < top.size(); ++place) Visit(*top[place], place, {}, 1, {}, nullptr);
            // Room for what joins the top later.
            _end = {_sequence + (1 << 20), _groups + (1 << 20)};
            std::ranges::sort(_all, {}, &Drawn::SortKey);
        }
        _found.clear();
        for (const Drawn& drawn : _all)
            if (view.Overlaps(drawn.bounds)) _found.push_back(drawn);
        return _found;
    }

    /// Every picture of the last Collect, in view or not, back to front.
    const std::vector<Drawn>& All() const { return _all; }

    /// Those of the pictures of the last Collect that overlap `rect`, back to front.
    const std::vector<Drawn>& Near(const Rect& rect) {
        _near.clear();
        for (const Drawn& drawn : _all)
            if (rect.Overlaps(drawn.bounds)) _near.push_back(drawn);
        return _near;
    }

private:
    /// What a node hands down to the nodes below it: the sort group that they belong to.
    struct Group {
        bool any = false;
        int order = 0;
        float y = 0;
        double group = 0;
    };

    /// The numbers that a branch was given, in tree order: its nodes' sequence and the groups that they began.
    struct Numbers {
        double sequence = 0, groups = 0;
    };

    /// What the last visit of a node found.
    struct Visited {
        const Node* parent;
        /// Among its siblings.
        size_t place;
        Affine toWorld;
        float opacity;
        Group below;
        double group, sequence;
        /// The numbers before it, and the last of those kept for its branch.
        Numbers before, last;
        /// Whether it is one of the pictures kept.
        bool found;
    };

    /// The numbers kept for a node that is not seen, where it was then.
    struct Gap {
        const Node* parent;
        size_t place;
        Numbers before, last;
    };

    /// The pictures found anew, and (with no graphic) those no longer found.
    using Changes = std::unordered_map<const Node*, Drawn>;

    /// Numbers left free at the end of each branch, so that one that comes to hold a few more nodes can be numbered
    /// again within its own.
    static constexpr int Spare = 32;

    /// Whether a node is seen at all: not switched off or hidden.
    bool Passes(const NodeState& state, float parentOpacity, float& opacity) const {
        if (!state.live || !state.nodeItem) return false;
        if (state.nodeItem->Mark() && !_marksVisible) return false;
        opacity = parentOpacity * static_cast<float>(state.nodeItem->opacity());
        return opacity > 0;
    }

    static Drawn Make(const Node& node, const Affine& toWorld, float opacity, const Group& group, double groupNumber,
                      double sequence) {
        const NodeState& state = node.State();
        return {.node = &node,
                .graphic = qobject_cast<GraphicItem*>(state.nodeItem),
                .toWorld = toWorld,
                .opacity = opacity,
                .order = group.any ? group.order : node.Order(),
                .y = group.any ? group.y : toWorld.origin.y,
                .group = group.any ? group.group : groupNumber,
                .innerOrder = group.any ? node.Order() : 0,
                .sequence = sequence,
                .bounds = toWorld.Map(OwnRect(state))};
    }

    /// What the nodes below `drawn` belong to.
    static Group Below(const NodeState& state, const Drawn& drawn, const Group& group) {
        if (group.any || !state.nodeItem->SortGroup()) return group;
        return {true, drawn.order, drawn.y, drawn.group};
    }

    /// Visits a node and its branch, numbering them on from `_sequence` and `_groups`. What it finds goes to
    /// `changes` when given, and otherwise to the pictures kept.
    void Visit(const Node& node, size_t place, const Affine& parentToWorld, float parentOpacity, const Group& group,
               Changes* changes) {
        const NodeState& state = node.State();
        float opacity = 0;
        const Numbers before{_sequence, _groups};
        if (!Passes(state, parentOpacity, opacity)) {
            // Numbers kept for it, for when it comes to be seen.
            _sequence += Spare * _step, _groups += Spare * _step;
            _gaps[&node] = {state.parent, place, before, {_sequence, _groups}};
            return;
        }
        const Affine toWorld = parentToWorld * state.LocalToParent();
        const double groupNumber = group.any ? group.group : _groups += _step;
        const Drawn drawn = Make(node, toWorld, opacity, group, groupNumber, _sequence += _step);
        const bool found = drawn.graphic != nullptr;
        if (found) changes ? void((*changes)[&node] = drawn) : _all.push_back(drawn);
        const Group below = Below(state, drawn, group);
        Visited& seen = _visits[&node];
        seen = {state.parent, place, toWorld, opacity, below, groupNumber, drawn.sequence, before, {}, found};
        for (size_t at = 0; at < state.children.size(); ++at)
            Visit(*state.children[at], at, toWorld, opacity, below, changes);
        if (!state.children.empty()) _sequence += Spare * _step, _groups += Spare * _step;
        seen.last = {_sequence, _groups};
    }

    /// The numbers that a visit of `node` would use at a step of one: a sequence for each node seen, a group for each
    /// that begins one, and those spared.
    void Count(const Node& node, float parentOpacity, bool grouped, Numbers& used) const {
        const NodeState& state = node.State();
        float opacity = 0;
        if (!Passes(state, parentOpacity, opacity)) {
            used.sequence += Spare, used.groups += Spare;
            return;
        }
        used.sequence += 1;
        if (!grouped) used.groups += 1;
        const bool below = grouped || state.nodeItem->SortGroup();
        for (const Node* child : state.children) Count(*child, opacity, below, used);
        if (!state.children.empty()) used.sequence += Spare, used.groups += Spare;
    }

    /// Sets the numbers to begin the visit of `node` at, and their step, so that its branch fits within `kept`. False
    /// when no room is left there.
    bool Spread(const Node& node, float parentOpacity, bool grouped, const Gap& kept) {
        Numbers used;
        Count(node, parentOpacity, grouped, used);
        _sequence = kept.before.sequence;
        _groups = kept.before.groups;
        // Within the first half: the rest stays free for what joins after it, as the next of a parent's children
        // that come one by one (the town's areas, as they are loaded). It ends well short of the end too, so that
        // rounding keeps within it.
        constexpr double Within = 0.5;
        _step = Within * (kept.last.sequence - kept.before.sequence) / used.sequence;
        if (used.groups > 0) _step = std::min(_step, Within * (kept.last.groups - kept.before.groups) / used.groups);
        if (_step > 0) return true;
        _step = 1;
        return false;
    }

    /// The numbers between a node new to the tree and its neighbours, when they were numbered: the last of the sibling
    /// before it, or its parent's own, and the first of the sibling after it, or the last kept for its parent's branch.
    std::optional<Gap> Between(const Node& node) const {
        const NodeState& state = node.State();
        const std::vector<Node*>& siblings = state.parent->State().children;
        const auto at = std::ranges::find(siblings, &node);
        const size_t place = static_cast<size_t>(at - siblings.begin());
        const auto numbers = [&](const Node* sibling) -> std::optional<std::pair<Numbers, Numbers>> {
            if (const auto seen = _visits.find(sibling); seen != _visits.end())
                return std::pair(seen->second.before, seen->second.last);
            if (const auto gap = _gaps.find(sibling); gap != _gaps.end())
                return std::pair(gap->second.before, gap->second.last);
            return std::nullopt;
        };
        Numbers first, last;
        if (place > 0) {
            const auto before = numbers(siblings[place - 1]);
            if (!before) return std::nullopt;
            first = before->second;
        } else if (state.parent == _root) {
            first = {};
        } else {
            const auto parent = _visits.find(state.parent);
            if (parent == _visits.end()) return std::nullopt;
            first = {parent->second.sequence, parent->second.group};
            // A parent in a group begins none: the groups' numbers go on from those before it.
            first.groups = std::max(first.groups, parent->second.before.groups);
        }
        if (place + 1 < siblings.size()) {
            const auto after = numbers(siblings[place + 1]);
            if (!after) return std::nullopt;
            last = after->first;
        } else if (state.parent == _root) {
            last = _end;
        } else {
            const auto parent = _visits.find(state.parent);
            if (parent == _visits.end()) return std::nullopt;
            last = parent->second.last;
        }
        if (last.sequence <= first.sequence || last.groups < first.groups) return std::nullopt;
        return Gap{state.parent, place, first, last};
    }

    /// Visits a node that was not seen with the numbers kept for it. False when none were kept where it now is, or
    /// its branch does not fit within them.
    bool FillGap(const Node& node, Changes& changes) {
        const NodeState& state = node.State();
        if (!state.parent) return false;
        const std::vector<Node*>& siblings = state.parent->State().children;
        const auto gap = _gaps.find(&node);
        const std::optional<Gap> found = gap != _gaps.end() ? std::optional(gap->second) : Between(node);
        if (!found) return false;
        const Gap kept = *found;
        if (kept.parent != state.parent || kept.place >= siblings.size() || siblings[kept.place] != &node) return false;
        const bool top = state.parent == _root;
        const auto above = top ? _visits.end() : _visits.find(state.parent);
        if (!top && above == _visits.end()) return false;
        const Group group = top ? Group{} : above->second.below;
        if (!Spread(node, top ? 1.f : above->second.opacity, group.any, kept)) return false;
        if (top) Visit(node, kept.place, {}, 1, {}, &changes);
        else Visit(node, kept.place, above->second.toWorld, above->second.opacity, group, &changes);
        _step = 1;
        const auto seen = _visits.find(&node);
        if (seen == _visits.end()) return true;
        if (seen->second.last.sequence > kept.last.sequence || seen->second.last.groups > kept.last.groups) {
            Forget(node, changes);
            return false;
        }
        _gaps.erase(&node);
        return true;
    }

    /// Visits again the branch of `node`, which was seen, with the numbers that it was given. False when it no longer
    /// fits within them.
    bool Renumber(const Node& node, Changes& changes) {
        const NodeState& state = node.State();
        if (!state.parent || state.parent == _root) return false;
        const auto above = _visits.find(state.parent);
        const auto own = _visits.find(&node);
        if (above == _visits.end() || own == _visits.end()) return false;
        const Visited parent = above->second, seen = own->second;
        const std::vector<Node*>& siblings = state.parent->State().children;
        if (seen.parent != state.parent || seen.place >= siblings.size() || siblings[seen.place] != &node) return false;
        if (!Spread(node, parent.opacity, parent.below.any, {seen.parent, seen.place, seen.before, seen.last}))
            return false;
        Forget(node, changes);
        Visit(node, seen.place, parent.toWorld, parent.opacity, parent.below, &changes);
        _step = 1;
        const auto again = _visits.find(&node);
        if (again == _visits.end()) return true;
        if (again->second.last.sequence > seen.last.sequence || again->second.last.groups > seen.last.groups)
            return false;
        // Its branch keeps the numbers that it had.
        again->second.last = seen.last;
        return true;
    }

    /// Visits again the changed nodes and what lies below them, and mends the pictures kept. False when the whole
    /// tree must be visited again.
    bool Revisit(const std::unordered_set<const Node*>& changed) {
        Changes changes;
        for (const Node* node : changed) {
            // What lies below a changed node is visited with it.
            bool covered = false;
            for (const Node* above = node->State().parent; above && !covered; above = above->State().parent)
                covered = changed.contains(above);
            if (covered) continue;
            // The highest node on its way up that was not seen, under the lowest one that was.
            const Node* unseen = _visits.contains(node) ? nullptr : node;
            const Node* parent = node->State().parent;
            for (; unseen && parent && parent != _root && !_visits.contains(parent); parent = parent->State().parent)
                unseen = parent;
            if (!parent) return false;
            const bool top = parent == _root;
            const auto found = top ? _visits.end() : _visits.find(parent);
            if (!top && found == _visits.end()) return false;
            const Visited* above = top ? nullptr : &found->second;
            const float opacity = top ? 1.f : above->opacity;
            if (unseen) {
                // Unseen it changes nothing; seen it needs a place in tree order, among its parent's branch.
                float unused = 0;
                if (Passes(unseen->State(), opacity, unused) && !FillGap(*unseen, changes) &&
                    !Renumber(*parent, changes))
                    return false;
                continue;
            }
            // A branch found out of order is numbered again, and the node visited again after it.
            bool done = false;
            for (int tries = 0; tries < 3 && !done; ++tries) {
                const auto again = top ? _visits.end() : _visits.find(parent);
                if (!top && again == _visits.end()) return false;
                _disordered = nullptr;
                done = top ? Revisit(*node, {}, 1, {}, changes)
                           : Revisit(*node, again->second.toWorld, again->second.opacity, again->second.below, changes);
                if (!done && (!_disordered || !Renumber(*_disordered, changes))) return false;
            }
            if (!done) return false;
        }
        if (changes.empty()) return true;

        // Those that did not change keep their order; the changed ones are sorted among them.
        std::vector<Drawn> added;
        added.reserve(changes.size());
        std::erase_if(_all, [&](const Drawn& drawn) { return changes.contains(drawn.node); });
        for (const auto& [node, drawn] : changes)
            if (drawn.graphic) added.push_back(drawn);
        std::ranges::sort(added, {}, &Drawn::SortKey);
        const auto middle = static_cast<std::ptrdiff_t>(_all.size());
        _all.insert(_all.end(), added.begin(), added.end());
        std::ranges::inplace_merge(_all, _all.begin() + middle, {}, &Drawn::SortKey);
        return true;
    }

    /// False when a node below is out of the order that it was numbered in; `_disordered` is then the node whose
    /// branch must be numbered again.
    bool Revisit(const Node& node, const Affine& parentToWorld, float parentOpacity, const Group& group,
                 Changes& changes) {
        const NodeState& state = node.State();
        const auto visited = _visits.find(&node);
        float opacity = 0;
        if (!Passes(state, parentOpacity, opacity)) {
            if (visited == _visits.end()) return true;
            _gaps[&node] = {visited->second.parent, visited->second.place, visited->second.before,
                            visited->second.last};
            Forget(node, changes);
            return true;
        }
        const std::vector<Node*>& siblings = state.parent->State().children;
        if (visited == _visits.end() || visited->second.parent != state.parent ||
            visited->second.place >= siblings.size() || siblings[visited->second.place] != &node) {
            _disordered = state.parent;
            return false;
        }
        Visited& seen = visited->second;
        const Affine toWorld = parentToWorld * state.LocalToParent();
        const Drawn drawn = Make(node, toWorld, opacity, group, seen.group, seen.sequence);
        const bool found = drawn.graphic != nullptr;
        if (found || seen.found) {
            Drawn& change = changes[&node];
            change = drawn;
            if (!found) change.graphic = nullptr;
        }
        seen.toWorld = toWorld;
        seen.opacity = opacity;
        seen.below = Below(state, drawn, group);
        seen.found = found;
        const Group below = seen.below;
        for (const Node* child : state.children)
            if (!Revisit(*child, toWorld, opacity, below, changes)) return false;
        return true;
    }

    /// A node that is seen no more, with all below it.
    void Forget(const Node& node, Changes& changes) {
        const auto visited = _visits.find(&node);
        if (visited == _visits.end()) return;
        if (visited->second.found) changes[&node] = {.node = &node, .graphic = nullptr};
        _visits.erase(visited);
        for (const Node* child : node.State().children) Forget(*child, changes);
    }

    /// Every picture kept, back to front, and those of them in view.
    std::vector<Drawn> _all, _found, _near;
    const Node* _root = nullptr;
    bool _marksVisible = true;
    std::unordered_map<const Node*, Visited> _visits;
    double _groups = 0, _sequence = 0;
    /// Beyond the last numbers given to the top's branches.
    Numbers _end;
    /// How far apart the numbers of the branch being visited are.
    double _step = 1;
    const Node* _disordered = nullptr;
    /// Only compared, never followed: nodes not seen at the last visit of their parent, and their numbers.
    std::unordered_map<const Node*, Gap> _gaps;
};

/// In coarse steps, so that a zoom does not render every label anew on every frame.
qreal ResolutionOf(const Affine& toWorld, qreal pixelsPerArtUnit) {
    const qreal exact = pixelsPerArtUnit * std::max(toWorld.xAxis.Magnitude(), 0.5f);
    return std::exp2(std::ceil(std::log2(exact) * 2) / 2);
}

qreal ResolutionOf(const Drawn& drawn, qreal pixelsPerArtUnit) { return ResolutionOf(drawn.toWorld, pixelsPerArtUnit); }

/// From a picture's own coordinates to the world.
QTransform OwnToWorld(const Drawn& drawn) {
    const Affine& a = drawn.toWorld;
    const QPointF pivot = drawn.node->State().PivotPoint();
    return QTransform::fromTranslate(-pivot.x(), -pivot.y()) *
           QTransform::fromScale(1 / ArtUnitsPerWorldUnit, -1 / ArtUnitsPerWorldUnit) *
           QTransform(a.xAxis.x, a.xAxis.y, a.yAxis.x, a.yAxis.y, a.origin.x, a.origin.y);
}

/// Whether a picture stands upright in the world, unturned and unmirrored, as the world stands on the screen: then it
/// is copied at its size, on the ground and off it alike.
bool IsUpright(const Drawn& drawn) {
    const Affine& a = drawn.toWorld;
    return a.xAxis.y == 0 && a.yAxis.x == 0 && a.xAxis.x > 0 && a.yAxis.y > 0;
}

/// Runs `take` for each of `indices`: on several threads when there are many, as on the first frame of a town, which
/// decodes most of its art. A few are taken here, where handing them out would cost more than it saves.
void TakeLooks(const std::vector<size_t>& indices, const std::function<void(size_t)>& take) {
    constexpr size_t FewestShared = 32;
    if (indices.size() < FewestShared) {
        for (const size_t i : indices) take(i);
        return;
    }
    InParallel(static_cast<int>(indices.size()), [&](int at) { take(indices[static_cast<size_t>(at)]); });
}

/// See WorldItem::TilesDrawn.
int64_t tilesDrawn = 0;

/// The side of a tile of the ground, in screen pixels.
constexpr int GroundTilePixels = 256;

/// Decodes on threads of the background the pictures that lie just outside the view, so that a pan finds the art of
/// what comes into view decoded, and no frame waits on a decode. A camera that stands looks once around where it
/// stands, at the lowest priority, so that the first frames of a pan, which bring in the most at once, find theirs
/// ready too; a view that nobody moves costs that ring once, and nothing more frame after frame.
///
/// It looks through the pictures that the Collector keeps, each with its place in the world, rather than through the
/// tree: the whole world's pictures take less time than a share of the tree's nodes did.
class Foresight {
public:
    /// How far beyond the view, in views, it looks: a pan brings that in over some ten frames or more. A camera that
    /// stands looks less far, as far as the first frames of a pan reach before it looks again: the whole margin all
    /// round took 3 to 6 MB more at the memory's highest, where the town's ring stood decoded beside the next scene's.
    static constexpr float Margin = 0.35f, MarginAtRest = 0.1f;
    /// The background's priority for what a moving camera brings near, and below what anything else queues there
    /// (a popup's sprites, the ground's resampling), for the ring around a camera that stands.
    static constexpr int WhileMoving = 0, AtRest = -2;

    /// `all` are the world's pictures, `view` is this frame's, `pixelsPerArtUnit` the resolution that the pictures
    /// are drawn at.
    void Look(const World& world, const std::vector<Drawn>& all, const Rect& view, qreal pixelsPerArtUnit) {
        const Node* root = world.GetNode();
        if (root != _root || pixelsPerArtUnit != _pixelsPerArtUnit) {
            _root = root;
            _pixelsPerArtUnit = pixelsPerArtUnit;
            _foreseen.clear();
            _lookedFrom.reset();
            _view = view;
            return;
        }
        const bool moved = view != std::exchange(_view, view);
        // Looked again once the camera has gone a good part of the way to the edge of what was looked at; a camera
        // that stands, once where it stands. The first frame at a new zoom or in a new world only takes its place,
        // since it decodes all that it shows itself.
        const Vec2 size = view.Size();
        if (_lookedFrom && std::abs(view.Center().x - _lookedFrom->x) < size.x * Margin / 3 &&
            std::abs(view.Center().y - _lookedFrom->y) < size.y * Margin / 3)
            return;
        _lookedFrom = view.Center();
        // The ground's tiles at the view's edge reach a tile beyond it, and hold what lies there.
        const float tile = GroundTilePixels / static_cast<float>(pixelsPerArtUnit * ArtUnitsPerWorldUnit);
        const Vec2 reach = size * (moved ? Margin : MarginAtRest) + Vec2{tile, tile};
        const Rect near{view.min - reach, view.max + reach};
        // Nearest the view first, in views: the background takes them in that order, and the pan in the same.
        std::vector<std::pair<float, const Drawn*>> ahead;
        for (const Drawn& drawn : all) {
            // What is in view the frame decodes itself, several at once.
            if (!near.Overlaps(drawn.bounds) || view.Overlaps(drawn.bounds) || drawn.node->State().nodeItem->Mark())
                continue;
            if (!_foreseen.insert(drawn.node).second) continue;
            const Vec2 gap{std::max({view.min.x - drawn.bounds.max.x, drawn.bounds.min.x - view.max.x, 0.f}),
                           std::max({view.min.y - drawn.bounds.max.y, drawn.bounds.min.y - view.max.y, 0.f})};
            ahead.emplace_back(std::max(gap.x / size.x, gap.y / size.y), &drawn);
        }
        std::ranges::stable_sort(ahead, {}, &std::pair<float, const Drawn*>::first);
        for (const auto& [gap, drawn] : ahead)
            if (std::function<void()> work = drawn->graphic->WorkAhead(ResolutionOf(*drawn, _pixelsPerArtUnit)))
                SpriteLibrary::DoAhead(std::move(work), moved ? WhileMoving : AtRest);
    }

private:
    const Node* _root = nullptr;
    qreal _pixelsPerArtUnit = 0;
    Rect _view;
    std::optional<Vec2> _lookedFrom;
    /// Only compared: those handed to the background once already, for this resolution.
    std::unordered_set<const Node*> _foreseen;
};

/// The scene-graph nodes of one picture. Only what has changed is touched, so that the software
/// renderer repaints only there.
class PlacedPicture final : public QSGTransformNode {
public:
    /// Whether Show needs the picture's look anew: its look changed, or it is drawn at another resolution or
    /// opacity. A picture that only moved keeps its look; one that was out of view has a new node (PictureList
    /// keeps none for what is not in view), which takes it.
    bool Wants(const Drawn& drawn, qreal resolution, bool lookChanged) const {
        return lookChanged || resolution != _resolution || drawn.opacity != _opacity;
    }

    /// `picture` is the look taken at ResolutionOf(drawn) when Wants was true, and null otherwise. `changed` is
    /// whether the node changed in any way.
    void Show(QQuickWindow& window, const Drawn& drawn, qreal pixelsPerArtUnit, Picture* picture, bool changed) {
        if (picture) {
            _resolution = ResolutionOf(drawn, pixelsPerArtUnit);
            picture->opacity *= _opacity = drawn.opacity;
            QSGNode* image = SyncPictureNode(window, firstChild(), *picture, true);
            if (image && !image->parent()) appendChildNode(image);
        }

        // Most pictures stay where they are in the world, even while the camera moves. A pivot that moves on the
        // picture changes the node.
        const Affine& a = drawn.toWorld;
        const bool same =
            _placed && a.xAxis == _toWorld.xAxis && a.yAxis == _toWorld.yAxis && a.origin == _toWorld.origin;
        if (same && !changed) return;
        const QPointF pivot = drawn.node->State().PivotPoint();
        if (same && pivot == _pivot) return;
        if (!_placed || a.xAxis != _toWorld.xAxis || a.yAxis != _toWorld.yAxis) FollowPictureNode(firstChild());
        _placed = true;
        _toWorld = a;
        _pivot = pivot;
        const QMatrix4x4 placement(OwnToWorld(drawn));
        if (placement != matrix()) setMatrix(placement);
    }

    /// The last frame in which it was in view.
    unsigned seen = 0;

private:
    qreal _resolution = 0;
    float _opacity = 0;
    /// Where it was placed last.
    bool _placed = false;
    Affine _toWorld;
    QPointF _pivot;
};

/// Its matrix is the camera.
class PictureList final : public QSGTransformNode {
public:
    /// Keeps a child for each of `drawn`, in their order, and gives those children.
    std::vector<PlacedPicture*> Arrange(std::span<const Drawn> drawn) {
        ++_frame;
        std::vector<PlacedPicture*> ordered;
        ordered.reserve(drawn.size());
        for (const Drawn& picture : drawn) {
            PlacedPicture*& placed = _pictures[picture.node];
            if (!placed) placed = new PlacedPicture;
            placed->seen = _frame;
            ordered.push_back(placed);
        }
        // Each drawn node has a picture of its own, so the same count means that none went out of view.
        if (_pictures.size() != drawn.size()) {
            for (auto entry = _pictures.begin(); entry != _pictures.end();) {
                if (entry->second->seen == _frame) {
                    ++entry;
                    continue;
                }
                delete entry->second;
                entry = _pictures.erase(entry);
            }
        }

        QSGNode* next = firstChild();
        for (PlacedPicture* picture : ordered) {
            if (picture == next) {
                next = next->nextSibling();
                continue;
            }
            if (picture->parent()) removeChildNode(picture);
            next ? insertChildNodeBefore(picture, next) : appendChildNode(picture);
        }
        return ordered;
    }

    /// Tells every picture that its size on the screen may have changed.
    void FollowScale() const {
        for (const auto& [node, picture] : _pictures) FollowPictureNode(picture->firstChild());
    }

private:
    std::unordered_map<const Node*, PlacedPicture*> _pictures;
    unsigned _frame = 0;
};

/// Pictures that have stood still for a while, below all that move, drawn together in tiles of screen pixels. So the
/// town's ground, paths, water and beds are a few large pictures in place of some hundred and fifty, which the
/// software renderer only copies, during a pan too. A tile is drawn again only when what lies on it changes.
class Ground final : public QSGTransformNode {
public:
    static constexpr int TilePixels = GroundTilePixels;
    /// Each tile reaches this many pixels into the next, with what lies there: where the window's scale left a tile's
    /// edge a hair off a pixel, the renderer's rounding left a column of the window's backdrop between two of them.
    static constexpr int TileBleed = 1;
    static constexpr int TileSide = TilePixels + TileBleed;
    /// The most places that a tile keeps owing before it is drawn again at once.
    static constexpr size_t MostOwed = 64;

    /// A picture on the ground, and the frame in which it last changed.
    struct Piece {
        const Drawn* drawn;
        unsigned changed;
    };

    ~Ground() override { Clear(); }

    /// Shows the tiles over `view` (the world's view) with `pieces` back to front. `toItem` takes the world to the
    /// item, `pixelsPerUnit` is the screen pixels of one world unit.
    void Show(QQuickWindow& window, const std::vector<Piece>& pieces, const QTransform& toItem, float pixelsPerUnit,
              qreal pixelsPerArtUnit, const Rect& view) {
        // The fitted copies hold at the same zoom: when all pictures leave the ground for a while, as one below them
        // all moves, the tiles are drawn again from them once the pictures are back.
        if (pixelsPerUnit != _pixelsPerUnit) Clear();
        else if (pieces.empty()) ClearTiles();
        _pixelsPerUnit = pixelsPerUnit;
        if (pieces.empty()) return;
        const QTransform toPixels = QTransform::fromScale(pixelsPerUnit, -pixelsPerUnit);
        const QMatrix4x4 placement(toPixels.inverted() * toItem);
        if (placement != matrix()) setMatrix(placement);

        const QRectF seen = toPixels.mapRect(QRectF(view.min.x, view.min.y, view.Size().x, view.Size().y));
        // What may show in the view: a picture is resampled to whole pixels, which may reach a pixel past its bounds.
        const QRectF shown = seen.adjusted(-2, -2, 2, 2);
        const auto first = [](qreal pixel) { return static_cast<int>(std::floor(pixel / TilePixels)); };
        const auto last = [](qreal pixel) { return static_cast<int>(std::ceil(pixel / TilePixels)) - 1; };
        std::vector<QRectF> bounds;
        bounds.reserve(pieces.size());
        for (const Piece& piece : pieces) {
            const Rect& b = piece.drawn->bounds;
            bounds.push_back(toPixels.mapRect(QRectF(b.min.x, b.min.y, b.Size().x, b.Size().y)));
        }

        // Which tiles are wanted, and what lies on each: each picture is added to the tiles that it reaches, in their
        // order, rather than each tile looking through them all in every frame.
        const QRect wantedTiles(QPoint(first(seen.left()), first(seen.top())),
                                QPoint(last(seen.right()), last(seen.bottom())));
        const auto tileCount = static_cast<size_t>(std::max(wantedTiles.width() * wantedTiles.height(), 0));
        std::vector<size_t> signatures(tileCount), shownSignatures(tileCount);
        std::vector<std::vector<QRectF>> beyond(tileCount);
        for (size_t i = 0; i < pieces.size(); ++i) {
            const QRectF& b = bounds[i];
            if (b.isEmpty()) continue;
            const bool shownHere = b.intersects(shown);
            // A tile reaches TileSide from its corner: those whose span overlaps the picture's.
            const QRect reached(QPoint(std::max(first(b.left() - TileSide) + 1, wantedTiles.left()),
                                       std::max(first(b.top() - TileSide) + 1, wantedTiles.top())),
                                QPoint(std::min(last(b.right()), wantedTiles.right()),
                                       std::min(last(b.bottom()), wantedTiles.bottom())));
            for (int y = reached.top(); y <= reached.bottom(); ++y)
                for (int x = reached.left(); x <= reached.right(); ++x) {
                    const auto at =
                        static_cast<size_t>((y - wantedTiles.top()) * wantedTiles.width() + x - wantedTiles.left());
                    for (size_t* signature : {&signatures[at], shownHere ? &shownSignatures[at] : nullptr}) {
                        if (!signature) continue;
                        *signature = *signature * 1'000'003 ^ std::hash<const void*>()(pieces[i].drawn->node);
                        *signature = *signature * 1'000'003 ^ pieces[i].changed;
                    }
                    if (!shownHere) beyond[at].push_back(b);
                }
        }
        // Which of them must be drawn (again).
        std::vector<std::pair<Tile*, QPoint>> stale;
        std::set<std::pair<int, int>> wanted;
        for (int y = wantedTiles.top(); y <= wantedTiles.bottom(); ++y) {
            for (int x = wantedTiles.left(); x <= wantedTiles.right(); ++x) {
                wanted.emplace(x, y);
                const auto at =
                    static_cast<size_t>((y - wantedTiles.top()) * wantedTiles.width() + x - wantedTiles.left());
                Tile& tile = _tiles[{x, y}];
                const bool due =
                    std::ranges::any_of(tile.owed, [&](const QRectF& owed) { return owed.intersects(shown); });
                const bool sameShown = std::exchange(tile.shownSignature, shownSignatures[at]) == shownSignatures[at];
                const std::vector<QRectF> wasBeyond = std::exchange(tile.beyond, std::move(beyond[at]));
                if (tile.image && !due && tile.signature != signatures[at] && sameShown) {
                    // Only what lies on its part beyond the view changed, as an ambient figure there that stirs and
                    // settles, leaving the ground and joining it again: what lies there now stands still, so what
                    // changed is what came or went. The tile is drawn again once the view reaches where that lies.
                    std::vector<QRectF> changed;
                    const auto notIn = [&](const std::vector<QRectF>& from, const std::vector<QRectF>& to) {
                        for (const QRectF& rect : from)
                            if (std::ranges::find(to, rect) == to.end() &&
                                std::ranges::find(tile.owed, rect) == tile.owed.end())
                                changed.push_back(rect);
                    };
                    notIn(wasBeyond, tile.beyond);
                    notIn(tile.beyond, wasBeyond);
                    if (tile.owed.size() + changed.size() <= MostOwed) {
                        tile.owed.insert(tile.owed.end(), changed.begin(), changed.end());
                        tile.signature = signatures[at];
                    }
                }
                if (tile.image && tile.signature == signatures[at] && !due) continue;
                tile.signature = signatures[at];
                stale.emplace_back(&tile, QPoint(x, y));
            }
        }
        for (auto tile = _tiles.begin(); tile != _tiles.end();) {
            if (wanted.contains(tile->first)) ++tile;
            else tile = (tile->second.Drop(), _tiles.erase(tile));
        }
        // While the camera moves, the pictures beyond the tiles in view are resampled on the background's threads,
        // for the tiles that they will lie on as those come into view.
        // Only sprites whose art is at hand: the others are decoded on those threads first, as the world foresaw.
        if (view != std::exchange(_view, view)) {
            const SpriteLibrary::KeptOnly kept;
            for (const Piece& piece : pieces) {
                const Drawn& drawn = *piece.drawn;
                if (_fitted.contains(drawn.node) || !qobject_cast<SpriteItem*>(drawn.graphic)) continue;
                const Picture picture = drawn.graphic->CurrentPicture(ResolutionOf(drawn, pixelsPerArtUnit));
                if (!picture.image.isNull()) FitAhead(_fitted[drawn.node], picture, OwnToWorld(drawn) * toPixels);
            }
        }
        if (stale.empty()) return;

        // The looks are taken here, the tiles drawn on several threads.
        std::vector<Picture> pictures(pieces.size());
        std::vector<QTransform> placements(pieces.size());
        std::vector<size_t> needed;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const bool onStale = std::ranges::any_of(stale, [&](const auto& tile) {
                return bounds[i].intersects(QRectF(tile.second * TilePixels, QSizeF(TileSide, TileSide)));
            });
            if (!onStale) continue;
            needed.push_back(i);
            // Made here, so that the threads below only fill entries that are there already.
            _fitted.try_emplace(pieces[i].drawn->node);
        }
        // A picture that lies only on the part of a tile beyond the view, and whose look is not at hand yet (its art
        // decoded and resampled, a label's words drawn), is left off the tile until it comes into view, and the tile
        // is drawn again then: a pan's first sweep brings in many such at once, which the frame would make itself
        // while the background is making most of them already.
        std::vector<char> owed(pieces.size(), 0);
        TakeLooks(needed, [&](size_t i) {
            const Drawn& drawn = *pieces[i].drawn;
            const bool inView = bounds[i].intersects(shown);
            const qreal resolution = ResolutionOf(drawn, pixelsPerArtUnit);
            if (!inView && !drawn.graphic->PictureAtHand(resolution)) {
                owed[i] = 1;
                return;
            }
            {
                std::optional<SpriteLibrary::KeptOnly> kept;
                if (!inView) kept.emplace();
                pictures[i] = drawn.graphic->CurrentPicture(resolution);
            }
            if (!inView && (pictures[i].image.isNull() || (pictures[i].flash > 0 && pictures[i].silhouette.isNull()))) {
                pictures[i] = {};
                owed[i] = 1;
                return;
            }
            pictures[i].opacity *= drawn.opacity;
            placements[i] = OwnToWorld(drawn) * toPixels;
            if (!Fit(_fitted.at(drawn.node), pictures[i], placements[i], inView)) {
                pictures[i] = {};
                owed[i] = 1;
            }
        });
        for (auto& [tile, at] : stale) tile->owed.clear();
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!owed[i]) continue;
            for (auto& [tile, at] : stale)
                if (bounds[i].intersects(QRectF(at * TilePixels, QSizeF(TileSide, TileSide))))
                    tile->owed.push_back(bounds[i]);
        }
        std::vector<QImage> images(stale.size());
        const auto paint = [&](int at) {
            const QPoint corner = stale[at].second * TilePixels;
            const QRectF area(corner, QSizeF(TileSide, TileSide));
            QImage& image = images[at];
            image = QImage(TileSide, TileSide, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                const QTransform toTile = QTransform::fromTranslate(-corner.x(), -corner.y());
                for (size_t i = 0; i < pieces.size(); ++i) {
                    if (pictures[i].image.isNull() || !bounds[i].intersects(area)) continue;
                    Paint(painter, pieces[i].drawn->node, pictures[i], placements[i] * toTile);
                }
            }
            // A tile stays see-through to the renderer even where its pictures cover it whole. Taken as opaque, it
            // hid what lies below it from the renderer by its bounds on the screen, which at a fractional scale of the
            // canvas took in a column or a row at its edge that no tile then drew: under a popup's shade that pixel
            // was shaded once more in each frame of the town's loops, a dark line along the tile's edge.
        };
        // A pan brings in a row or a column of tiles at a time, one to four; handing those out made the frame wait
        // for threads that a busy machine was slow to run. Many at once, as in the town's first frame, are shared out.
        constexpr int FewestShared = 5;
        const int count = static_cast<int>(stale.size());
        if (count < FewestShared) {
            for (int at = 0; at < count; ++at) paint(at);
        } else {
            InParallel(count, paint);
        }
        for (size_t at = 0; at < stale.size(); ++at) stale[at].first->Show(window, *this, images[at], stale[at].second);
        tilesDrawn += static_cast<int64_t>(stale.size());
        // Fitted copies of pictures that left the ground, once they are many: those that left for a few frames, as
        // the ones above a picture that moves do, find theirs when they come back.
        if (_fitted.size() > 2 * pieces.size() + 64) {
            std::unordered_set<const Node*> onGround;
            for (const Piece& piece : pieces) onGround.insert(piece.drawn->node);
            std::erase_if(_fitted, [&](const auto& entry) { return !onGround.contains(entry.first); });
            LetGoOfFittedCopies();
        }
    }

    void Clear() {
        ClearTiles();
        _fitted.clear();
        LetGoOfFittedCopies();
    }

    void ClearTiles() {
        for (auto& [at, tile] : _tiles) tile.Drop();
        _tiles.clear();
    }

private:
    struct Tile {
        QSGImageNode* image = nullptr;
        std::unique_ptr<QSGTexture> texture;
        size_t signature = 0;
        /// Of the pictures on it that the view shows, at the last frame.
        size_t shownSignature = 0;
        /// Where those beyond the view lay at the last frame, in pixels.
        std::vector<QRectF> beyond;
        /// Where the pictures left off it, or changed beyond the view since it was drawn, lie, in pixels: it is drawn
        /// again once the view reaches one of them.
        std::vector<QRectF> owed;

        void Show(QQuickWindow& window, QSGNode& parent, const QImage& pixels, QPoint at) {
            std::unique_ptr<QSGTexture> drawn(window.createTextureFromImage(pixels));
            const bool made = !image;
            if (made) image = window.createImageNode();
            image->setTexture(drawn.get());
            texture = std::move(drawn);
            // The renderer looks at a node as soon as it joins, so it joins whole.
            if (!made) return;
            image->setFiltering(QSGTexture::Nearest);
            image->setRect(QRectF(at * TilePixels, QSizeF(TileSide, TileSide)));
            parent.appendChildNode(image);
        }

        void Drop() {
            delete std::exchange(image, nullptr);
            texture.reset();
        }
    };

    /// A picture upright in the pixels is resampled once to the pixels that it covers and then only copied, as
    /// PictureNode does with one that stands still, so that it looks the same on the ground as off it.
    /// A resampling on a thread of the background, which the frame takes if it is done by the time it is wanted.
    struct Resampling {
        qint64 image = 0;
        QSize pixels;
        std::mutex lock;
        bool done = false;
        QImage copy;

        /// The copy if done; a null image otherwise.
        QImage Take() {
            const std::scoped_lock hold(lock);
            return done ? copy : QImage();
        }
    };

    struct Fitted {
        qint64 image = 0;
        QSize pixels;
        QImage copy;
        std::shared_ptr<Resampling> ahead;
    };

    static bool IsUpright(const QTransform& placement) {
        return placement.type() <= QTransform::TxScale && placement.m11() > 0 && placement.m22() > 0;
    }

    static QSize CoveredPixels(const Picture& picture, const QTransform& placement) {
        // Rounded up, so that pictures that meet leave no gap.
        constexpr qreal Slack = 0.01;
        const QRectF covered = placement.mapRect(picture.rect);
        return QSize(qCeil(covered.width() - Slack), qCeil(covered.height() - Slack)).expandedTo({1, 1});
    }

    /// The pixels that `picture` is copied at, or none when it is drawn filtered.
    static std::optional<QSize> FittedPixels(const Picture& picture, const QTransform& placement) {
        constexpr int MostFittedPixels = 3 << 20;
        if (picture.image.isNull() || !IsUpright(placement)) return std::nullopt;
        const QSize pixels = CoveredPixels(picture, placement);
        if (pixels.width() * pixels.height() >= MostFittedPixels) return std::nullopt;
        return pixels;
    }

    /// Called on several threads at once, each for pictures of its own. False when the copy is not at hand and
    /// `resample` is false: it is then made on a thread of the background.
    bool Fit(Fitted& fitted, const Picture& picture, const QTransform& placement, bool resample) {
        const std::optional<QSize> pixels = FittedPixels(picture, placement);
        if (!pixels) return true;
        const qint64 image = picture.image.cacheKey();
        if (fitted.image == image && fitted.pixels == *pixels) return true;
        // Pictures of the same art at the same size share one copy, on the ground and off it.
        QImage copy = FittedCopy(picture.image, *pixels, false);
        if (copy.isNull() && fitted.ahead && fitted.ahead->image == image && fitted.ahead->pixels == *pixels)
            copy = fitted.ahead->Take();
        if (copy.isNull() && !resample) {
            FitAhead(fitted, picture, placement);
            return false;
        }
        fitted.ahead.reset();
        if (copy.isNull()) copy = FittedCopy(picture.image, *pixels);
        fitted = {image, *pixels, std::move(copy), nullptr};
        return true;
    }

    /// Starts the resampling that Fit would do, on a thread of the background.
    static void FitAhead(Fitted& fitted, const Picture& picture, const QTransform& placement) {
        const std::optional<QSize> pixels = FittedPixels(picture, placement);
        if (!pixels || *pixels == picture.image.size()) return;
        const qint64 image = picture.image.cacheKey();
        if (fitted.image == image && fitted.pixels == *pixels) return;
        if (fitted.ahead && fitted.ahead->image == image && fitted.ahead->pixels == *pixels) return;
        fitted.ahead = std::make_shared<Resampling>();
        fitted.ahead->image = image;
        fitted.ahead->pixels = *pixels;
        // After the decoding of what comes into view, which the frame would otherwise wait for.
        constexpr int AfterDecoding = -1;
        SpriteLibrary::DoAhead(
            [ahead = fitted.ahead, source = picture.image] {
                QImage copy = FittedCopy(source, ahead->pixels);
                const std::scoped_lock hold(ahead->lock);
                ahead->copy = std::move(copy);
                ahead->done = true;
            },
            AfterDecoding);
    }

    void Paint(QPainter& painter, const Node* node, const Picture& picture, const QTransform& placement) const {
        const auto fitted = _fitted.find(node);
        const bool copied = fitted != _fitted.end() && fitted->second.image == picture.image.cacheKey() &&
                            IsUpright(placement) && fitted->second.pixels == CoveredPixels(picture, placement);
        painter.setOpacity(picture.opacity);
        if (copied) {
            painter.setTransform({});
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(placement.map(picture.rect.topLeft()), fitted->second.copy);
        } else {
            painter.setTransform(placement);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(picture.rect, picture.image);
        }
        if (picture.silhouette.isNull() || picture.flash <= 0) return;
        painter.setTransform(placement);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setOpacity(picture.opacity * picture.flash);
        painter.drawImage(picture.rect, picture.silhouette);
    }

    float _pixelsPerUnit = 0;
    /// At the last frame.
    Rect _view;
    std::map<std::pair<int, int>, Tile> _tiles;
    std::unordered_map<const Node*, Fitted> _fitted;
};

/// When each picture last changed, which decides whether it may lie on the ground. One that comes into view counts
/// as steady: during a pan pictures come into view all the time, and the tiles that they join are drawn anyway.
class Settling {
public:
    /// How long a picture must have stood still, in frames of the game, to lie on the ground.
    static constexpr unsigned Frames = 30;

    /// Notes the pictures of this frame and gives the frame in which each last changed.
    std::vector<unsigned> Note(const std::vector<Drawn>& drawn, const std::unordered_set<const Node*>& changed,
                               float pixelsPerUnit) {
        _frame = static_cast<unsigned>(Clock::FrameCount()) + Frames;
        // The first frame counts as a change of zoom: a town just shown waits to stand still.
        if (pixelsPerUnit != _pixelsPerUnit) _zoomed = _frame;
        _pixelsPerUnit = pixelsPerUnit;
        std::vector<unsigned> when;
        when.reserve(drawn.size());
        _noted.clear();
        for (const Drawn& picture : drawn) {
            auto [entry, added] = _pictures.try_emplace(picture.node);
            Entry& seen = entry->second;
            const Affine& a = picture.toWorld;
            if (added) {
                seen.toWorld = a;
                seen.opacity = picture.opacity;
            } else if (changed.contains(picture.node) || a.xAxis != seen.toWorld.xAxis ||
                       a.yAxis != seen.toWorld.yAxis || a.origin != seen.toWorld.origin ||
                       picture.opacity != seen.opacity) {
                seen.changed = _frame;
                seen.toWorld = a;
                seen.opacity = picture.opacity;
            }
            seen.seen = _frame;
            when.push_back(seen.changed);
            _noted.push_back(&seen);
        }
        if (_pictures.size() > 2 * drawn.size() + 64)
            std::erase_if(_pictures, [this](const auto& entry) { return entry.second.seen != _frame; });
        return when;
    }

    bool IsSteady(unsigned changed) const { return _frame - changed >= Frames; }
    /// Whether the zoom has stood still too.
    bool ZoomIsSteady() const { return IsSteady(_zoomed); }

    /// Whether the picture at `at` of the last Note was drawn off the ground of late, above the lowest order that
    /// changes. It is noted in every frame in which it is drawn off it, so it stays off for as long as it stays in
    /// view, and for as long as a picture must stand still once it has left the view: so that those beside one that
    /// moves do not join the ground and leave it again, drawing its tiles anew, frame after frame.
    bool AloneOfLate(size_t at) const { return !IsSteady(_noted[at]->alone); }
    void NoteAlone(size_t at) { _noted[at]->alone = _frame; }

private:
    struct Entry {
        Affine toWorld;
        float opacity = 0;
        unsigned changed = 0, seen = 0, alone = 0;
    };

    std::unordered_map<const Node*, Entry> _pictures;
    /// The entries of the last Note's pictures, in their order.
    std::vector<Entry*> _noted;
    unsigned _frame = 0, _zoomed = 0;
    float _pixelsPerUnit = 0;
};

/// The item's own node: the pictures, between two clear rectangles over the whole item.
///
/// When the camera moves every picture moves, and the software renderer would build the region to repaint from
/// hundreds of rectangles, one at a time. The whole item is repainted then anyway, so on those frames the clear
/// rectangles are touched: the region starts out as the whole item, and each picture's rectangle falls inside it.
/// It is a transform node, if one that never moves, as the software renderer only finds the place of a changed
/// node from a parent of that kind: under a plain node the pictures would lose the item's own placement.
class WorldRoot final : public QSGTransformNode {
public:
    explicit WorldRoot(QQuickWindow& window)
        : software(window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        appendChildNode(ground);
        appendChildNode(list);
        if (!software) return;
        for (QSGRectangleNode*& clear : _clear) {
            clear = window.createRectangleNode();
            clear->setColor(Qt::transparent);
        }
        prependChildNode(_clear[0]);
        appendChildNode(_clear[1]);
    }

    void Cover(const QRectF& rect, bool repaintAll) {
        if (!software) return;
        for (QSGRectangleNode* clear : _clear) {
            if (clear->rect() != rect) clear->setRect(rect);
            // Two colours that are both clear, so that a change of colour paints nothing.
            else if (repaintAll)
                clear->setColor(clear->color() == Qt::transparent ? QColor(0, 0, 1, 0) : Qt::transparent);
        }
    }

    /// Only the software renderer gains from drawing the ground as tiles.
    const bool software;
    /// At the last frame.
    qreal zoom = 0;
    Ground* ground = new Ground;
    PictureList* list = new PictureList;
    Settling settling;
    Collector collector;
    Foresight foresight;
    /// Only within a frame: the bounds of the pictures off the ground so far.
    std::vector<Rect> offGround;

private:
    std::array<QSGRectangleNode*, 2> _clear{};
};

}  // namespace

WorldItem::WorldItem(QQuickItem* parent) : NodeItem(parent) { setFlag(ItemHasContents); }

int64_t WorldItem::TilesDrawn() { return tilesDrawn; }

const ComponentType* WorldItem::OwnComponent() const {
    static const ComponentType type = ComponentType::Of<World>("World");
    return &type;
}

void WorldItem::WorldNodeChanged(Node& node) {
    if (node.State().world != this) _left = true;
    _changed.insert(&node);
    update();
}

void WorldItem::WorldLookChanged(Node& node) { _lookChanged.insert(&node); }

void WorldItem::FollowScale() {
    _followScale = true;
    update();
}

void WorldItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    NodeItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode* WorldItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* root = old ? static_cast<WorldRoot*>(old) : new WorldRoot(*window());
    PictureList* list = root->list;
    const Ref<World> world = GetNode() ? GetNode()->GetComponent<World>() : nullptr;
    if (!world || !isVisible() || height() <= 0) return root;

    const qreal zoom = world->Zoom();
    // In whole screen pixels, or neighbouring pictures would round differently and shimmer during a pan.
    const float pixelsPerUnit = Stage::Current().Resolution() * world->Zoom();
    const Vec2 exact = world->CameraPosition() * pixelsPerUnit;
    const Vec2 camera = Vec2{std::round(exact.x), std::round(exact.y)} / pixelsPerUnit;
    // The middle of the item in whole screen pixels too: in a window of an odd width it fell between two, and every
    // edge where two pictures meet, as the ground's tiles do, fell between two with it and showed as a seam.
    const qreal screenPerUnit = Stage::Current().Resolution();
    const QPointF origin = mapToScene(QPointF(0, 0)) * window()->effectiveDevicePixelRatio();
    const QPointF middle(std::round(origin.x() + width() / 2 * screenPerUnit),
                         std::round(origin.y() + height() / 2 * screenPerUnit));
    const QPointF centre = (middle - origin) / screenPerUnit;
    const QTransform worldToItem =
        QTransform::fromTranslate(centre.x(), centre.y()).scale(zoom, -zoom).translate(-camera.x, -camera.y);
    const bool moved = list->matrix() != QMatrix4x4(worldToItem);
    if (moved) list->setMatrix(QMatrix4x4(worldToItem));
    if (std::exchange(_followScale, false) || std::exchange(root->zoom, zoom) != zoom) list->FollowScale();
    root->Cover(boundingRect(), moved);
    const qreal pixelsPerArtUnit = pixelsPerUnit / ArtUnitsPerWorldUnit;

    // Only what is in view: the part of a tile beyond it is not seen, and a picture that comes into view changes
    // what lies on its tiles, which are drawn again then.
    const Rect view = world->ViewRect();

    root->collector.Collect(*world, view, _changed, std::exchange(_left, false));
    // The tiles of the ground at the view's edge reach beyond it, and what lies on their part outside the view is
    // drawn on them too: so a picture that comes into view on a pan finds its tiles drawn already.
    const float beyond = static_cast<float>(Ground::TilePixels) / pixelsPerUnit;
    const std::vector<Drawn>& near =
        root->collector.Near({view.min - Vec2{beyond, beyond}, view.max + Vec2{beyond, beyond}});
    const std::vector<unsigned> changed = root->settling.Note(near, _changed, pixelsPerUnit);
    root->foresight.Look(*world, root->collector.All(), view, pixelsPerArtUnit);

    // The ground is what lies below every picture in view that has changed of late; of those beyond the view, only
    // the steady ones lie on it. A steady picture of that order or above lies on it too when it overlaps none drawn
    // before it that does not, and is copied there as it would be off it (upright, at its size): so the houses,
    // trees and signs beside a sparkle that throbs are not drawn one by one in every frame of a pan.
    int lowestChanging = std::numeric_limits<int>::min();
    if (root->software && root->settling.ZoomIsSteady()) {
        lowestChanging = std::numeric_limits<int>::max();
        for (size_t i = 0; i < near.size(); ++i)
            if (!root->settling.IsSteady(changed[i]) && view.Overlaps(near[i].bounds))
                lowestChanging = std::min(lowestChanging, near[i].order);
    }
    std::vector<Ground::Piece> pieces;
    std::vector<Drawn> drawn;
    std::vector<Rect>& above = root->offGround;
    above.clear();
    // A picture is resampled to whole pixels, which may reach a pixel past its bounds.
    const float slack = 2 / pixelsPerUnit;
    for (size_t i = 0; i < near.size(); ++i) {
        const bool seen = view.Overlaps(near[i].bounds);
        const bool steady = root->settling.IsSteady(changed[i]);
        if (near[i].order < lowestChanging) {
            if (steady || seen) pieces.push_back({&near[i], changed[i]});
            continue;
        }
        const bool joins =
            lowestChanging != std::numeric_limits<int>::min() && steady && !root->settling.AloneOfLate(i) &&
            IsUpright(near[i]) &&
            std::ranges::none_of(above, [&](const Rect& other) { return other.Overlaps(near[i].bounds); });
        if (joins) {
            pieces.push_back({&near[i], changed[i]});
            continue;
        }
        if (!seen) continue;
        root->settling.NoteAlone(i);
        above.push_back({near[i].bounds.min - Vec2{slack, slack}, near[i].bounds.max + Vec2{slack, slack}});
        drawn.push_back(near[i]);
    }
    // The nodes of the pictures that join the ground go first, and their copies with them, before the ground makes
    // its own: so that a frame in which many join does not hold both.
    const std::vector<PlacedPicture*> pictures = list->Arrange(drawn);
    root->ground->Show(*window(), pieces, worldToItem, pixelsPerUnit, pixelsPerArtUnit, view);

    struct Wanted {
        size_t at;
        qreal resolution;
        Picture look;
    };
    std::vector<Wanted> wanted;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const bool lookChanged = _lookChanged.contains(drawn[i].node);
        const qreal resolution = ResolutionOf(drawn[i], pixelsPerArtUnit);
        if (pictures[i]->Wants(drawn[i], resolution, lookChanged)) wanted.push_back({i, resolution, {}});
    }
    std::vector<size_t> taken(wanted.size());
    std::iota(taken.begin(), taken.end(), 0);
    TakeLooks(taken, [&](size_t w) {
        Wanted& want = wanted[w];
        want.look = drawn[want.at].graphic->CurrentPicture(want.resolution);
    });
    for (size_t i = 0, w = 0; i < drawn.size(); ++i) {
        Wanted* want = w < wanted.size() && wanted[w].at == i ? &wanted[w++] : nullptr;
        pictures[i]->Show(*window(), drawn[i], pixelsPerArtUnit, want ? &want->look : nullptr,
                          _changed.contains(drawn[i].node));
    }
    _changed.clear();
    _lookChanged.clear();
    return root;
}

}  // namespace orvale
