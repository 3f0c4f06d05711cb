#include "engine/qt/GraphicItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "engine/qt/NodeState.h"
#include "engine/qt/Stage.h"

namespace orvale {
namespace {

/// One texture for all who show the same image; it goes with the last of them.
std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow& window, const QImage& image) {
    static std::unordered_map<qint64, std::weak_ptr<QSGTexture>> textures;
    const qint64 key = image.cacheKey();
    if (auto texture = textures[key].lock()) return texture;
    const QQuickWindow::CreateTextureOptions options(QQuickWindow::TextureCanUseAtlas);
    std::shared_ptr<QSGTexture> texture(window.createTextureFromImage(image, options), [key](QSGTexture* unused) {
        textures.erase(key);
        delete unused;
    });
    textures[key] = texture;
    return texture;
}

/// An image with an opacity, and optionally another on top.
class LayerNode final : public QSGOpacityNode {
public:
    explicit LayerNode(QQuickWindow& window) : _window(window), _quad(window.createImageNode()) {
        _quad->setFiltering(QSGTexture::Linear);
    }

    void Show(const QImage& image, const QRectF& rect, qreal opacity) {
        if (std::exchange(_key, image.cacheKey()) != image.cacheKey()) {
            std::shared_ptr<QSGTexture> texture = SharedTexture(_window, image);
            _quad->setTexture(texture.get());
            _quad->setSourceRect(image.rect());
            _texture = std::move(texture);
        }
        if (_quad->rect() != rect) _quad->setRect(rect);
        setOpacity(opacity);
        if (!_quad->parent()) appendChildNode(_quad);
    }

    void ShowOnTop(const QImage& image, qreal opacity) {
        if (image.isNull()) return delete std::exchange(_top, nullptr);
        if (!_top) _top = new LayerNode(_window);
        _top->Show(image, _quad->rect(), opacity);
        if (!_top->parent()) appendChildNode(_top);
    }

private:
    QQuickWindow& _window;
    QSGImageNode* _quad;
    LayerNode* _top = nullptr;
    std::shared_ptr<QSGTexture> _texture;
    qint64 _key = 0;
};

}  // namespace

GraphicItem::GraphicItem(QQuickItem* parent) : NodeItem(parent) { setFlag(ItemHasContents); }

QSGNode* GraphicItem::SyncPictureNode(QQuickWindow& window, QSGNode* old, const Picture& picture) {
    if (picture.image.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<LayerNode*>(old) : new LayerNode(window);
    node->Show(picture.image, picture.rect, picture.opacity);
    node->ShowOnTop(picture.silhouette, picture.flash);
    return node;
}

void GraphicItem::LookChanged() {
    if (GetNode() && GetNode()->InWorld()) GetNode()->State().NotifyWorld();
    else update();
}

void GraphicItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    NodeItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) LookChanged();
}

QSGNode* GraphicItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Hidden items cost no image until they are shown.
    const Node* node = GetNode();
    if (!node || node->InWorld() || !isVisible()) return SyncPictureNode(*window(), old, {});
    // Only enlargement counts: what is small now may be on its way to full size.
    const Vec2 scale = node->WorldScale();
    const float enlargement = std::clamp(std::max(std::abs(scale.x), std::abs(scale.y)), 1.f, 3.f);
    return SyncPictureNode(*window(), old, CurrentPicture(Stage::Current().Resolution() * enlargement));
}

void GraphicItem::itemChange(ItemChange change, const ItemChangeData& data) {
    NodeItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue) update();
}

}  // namespace orvale
