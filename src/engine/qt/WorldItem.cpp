#include "engine/qt/WorldItem.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGTransformNode>

#include "engine/qt/GraphicItem.h"
#include "engine/qt/NodeState.h"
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
    int group, innerOrder;

    auto SortKey() const { return std::tuple(order, -y, group, innerOrder); }
};

Rect OwnRect(const NodeState& state) {
    const Vec2 size = ToVec2(state.item->size()) / ArtUnitsPerWorldUnit;
    return {-size * state.pivot, size - size * state.pivot};
}

/// Inactive nodes count too, so that switching one on changes nothing here.
const Rect& Reach(const NodeState& state) {
    if (!state.reach) {
        Rect all = OwnRect(state);
        for (const Node* child : state.children) {
            const Rect& part = Reach(child->State());
            all = {{std::min(all.min.x, part.min.x), std::min(all.min.y, part.min.y)},
                   {std::max(all.max.x, part.max.x), std::max(all.max.y, part.max.y)}};
        }
        state.reach = state.LocalToParent().Map(all);
    }
    return *state.reach;
}

/// Finds the pictures in view, back to front.
class Collector {
public:
    explicit Collector(const World& world) : _view(world.ViewRect()), _marksVisible(world.MarksVisible()) {
        for (const Node* child : world.GetNode()->State().children) Visit(*child, {}, 1, nullptr);
        std::ranges::stable_sort(found, {}, &Drawn::SortKey);
    }

    std::vector<Drawn> found;

private:
    void Visit(const Node& node, const Affine& parentToWorld, float parentOpacity, const Drawn* group) {
        const NodeState& state = node.State();
        if (!state.live || !state.nodeItem || !_view.Overlaps(parentToWorld.Map(Reach(state)))) return;
        if (state.nodeItem->Mark() && !_marksVisible) return;
        NodeItem& item = *state.nodeItem;
        const float opacity = parentOpacity * static_cast<float>(item.opacity());
        if (opacity <= 0) return;

        const Affine toWorld = parentToWorld * state.LocalToParent();
        const Drawn drawn{.node = &node,
                          .graphic = qobject_cast<GraphicItem*>(&item),
                          .toWorld = toWorld,
                          .opacity = opacity,
                          .order = group ? group->order : node.Order(),
                          .y = group ? group->y : toWorld.origin.y,
                          .group = group ? group->group : ++_groups,
                          .innerOrder = group ? node.Order() : 0};
        if (drawn.graphic && _view.Overlaps(toWorld.Map(OwnRect(state)))) found.push_back(drawn);
        if (!group && item.SortGroup()) group = &drawn;
        for (const Node* child : state.children) Visit(*child, toWorld, opacity, group);
    }

    Rect _view;
    bool _marksVisible;
    int _groups = 0;
};

/// The scene-graph nodes of one picture. Only what has changed is touched, so that the software
/// renderer repaints only there.
class PlacedPicture final : public QSGTransformNode {
public:
    void Show(QQuickWindow& window, const Drawn& drawn, qreal pixelsPerArtUnit, bool changed) {
        // In coarse steps, so that a zoom does not render every label anew on every frame.
        const qreal exact = pixelsPerArtUnit * std::max(drawn.toWorld.xAxis.Magnitude(), 0.5f);
        const qreal resolution = std::exp2(std::ceil(std::log2(exact) * 2) / 2);
        if (changed || resolution != _resolution || drawn.opacity != _opacity) {
            Picture picture = drawn.graphic->CurrentPicture(_resolution = resolution);
            picture.opacity *= _opacity = drawn.opacity;
            QSGNode* image = SyncPictureNode(window, firstChild(), picture);
            if (image && !image->parent()) appendChildNode(image);
        }

        // Most pictures stay where they are in the world, even while the camera moves.
        const Affine& a = drawn.toWorld;
        const QPointF pivot = drawn.node->State().PivotPoint();
        if (_placed && a.xAxis == _toWorld.xAxis && a.yAxis == _toWorld.yAxis && a.origin == _toWorld.origin &&
            pivot == _pivot)
            return;
        _placed = true;
        _toWorld = a;
        _pivot = pivot;
        const QMatrix4x4 placement(QTransform::fromTranslate(-pivot.x(), -pivot.y()) *
                                   QTransform::fromScale(1 / ArtUnitsPerWorldUnit, -1 / ArtUnitsPerWorldUnit) *
                                   QTransform(a.xAxis.x, a.xAxis.y, a.yAxis.x, a.yAxis.y, a.origin.x, a.origin.y));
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
    std::vector<PlacedPicture*> Arrange(const std::vector<Drawn>& drawn) {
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

private:
    std::unordered_map<const Node*, PlacedPicture*> _pictures;
    unsigned _frame = 0;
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
        : _software(window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        appendChildNode(list);
        if (!_software) return;
        for (QSGRectangleNode*& clear : _clear) {
            clear = window.createRectangleNode();
            clear->setColor(Qt::transparent);
        }
        prependChildNode(_clear[0]);
        appendChildNode(_clear[1]);
    }

    void Cover(const QRectF& rect, bool repaintAll) {
        if (!_software) return;
        for (QSGRectangleNode* clear : _clear) {
            if (clear->rect() != rect) clear->setRect(rect);
            // Two colours that are both clear, so that a change of colour paints nothing.
            else if (repaintAll)
                clear->setColor(clear->color() == Qt::transparent ? QColor(0, 0, 1, 0) : Qt::transparent);
        }
    }

    PictureList* list = new PictureList;

private:
    bool _software;
    std::array<QSGRectangleNode*, 2> _clear{};
};

}  // namespace

WorldItem::WorldItem(QQuickItem* parent) : NodeItem(parent) { setFlag(ItemHasContents); }

const ComponentType* WorldItem::OwnComponent() const {
    static const ComponentType type = ComponentType::Of<World>("World");
    return &type;
}

void WorldItem::WorldNodeChanged(Node& node) {
    _changed.insert(&node);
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
    const QTransform worldToItem =
        QTransform::fromTranslate(width() / 2, height() / 2).scale(zoom, -zoom).translate(-camera.x, -camera.y);
    const bool moved = list->matrix() != QMatrix4x4(worldToItem);
    if (moved) list->setMatrix(QMatrix4x4(worldToItem));
    root->Cover(boundingRect(), moved);
    const qreal pixelsPerArtUnit = pixelsPerUnit / ArtUnitsPerWorldUnit;

    const std::vector<Drawn> drawn = Collector(*world).found;
    const std::vector<PlacedPicture*> pictures = list->Arrange(drawn);
    for (size_t i = 0; i < drawn.size(); ++i) {
        pictures[i]->Show(*window(), drawn[i], pixelsPerArtUnit, _changed.contains(drawn[i].node));
    }
    _changed.clear();
    return root;
}

}  // namespace orvale
