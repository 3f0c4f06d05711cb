#include "engine/qt/GraphicItem.h"

#include <QPointer>
#include <QQuickWindow>
#include <QThread>
#include <QThreadPool>

#include "engine/qt/FlatItem.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/Parallel.h"
#include "engine/qt/SpriteLibrary.h"
#include "engine/qt/Stage.h"

namespace orvale {
namespace {

/// Those whose look changed since the last PrepareChanged.
std::vector<QPointer<GraphicItem>> changed;
/// Shown ones under a wholly transparent item, whose pictures wait until they can be seen.
std::vector<QPointer<GraphicItem>> unseen;
/// What the background may do for those meanwhile.
std::vector<std::function<void()>> ahead;

/// Whether it or an item above it is wholly transparent: a popup in the frame in which it is made, before it fades in.
bool Transparent(const QQuickItem& item) {
    for (const QQuickItem* at = &item; at; at = at->parentItem())
        if (at->opacity() <= 0) return true;
    return false;
}

/// Beyond this many, more threads mostly add their own font caches to the memory.
constexpr int MostPainters = 4;

/// Its own, so that no long job of someone else's stands in the way of a frame. Never destroyed: its threads end
/// by themselves when idle, and their font caches with them.
QThreadPool& Painters() {
    // The main thread draws too, so one fewer than the processors keeps each busy without their taking turns.
    static QThreadPool& pool = OwnPool(std::clamp(QThread::idealThreadCount() - 1, 1, MostPainters));
    return pool;
}

}  // namespace

GraphicItem::GraphicItem(QQuickItem* parent) : NodeItem(parent) { setFlag(ItemHasContents); }

FlatItem* GraphicItem::FlatOver() {
    Node* node = GetNode();
    return node ? FlatAbove(*this, node->State().flatAbove) : FlatAbove(*this);
}

void GraphicItem::LookChanged() {
    if (GetNode() && GetNode()->InWorld()) return GetNode()->State().NotifyWorld(true);
    AwaitPrepare();
    Redraw();
}

void GraphicItem::Redraw() {
    if (FlatItem* flat = FlatOver()) flat->Redraw();
    _redraw = true;
    update();
}

void GraphicItem::FollowScale() {
    // The world places its own pictures; a Flat draws those below it.
    if (GetNode() && GetNode()->InWorld()) return;
    if (FlatItem* flat = FlatOver()) return flat->Redraw();
    update();
}

void GraphicItem::AwaitPrepare() {
    if (FlatItem* flat = FlatOver()) return flat->AwaitPrepare();
    if (!std::exchange(_changed, true)) changed.emplace_back(this);
}

void GraphicItem::PrepareChanged() {
    struct Job {
        GraphicItem* item;
        qreal resolution;
    };
    std::vector<Job> jobs;
    // Those that waited to be seen and now can be are drawn with the changed ones; hidden ones come back when shown.
    std::vector<QPointer<GraphicItem>> still;
    for (const QPointer<GraphicItem>& item : std::exchange(unseen, {})) {
        if (!item || !item->_unseen) continue;
        if (item->isVisible() && Transparent(*item)) {
            still.push_back(item);
            continue;
        }
        item->_unseen = false;
        if (!item->isVisible()) continue;
        item->update();
        if (!std::exchange(item->_changed, true)) changed.emplace_back(item);
    }
    // The world draws its own at the world's resolution.
    for (const QPointer<GraphicItem>& item : std::exchange(changed, {})) {
        if (!item || !std::exchange(item->_changed, false)) continue;
        if (!item->isVisible() || !item->window() || !item->GetNode() || item->GetNode()->InWorld()) continue;
        if (Transparent(*item)) item->WaitUntilSeen();
        else jobs.push_back({item, item->PaintResolution()});
    }
    unseen.insert(unseen.end(), still.begin(), still.end());
    StartWorkAhead();
    if (jobs.size() < 2) return;

    // The largest first, so that none is left to finish alone.
    const auto area = [](const Job& job) { return job.item->width() * job.item->height(); };
    std::ranges::stable_sort(jobs, std::greater(), area);
    // Each draws on images of its own; nothing else changes meanwhile.
    const auto draw = [&](int i) {
        const Job& job = jobs[static_cast<size_t>(i)];
        job.item->Prepare(job.resolution);
    };
    InParallel(static_cast<int>(jobs.size()), draw, &Painters());
}

void GraphicItem::StartWorkAhead() {
    // A popup is made in a frame that draws it wholly transparent; its sprites are decoded and cut to size meanwhile,
    // while that frame is drawn and the next one runs.
    for (std::function<void()>& work : std::exchange(ahead, {})) SpriteLibrary::DoAhead(std::move(work));
}

void GraphicItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    NodeItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) return LookChanged();
    if (FlatItem* flat = FlatOver(); flat && newGeometry.topLeft() != oldGeometry.topLeft()) flat->Redraw();
}

QSGNode* GraphicItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // A Flat above draws it.
    if (FlatOver()) return SyncPictureNode(*window(), old, {});
    if (const bool redraw = std::exchange(_redraw, false); old && !redraw) {
        // It, or one above it, was hidden; or something above it scaled or turned, and its picture is as it was.
        isVisible() ? FollowPictureNode(old) : HidePictureNode(old);
        return old;
    }
    // Hidden items cost no image until they are shown.
    const Node* node = GetNode();
    if (!node || node->InWorld() || !isVisible()) return SyncPictureNode(*window(), old, {});
    // Nor do those that cannot be seen yet: a popup's are drawn in the frame in which it begins to fade in, not in the
    // one in which it is made.
    if (Transparent(*this)) {
        WaitUntilSeen();
        return SyncPictureNode(*window(), old, {});
    }
    return SyncPictureNode(*window(), old, CurrentPicture(PaintResolution()));
}

void GraphicItem::WaitUntilSeen() {
    _redraw = true;
    if (std::exchange(_unseen, true)) return;
    unseen.emplace_back(this);
    if (std::function<void()> work = WorkAhead(PaintResolution())) ahead.push_back(std::move(work));
}

qreal GraphicItem::PaintResolution() const {
    // Only enlargement counts: what is small now may be on its way to full size.
    const Vec2 scale = GetNode()->WorldScale();
    const float enlargement = std::clamp(std::max(std::abs(scale.x), std::abs(scale.y)), 1.f, 3.f);
    return Stage::Current().Resolution() * enlargement;
}

void GraphicItem::itemChange(ItemChange change, const ItemChangeData& data) {
    NodeItem::itemChange(change, data);
    // Qt tells the item before it signals the change of parent, which the nodes hear.
    if (change == ItemParentHasChanged) NoteParentChanged();
    // One that joins a Flat leaves its picture to it; one that leaves it has none and draws one anew.
    if (change == ItemOpacityHasChanged || change == ItemParentHasChanged) {
        if (FlatItem* flat = FlatOver()) {
            flat->Redraw();
            update();
        }
    }
    if (change != ItemVisibleHasChanged) return;
    if (!data.boolValue) {
        if (FlatItem* flat = FlatOver()) flat->Redraw();
        return update();
    }
    AwaitPrepare();
    Redraw();
}

}  // namespace orvale
