#include "engine/qt/SpriteLibrary.h"

#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

#include "engine/base/Paths.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/qt/Convert.h"
#include "engine/qt/Parallel.h"
#include "engine/qt/WayIn.h"

namespace orvale::SpriteLibrary {
namespace {

/// What the cache holds, beyond the images that it let go while they were shown (see Lent): the late game's town,
/// board and title show some 60 MB, so the sprites of the scene left behind go first.
constexpr qsizetype CacheBytes = 48 << 20;
/// See RecentFull. The town's full images, which it shows halved and asks for again only at another zoom, held 8 MB of
/// what the process held at its highest; at 4 MB the pan's slowest frames were no slower than at 8.
constexpr qsizetype RecentFullBytes = 4 << 20;
/// Image pixels to a screen pixel that an image keeps at least; smooth sampling copes with up to twice that.
constexpr qreal Oversampling = 1.1;
constexpr int MostHalvings = 5;

using Index = std::map<std::string, SpriteInfo, std::less<>>;

Index ReadIndex() {
    Index index;
    QFile file(ToQt(Paths::BuiltContent("sprites.json")));
    if (!file.open(QIODevice::ReadOnly)) return index;
    const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
    for (auto entry = all.begin(); entry != all.end(); ++entry) {
        const QJsonObject sprite = entry.value().toObject();
        const auto number = [&](const char* key, int i) { return static_cast<float>(sprite[key][i].toDouble()); };
        index[entry.key().toStdString()] = {{number("size", 0), number("size", 1)},
                                            {number("pivot", 0), number("pivot", 1)},
                                            number("border", 0),
                                            number("border", 1),
                                            number("border", 2),
                                            number("border", 3)};
    }
    return index;
}

/// Pictures may be drawn on several threads at once; the library's memory is shared.
std::mutex shared;

/// Pictures that came while the game runs, such as downloads. Never removed, so pointers to them stay good.
struct Added {
    Index infos;
    QHash<QString, QImage> images;
};

Added& AddedImages() {
    static Added added;
    return added;
}

/// The sprites asked for while a scene's way in is noted, in order; see Anticipate.
struct Noting {
    QString scene;
    QStringList asked;
    QSet<QString> seen;
};

Noting& Noted() {
    static Noting noting;
    return noting;
}

std::atomic<bool> noting = false;
/// Set on a thread while it decodes in the background, since what it decodes was only foreseen, not asked for.
thread_local bool foreseeing = false;
/// Set while a KeptOnly lives on the thread.
thread_local bool keptOnly = false;
/// Ends the background decoding early, as the application closes.
std::atomic<bool> stopForeseeing = false;
/// The waits for the background so far, on the main thread: a decoding queued before one never starts.
int awaits = 0;

/// A thread of its own, so that a frame's pictures are never queued behind it. Never destroyed.
QThreadPool& Foresight() {
    static QThreadPool& pool = OwnPool(1);
    return pool;
}

constexpr int MostAhead = 4;
/// Threads of their own for the images of what cannot be seen yet, beside the frame's painters. Never destroyed.
QThreadPool& Ahead() {
    static QThreadPool& pool = OwnPool(MostAhead);
    return pool;
}

/// The work that DoAhead was given and that waits for a thread of Ahead, highest priority first, then in the order
/// given.
struct WorkAhead {
    std::mutex lock;
    std::map<std::pair<int, qint64>, std::function<void()>, std::greater<>> waiting;
    /// Counts down, so that of one priority the first given sorts highest.
    qint64 queued = 0;
    /// The threads of Ahead that take from it, at most as many as it has.
    int running = 0;
};

WorkAhead& Queued() {
    static WorkAhead& ahead = *new WorkAhead;
    return ahead;
}

/// Runs on a thread of Ahead what waits there, until nothing does.
void TakeAhead() {
    WorkAhead& ahead = Queued();
    for (;;) {
        std::function<void()> work;
        {
            const std::scoped_lock lock(ahead.lock);
            if (ahead.waiting.empty()) {
                --ahead.running;
                return;
            }
            work = std::move(ahead.waiting.extract(ahead.waiting.begin()).mapped());
        }
        if (stopForeseeing) continue;
        const FlagWhile foreseen(foreseeing);
        work();
    }
}

/// Notes `name` as asked for at `halvings`, as "name/halvings".
void Note(const QString& name, int halvings) {
    if (!noting.load(std::memory_order_relaxed) || foreseeing || keptOnly) return;
    const QString asked = name + '/' + QString::number(halvings);
    const std::scoped_lock lock(shared);
    Noting& noted = Noted();
    if (!noted.scene.isEmpty() && !noted.seen.contains(asked)) {
        noted.seen.insert(asked);
        noted.asked.push_back(asked);
    }
}

bool OnMainThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

/// Images that the cache let go while something still showed them: kept by name for as long as one does, so that
/// asking again finds the same pixels rather than decoding a second copy of what is on screen. Under `shared`.
QHash<QString, QImage>& Lent() {
    static QHash<QString, QImage> lent;
    return lent;
}

/// The scenes' ways in so far: see Anticipate. Under `shared`.
int waysIn = 0;

struct Held;
/// What the cache holds, by key, to be looked through without making each the newest as the cache's own look-up does.
/// Under `shared`.
QHash<QString, Held*>& HeldByKey() {
    static QHash<QString, Held*> held;
    return held;
}

/// An image of the cache. One that is still shown when the cache lets it go moves to Lent.
struct Held {
    QString key;
    QImage image;
    /// The way in during which it was last asked for.
    int asked = waysIn;

