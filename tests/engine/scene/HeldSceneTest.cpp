#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "engine/base/Paths.h"
#include "engine/qt/Convert.h"
#include "engine/qt/SpriteLibrary.h"
#include "engine/qt/TemplateLibrary.h"
#include "engine/scene/SceneTest.h"

namespace orvale {
namespace {

/// Whether the sprites' cache holds the picture at that resolution already, without decoding it.
bool Kept(const QString& name, qreal resolution = 1) {
    const SpriteLibrary::KeptOnly only;
    return !SpriteLibrary::Image(name, resolution).isNull();
}

/// A held scene remembers the templates that it loaded on its way in, so that the next start can compile them while
/// the scene waits to be shown.
class HeldSceneTest : public SceneTest {
protected:
    HeldSceneTest() : _oldCache(qgetenv("XDG_CACHE_HOME")) { qputenv("XDG_CACHE_HOME", _cache.path().toUtf8()); }
    ~HeldSceneTest() override { qputenv("XDG_CACHE_HOME", _oldCache); }

    static QString NotesPath(const QString& kind = "templates", const QString& list = "Held") {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/" + kind + "/" + list + ".txt";
    }

    static std::string Notes(const QString& kind = "templates", const QString& list = "Held") {
        QFile file(NotesPath(kind, list));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "none";
    }

