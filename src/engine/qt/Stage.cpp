#include "engine/qt/Stage.h"

#include <malloc.h>

#include <cmath>

#include "engine/base/Localization.h"
#include "engine/core/Log.h"
#include "engine/qt/BoxItem.h"
#include "engine/qt/LabelItem.h"
#include "engine/qt/NodeState.h"
#include "engine/scene/Canvas.h"

namespace orvale {
namespace {

constexpr float NarrowestAspect = 9.f / 21;
/// A window wider than 3:4, upright or on its side, keeps a wider canvas, up to 16:9, for the screens that use the
/// width; the others keep to its upright middle. An upright window only a little wider than 3:4, as a laptop's half
/// screen, drew the game in a column between dark bars.
constexpr float WidestAspect = Canvas::WidestAspect;
/// Layouts that still change each other after this many rounds never will settle.
constexpr int MostLayoutRounds = 32;
/// As many nodes as a scene has, which a switch of scenes deletes at once; a closing view has a few hundred.
constexpr size_t SceneNodes = 2000;

Stage* current = nullptr;

int DepthOf(const QQuickItem* item) {
    int depth = 0;
    for (; item; item = item->parentItem()) ++depth;
    return depth;
}

template <class ItemType, class F>
void ForEachItem(const Stage& stage, F action) {
    for (Node* node : stage.nodes.values())
        if (auto* item = qobject_cast<ItemType*>(node->Item())) action(*item);
}

}  // namespace

Stage::Stage(QQuickItem& surface) {
    current = this;
    auto* item = new NodeItem(&surface);
    item->setSize({Canvas::ReferenceWidth, Canvas::ReferenceHeight});
    item->setTransformOrigin(QQuickItem::TopLeft);
    canvas = NodeState::Adopt(item, nullptr);
    canvas->State().pivot = {0, 0};
    Lifecycle::Refresh(*canvas);
    scenes = std::make_unique<SceneDirector>(*canvas);

    Clock::Every(Phase::CleanUp).Subscribe(this, [this] { EndFrame(); });
    Localization::Changed().Subscribe(
        this, [this] { ForEachItem<LabelItem>(*this, [](LabelItem& label) { label.Translate(); }); });
}

Stage::~Stage() {
    Scope().Dispose();
    scenes->Shutdown();
    canvas->Destroy();
    lifecycle.FreeDestroyed();
    scenes.reset();
    current = nullptr;
}

bool Stage::Exists() { return current != nullptr; }

Stage& Stage::Current() {
    if (!current) throw std::logic_error("Nodes need an Application");
    return *current;
}

void Stage::FitTo(Vec2 windowSize, float devicePixelRatio) {
    if (windowSize.x <= 0 || windowSize.y <= 0) return;
    const float aspect = std::clamp(windowSize.x / windowSize.y, NarrowestAspect, WidestAspect);
    Vec2 size{std::max(Canvas::ReferenceWidth, Canvas::ReferenceHeight * aspect),
              std::max(Canvas::ReferenceHeight, Canvas::ReferenceWidth / aspect)};
    // A window on a screen too short for the reference height at the least density that keeps the smallest text
    // readable, as a laptop's, takes fewer units in height, down to the reference width in the widest shape: the
    // screens lay out in what height there is, as they do in the width of a wide window.
    const float readableHeight = windowSize.y * devicePixelRatio / Canvas::SmallestDevicePixelsPerUnit;
    if (readableHeight < size.y) {
        size.y = std::max(readableHeight, Canvas::ShortestHeight);
        size.x = std::max(Canvas::ReferenceWidth, size.y * aspect);
    }
    pixelsPerUnit = std::min(windowSize.x / size.x, windowSize.y / size.y);
    _devicePixelRatio = devicePixelRatio;

    QQuickItem& item = *canvas->Item();
    const Vec2 screen = windowSize * devicePixelRatio;
    Vec2 drawn = size * pixelsPerUnit * devicePixelRatio;
    Vec2 bars = (screen - drawn) / 2;
    const bool barred = bars.x + bars.y >= devicePixelRatio;
    bars = Vec2{std::round(bars.x / devicePixelRatio), std::round(bars.y / devicePixelRatio)} * devicePixelRatio;
    if (barred) {
        // Between bars the canvas begins and ends on whole pixels of the screen, at any scale: its clip would let the
        // scene show in a last column or row that it only partly covers, which a layer that fills the canvas, as a
        // scene's letterbox, stops short of. The canvas takes less than a pixel's units more across the bars for it,
        // and never falls below its least.
        constexpr float Slack = 0.01f;
        for (float Vec2::* axis : {&Vec2::x, &Vec2::y}) {
            if (screen.*axis - drawn.*axis < 1) continue;
            drawn.*axis = std::ceil(drawn.*axis - Slack);
            size.*axis = drawn.*axis / (pixelsPerUnit * devicePixelRatio);
            bars.*axis = std::round((screen.*axis - drawn.*axis) / 2);
        }
    }
    if (ToVec2(item.size()) != size || item.scale() != qreal{pixelsPerUnit}) pointer.Reshaped();
    item.setPosition(ToQt(bars / devicePixelRatio));
    item.setClip(barred);
    item.setScale(pixelsPerUnit);
    item.setSize({size.x, size.y});
    scenes->Resize(size);
    ForEachItem<GraphicItem>(*this, [](GraphicItem& graphic) { graphic.Redraw(); });
    // A short screen lifts the smallest texts; any other lets them down again.
    ForEachItem<LabelItem>(*this, [](LabelItem& label) { label.Refit(); });
    resized.OnNext(size);
}

void Stage::ChildrenChanged(Node* parent) {
    if (auto* box = parent ? qobject_cast<BoxItem*>(parent->Item()) : nullptr) box->Invalidate();
}

void Stage::RequestLayout(BoxItem& box) { _pendingLayouts.emplace_back(&box); }

void Stage::FlushLayouts() {
    if (_pendingLayouts.empty() || std::exchange(_flushing, true)) return;
    for (int round = 0; round < MostLayoutRounds && !_pendingLayouts.empty(); ++round) {
        std::vector<QPointer<BoxItem>> boxes = std::exchange(_pendingLayouts, {});
        std::stable_sort(boxes.begin(), boxes.end(),
                         [](const auto& a, const auto& b) { return DepthOf(a) > DepthOf(b); });
        for (BoxItem* box : boxes)
            if (box) box->Arrange();
    }
    _flushing = false;
}

void Stage::AdoptNewItems() {
    for (const Ref<Node>& host : std::exchange(grown, {}))
        if (host) host->State().AdoptNewChildren();
}

void Stage::DeleteItems(const std::vector<Node*>& dead) {
    _deletingItems = true;
    for (Node* node : dead) {
        // Qt may have deleted the item and given its address to another.
        if (nodes.value(node->State().key) == node) nodes.remove(node->State().key);
        node->State().ReleaseItem();
    }
    for (Node* node : dead)
        if (!node->Parent() && !node->State().madeByQt) delete node->Item();
    _deletingItems = false;
}

void Stage::NodesFreed(size_t count) {
    // What a scene's nodes leave free goes back to the system before the next scene's are made, in the same frame: the
    // pages would otherwise stay in the process, and the next scene's pictures come on top of them. Only once the
    // nodes themselves are gone, after their items: a trim between the two handed back next to nothing.
    if (count >= SceneNodes) malloc_trim(0);
}

void Stage::EndFrame() {
    AdoptNewItems();
    lifecycle.FreeDestroyed();
    scenes->SwitchIfDue();
    FlushLayouts();
    pointer.EndFrame();
}

Node* Canvas::Root() { return Stage::Current().canvas; }
Vec2 Canvas::Size() { return ToVec2(Root()->Item()->size()); }
Stream<Vec2> Canvas::OnResized() { return Stage::Current().resized; }
float Canvas::PixelsPerUnit() { return Stage::Current().pixelsPerUnit; }
float Canvas::DevicePixelsPerUnit() { return Stage::Current().Resolution(); }

Vec2 Canvas::FromWindow(Vec2 pixel) {
    const Vec2 fromTop = (pixel - ToVec2(Root()->Item()->position())) / PixelsPerUnit();
    return {fromTop.x, Size().y - fromTop.y};
}

Vec2 Canvas::ToWindow(Vec2 point) {
    return Vec2{point.x, Size().y - point.y} * PixelsPerUnit() + ToVec2(Root()->Item()->position());
}

}  // namespace orvale
