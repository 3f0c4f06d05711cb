#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "engine/base/Paths.h"
#include "engine/qt/Convert.h"
#include "engine/qt/SpriteLibrary.h"
#include "engine/scene/SceneTest.h"

namespace orvale {
namespace {

/// A view notes the art that its first opening had to make, and the scene that the player looks at decodes ahead the
/// art of the heaviest views noted, as much as a budget allows. Each test asks for sprites that no other test here
/// shows, since the library keeps what it decoded for the whole process.
class OpeningArtTest : public SceneTest {
protected:
    OpeningArtTest() : _oldCache(qgetenv("XDG_CACHE_HOME")) { qputenv("XDG_CACHE_HOME", _cache.path().toUtf8()); }
    ~OpeningArtTest() override {
        SpriteLibrary::FinishForesight();
        qputenv("XDG_CACHE_HOME", _oldCache);
    }

    static QString NotesPath(const QString& view) {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/openings/" + view + ".txt";
    }

    static std::string Notes(const QString& view) {
        QFile file(NotesPath(view));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "none";
    }

    static void WriteNotes(const QString& view, const QByteArray& text) {
        QDir().mkpath(QFileInfo(NotesPath(view)).path());
        QFile file(NotesPath(view));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    /// A sprite of its own, as a download adds one, with the picture of the built sprite `from`: nothing else in the
    /// process has decoded it ahead.
    static QString Own(const QString& name, const QString& from) {
        QFile file(PathOf(from));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(SpriteLibrary::Add(name.toStdString(), file.readAll().toStdString()));
        Froms()[name] = from;
        return name;
    }

    /// The screen pixels a unit at which the sprite is shown from its image halved `times`.
    static qreal ResolutionFor(const QString& name, int times) {
        const int width = QImageReader(PathOf(Froms()[name])).size().width();
        return (width >> times) / (SpriteLibrary::Find(name.toStdString())->size.x * 1.2);
    }

    /// The sprite's image as a view shows it, decoded here from its file.
    static QImage DecodedNow(const QString& name, int times) {
        QImage image = QImage(PathOf(Froms()[name])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < times; ++i)
            image =
                image.scaled((image.size() / 2).expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image;
    }

private:
    static QString PathOf(const QString& sprite) { return ToQt(Paths::BuiltContent("sprites/")) + sprite + ".png"; }

    static QHash<QString, QString>& Froms() {
        static QHash<QString, QString> froms;
        return froms;
    }

    QTemporaryDir _cache;
    QByteArray _oldCache;
};

TEST_F(OpeningArtTest, AViewNotesWhatItsFirstFramesMadeAndNothingThatWasMadeBefore) {
    const QString banner = Own("opening art/ banner", "Ui_Diamond_ Board_banner");
    const QString panel = Own("opening_panel", "ui_panel");
    const QString jarName = Own("opening_jar", "pearl_jar_1");
    SpriteLibrary::NoteOpening("First");
    const QImage halved = SpriteLibrary::Image(banner, ResolutionFor(banner, 1));
    EXPECT_FALSE(SpriteLibrary::Sliced(panel, {40, 40}, 1, 1).isNull());
    // Two views opened at once both note what either needs.
    SpriteLibrary::NoteOpening("Second");
    const QImage jar = SpriteLibrary::Image(jarName, ResolutionFor(jarName, 0));
    SpriteLibrary::EndOpening("First");
    SpriteLibrary::EndOpening("Second");
    EXPECT_EQ(halved, DecodedNow(banner, 1));

    // The halved image and the whole one that it is made from.
    const auto line = [](const QImage& image, qsizetype larger, const QString& key) {
        return QString::number(image.sizeInBytes() * larger) + ' ' + key + '\n';
    };
    EXPECT_EQ(Notes("First"), (line(halved, 1 + 4, banner + "/1") + line(DecodedNow(panel, 0), 1, panel + "/0") +
                               line(jar, 1, jarName + "/0"))
                                  .toStdString());
    EXPECT_EQ(Notes("Second"), line(jar, 1, jarName + "/0").toStdString());

    // Opened again in a later run whose town decoded it all, it keeps what it noted before.
    SpriteLibrary::NoteOpening("First");
    EXPECT_FALSE(SpriteLibrary::Image(banner, ResolutionFor(banner, 1)).isNull());
    SpriteLibrary::EndOpening("First");
    EXPECT_EQ(Notes("First"), (line(halved, 1 + 4, banner + "/1") + line(DecodedNow(panel, 0), 1, panel + "/0") +
                               line(jar, 1, jarName + "/0"))
                                  .toStdString());
}

TEST_F(OpeningArtTest, TheHeaviestViewsThatFitTheBudgetAreDecodedAhead) {
    const QString heavy = Own("op_heavy", "pearl_jar_pearls_2"), shared = Own("op_shared", "portrait_wren_2"),
                  middling = Own("op_middling", "pearl_jar_pearls_3"), light = Own("op_light", "pearl_jar_min_marker");
    Own("op_negative", "pearl_jar_2");
    Own("op_unweighed", "yonghu_tupian_3");
    WriteNotes("Heavy", "1000000 op_heavy/0\n1400000 op_shared/0\n");
    WriteNotes("Middling", "1000000 op_middling/0\n");
    WriteNotes("Light", "20000 op_light/0\n1000 NoSuchSprite/0\nbroken\n-5 op_negative/0\nx op_unweighed/0\n");
    WriteNotes("Shared", "1000000 op_shared/0\n");
    const struct {
        qsizetype budget;
        QStringList ahead;
    } cases[] = {
        {0, {}},
        {10'000, {}},
        {20'000, {light + "/0"}},
        // The heaviest first, then the next that still fits.
        {2'500'000, {heavy + "/0", shared + "/0", light + "/0"}},
        {3'500'000, {heavy + "/0", shared + "/0", middling + "/0", light + "/0"}},
        // What two views share is decoded once.
        {10'000'000, {heavy + "/0", shared + "/0", middling + "/0", light + "/0"}},
    };
    for (const auto& [budget, ahead] : cases) EXPECT_EQ(SpriteLibrary::OpeningsAhead(budget), ahead) << budget;

    // What is in memory already costs nothing, and is not decoded again.
    EXPECT_FALSE(SpriteLibrary::Image(heavy, ResolutionFor(heavy, 0)).isNull());
    EXPECT_EQ(SpriteLibrary::OpeningsAhead(1'420'000), QStringList({shared + "/0", light + "/0"}));
}

TEST_F(OpeningArtTest, TheBudgetHoldsForTheWholeRun) {
    Own("op_one", "yonghu_tupian_30");
    Own("op_two", "yonghu_tupian_29");
    WriteNotes("One", "3000000 op_one/0\n");
    WriteNotes("Two", "2000000 op_two/0\n");
    const qsizetype before = SpriteLibrary::ForeseenBytes();
    // As each return to the scene that the player looks at would.
    for (int time = 0; time < 3; ++time) {
        SpriteLibrary::ForeseeOpenings(before + 4'000'000);
        SpriteLibrary::FinishForesight();
    }
    EXPECT_EQ(SpriteLibrary::ForeseenBytes(), before + 3'000'000);
    EXPECT_EQ(SpriteLibrary::OpeningsAhead(1 << 30), QStringList({"op_two/0"}));
}

TEST_F(OpeningArtTest, ArtDecodedAheadIsWhatTheViewShowsAndStillItsOwnToNote) {
    const QString sprite = Own("op_ahead", "portrait_mayor_2");
    WriteNotes("Ahead", "2000000 op_ahead/1\n");
    // Decoded once the scene got ready behind the title has been in for its first frames.
    Define("Readied", "Node {}");
    Scenes::LoadHeld("Readied");
    app.Step();
    Scenes::AllowActivation();
    app.Advance(1, 0.02f);
    SpriteLibrary::FinishForesight();
    EXPECT_EQ(SpriteLibrary::OpeningsAhead(1 << 30), QStringList()) << "all of it in memory";

    SpriteLibrary::NoteOpening("Ahead");
    EXPECT_EQ(SpriteLibrary::Image(sprite, ResolutionFor(sprite, 1)), DecodedNow(sprite, 1));
    SpriteLibrary::EndOpening("Ahead");
    EXPECT_EQ(Notes("Ahead"), QString::number(DecodedNow(sprite, 1).sizeInBytes() * 5).toStdString() + " " +
                                  sprite.toStdString() + "/1\n")
        << "or the next run would not decode it ahead";
}

}  // namespace
}  // namespace orvale