    static void WriteNotes(const QByteArray& text, const QString& list = "Held", const QString& kind = "templates") {
        QDir().mkpath(QFileInfo(NotesPath(kind, list)).path());
        QFile file(NotesPath(kind, list));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    void AwaitCompilingAhead() {
        QElapsedTimer waited;
        waited.start();
        while (TemplateLibrary::Get().CompilingAhead() && waited.elapsed() < 20'000) app.Step();
        EXPECT_FALSE(TemplateLibrary::Get().CompilingAhead());
    }

    /// Holds the scene, lets it in, and loads `stems` in its first frame.
    void EnterLoading(const std::vector<std::string>& stems) {
        Define("Held", "Node {}");
        Scenes::LoadHeld("Held");
        app.Step();
        Scenes::AllowActivation();
        app.Step();
        for (const std::string& stem : stems) EXPECT_TRUE(Instantiate(stem)) << stem;
    }

private:
    QTemporaryDir _cache;
    QByteArray _oldCache;
};

TEST_F(HeldSceneTest, NotesTheTemplatesOfItsFirstFramesOnceAndInOrder) {
    EnterLoading({"Particles", "Particle", "Particles", "Pill"});
    EXPECT_EQ(Notes(), "none") << "noted before its first frames are over";
    app.Advance(1, 0.02f);
    EXPECT_EQ(Notes(), "Particles\nParticle\nPill\n");

    // What comes later belongs to the player's play, not to the way in.
    EXPECT_TRUE(Instantiate("Card"));
    app.Advance(1, 0.02f);
    EXPECT_EQ(Notes(), "Particles\nParticle\nPill\n");
}

TEST_F(HeldSceneTest, NotesTheSpritesAskedForOnItsWayIn) {
    EnterLoading({});
    EXPECT_FALSE(SpriteLibrary::Image("town_grass", 1).isNull());
    EXPECT_FALSE(SpriteLibrary::Sliced("ui_panel", {100, 60}, 1, 1).isNull());
    EXPECT_FALSE(SpriteLibrary::Image("town_grass", 2).isNull());
    // Shown at half its pixels: noted again, at that halving.
    EXPECT_FALSE(SpriteLibrary::Image("town_grass", 0.25).isNull());
    app.Advance(1, 0.02f);
    EXPECT_EQ(Notes("sprites"), "town_grass/0\nui_panel/0\ntown_grass/1\n");
}

TEST_F(HeldSceneTest, TheSpritesNotedAreDecodedAheadAtTheHalvingShown) {
    // Nothing else here asks for it. A note of a name alone, as kept before halvings were, stands for the full size.
    WriteNotes("title_hedge/2\nui_ribbon_teal\nno_such_sprite/1\n", "Held", "sprites");
    Define("Held", "Node {}");
    Scenes::LoadHeld("Held");
    QElapsedTimer waited;
    waited.start();
    while (!Kept("ui_ribbon_teal", 4) && waited.elapsed() < 20'000) app.Step();
    EXPECT_TRUE(Kept("ui_ribbon_teal", 4));
    // The two are decoded side by side: the hedge is done too.
    SpriteLibrary::AwaitForesight();
    EXPECT_FALSE(Kept("title_hedge", 1)) << "decoded ahead at its full size";
    // 1440 units drawn in 1080 pixels: a quarter of them at a resolution of 0.15.
    EXPECT_EQ(SpriteLibrary::Image("title_hedge", 0.15).width(), 270);
}

/// A scene that takes another's place, made in the frame in which the other's nodes go, decodes its sprites ahead from
/// the end of that frame on, and not at all once the background has been stopped before then.
TEST_F(HeldSceneTest, TheSpritesOfASceneThatTakesAnothersPlaceAreDecodedAheadAfterItsFirstFrame) {
    Define("Before", "Node {}");
    Scenes::LoadNow("Before");
    EXPECT_FALSE(SpriteLibrary::Image("town_grass", 1).isNull());
    app.Step();
    WriteNotes("town_windmill/0\n", "After", "sprites");
    WriteNotes("town_lighthouse/0\n", "Stopped", "sprites");
    Define("Stopped", "Node {}");
    Scenes::LoadNow("Stopped");
    SpriteLibrary::AwaitForesight();
    // Time enough for the background to have decoded it, had it started.
    QElapsedTimer waited;
    for (waited.start(); waited.elapsed() < 300;) app.Step();
    EXPECT_FALSE(Kept("town_lighthouse", 4)) << "decoded after the background was stopped";

    Define("After", "Node {}");
    Scenes::LoadNow("After");
    for (waited.start(); !Kept("town_windmill", 4) && waited.elapsed() < 20'000;) app.Step();
    EXPECT_TRUE(Kept("town_windmill", 4));
}

/// What the scene left behind showed goes once the next one's way in is over, unless that one asked for it on its way
/// in; what something shows still goes once nothing does. It would otherwise stay until the cache was full.
TEST_F(HeldSceneTest, ThePicturesOfTheSceneLeftBehindGoOnceTheNextIsIn) {
    Define("Before", "Node {}");
    Scenes::LoadNow("Before");
    ASSERT_FALSE(SpriteLibrary::Image("town_bakery", 1).isNull());
    // Shown past the switch, as by a canvas that outlives its scene: one for good, one until the next is in.
    const QImage shown = SpriteLibrary::Image("town_clock_tower", 1);
    QImage shownAWhile = SpriteLibrary::Image("town_windmill", 1);
    app.Step();
    Define("After", "Node {}");
    Scenes::LoadNow("After");
    app.Step();
    EXPECT_FALSE(SpriteLibrary::Image("town_fountain", 1).isNull());
    app.Advance(1, 0.02f);
    shownAWhile = {};
    SpriteLibrary::LetGo();
    EXPECT_FALSE(Kept("town_bakery"));
    EXPECT_FALSE(Kept("town_windmill")) << "kept once nothing showed it";
    EXPECT_TRUE(Kept("town_fountain")) << "asked for on the way in";
    EXPECT_TRUE(Kept("town_clock_tower")) << "shown still";
}

/// What nothing shows goes as the next scene's way in begins, unless that scene asked for it on its last way in: it
/// would otherwise come on top of the next scene's first pictures, in the frame that makes them.
TEST_F(HeldSceneTest, WhatNothingShowsGoesAsTheNextSceneComesInUnlessItAskedForThatLastTime) {
    Define("Before", "Node {}");
    Scenes::LoadNow("Before");
    ASSERT_FALSE(SpriteLibrary::Image("town_bakery", 1).isNull());
    ASSERT_FALSE(SpriteLibrary::Image("town_fountain", 1).isNull());
    const QImage shown = SpriteLibrary::Image("town_clock_tower", 1);
    app.Step();
    WriteNotes("town_fountain/0\n", "After", "sprites");
    Define("After", "Node {}");
    Scenes::LoadNow("After");
    EXPECT_FALSE(Kept("town_bakery"));
    EXPECT_TRUE(Kept("town_fountain")) << "asked for on the last way in";
    EXPECT_TRUE(Kept("town_clock_tower")) << "shown";
}

TEST_F(HeldSceneTest, ASceneLoadedAtOnceNotesItsWayInUntilTheNextIsHeld) {
    Define("Title", "Node {}");
    Scenes::LoadNow("Title");
    EXPECT_TRUE(Instantiate("Pill"));
    EXPECT_FALSE(SpriteLibrary::Image("town_grass", 1).isNull());
    app.Step();
    // Within its first frames, when the title holds the game.
    Define("Held", "Node {}");
    Scenes::LoadHeld("Held");
    EXPECT_EQ(Notes("templates", "Title"), "Pill\n");
    EXPECT_EQ(Notes("sprites", "Title"), "town_grass/0\n");
}

TEST_F(HeldSceneTest, AQuitBeforeTheEndOfTheFirstFramesKeepsWhatWasNoted) {
    EnterLoading({"Pill"});
    app.InjectQuit();
    EXPECT_EQ(Notes(), "Pill\n");
}

TEST_F(HeldSceneTest, NotesOfTemplatesThatAreGoneOrBrokenAreOnlyAHint) {
    WriteNotes("NoSuchTemplate\n\nParticle\nPill");
    EnterLoading({"Particle"});
    app.Advance(1, 0.02f);
    EXPECT_EQ(Notes(), "Particle\n");
}

/// Whether the engine holds the template compiled already: one made in the background is then ready at once. Asking
/// compiles it, so ask once.
bool Compiled(const QString& stem) {
    QDirIterator files(ToQt(Paths::Content("templates")), {stem + ".qml"}, QDir::Files, QDirIterator::Subdirectories);
    if (!files.hasNext()) return false;
    const QQmlComponent probe(TemplateLibrary::Get().Load("Particle")->engine(), QUrl::fromLocalFile(files.next()),
                              QQmlComponent::Asynchronous);
    return !probe.isLoading();
}

TEST_F(HeldSceneTest, TemplatesCompiledAheadGoOnPastOnesThatAreGoneOrAskedForMeanwhile) {
    // Two that nothing else here loads.
    CompileAhead({"PriceTag", "NoSuchTemplate", "EmptyState"});
    EXPECT_TRUE(Instantiate("PriceTag")) << "asked for while it compiles ahead";
    AwaitCompilingAhead();
    EXPECT_TRUE(Compiled("EmptyState"));
    EXPECT_TRUE(Instantiate("EmptyState"));
}

TEST_F(HeldSceneTest, TemplatesCompiledAheadBringThoseThatTheyNameAlong) {
    // The mailbox names its two kinds of rows, which it makes on its first frames; nothing else here loads them.
    CompileAhead({"ViewMailBox"});
    AwaitCompilingAhead();
    EXPECT_TRUE(Compiled("MailBoxItemView"));
    EXPECT_TRUE(Compiled("MailBoxDetailItemView"));
}

TEST_F(HeldSceneTest, WhatIsLoadedAfterCompilingAheadIsCompiledAheadNextTime) {
    WriteNotes("RewardSlot\nNoSuchTemplate\n", "Ahead");
    CompileAhead({});
    AwaitCompilingAhead();
    EXPECT_TRUE(Compiled("RewardSlot")) << "noted the last time";

    // Made by code, by name: no template names it.
    EXPECT_TRUE(Instantiate("SystemToast"));
    EXPECT_TRUE(Instantiate("SystemToast"));
    Define("Written", "Node {}");
    EXPECT_TRUE(Instantiate("Written"));
    TemplateLibrary::Get().AwaitAnticipation();
    EXPECT_EQ(Notes("templates", "Ahead"), "SystemToast\nRewardSlot\n")
        << "this time's first, then what is left of the last time";
}

}  // namespace
}  // namespace orvale
