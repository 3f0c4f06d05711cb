#pragma once

#include <QImage>
#include <functional>

#include "engine/base/FlagWhile.h"
#include "engine/ui/Sprite.h"

namespace orvale {

/// Which variant of a sprite's image is wanted.
struct SpriteLook {
    QRgb tint = qRgb(255, 255, 255);
    bool grey = false;
    bool silhouette = false;
    bool flipX = false;
    bool flipY = false;
};

/// The built sprites, decoded on first use and kept in a cache of bounded size.
namespace SpriteLibrary {

const SpriteInfo* Find(std::string_view name);
/// See Sprite::AddImage.
bool Add(std::string_view name, std::string_view encoded);
/// The image at the smallest halving that still looks sharp at `resolution` pixels a unit.
QImage Image(const QString& name, qreal resolution, const SpriteLook& look = {});
/// Nine-sliced to `size` units, with borders of `borderScale` times their native size.
QImage Sliced(const QString& name, QSizeF size, qreal borderScale, qreal resolution, const SpriteLook& look = {});

/// Decodes in the background the sprites that `scene` asked for on its way in the last time, and notes those that it
/// asks for this time, for the next; as TemplateLibrary::Anticipate does with templates.
void Anticipate(const std::string& scene);
void EndAnticipation(const std::string& scene);
/// Runs `work`, which asks the library for images, on a thread of the background, as one that was foreseen; before
/// the work queued at a lower `priority`.
void DoAhead(std::function<void()> work, int priority = 0);
/// Stops the background decoding and waits for it, before the library's memory goes.
void AwaitForesight();

/// Lets go of the images that the cache gave up while they were shown and that nothing shows any more.
void LetGo();

/// While one lives, the library on this thread gives only what it holds already, and a null image for what it would
/// have to decode, cut or colour first.
class KeptOnly : FlagWhile {
public:
    KeptOnly();
};

}  // namespace SpriteLibrary
}  // namespace orvale
