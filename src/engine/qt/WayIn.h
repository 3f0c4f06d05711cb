#pragma once

#include <QStringList>

namespace orvale::WayIn {

/// What a scene asked for on its way in the last time (`kind` is "templates" or "sprites"), kept in the game's
/// cache folder; empty when nothing was kept.
QStringList Read(const QString& kind, const QString& scene);
/// Keeps `names` for the next start. Only a hint: one that cannot be written is no worse than none.
void Write(const QString& kind, const QString& scene, const QStringList& names);

}  // namespace orvale::WayIn
