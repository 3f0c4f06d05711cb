#pragma once

#include "engine/ui/Graphic.h"

#include <vector>

namespace orvale {

class SpriteItem;

/// What the content build knows of a sprite, in canvas units.
struct SpriteInfo {
    Vec2 size;
    /// 0..1, y up.
    Vec2 pivot{0.5f, 0.5f};
    /// Nine-slice borders.
    float left = 0, top = 0, right = 0, bottom = 0;

    bool Sliced() const { return left + top + right + bottom > 0; }
};

/// A picture from the content build, by name. Without a size of its own it has the sprite's native size.
/// A sprite with borders is nine-sliced; any other keeps its aspect inside the node unless `fit: false`.
///
/// QML: `Sprite { sprite; color; grey; flash; flipX; flipY; fit; borderScale; fill; fillMode }`, where `fillMode`
/// is the edge that the fill grows from, "left", "right", "top" or "bottom", or "radial" or "radialReverse".
class Sprite final : public Graphic {
public:
    static bool Exists(std::string_view name) { return Find(name) != nullptr; }
    static const SpriteInfo* Find(std::string_view name);
    /// Makes a picture that came while the game runs (a download: PNG or JPEG bytes) a sprite of that name, one
    /// canvas unit a pixel, with its pivot in the middle. False for bytes that are no picture. A name that is taken
    /// already keeps its picture.
    static bool AddImage(std::string_view name, std::string_view encoded);
    /// Where a picture is drawn: the middles of the cells of a grid of `cells` across its longer side over which it is
    /// mostly opaque, each in shares of its size from its lower left corner (y up). Kept once made. Empty for an
    /// unknown name.
    static const std::vector<Vec2>& Shape(std::string_view name, int cells);

    std::string SpriteName() const;
    /// An empty name shows nothing; an unknown one also logs an error.
    void SetSprite(std::string_view name);
    Vec2 NativeSize() const;
    void SetNativeSize();

    Color GetColor() const override;
    void SetColor(Color color) override;
    bool Grey() const;
    void SetGrey(bool grey);
    /// 0 is the picture, 1 its white silhouette.
    float Flash() const;
    void SetFlash(float amount);
    bool FlipX() const;
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);
    /// The part that is drawn, 0..1.
    float FillAmount() const;
    void SetFillAmount(float amount);

private:
    SpriteItem& Item() const;
};

}  // namespace orvale