    Held(QString key, QImage image) : key(std::move(key)), image(std::move(image)) { HeldByKey()[this->key] = this; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        // One that takes its place under the same key is made first.
        if (const auto entry = HeldByKey().constFind(key); entry != HeldByKey().cend() && *entry == this)
            HeldByKey().erase(entry);
        if (!image.isNull() && !image.isDetached()) Lent().insert(key, std::move(image));
    }
};

/// Under `shared`.
QCache<QString, Held>& Cache() {
    // Lent and the index first, so that they outlive the cache, whose last images may move there.
    Lent();
    HeldByKey();
    static QCache<QString, Held> cache(CacheBytes);
    return cache;
}

/// What the scenes left behind still showed when the next one's way in ended, and that it has not asked for: the
/// title's pictures, some 12 MB, show over the town until its start is done, and stayed in the cache through the town
/// and the board until newer images pushed them out. Each goes once nothing shows it, unless it is asked for again
/// first. Under `shared`.
QSet<QString>& LeftBehind() {
    static QSet<QString> left;
    return left;
}

/// Lets go of the lent images that nothing shows any more, and of those left behind. Under `shared`.
void Sweep() {
    QHash<QString, QImage>& lent = Lent();
    for (auto image = lent.begin(); image != lent.end();) image = image->isDetached() ? lent.erase(image) : ++image;
    QSet<QString>& left = LeftBehind();
    for (auto key = left.begin(); key != left.end();) {
        const Held* held = HeldByKey().value(*key);
        const bool asked = !held || held->asked == waysIn;
        if (!asked && !held->image.isDetached()) {
            ++key;
            continue;
        }
        if (!asked) Cache().remove(*key);
        key = left.erase(key);
    }
}

void Keep(const QString& key, const QImage& image) {
    Cache().insert(key, new Held(key, image), std::max<qsizetype>(image.sizeInBytes(), 1));
    Sweep();
}

/// What the cache holds under `key`, or a null image. Under `shared`.
QImage Holding(const QString& key) {
    if (Held* held = Cache().object(key)) {
        held->asked = waysIn;
        return held->image;
    }
    const auto lent = Lent().constFind(key);
    if (lent == Lent().cend()) return {};
    // Shown again or still: back to the cache's newest.
    const QImage image = *lent;
    Lent().erase(lent);
    Keep(key, image);
    return image;
}

QImage Kept(const QString& key) {
    const std::scoped_lock lock(shared);
    return Holding(key);
}

template <class Make>
QImage Cached(const QString& key, Make make) {
    // Being made by some thread: one that wants the same waits for it rather than decoding it too, as the many
    // copies of one sprite in a new screen would.
    static QSet<QString> making;
    static std::condition_variable made;
    {
        std::unique_lock lock(shared);
        for (;;) {
            if (QImage image = Holding(key); !image.isNull()) return image;
            if (keptOnly) return {};
            if (!making.contains(key)) break;
            made.wait(lock);
        }
        making.insert(key);
    }
    // Made unlocked, so that others go on meanwhile.
    const Finally done([&] {
        const std::scoped_lock lock(shared);
        making.remove(key);
        made.notify_all();
    });
    const QImage image = make();
    // A failure is left for the main thread to find again and report.
    if (image.isNull() && !OnMainThread()) return image;
    const std::scoped_lock lock(shared);
    Keep(key, image);
    return image;
}

QString KeyOf(const SpriteLook& look) {
    return QString::number(look.tint, 16) +
           QChar('a' + (look.grey | look.silhouette << 1 | look.flipX << 2 | look.flipY << 3));
}

QString SpritePath(const QString& name) { return ToQt(Paths::BuiltContent("sprites/")) + name + ".png"; }

/// The full images decoded of late, for the next halvings of the same sprites, as a sprite that grows or shrinks asks
/// for: few, since most sprites are shown only at one halving. Under `shared`.
QCache<QString, QImage>& RecentFull() {
    static QCache<QString, QImage> recent(RecentFullBytes);
    return recent;
}

/// The width of each sprite's full image in pixels, once known: from its file's header, or from decoding it. Under
/// `shared`.
QHash<QString, int>& Widths() {
    static QHash<QString, int> widths;
    return widths;
}

/// The sprite at its full size.
QImage Decoded(const QString& name) {
    {
        const std::scoped_lock lock(shared);
        if (const auto added = AddedImages().images.constFind(name); added != AddedImages().images.cend())
            return *added;
        if (const QImage* recent = RecentFull().object(name)) return *recent;
    }
    QImage image(SpritePath(name));
    if (image.isNull() && OnMainThread()) Log::Error("Cannot read the sprite " + name.toStdString());
    // In place: a copy would hold the picture twice while it is made, and the title decodes its large ones at once.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    const std::scoped_lock lock(shared);
    // What a sprite decoded ahead tells of its width: the scene's first frame then reads no file's header for it.
    Widths().insert(name, image.width());
    RecentFull().insert(name, new QImage(image), std::max<qsizetype>(image.sizeInBytes(), 1));
    return image;
}

QString HalvedKey(const QString& name, int times) { return name + '/' + QString::number(times); }

/// Halved `times` times from its full size. Only the halving asked for is kept: most sprites are shown smaller than
/// they were drawn, and their full images, or the halvings between, would hold the cache's memory for nothing.
QImage Halved(const QString& name, int times) {
    return Cached(HalvedKey(name, times), [&] {
        // From the nearest larger halving at hand, by the same steps as from the full image.
        int from = times - 1;
        QImage image;
        for (; from >= 0 && image.isNull(); --from) image = Kept(HalvedKey(name, from));
        if (image.isNull()) {
            image = Decoded(name);
            from = -1;
        }
        for (int at = from + 1; at < times; ++at)
            image =
                image.scaled((image.size() / 2).expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image;
    });
}

/// Remembered.
int FullWidth(const QString& name) {
    {
        const std::scoped_lock lock(shared);
        if (const int width = Widths().value(name)) return width;
    }
    if (keptOnly) return 0;
    // From the file's header: the full image may never be wanted.
    int width = 0;
    {
        const std::scoped_lock lock(shared);
        if (const auto added = AddedImages().images.constFind(name); added != AddedImages().images.cend())
            width = added->width();
    }
    if (width == 0) width = QImageReader(SpritePath(name)).size().width();
    if (width <= 0) width = Halved(name, 0).width();
    width = std::max(width, 1);
    const std::scoped_lock lock(shared);
    return Widths()[name] = width;
}

QRgb Recoloured(QRgb pixel, const SpriteLook& look) {
    const int alpha = qAlpha(pixel);
    if (look.silhouette) return qRgba(alpha, alpha, alpha, alpha);
    if (look.grey) pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), alpha);
    return qRgba(qRed(pixel) * qRed(look.tint) / 255, qGreen(pixel) * qGreen(look.tint) / 255,
                 qBlue(pixel) * qBlue(look.tint) / 255, alpha);
}

QImage Styled(QImage image, const SpriteLook& look) {
    if (look.flipX || look.flipY) image = image.mirrored(look.flipX, look.flipY);
    if (look.grey || look.silhouette || look.tint != SpriteLook().tint)
        for (QRgb& pixel :
             std::span(reinterpret_cast<QRgb*>(image.bits()), static_cast<size_t>(image.width() * image.height())))
            pixel = Recoloured(pixel, look);
    return image;
}

/// The four edges of the three slices along one axis.
std::array<int, 4> Edges(qreal first, qreal last, int length) {
    return {0, qRound(first), std::max(qRound(first), length - qRound(last)), length};
}

/// The one colour of every pixel of `area`, if it has only one.
std::optional<QRgb> OneColour(const QImage& image, const QRect& area) {
    if (!image.rect().contains(area) || image.format() != QImage::Format_ARGB32_Premultiplied) return std::nullopt;
    const QRgb first = reinterpret_cast<const QRgb*>(image.constScanLine(area.top()))[area.left()];
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + area.left();
        if (std::any_of(line, line + area.width(), [first](QRgb pixel) { return pixel != first; })) return std::nullopt;
    }
    return first;
}

