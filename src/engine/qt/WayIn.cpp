/*
 * Keeps lists of names as small text files, one name a line, one file for each kind and scene.
 */
#include "engine/qt/WayIn.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace orvale::WayIn {
namespace {

QString PathOf(const QString& kind, const QString& scene) {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + '/' + kind + '/' + scene + ".txt";
}

}  // namespace

QStringList Read(const QString& kind, const QString& scene) {
    QFile file(PathOf(kind, scene));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList names;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (const QString name = QString::fromUtf8(line).trimmed(); !name.isEmpty()) names.push_back(name);
    return names;
}

void Write(const QString& kind, const QString& scene, const QStringList& names) {
    // An unchanged list costs no write, and an empty one that has no file yet makes none.
    if (Read(kind, scene) == names) return;
    QByteArray text;
    for (const QString& name : names) text += name.toUtf8() + '\n';
    const QString path = PathOf(kind, scene);
    QDir().mkpath(QFileInfo(path).path());
    // The old file is replaced only at the commit, so a write that fails midway leaves the former
    // list whole.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text);
        file.commit();
    }
}

}  // namespace orvale::WayIn
