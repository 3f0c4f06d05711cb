#include <malloc.h>
#include <unistd.h>
#include <QFile>
#include <QJSValue>
#include <QPointer>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/qt/TemplateLibrary.h"
#include "engine/scene/Memory.h"
#include "engine/scene/SceneTest.h"
#include "engine/scene/Templates.h"

namespace orvale {
namespace {

/// The script engine's garbage, which it otherwise collects whenever its heap runs short, as in a popup's first frame,
/// is collected once many nodes were made and the player has only looked for a moment.
/// Under the address sanitizer, whose allocator keeps a heap of its own, what the heap holds says nothing of ours.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderTheSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UnderTheSanitizer = true;
#else
constexpr bool UnderTheSanitizer = false;
#endif
#else
constexpr bool UnderTheSanitizer = false;
#endif

class CollectingTest : public SceneTest {
protected:
    CollectingTest() {
        Define("Many", "Node { Repeater { model: 1100; Node {} } }");
        Define("Few", "Node { Node {} Node {} }");
        // Owned by the scripts and held by nothing, it goes with the next collection.
        QJSEngine* engine = TemplateLibrary::Get().Load("Few")->engine();
        const QJSValue held = engine->newQObject(new QObject);
        _garbage = held.toQObject();
    }

    bool Collected() {
        app.Step();
        return _garbage.isNull();
    }

    /// A few more made: the quiet moment is counted from them, and the collection comes once it has passed.
    void ExpectTheQuietCountedFromAnotherMade() {
        ASSERT_TRUE(Instantiate("Few"));
        app.Advance(0.6f, 0.02f);
        EXPECT_FALSE(Collected()) << "counted from the last one made";
        app.Advance(0.3f, 0.02f);
        EXPECT_TRUE(Collected());
    }

