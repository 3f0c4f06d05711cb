#include "engine/qt/PictureNode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <map>
#include <mutex>

namespace orvale {
namespace {

/// Beyond this a picture lies mostly outside the window, and a copy at its size on screen would be waste.
constexpr int MostFittedPixels = 3 << 20;
/// How long a picture's size on the screen must hold before it is no longer looked at in every frame.
constexpr int HeldFrames = 8;

bool IsOpaque(const QImage& image) {
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage Resampled(const QImage& image, QSize size) {
    if (size == image.size()) return image;
    QImage resampled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // What an opaque picture covers is not drawn at all.
    if (IsOpaque(resampled)) resampled.reinterpretAsFormat(QImage::Format_RGB32);
    return resampled;
}

/// The copies of FittedCopy, by the image's key and their size.
struct FittedCopies {
    std::mutex lock;
    std::map<std::tuple<qint64, int, int>, QImage> kept;
    /// The bytes of those kept since the last sweep.
    qsizetype added = 0;

    /// Under `lock`.
    void Sweep() {
        std::erase_if(kept, [](const auto& entry) { return entry.second.isDetached(); });
        added = 0;
    }
};

FittedCopies& Copies() {
    static FittedCopies& copies = *new FittedCopies;
    return copies;
}

/// One texture for all who show the same image at the same size; it goes with the last of them. A `shared` copy comes
/// from FittedCopy. Without `mayHide` it is never opaque to the renderer: an opaque copy then has a see-through twin,
/// which only those that may not hide take.
std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow& window, const QImage& image, QSize size, bool shared,
                                          bool mayHide) {
    using Key = std::tuple<qint64, int, int, bool>;
    static std::map<Key, std::weak_ptr<QSGTexture>> textures;
    const auto key = [&](bool hides) { return Key(image.cacheKey(), size.width(), size.height(), hides); };
    const auto kept = [&](bool hides) {
        const auto found = textures.find(key(hides));
        return found == textures.end() ? nullptr : found->second.lock();
    };
    if (auto texture = kept(true); texture && (mayHide || texture->hasAlphaChannel())) return texture;
    if (auto texture = mayHide ? nullptr : kept(false)) return texture;

    QImage pixels = shared ? FittedCopy(image, size) : Resampled(image, size);
    const bool opaque = pixels.format() == QImage::Format_RGB32;
    if (opaque && !mayHide) pixels.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    // What is see-through anyway is one texture for all.
    const Key made = key(!opaque || mayHide);
    const auto forget = [made](QSGTexture* unused) {
        textures.erase(made);
        delete unused;
    };
    const QQuickWindow::CreateTextureOptions options(QQuickWindow::TextureCanUseAtlas);
    std::shared_ptr<QSGTexture> texture(window.createTextureFromImage(pixels, options), forget);
    textures[made] = texture;
    return texture;
}

/// The node's units to the window's, through every transform above it.
QTransform ToWindow(const QSGNode* node) {
    QTransform toWindow;
    for (; node; node = node->parent())
        if (node->type() == QSGNode::TransformNodeType)
            toWindow *= static_cast<const QSGTransformNode*>(node)->matrix().toTransform();
    return toWindow;
}

/// Whether a point lies on a corner of whole pixels.
bool OnWholePixels(QPointF point) {
    constexpr qreal Slack = 0.001;
    return std::abs(point.x() - std::round(point.x())) < Slack && std::abs(point.y() - std::round(point.y())) < Slack;
}

/// Window units to one unit of the node, along each axis. Empty when it is turned or mirrored.
QSizeF UprightScale(const QSGNode* node) {
    QSizeF scale(1, 1);
    for (; node; node = node->parent()) {
        if (node->type() != QSGNode::TransformNodeType) continue;
        const QMatrix4x4& matrix = static_cast<const QSGTransformNode*>(node)->matrix();
        if (matrix(0, 1) != 0 || matrix(1, 0) != 0) return {};
        scale = {scale.width() * matrix(0, 0), scale.height() * matrix(1, 1)};
    }
    return scale;
}

/// An image with an opacity, and optionally another on top.
///
/// The software renderer copies pixels many times faster than it filters them. So there, a picture that is upright
/// and has kept its size for a frame is resampled once to the pixels it covers, and is only copied from then on.
/// Once its size on the screen has held for a few frames it stops looking at it, until its picture changes or
/// FollowPictureNode says that something above it may have scaled or turned it: the renderer visits every node that
/// looks in every frame.
class LayerNode final : public QSGOpacityNode {
public:
    LayerNode(QQuickWindow& window, bool fitAtOnce)
        : _window(window),
          _quad(window.createImageNode()),
          _software(window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software),
          _fitAtOnce(fitAtOnce) {
        setFlag(UsePreprocess, _software);
    }

    ~LayerNode() override {
        // What is in the tree goes with it, but not what Hide took off.
        if (!_quad->parent()) delete _quad;
        if (_top && !_top->parent()) delete _top;
    }

    void Follow() {
        _heldFor = 0;
        if (_software) setFlag(UsePreprocess);
        if (_top) _top->Follow();
    }

    void Show(const QImage& image, const QRectF& rect, qreal opacity) {
        Follow();
        if (image.cacheKey() != _image.cacheKey() || rect != _rect) {
            _image = image;
            _rect = rect;
            _fitted = false;
            DrawFiltered();
        }
        setOpacity(opacity);
        if (!_quad->parent()) appendChildNode(_quad);
    }