QImage Slice(const QImage& source, const SpriteInfo& info, QSize pixels, qreal borderPixels) {
    // Borders that do not fit shrink together, so corners keep their shape.
    if (const qreal across = info.left + info.right; across > 0)
        borderPixels = std::min(borderPixels, pixels.width() / across);
    if (const qreal down = info.top + info.bottom; down > 0)
        borderPixels = std::min(borderPixels, pixels.height() / down);
    const qreal density = source.width() / info.size.x;
    const auto fromX = Edges(info.left * density, info.right * density, source.width());
    const auto fromY = Edges(info.top * density, info.bottom * density, source.height());
    const auto toX = Edges(info.left * borderPixels, info.right * borderPixels, pixels.width());
    const auto toY = Edges(info.top * borderPixels, info.bottom * borderPixels, pixels.height());

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Once, before painting: bits() may detach the image.
    uchar* const bits = image.bits();
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column) {
            const QRect to(toX[column], toY[row], toX[column + 1] - toX[column], toY[row + 1] - toY[row]);
            if (to.isEmpty()) continue;
            const QRect from(fromX[column], fromY[row], std::max(fromX[column + 1] - fromX[column], 1),
                             std::max(fromY[row + 1] - fromY[row], 1));
            if (const std::optional<QRgb> pixel = OneColour(source, from)) {
                // Scaled smoothly, one colour stays exactly that colour: a panel's middle is most of its pixels.
                for (int y = to.top(); y <= to.bottom(); ++y)
                    std::fill_n(reinterpret_cast<QRgb*>(bits + y * image.bytesPerLine()) + to.left(), to.width(),
                                *pixel);
                continue;
            }
            painter.drawImage(to.topLeft(),
                              source.copy(from).scaled(to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    return image;
}

}  // namespace

const SpriteInfo* Find(std::string_view name) {
    static const Index index = ReadIndex();
    const auto found = index.find(name);
    if (found != index.end()) return &found->second;
    const std::scoped_lock lock(shared);
    const auto added = AddedImages().infos.find(name);
    return added == AddedImages().infos.end() ? nullptr : &added->second;
}

bool Add(std::string_view name, std::string_view encoded) {
    if (Find(name)) return true;
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(encoded.data()), static_cast<int>(encoded.size())))
        return false;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::scoped_lock lock(shared);
    Added& added = AddedImages();
    added.images.insert(ToQt(name), image);
    added.infos[std::string(name)] = {{static_cast<float>(image.width()), static_cast<float>(image.height())}};
    return true;
}