    QPointer<QObject> _garbage;
};

TEST_F(CollectingTest, WaitsForAQuietMomentAfterManyNodesWereMade) {
    ASSERT_TRUE(Instantiate("Many"));
    app.Advance(0.4f, 0.02f);
    EXPECT_FALSE(Collected()) << "while the player may still be watching it come";
    ExpectTheQuietCountedFromAnotherMade();
}

TEST_F(CollectingTest, PutOffByAScreenThatChangesWithoutACopyMade) {
    ASSERT_TRUE(Instantiate("Many"));
    app.Advance(0.5f, 0.02f);
    // A view shown again, made long before.
    NoteScreenChanged();
    app.Advance(0.5f, 0.02f);
    EXPECT_FALSE(Collected());
    app.Advance(0.4f, 0.02f);
    EXPECT_TRUE(Collected());
}

TEST_F(CollectingTest, NotWhileAFingerIsDown) {
    ASSERT_TRUE(Instantiate("Many"));
    app.MouseDown({10, 10});
    app.Advance(2, 0.02f);
    EXPECT_FALSE(Collected());
    app.MouseUp({10, 10});
    app.Advance(0.2f, 0.02f);
    EXPECT_TRUE(Collected());
}

// The game's own round every few minutes, which would otherwise fall in whatever frame it came to.
TEST_F(CollectingTest, TheGamesOwnRoundWaitsForAQuietMomentToo) {
    ASSERT_TRUE(Instantiate("Few"));
    Memory::CollectWhenQuiet();
    app.Advance(0.5f, 0.02f);
    EXPECT_FALSE(Collected()) << "while what was just made may still be opening";
    ExpectTheQuietCountedFromAnotherMade();
}

TEST_F(CollectingTest, NotForAFewNodes) {
    for (int copy = 0; copy < 10; ++copy) ASSERT_TRUE(Instantiate("Few"));
    app.Advance(3, 0.02f);
    EXPECT_FALSE(Collected());
}

/// Strings that the engine keeps, as those of each template linked to it, no longer set off Qt's own collection, which
/// would fall in the first frame of the popup that links one template too many.
TEST_F(CollectingTest, StringsKeptAfterAQuietCollectionCollectNothing) {
    TemplateLibrary& library = TemplateLibrary::Get();
    // The first makes room, the second takes the string that made it.
    library.CollectGarbage();
    library.CollectGarbage();
    app.Step();
    QJSEngine& engine = *library.Load("Few")->engine();
    const QPointer<QObject> garbage = engine.newQObject(new QObject).toQObject();
    // 1.5 MB of text, beyond the limit that Qt would have set by itself.
    constexpr int Strings = 24, Letters = 32 * 1024;
    std::vector<QJSValue> kept;
    for (int made = 0; made < Strings; ++made)
        kept.push_back(engine.toScriptValue(QString(Letters, QChar('a' + made))));
    app.Step();
    EXPECT_TRUE(garbage) << "collected while the strings were made";
    library.CollectGarbage();
    app.Step();
    EXPECT_FALSE(garbage) << "the collections asked for still come";
}

// Labels that look alike share one picture, which the labels' pictures keep for as long as one shows it; those that no
// label shows any more go at the game's collection, with nothing of the painting that drew them.
TEST_F(CollectingTest, ThePicturesOfLabelsGoneGoAtTheCollection) {
    if (UnderTheSanitizer) GTEST_SKIP() << "the sanitizer's allocator keeps a heap of its own";
    // Fewer than the pictures drawn between two prunings of their own, as the words of one screen are.
    constexpr int Labels = 40;
    std::string labels;
    for (int i = 0; i < Labels; ++i)
        labels += "Label { y: " + std::to_string(i * 30) + "; width: 600; height: 30; size: 24; outline: 2; " +
                  "text: parent.alike ? \"1234567890 coins\" : \"" + std::to_string(1000 + i) + " coins\" }\n";
    Define("Words", "Node { property bool alike; anchors.fill: parent\n" + labels + "}");
    const auto heap = [this] {
        // The frame after the one that draws what it shows lets go of what it showed before.
        for (int frame = 0; frame < 2; ++frame) {
            app.Step();
            app.Draw();
        }
        Memory::Collect();
        // What the collection found, deleted later.
        app.Step();
        return static_cast<double>(mallinfo2().uordblks);
    };
    // Once with every label alike, in every letter of these words, so that what a first drawing makes for good is
    // made, and one picture is kept.
    const Ref<Node> other = Instantiate("Words");
    other->Item()->setProperty("alike", true);
    app.Step();
    app.Draw();
    other->Destroy();
    const double before = heap();
    const Ref<Node> words = Instantiate("Words");
    const double shown = heap() - before;
    words->Destroy();
    const double left = heap() - before;
    EXPECT_GT(shown, 0);
    // Some of what the first drawing of those words made stays: their strings, and the like.
    EXPECT_LT(left, shown / 3) << "of " << shown << " bytes";
}

/// What the heap of the main thread holds in memory, of what it has taken from the system.
double HeapMb() {
    QFile maps("/proc/self/smaps");
    if (!maps.open(QIODevice::ReadOnly)) return 0;
    bool inHeap = false;
    for (QByteArray line = maps.readLine(); !line.isEmpty(); line = maps.readLine()) {
        if (line.endsWith("[heap]\n")) inHeap = true;
        else if (inHeap && line.startsWith("Rss:")) return line.mid(4).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

// A scene left behind hands what its nodes held back to the system before the next scene is made, in the same frame:
// the pages would otherwise stay in the process, and the next scene's pictures come on top of them.
TEST_F(CollectingTest, ASceneLeftBehindHandsItsPagesBack) {
    if (UnderTheSanitizer) GTEST_SKIP() << "the sanitizer's allocator keeps a heap of its own";
    Memory::KeepLargeBlocksApart();
    Define("Crowd", "Node { Repeater { model: 4000; Node { Node {} } } }");
    Define("Empty", "Node {}");
    Scenes::LoadNow("Empty");
    app.Step();
    const double empty = HeapMb();
    Scenes::LoadNow("Crowd");
    app.Step();
    // Held past the scene, so that what the scene lets go lies under it and the heap's top cannot simply shrink.
    const std::unique_ptr<char[]> above(new char[64]);
    const double crowd = HeapMb();
    Scenes::LoadNow("Empty");
    const double left = HeapMb();
    ASSERT_GT(crowd - empty, 4) << "the crowd's nodes held too little to tell";
    // Until the scripts' next collection, what they kept of each node holds a few of the pages.
    EXPECT_GT(crowd - left, (crowd - empty) / 8) << "of the " << crowd - empty << " MB that its nodes held";
}

// A frame's drawing takes a few hundred kilobytes and lets them go: the heap keeps them at its top for the next frame,
// rather than handing them back to the system and asking for them again.
TEST(HeapTest, KeepsWhatAFrameLetsGoForTheNext) {
    if (UnderTheSanitizer) GTEST_SKIP() << "the sanitizer's allocator keeps a heap of its own";
    Memory::KeepLargeBlocksApart();
    // Under the size of a block mapped on its own; the holes of the heap take the first ones, until one grows it.
    constexpr size_t Drawing = 480 << 10;
    std::vector<void*> blocks;
    blocks.reserve(1000);
    malloc_trim(0);
    bool grown = false;
    for (int tries = 0; tries < 1000 && !grown; ++tries) {
        const void* end = sbrk(0);
        blocks.push_back(std::malloc(Drawing));
        ASSERT_TRUE(blocks.back());
        grown = sbrk(0) != end;
    }
    ASSERT_TRUE(grown);
    const void* end = sbrk(0);
    std::free(blocks.back());
    blocks.pop_back();
    EXPECT_EQ(sbrk(0), end) << "the heap was handed back";
    for (void* block : blocks) std::free(block);
}

}  // namespace
}  // namespace orvale