    /// Leaves the scene graph's list of what it draws, keeping its textures for when it is shown again. It no longer
    /// asks to look at its size either: the renderer would go on weighing it in every frame, walking up from it to
    /// find it hidden, as it did for a hundred sparks of the board's pool once they had flown. Show looks again.
    void Hide() {
        setFlag(UsePreprocess, false);
        if (_quad->parent()) removeChildNode(_quad);
        if (_top && _top->parent()) removeChildNode(_top);
    }

    void ShowOnTop(const QImage& image, qreal opacity) {
        if (image.isNull()) return delete std::exchange(_top, nullptr);
        if (!_top) _top = new LayerNode(_window, _fitAtOnce);
        _top->Show(image, _rect, opacity);
        if (!_top->parent()) appendChildNode(_top);
    }

    void preprocess() override {
        const QSizeF scale = UprightScale(this) * _window.devicePixelRatio();
        const QSizeF covered(_rect.width() * scale.width(), _rect.height() * scale.height());
        const bool first = std::exchange(_first, false);
        const bool steady = std::exchange(_covered, covered) == covered || (first && _fitAtOnce);
        const bool fits = steady && !covered.isEmpty() && covered.width() * covered.height() < MostFittedPixels;
        // What it draws now holds for as long as its size does. One that moves in every frame, as a spark does,
        // goes on being looked at rather than joining and leaving the renderer's list each time.
        _heldFor = steady ? _heldFor + 1 : 0;
        if (_heldFor >= HeldFrames) setFlag(UsePreprocess, false);
        if (std::exchange(_fitted, fits) == fits) return;
        fits ? DrawFitted(scale) : DrawFiltered();
    }

private:
    void DrawFiltered() { Draw(_image.size(), _rect, QSGTexture::Linear); }

    void DrawFitted(QSizeF scale) {
        // Rounded up, so that pictures that meet leave no gap.
        constexpr qreal Slack = 0.01;
        const QSize pixels =
            QSize(qCeil(_covered.width() - Slack), qCeil(_covered.height() - Slack)).expandedTo({1, 1});
        const QSizeF size(pixels.width() / scale.width(), pixels.height() / scale.height());
        // An opaque copy hides what lies under it from the renderer, which then draws its edges as it repaints: the
        // whole window rounds an edge that falls between two pixels one way, a repaint of a few rectangles across it
        // (a figure walking behind) the other, and left a row of what lies under it showing through. So it is opaque
        // only where its corner falls on whole pixels of the screen, and of the window's units as well, in which the
        // renderer weighs what to repaint: at a fractional scale of the screen those fall between its pixels. The
        // answer holds until its size on the screen changes again; one that something above it moves later keeps it.
        // The world's pictures go on hiding what lies under them wherever they fall: a pan repaints the whole town in
        // every frame, and the ground that they cover would be blended there again.
        const QPointF corner = ToWindow(this).map(_rect.topLeft());
        const bool whole = _fitAtOnce || (OnWholePixels(corner) && OnWholePixels(corner * _window.devicePixelRatio()));
        Draw(pixels, {_rect.topLeft(), size}, QSGTexture::Nearest, whole);
    }

    void Draw(QSize pixels, const QRectF& rect, QSGTexture::Filtering filtering, bool mayHide = true) {
        // A picture of the world may find its copy made for the ground already, where it lay a moment ago.
        std::shared_ptr<QSGTexture> texture = SharedTexture(_window, _image, pixels, _fitAtOnce, mayHide);
        if (texture != _texture) _quad->setTexture(texture.get());
        _texture = std::move(texture);
        _quad->setSourceRect(QRect({}, pixels));
        _quad->setRect(rect);
        _quad->setFiltering(filtering);
    }

    QQuickWindow& _window;
    QSGImageNode* _quad;
    LayerNode* _top = nullptr;
    std::shared_ptr<QSGTexture> _texture;
    QImage _image;
    QRectF _rect;
    /// In screen pixels, at the last frame.
    QSizeF _covered;
    /// Frames since its size on the screen or its picture last changed.
    int _heldFor = 0;
    bool _fitted = false;
    const bool _software;
    /// Whether its first look at its size counts as one that held: see SyncPictureNode.
    const bool _fitAtOnce;
    bool _first = true;
};

}  // namespace

QImage FittedCopy(const QImage& image, QSize pixels, bool make) {
    if (pixels == image.size()) return image;
    const std::tuple key(image.cacheKey(), pixels.width(), pixels.height());
    FittedCopies& copies = Copies();
    {
        const std::scoped_lock hold(copies.lock);
        if (const auto kept = copies.kept.find(key); kept != copies.kept.end()) return kept->second;
    }
    if (!make) return {};
    QImage copy = Resampled(image, pixels);
    // Those that nobody holds go once the copies made since would hold as much, and at each collection.
    constexpr qsizetype SweepBytes = 2 << 20;
    const std::scoped_lock hold(copies.lock);
    if ((copies.added += copy.sizeInBytes()) > SweepBytes) copies.Sweep();
    return copies.kept.try_emplace(key, std::move(copy)).first->second;
}

void LetGoOfFittedCopies() {
    FittedCopies& copies = Copies();
    const std::scoped_lock hold(copies.lock);
    copies.Sweep();
}

void FollowPictureNode(QSGNode* node) {
    if (node) static_cast<LayerNode*>(node)->Follow();
}

void HidePictureNode(QSGNode* node) {
    if (node) static_cast<LayerNode*>(node)->Hide();
}

QSGNode* SyncPictureNode(QQuickWindow& window, QSGNode* old, const Picture& picture, bool fitAtOnce) {
    if (picture.image.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<LayerNode*>(old) : new LayerNode(window, fitAtOnce);
    node->Show(picture.image, picture.rect, picture.opacity);
    node->ShowOnTop(picture.silhouette, picture.flash);
    return node;
}

}  // namespace orvale