void Anticipate(const std::string& scene) {
    // Each at the halving that the scene showed, not at its full size, which it would hold the cache with.
    std::vector<std::pair<QString, int>> known;
    for (const QString& asked : WayIn::Read("sprites", ToQt(scene))) {
        const qsizetype slash = asked.lastIndexOf('/');
        const QString name = slash < 0 ? asked : asked.left(slash);
        const int halvings = slash < 0 ? 0 : std::clamp(asked.mid(slash + 1).toInt(), 0, MostHalvings);
        if (Find(name.toStdString())) known.emplace_back(name, halvings);
    }
    // A scene that takes another's place is made as the other's nodes go, in the same frame: what it decodes ahead
    // waits for that frame's end rather than come on top of all that the scene left behind still holds. With nothing
    // decoded yet there is no such scene.
    bool first = false;
    {
        const std::scoped_lock lock(shared);
        first = Cache().totalCost() == 0;
        Noted() = {ToQt(scene), {}, {}};
        noting = true;
        ++waysIn;
        // The scene left behind grew and shrank its own sprites; the next one's full images come as it decodes them.
        RecentFull().clear();
        // What nothing shows and the next scene did not ask for on its last way in goes before that scene's pictures
        // come, not once its way in is over: the town's own, some 10 MB, came on top of the title's first frame.
        QSet<QString> wanted;
        for (const auto& [name, halvings] : known) wanted.insert(name);
        QStringList unwanted;
        for (const Held* held : std::as_const(HeldByKey()))
            if (held->image.isDetached() && !wanted.contains(held->key.left(held->key.indexOf('/'))))
                unwanted.push_back(held->key);
        for (const QString& key : unwanted) Cache().remove(key);
    }
    if (known.empty()) return;
    stopForeseeing = false;
    const auto foresee = [known] {
        Foresight().start([known] {
            InParallel(static_cast<int>(known.size()), [&](int i) {
                if (stopForeseeing) return;
                const FlagWhile foreseen(foreseeing);
                Halved(known[i].first, known[i].second);
            });
        });
    };
    if (first) return foresee();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [foresee, queuedAt = awaits] {
            if (queuedAt == awaits) foresee();
        },
        Qt::QueuedConnection);
}

