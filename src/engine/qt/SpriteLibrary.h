#pragma once

#include <QImage>
#include <QStringList>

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
/// Notes the art that the view `view` shows in its first frames, with what it weighs in memory, for
/// ForeseeOpenings in later runs; EndOpening keeps what was noted.
void NoteOpening(const std::string& view);
void EndOpening(const std::string& view);
/// Decodes on a thread of its own the art of the views noted by NoteOpening that is not in memory yet, the views with
/// the most of it first, as many views as fit in `budgetBytes` together, counting what earlier calls decoded; a view's
/// first opening then finds it decoded.
void ForeseeOpenings(qsizetype budgetBytes);
/// What ForeseeOpenings would decode now, as "name/halvings".
QStringList OpeningsAhead(qsizetype budgetBytes);
/// What ForeseeOpenings has decoded in this run, by the bytes noted for it.
qsizetype ForeseenBytes();
/// Waits for the background decoding to end by itself.
void FinishForesight();
/// Stops the background decoding and waits for it, before the library's memory goes.
void AwaitForesight();

}  // namespace SpriteLibrary
}  // namespace orvale
