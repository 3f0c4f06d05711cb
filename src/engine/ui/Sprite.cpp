/*
 * Passes a sprite's look through to the node's SpriteItem, converting between engine and Qt types,
 * so the component keeps no copy of that state. Separately, Shape samples an image on a coarse
 * grid and caches the centres of the cells that are mostly opaque, for each pair of name and cell
 * count.
 */
#include "engine/ui/Sprite.h"

#include "engine/qt/Convert.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/SpriteItem.h"
#include "engine/qt/SpriteLibrary.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace orvale {

const SpriteInfo* Sprite::Find(std::string_view name) { return SpriteLibrary::Find(name); }

bool Sprite::AddImage(std::string_view name, std::string_view encoded) { return SpriteLibrary::Add(name, encoded); }

const std::vector<Vec2>& Sprite::Shape(std::string_view name, int cells) {
    static std::map<std::pair<std::string, int>, std::vector<Vec2>> shapes;
    const auto key = std::pair(std::string(name), cells);
    if (const auto kept = shapes.find(key); kept != shapes.end()) return kept->second;
    // A std::map does not move its elements, so references returned earlier stay valid as shapes
    // are added.
    std::vector<Vec2>& shape = shapes[key];
    if (!Find(name) || cells < 1) return shape;
    const QImage image = SpriteLibrary::Image(ToQt(name), 1).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return shape;
    // Half the cell's pixels at least: the soft shadow and the outline's fringe are no part of the shape.
    constexpr int Opaque = 128;
    const int across = std::max(image.width(), image.height());
    // The cell count applies to the longer side: 8 cells on a 200 by 100 image give 8 columns and
    // 4 rows. A very thin image still gets one.
    const int columns = std::max(1, cells * image.width() / across),
              rows = std::max(1, cells * image.height() / across);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Neighbouring cells share their computed bounds, so no pixel is missed or counted
            // twice: 10 pixels in 4 columns split at 2, 5 and 7.
            const int x0 = column * image.width() / columns, x1 = (column + 1) * image.width() / columns;
            const int y0 = row * image.height() / rows, y1 = (row + 1) * image.height() / rows;
            int opaque = 0, all = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x, ++all)
                    if (qAlpha(image.pixel(x, y)) > Opaque) ++opaque;
            // A cell without pixels, possible when the grid is finer than the image, adds no
            // point. Points lie in 0..1 with y up, so the first of 4 rows is at 0.875.
            if (all > 0 && 2 * opaque >= all) shape.push_back({(column + 0.5f) / columns, 1 - (row + 0.5f) / rows});
        }
    return shape;
}

// The cast to a reference throws std::bad_cast if the node's item is of another type.
SpriteItem& Sprite::Item() const { return dynamic_cast<SpriteItem&>(*GetNode()->Item()); }

std::string Sprite::SpriteName() const { return Item().SpriteName().toStdString(); }
void Sprite::SetSprite(std::string_view name) { Item().SetSpriteName(ToQt(name)); }

Vec2 Sprite::NativeSize() const {
    // Without sprite information the size is zero, and SetNativeSize then passes that on to the
    // node.
    const Vec2 size = Item().Info() ? Item().Info()->size : Vec2();
    return GetNode()->InWorld() ? size / ArtUnitsPerWorldUnit : size;
}

void Sprite::SetNativeSize() { GetNode()->SetSize(NativeSize()); }

Color Sprite::GetColor() const { return ToColor(Item().Tint()); }
void Sprite::SetColor(Color color) { Item().SetTint(ToQt(color)); }
bool Sprite::Grey() const { return Item().Grey(); }
void Sprite::SetGrey(bool grey) { Item().SetGrey(grey); }
float Sprite::Flash() const { return static_cast<float>(Item().Flash()); }
// Clamped to 0..1 before it reaches the item, as the fill amount is.
void Sprite::SetFlash(float amount) { Item().SetFlash(Clamp01(amount)); }
bool Sprite::FlipX() const { return Item().FlipX(); }
void Sprite::SetFlipX(bool flip) { Item().SetFlipX(flip); }
void Sprite::SetFlipY(bool flip) { Item().SetFlipY(flip); }
float Sprite::FillAmount() const { return static_cast<float>(Item().Fill()); }
void Sprite::SetFillAmount(float amount) { Item().SetFill(Clamp01(amount)); }

}  // namespace orvale