void EndAnticipation(const std::string& scene) {
    QStringList asked;
    {
        const std::scoped_lock lock(shared);
        if (Noted().scene != ToQt(scene)) return;
        asked = std::exchange(Noted(), {}).asked;
        noting = false;
        // What the scenes left behind showed and this one has not asked for on its way in, nor shows: the title's
        // pictures, some 8 MB, stayed through the town until the cache was full and the next images pushed them out,
        // which came on top of whatever the town had made for that frame.
        QStringList left;
        for (const Held* held : std::as_const(HeldByKey())) {
            if (held->asked == waysIn) continue;
            if (held->image.isDetached()) left.push_back(held->key);
            else LeftBehind().insert(held->key);
        }
        for (const QString& key : left) Cache().remove(key);
    }
    WayIn::Write("sprites", ToQt(scene), asked);
}

void DoAhead(std::function<void()> work, int priority) {
    WorkAhead& ahead = Queued();
    {
        const std::scoped_lock lock(ahead.lock);
        ahead.waiting.emplace(std::pair(priority, ahead.queued--), std::move(work));
        // Those that run take what waits, so a look that hands out a hundred pictures wakes a thread only for
        // each that is idle: every wake could cost the frame that asks its processor.
        if (ahead.running >= Ahead().maxThreadCount()) return;
        ++ahead.running;
    }
    Ahead().start(&TakeAhead);
}

void LetGo() {
    const std::scoped_lock lock(shared);
    Sweep();
}

KeptOnly::KeptOnly() : FlagWhile(keptOnly) {}

void AwaitForesight() {
    ++awaits;
    stopForeseeing = true;
    {
        // What waits never starts.
        WorkAhead& ahead = Queued();
        const std::scoped_lock lock(ahead.lock);
        ahead.waiting.clear();
    }
    Foresight().waitForDone();
    Ahead().waitForDone();
    // What comes after, such as the next run of the engine in the same process, may work ahead again.
    stopForeseeing = false;
}

QImage Image(const QString& name, qreal resolution, const SpriteLook& look) {
    const SpriteInfo* info = Find(name.toStdString());
    if (!info) return {};
    const qreal needed = info->size.x * resolution * Oversampling;
    // Once: each look takes the library's lock, which the frame's painters share.
    const int fullWidth = FullWidth(name);
    int halvings = 0;
    while (halvings < MostHalvings && (fullWidth >> (halvings + 1)) >= needed) ++halvings;
    Note(name, halvings);
    if (KeyOf(look) == KeyOf({})) return Halved(name, halvings);
    return Cached(name + '/' + QString::number(halvings) + '/' + KeyOf(look),
                  [&] { return Styled(Halved(name, halvings), look); });
}

QImage Sliced(const QString& name, QSizeF size, qreal borderScale, qreal resolution, const SpriteLook& look) {
    const SpriteInfo* info = Find(name.toStdString());
    const QSize pixels = (size * resolution).toSize();
    if (!info || pixels.isEmpty()) return {};
    Note(name, 0);
    const QString key = QString("%1/%2x%3/%4/%5")
                            .arg(name)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(borderScale * resolution)
                            .arg(KeyOf(look));
    return Cached(key, [&] { return Styled(Slice(Halved(name, 0), *info, pixels, borderScale * resolution), look); });
}

}  // namespace orvale::SpriteLibrary
