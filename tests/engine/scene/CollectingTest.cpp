#include <QJSValue>
#include <QPointer>

#include "engine/qt/TemplateLibrary.h"
#include "engine/scene/SceneTest.h"

namespace orvale {
namespace {

/// The script engine's garbage, which it otherwise collects whenever its heap runs short, as in a popup's first frame,
/// is collected once many nodes were made and the player has only looked for a moment.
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

    QPointer<QObject> _garbage;
};

TEST_F(CollectingTest, WaitsForAQuietMomentAfterManyNodesWereMade) {
    ASSERT_TRUE(Instantiate("Many"));
    app.Advance(0.4f, 0.02f);
    EXPECT_FALSE(Collected()) << "while the player may still be watching it come";
    ASSERT_TRUE(Instantiate("Few"));
    app.Advance(0.6f, 0.02f);
    EXPECT_FALSE(Collected()) << "counted from the last one made";
    app.Advance(0.3f, 0.02f);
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

TEST_F(CollectingTest, NotForAFewNodes) {
    for (int copy = 0; copy < 10; ++copy) ASSERT_TRUE(Instantiate("Few"));
    app.Advance(3, 0.02f);
    EXPECT_FALSE(Collected());
}

}  // namespace
}  // namespace orvale
