#include <thread>

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QThreadPool>

#include "engine/base/Format.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"
#include "engine/qt/LabelItem.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pager.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIView.h"

namespace orvale {
namespace {

class WidgetTest : public SceneTest {
protected:
    template <class T>
    void Note(const Stream<T>& stream, std::string word) {
        stream.Subscribe(this, [this, word] { _heard += word + " "; });
    }
    std::string Heard() { return std::exchange(_heard, ""); }
    /// Notes each click of the buttons of `root` so named as the name.
    void NoteClicks(Node& root, std::initializer_list<const char*> names) {
        for (const char* name : names) Note(root.FindDeep(name)->GetComponent<Button>()->OnClick(), name);
    }
    /// A view shown over a button that fills the screen, closed by its own button in its middle; the two note their
    /// clicks as `name` and "below".
    Ref<UIView> ViewClosedByItsButton(Ref<Node>& root, const std::string& viewName, const std::string& hideTime,
                                      const char* name) {
        root = Make(R"(Node { anchors.fill: parent
            Button { id: below; anchors.fill: parent }
            View { viewName: ")" +
                    viewName + R"("; raycast: true; hideTime: )" + hideTime + R"(
                Button { width: 200; height: 200; anchors.centerIn: parent } } })");
        const Ref<UIView> view = root->GetComponentInChildren<UIView>();
        const Ref<Button> button = view->GetComponentInChildren<Button>();
        Note(button->OnClick(), name);
        Note(root->Find("below")->GetComponent<Button>()->OnClick(), "below");
        button->OnClick().Subscribe(this, [view] { view->Hide(); });
        view->Show(true);
        return view;
    }
    /// Empties the field and types into it as a player would, with nothing told of its limit yet.
    void TypeAfresh(TextField& field, int& told, const std::string& typed) {
        field.SetText("");
        told = 0;
        Tap(field.GetNode()->Position());
        app.Type(typed);
    }
    /// Ends a case of a table: its tree goes, and once the quick taps' watch is over, nothing of it is left heard.
    void EndCase(const Ref<Node>& root) {
        root->Destroy();
        app.Advance(3);
        Heard();
    }

    int _heardThrough = 0;

private:
    std::string _heard;
};

// A list shows the same words in many rows, and they are drawn once; a label that differs in anything is drawn anew.
TEST_F(WidgetTest, LabelsThatLookAlikeShareOnePicture) {
    const auto picture = [](const std::string& change) {
        std::string qml = "Label { " + change;
        for (const char* look : {"width: 300", "height: 60", R"(text: "Claim")", "size: 30", "outline: 3"}) {
            const std::string_view name = std::string_view(look).substr(0, std::string_view(look).find(':') + 1);
            if (change.find(name) == std::string::npos) qml += std::string("; ") + look;
        }
        const Ref<Node> node = Make(qml + " }");
        return qobject_cast<LabelItem*>(node->Item())->CurrentPicture(1).image;
    };
    const QImage first = picture("bold: true");
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(picture("bold: true").cacheKey(), first.cacheKey());
    for (const char* change : {R"(text: "Claim!")",
                               R"(text: "<color=#ff0000>Claim</color>")",
                               R"(text: "<size=20>Claim</size>")",
                               R"(text: "<i>Claim</i>")",
                               "size: 31",
                               "minSize: 29; width: 60",
                               "outline: 2",
                               R"(outlineColor: "red")",
                               "shadow: 2",
                               R"(shadowColor: "red"; shadow: 2)",
                               R"(gradientTop: "yellow")",
                               R"(gradientBottom: "yellow")",
                               R"(align: "left")",
                               R"(valign: "top")",
                               "width: 200",
                               "height: 40",
                               "visibleCharacters: 3",
                               "bold: false",
                               R"(color: "white")",
                               "lineSpacing: 2; width: 50; wrap: true",
                               "wrap: false; width: 50"}) {
        EXPECT_NE(picture(change).cacheKey(), first.cacheKey()) << change;
    }
}

// The town takes the looks of many pictures on several threads at once: a label whose words another thread is
// drawing waits for that picture and shows it, rather than nothing from then on.
TEST_F(WidgetTest, ALabelThatWaitsForTheSamePictureOnAnotherThreadShowsIt) {
    constexpr int Labels = 8, Rounds = 12;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<LabelItem*> labels;
        for (int i = 0; i < Labels; ++i) {
            const Ref<Node> node = Make(Format(
                R"(Label {{ width: 900; height: 300; size: 60; outline: 6; wrap: true; text: "Round {0}: many words in a long line that takes a while to draw, as the signs over the clouds do" }})",
                round));
            labels.push_back(qobject_cast<LabelItem*>(node->Item()));
        }
        std::vector<QImage> pictures(Labels);
        std::vector<std::thread> threads;
        for (int i = 0; i < Labels; ++i)
            threads.emplace_back([&, i] { pictures[i] = labels[i]->CurrentPicture(1).image; });
        for (std::thread& thread : threads) thread.join();
        for (int i = 0; i < Labels; ++i) {
            EXPECT_FALSE(pictures[i].isNull()) << "round " << round << ", label " << i;
            EXPECT_FALSE(labels[i]->CurrentPicture(1).image.isNull()) << "round " << round << ", label " << i;
        }
    }
}

// The size a label's letters are drawn at is what a reader sees: a label shrinks a long text into its box down to
// its smallest size, breaking words when even that is too wide, and its smallest tagged letters count.
TEST_F(WidgetTest, ALabelTellsTheSizeItsLettersAreDrawnAt) {
    const struct {
        const char* qml;
        float least, most;
    } cases[] = {
        {R"(text: "Claim"; size: 40)", 40, 40},
        {R"(text: "Claim"; size: 40; width: 400; wrap: false)", 40, 40},
        {R"(text: "Small guild pack"; size: 40; width: 120; wrap: false)", 20, 27},
        {R"(text: "Small guild pack"; size: 40; width: 120; wrap: false; minSize: 30)", 30, 30},
        {R"(text: "Pick a name so your neighbours know you"; size: 40; width: 300; height: 60)", 20, 30},
        {R"(text: "Pick a name so your neighbours know you"; size: 40; width: 300; height: 200)", 40, 40},
        {R"(text: "<size=18>2h</size> left"; size: 40)", 18, 18},
        {R"(text: "Claim<size=18> </size>"; size: 40)", 40, 40},
        {R"(text: ""; size: 40)", 0, 0},
    };
    for (const auto& test : cases) {
        const Ref<Label> label = Make(std::string("Label { ") + test.qml + " }")->GetComponent<Label>();
        EXPECT_GE(label->DrawnSize(), test.least) << test.qml;
        EXPECT_LE(label->DrawnSize(), test.most) << test.qml;
    }
}

// A label that shrinks takes the largest of its steps (a twentieth smaller each) at which the text fits, whichever
// width or height it is given, and a taller or wider box never sets it smaller.
TEST_F(WidgetTest, ALabelShrinksToTheLargestStepThatFits) {
    const std::string text = "Small guild pack of the week";
    constexpr float Size = 40, Step = 0.95f;
    // The width of the text on one line at each step, each laid out at that size as a label of its own.
    std::vector<float> steps, widths;
    for (float scale = 1; scale > 0.5f; scale *= Step) {
        steps.push_back(scale);
        widths.push_back(Make("Label { text: \"" + text + "\"; size: " + std::to_string(Size * scale) + " }")
                             ->GetComponent<Label>()
                             ->PreferredSize()
                             .x);
    }
    int checked = 0;
    for (float width = widths.back() + 2; width < widths.front() + 40; width += 7) {
        const auto label =
            Make("Label { text: \"" + text + "\"; size: 40; wrap: false; width: " + std::to_string(width) + " }")
                ->GetComponent<Label>();
        const auto fitting = std::ranges::find_if(widths, [&](float natural) { return natural <= width; });
        ASSERT_NE(fitting, widths.end());
        // A width within a unit of a step's text is left out: the label measures it unrounded.
        if (std::ranges::any_of(widths, [&](float natural) { return std::abs(natural - width) < 1.5f; })) continue;
        EXPECT_NEAR(label->FitScale(), steps[static_cast<size_t>(fitting - widths.begin())], 1e-4) << width;
        ++checked;
    }
    EXPECT_GT(checked, 10);

    float before = 0;
    for (int height = 40; height <= 400; height += 20) {
        const float scale = Make(
                                "Label { text: \"Pick a name so your neighbours know you\"; size: 40; width: 300; "
                                "height: " +
                                std::to_string(height) + " }")
                                ->GetComponent<Label>()
                                ->FitScale();
        EXPECT_GE(scale, before) << height;
        before = scale;
    }
    EXPECT_FLOAT_EQ(before, 1);
}

// A wrapping label whose smallest size is its size keeps its letters at that size and breaks a word longer than its
// width onto as many lines as it takes, and its height counts them all: a line of talk in a bubble.
TEST_F(WidgetTest, ALabelThatMayNotShrinkBreaksALongWordAndIsAsTallAsItsLines) {
    const std::string word(100, 'w');
    const auto label = [&](const std::string& more) {
        return Make("Label { text: \"" + word + "\"; size: 34; width: 300; " + more + " }")->GetComponent<Label>();
    };
    const Ref<Label> kept = label("minSize: 34"), shrunk = label("");
    EXPECT_FLOAT_EQ(kept->DrawnSize(), 34);
    EXPECT_GT(kept->PreferredSize().y, 34 * 5) << "the word on many lines";
    // Without a smallest size the word shrinks as before, onto one line.
    EXPECT_LT(shrunk->DrawnSize(), 34);
    EXPECT_LT(shrunk->PreferredSize().y, 34 * 2);
}

// A text is laid out once at each size and width and its block kept: labels that share the words but differ in
// what lays them out keep their own sizes, and a label made narrower and wider again is as tall as its lines each time.
TEST_F(WidgetTest, ALabelMeasuredAgainIsTheSizeOfItsOwnLines) {
    const std::string words = "Pick a name so your neighbours know you";
    const auto size = [&](const std::string& qml) {
        return Make("Label { " + qml + " }")->GetComponent<Label>()->PreferredSize();
    };
    const std::string plain = "text: \"" + words + "\"; size: 40; bold: false";
    const Vec2 line = size(plain);
    // Each differs from the first in one thing that the laying out reads, and comes out of another width.
    for (const std::string& other :
         {"text: \"" + words + "\"; size: 40", "text: \"" + words + "\"; size: 44; bold: false",
          std::string("text: \"Pick a <size=60>name</size> so your neighbours know you\"; size: 40; bold: false")})
        EXPECT_NE(size(other).x, line.x) << other;
    // On more lines at this width, and taller with more room between them.
    const Vec2 wrapped = size(plain + "; width: 400");
    EXPECT_GT(wrapped.y, line.y * 1.5f);
    EXPECT_GT(size(plain + "; width: 400; lineSpacing: 1.5").y, wrapped.y);

    const Ref<Node> label = Make("Label { " + plain + "; width: 400 }");
    for (const float width : {400.f, 900.f, 250.f, 400.f, 900.f}) {
        label->SetSize({width, label->Size().y});
        app.Advance(0);
        const Vec2 fresh = size(plain + "; width: " + std::to_string(width));
        EXPECT_EQ(label->GetComponent<Label>()->PreferredSize().y, fresh.y) << width;
        EXPECT_EQ(fresh.y > line.y, width < line.x) << width;
    }
}

// A label's outline is filled from each glyph's stroke, worked out once for a glyph and width: it must be the stroke
// that Qt draws round the glyph where it stands, whatever width was asked for before.
TEST_F(WidgetTest, AGlyphsStrokeIsKeptForEachWidthAndIsTheOneQtDraws) {
    QFont font;
    font.setFamilies({"Quicksand"});
    font.setPixelSize(40);
    const QRawFont raw = QRawFont::fromFont(font);
    const QPainterPath glyph = raw.pathForGlyph(raw.glyphIndexesForString("R").value(0));
    ASSERT_FALSE(glyph.isEmpty());
    const QPointF at(7.3, 41.6);
    const auto picture = [&](qreal scale, const std::function<void(QPainter&)>& paint) {
        QImage image(QSize(60, 60) * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        paint(painter);
        return image;
    };
    struct Case {
        qreal width, scale;
    };
    // The same widths again after others, and widths that a rounded key would take for one another.
    for (const Case& test : std::vector<Case>{{3, 1}, {6.5, 1}, {3.25, 2}, {3.2, 2}, {3, 0.5}, {6.5, 1.5}, {3.4, 1}}) {
        const QPainterPath stroke = LabelItem::GlyphStroke("Quicksand/40/R", glyph, test.width);
        const QImage kept = picture(test.scale, [&](QPainter& painter) {
            QPainterPath there = stroke;
            there.translate(at);
            painter.fillPath(there, Qt::black);
        });
        const QImage stroked = picture(test.scale, [&](QPainter& painter) {
            painter.strokePath(glyph.translated(at),
                               QPen(Qt::black, test.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        });
        EXPECT_EQ(kept, stroked) << "width " << test.width << " at scale " << test.scale;
    }
}

TEST_F(WidgetTest, AButtonClicksOnlyWhenUsableUncoveredAndReleasedOverIt) {
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
        Button { id: button; width: 200; height: 200; anchors.centerIn: parent }
        Node { id: cover; anchors.fill: parent; raycast: true; active: false } })");
    const Ref<Button> button = root->GetComponentInChildren<Button>();
    Note(button->OnClick(), "click");
    Note(Input::OnBackgroundDown(), "world");
    Tap(Canvas::Center());
    Tap({10, 10});
    EXPECT_EQ(Heard(), "click world ");

    Drag(Canvas::Center(), {10, 10});
    button->SetInteractable(false);
    Tap(Canvas::Center());
    button->SetInteractable(true);
    root->Find("cover")->SetActive(true);
    Tap(Canvas::Center());
    button->RemoveAllListeners();
    button->Click();
    EXPECT_EQ(Heard(), "");
}

// A press that the player drags along a button and lets go on it was no tap of it, as a drag across the board's closed
// row that began and ended on its offer: only a press that stayed within a tap's wander clicks.
TEST_F(WidgetTest, ADragLetGoOverTheButtonItBeganOnIsNoClick) {
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
        Button { id: button; width: 400; height: 200; anchors.centerIn: parent } })");
    Note(root->GetComponentInChildren<Button>()->OnClick(), "click");
    const Vec2 middle = Canvas::Center();
    const struct {
        Vec2 to;
        const char* heard;
    } cases[] = {
        {middle + Vec2{Input::TapWander / 2, 0}, "click "},
        {middle + Vec2{150, 0}, ""},
        {middle, "click "},
    };
    for (const auto& each : cases) {
        Drag(middle, each.to);
        app.Step();
        EXPECT_EQ(Heard(), each.heard) << "let go " << Distance(middle, each.to) << " from the press";
    }
    // Nor one that went out and came back to where it began.
    app.MouseDown(Canvas::ToWindow(middle));
    app.MouseMove(Canvas::ToWindow(middle + Vec2{150, 0}));
    app.Step();
    app.MouseMove(Canvas::ToWindow(middle));
    app.MouseUp(Canvas::ToWindow(middle));
    app.Step();
    EXPECT_EQ(Heard(), "") << "a drag that came back to the press";
}

// A resize moves everything on the screen by the player's own hand: what it brings under the finger takes the next
// tap at once, as what stood there did, rather than wait as a button that came there unasked. The first tap after a
// resize did nothing.
TEST_F(WidgetTest, APressRightAfterAResizeGoesToWhatTheResizeMovedUnderIt) {
    const Ref<Node> root =
        Make(R"(HBox { anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
        height: 200; justify: "end"; Button { name: "button"; width: 200; height: 200 } })");
    Note(root->FindDeep("button")->GetComponent<Button>()->OnClick(), "click");
    app.Step();
    // Each a second after the last tap, while taps are still watched for what comes under the finger: the window
    // grows, shrinks and grows, and the button at its right end moves with its edge.
    for (const auto& [width, height] : {std::pair{720, 960}, std::pair{540, 960}, std::pair{960, 960}}) {
        SCOPED_TRACE(width);
        app.Advance(1);
        app.Resize(width, height);
        Tap(Canvas::Size() - Vec2{100, 100});
        app.Step();
        EXPECT_EQ(Heard(), "click ");
    }
}

// Answers that appear where the player taps to go on take neither that press nor the next quick tap.
TEST_F(WidgetTest, AButtonThatComesUnderTheFingerTakesOnlyAPressBegunOnceItHasSettled) {
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
        Button { id: button; width: 200; height: 200; anchors.centerIn: parent; settle: 0.5; active: false } })");
    const Ref<Button> button = root->GetComponentInChildren<Button>();
    Note(button->OnClick(), "click");
    const Vec2 at = Canvas::ToWindow(Canvas::Center());
    const auto press = [&](float after, float held) {
        app.Advance(after);
        app.MouseDown(at);
        app.Advance(held);
        app.MouseUp(at);
    };
    const auto comeIntoUse = [&] {
        button->GetNode()->SetActive(false);
        app.Step();
        button->GetNode()->SetActive(true);
    };

    // Down before it came, up over it.
    app.MouseDown(at);
    button->GetNode()->SetActive(true);
    app.Advance(0.1f);
    app.MouseUp(at);
    press(0.1f, 0.05f);
    EXPECT_EQ(Heard(), "") << "a press that began before it came, or before it settled";
    press(0.6f, 0.05f);
    EXPECT_EQ(Heard(), "click ");

    comeIntoUse();
    press(0.2f, 0.6f);
    EXPECT_EQ(Heard(), "") << "a press held until it settled";
    button->SetInteractable(false);
    app.Advance(1);
    button->SetInteractable(true);
    press(0.1f, 0.05f);
    press(0.6f, 0.05f);
    EXPECT_EQ(Heard(), "click ") << "made interactable, it settles again";

    // Without a settling time it takes the first tap.
    button->GetNode()->Set("settle", 0);
    comeIntoUse();
    press(0, 0.05f);
    EXPECT_EQ(Heard(), "click ");
}

TEST_F(WidgetTest, ADragGoesToTheHandlerOfItsAxisAndSurvivesLeavingTheStrip) {
    const Ref<Node> strip = Make(R"(ScrollView { y: 800; width: 600; height: 200; horizontal: true
        Node { width: 2000; height: 200; Node { id: item; x: 400; width: 200; height: 200 } Node { id: hidden; x: 700; width: 200; height: 200; raycast: true } } })");
    const Ref<Node> item = strip->FindDeep("item");
    EXPECT_FALSE(Input::Raycast(strip->FindDeep("hidden")->Position()));
    item->SetDragAxis(Axis::Vertical);
    item->OnBeginDrag().Subscribe(this, [&] { item->SetParent(Scenes::Overlay()); });
    item->OnDrag().Subscribe(this, [&](const PointerEvent& event) { item->SetPosition(event.position); });
    Note(item->OnEndDrag(), "drop");
    Note(item->OnPointerClick(), "click");

    Drag(item->Position(), item->Position() - Vec2{100, 0}, 60);
    app.Advance(3);
    EXPECT_GT(strip->GetComponent<ScrollView>()->ScrollPosition(), 100);
    EXPECT_EQ(Heard(), "");

    Drag(item->Position(), {300, 200});
    EXPECT_EQ(Heard(), "drop ");
    EXPECT_TRUE(Near(item->Position(), {300, 200}));
}

// A popup that lets drags through, over an item that is dragged: a drag begun on it, on its dim outside or its
// panel, goes on to the item under where it began, which is pressed and dragged as if the popup were not there, and
// the popup is told first, and may keep it; a drag along its own list stays with the list, and a tap on it stays with
// it.
TEST_F(WidgetTest, ADragThatNothingOfAPopupTakesGoesOnToWhatLiesUnderIt) {
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
        Node { id: item; x: 200; y: 300; width: 200; height: 200 }
        Node { id: popup; anchors.fill: parent
            Button { id: outside; anchors.fill: parent }
            Node { id: panel; x: 100; y: 200; width: 800; height: 1000; raycast: true
                ScrollView { id: list; x: 0; y: 700; width: 800; height: 300; Node { width: 800; height: 900 } } } } })");
    const Ref<Node> item = root->Find("item"), popup = root->FindDeep("popup");
    item->OnDrag().Subscribe(this, [](const PointerEvent&) {});
    Note(item->OnPointerDown(), "down");
    Note(item->OnBeginDrag(), "drag");
    Note(item->OnEndDrag(), "drop");
    Note(root->FindDeep("outside")->GetComponent<Button>()->OnClick(), "outside");
    bool keeps = false;
    Input::OnDragThrough().Subscribe(this, [&](const Ref<Node>& through) {
        EXPECT_EQ(through, popup);
        _heardThrough += 1;
        if (keeps) through->SetDragsThrough(false);
    });
    const Vec2 onItem = item->Position();
    const Vec2 onList = root->FindDeep("list")->Position();
    const Vec2 outsideThePanel = Canvas::Center() + Vec2{0, 0.45f * Canvas::Size().y};

    Drag(onItem, onItem + Vec2{300, 0});
    EXPECT_EQ(Heard(), "") << "with the popup taking every drag";
    EXPECT_EQ(_heardThrough, 0);

    popup->SetDragsThrough(true);
    Drag(onItem, onItem + Vec2{300, 0});
    EXPECT_EQ(Heard(), "down drag drop ") << "a drag on the panel";
    EXPECT_EQ(_heardThrough, 1);
    Drag(onList, onList + Vec2{0, 200});
    EXPECT_EQ(Heard(), "") << "a drag along the popup's own list";
    EXPECT_EQ(_heardThrough, 1);
    Tap(outsideThePanel);
    EXPECT_EQ(Heard(), "outside ") << "a tap beside the panel";
    Tap(onItem);
    EXPECT_EQ(Heard(), "") << "a tap on the panel";
    EXPECT_EQ(_heardThrough, 1);

    // Nothing under where it began takes a drag: the popup keeps it.
    Drag(outsideThePanel, outsideThePanel + Vec2{300, 0});
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(_heardThrough, 1);

    // Told of it, the popup may keep the drag after all.
    keeps = true;
    Drag(onItem, onItem + Vec2{300, 0});
    EXPECT_EQ(Heard(), "") << "a drag that the popup kept";
    EXPECT_EQ(_heardThrough, 2);
    EXPECT_FALSE(popup->DragsThrough());
}

// A mouse that the player moves with nothing pressed hovers where it rests; one that has pressed, or a finger, does
// not, until it is moved again.
TEST_F(WidgetTest, APointerHoversOnlyWhereItWasMovedWithNothingPressed) {
    const Vec2 at = Canvas::Center();
    Tap(at);
    app.Step();
    EXPECT_FALSE(Input::PointerHovers()) << "where it tapped";
    app.MouseMove(Canvas::ToWindow(at + Vec2{Input::HoverDistance / 2, 0}));
    app.Step();
    EXPECT_FALSE(Input::PointerHovers()) << "nudged";
    app.MouseMove(Canvas::ToWindow(at + Vec2{100, 0}));
    app.Step();
    EXPECT_TRUE(Input::PointerHovers()) << "moved on";
    Drag(at + Vec2{100, 0}, at + Vec2{400, 0});
    app.Step();
    EXPECT_FALSE(Input::PointerHovers()) << "where a drag ended";
}

// A drag repaints the few rectangles that it moves over in every frame, which Qt's painting pool would split among
// all of its threads: while a finger is down the pool keeps to a few, and it has all of them again once it is lifted.
TEST_F(WidgetTest, QtsPaintingPoolKeepsToAFewThreadsWhileAFingerIsDown) {
    QThreadPool& painters = *QThreadPool::globalInstance();
    const int all = painters.maxThreadCount();
    const int few = std::min(all, 2);
    app.MouseDown({10, 10});
    EXPECT_EQ(painters.maxThreadCount(), few);
    for (const Vec2 pixel : {Vec2{40, 40}, Vec2{80, 60}}) {
        app.MouseMove(pixel);
        app.Step();
        EXPECT_EQ(painters.maxThreadCount(), few);
    }
    app.MouseUp({80, 60});
    EXPECT_EQ(painters.maxThreadCount(), all);
    app.MouseMove({90, 90});
    EXPECT_EQ(painters.maxThreadCount(), all) << "the mouse passing over the window is no touch";
}

// A view that scrolls lays a shade along each edge beyond which more lies, over its content and taking no touches, and
// puts it away once scrolled to that end; a view whose content fits lays none.
TEST_F(WidgetTest, AScrollViewShadesTheEdgesBeyondWhichMoreLies) {
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
        ScrollView { id: tall; width: 400; height: 300
            Node { width: 400; height: 1000; Node { id: row; y: 260; width: 400; height: 40; raycast: true } } }
        ScrollView { id: strip; y: 400; width: 400; height: 100; horizontal: true; Node { width: 900; height: 100 } }
        ScrollView { id: fits; x: 500; width: 400; height: 300; Node { width: 400; height: 200 } } })");
    const auto shades = [&](const char* view) {
        std::string shown;
        for (const char* shade : {"moreBefore", "moreAfter"}) {
            const Ref<Node> node = root->FindDeep(view)->FindDeep(shade);
            if (node && node->ActiveInHierarchy()) shown += shade;
        }
        return shown;
    };
    app.Step();
    EXPECT_EQ(shades("tall"), "moreAfter");
    EXPECT_EQ(shades("strip"), "moreAfter");
    EXPECT_EQ(shades("fits"), "");
    EXPECT_EQ(Input::Raycast(root->FindDeep("row")->WorldRect().Center()), root->FindDeep("row"))
        << "the shade took it";

    const auto view = [&](const char* name) { return root->FindDeep(name)->GetComponent<ScrollView>(); };
    view("tall")->SetScrollPosition(350);
    app.Step();
    EXPECT_EQ(shades("tall"), "moreBeforemoreAfter");
    for (const char* name : {"tall", "strip"}) {
        view(name)->SetScrollPosition(view(name)->ScrollSize());
        app.Step();
        EXPECT_EQ(shades(name), "moreBefore") << name;
    }
    const Ref<Node> after = root->FindDeep("strip")->FindDeep("moreAfter");
    EXPECT_EQ(after->Parent()->Parent(), root->FindDeep("strip").Get()) << "it scrolls with the content";
}

// The arrow keys and Page Up and Down scroll the list that the keyboard reaches: the one in front with more than it
// shows, the one under the pointer of two side by side, none that a view covers.
TEST_F(WidgetTest, TheScrollKeysMoveTheListInFront) {
    using enum Application::Key;
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
        ScrollView { id: left; width: 400; height: 300; Node { width: 400; height: 3000 } }
        ScrollView { id: right; x: 500; width: 300; height: 300; Node { width: 300; height: 3000 } }
        ScrollView { id: strip; y: 400; width: 400; height: 100; horizontal: true; Node { width: 900; height: 100 } }
        Node { id: cover; x: 480; width: 400; height: 400; raycast: true; active: false } })");
    const auto at = [&](const char* name) {
        return root->FindDeep(name)->GetComponent<ScrollView>()->ScrollPosition();
    };
    const auto press = [&](Application::Key key) {
        app.Press(key);
        app.Advance(0.5f);
    };
    app.Step();
    // Nothing under the pointer: the larger.
    app.MouseMove(Canvas::ToWindow({950, 1000}));
    press(Down);
    EXPECT_GT(at("left"), 0);
    EXPECT_EQ(at("right"), 0);
    EXPECT_EQ(at("strip"), 0);
    const float line = at("left");
    press(PageDown);
    EXPECT_NEAR(at("left") - line, 0.85f * 300, 1) << "a page keeps a line of what was shown";
    press(Up);
    EXPECT_NEAR(at("left"), 0.85f * 300, 1);
    press(End);
    EXPECT_NEAR(at("left"), 2700, 1);
    press(Home);
    EXPECT_EQ(at("left"), 0);
    // Under the pointer.
    app.MouseMove(Canvas::ToWindow(root->FindDeep("right")->WorldRect().Center()));
    press(PageDown);
    EXPECT_GT(at("right"), 0);
    EXPECT_EQ(at("left"), 0);
    // Covered, it takes none.
    root->FindDeep("cover")->SetActive(true);
    app.Step();
    const float right = at("right");
    press(PageDown);
    EXPECT_EQ(at("right"), right);
    EXPECT_GT(at("left"), 0);
}

TEST_F(WidgetTest, AListKeepsCellsOnlyForRowsInViewAndSpringsBackFromItsEnd) {
    Define("Short", "Label { height: 100 }");
    Define("Tall", "Label { height: 300 }");
    const Ref<RecycleList> list = Make("RecycleList { width: 500; height: 1000 }")->GetComponent<RecycleList>();
    list->SetSource({.count = [] { return 1000; },
                     .prefab = [](int i) { return i % 2 ? "Tall" : "Short"; },
                     .bind = [](Node& cell, int i) { cell.GetComponent<Label>()->SetText(i); }});
    list->Reload();
    EXPECT_EQ(list->ScrollSize(), 199000);
    list->JumpTo(501);
    EXPECT_EQ(list->CellAt(501)->GetComponent<Label>()->Text(), "501");
    EXPECT_NEAR(list->CellAt(501)->WorldRect().max.y, 1920, 0.1);
    EXPECT_LT(list->Content()->ChildCount(), 10);

    list->JumpTo(0);
    Drag({200, 1800}, {200, 1200});
    EXPECT_LT(list->ScrollPosition(), 0);
    app.Advance(2);
    EXPECT_EQ(list->ScrollPosition(), 0);
}

/// A name bound to what a cell shows follows it when the cell is used for another row.
TEST_F(WidgetTest, AReusedCellGoesByTheNameOfTheRowItShowsNow) {
    Define("Named", "Node { property int row: -1; name: 'row' + row; height: 400 }");
    const Ref<RecycleList> list = Make("RecycleList { width: 500; height: 1000 }")->GetComponent<RecycleList>();
    list->SetSource({.count = [] { return 50; },
                     .prefab = [](int) { return "Named"; },
                     .bind = [](Node& cell, int i) { cell.Set("row", i); }});
    list->Reload();
    EXPECT_EQ(list->CellAt(0)->Name(), "row0");
    list->JumpTo(40);
    for (const int row : {40, 41, 42}) EXPECT_EQ(list->CellAt(row)->Name(), Format("row{0}", row));
}

TEST_F(WidgetTest, RowsMayGrowFromTheHeightsOfTheirTemplates) {
    Define("Short", "Label { height: 100 }");
    Define("Tall", "Label { height: 300 }");
    const Ref<RecycleList> list = Make("RecycleList { width: 500; height: 1000 }")->GetComponent<RecycleList>();
    list->SetSource({.count = [] { return 10; },
                     .prefab = [](int i) { return i % 2 ? "Tall" : "Short"; },
                     .size = [&list](int i) { return list->PrefabSize(i % 2 ? "Tall" : "Short") + 10; },
                     .bind = [](Node&, int) {}});
    EXPECT_EQ(list->PrefabSize("Tall"), 300);
    list->Reload();
    EXPECT_EQ(list->ScrollSize(), 5 * 110 + 5 * 310 - 1000) << "the rows less the view";
}

/// Rows of 300 and 100 with a gap of 20 in a view of 1000: at the plain end the view starts inside a tall row.
TEST_F(WidgetTest, AListThatEndsOnAWholeRowScrollsOnUntilTheCutRowHasGone) {
    Define("Short", "Label { height: 100 }");
    Define("Tall", "Label { height: 300 }");
    struct Case {
        int rows;
        float end;
    };
    // Rows start at 0, 320, 440, 760, 880, 1200, 1320. Four fit. Five end at 1180 and would start the view at 180,
    // in the first tall row, so the next one, at 320, stands first; seven likewise cut the row at 440. Six end at 1300
    // and start the view at 300, in a gap, which cuts nothing.
    for (const Case& c : {Case{4, 0}, Case{5, 320}, Case{6, 300}, Case{7, 760}}) {
        for (const bool whole : {false, true}) {
            const Ref<RecycleList> list =
                Make(std::string("RecycleList { width: 500; height: 1000; spacing: 20; wholeRowAtEnd: ") +
                     (whole ? "true }" : "false }"))
                    ->GetComponent<RecycleList>();
            list->SetSource({.count = [&c] { return c.rows; },
                             .prefab = [](int i) { return i % 2 ? "Short" : "Tall"; },
                             .bind = [](Node&, int) {}});
            list->Reload(1);
            const float plain = std::max(0.f, list->CellPosition(c.rows - 1) + (c.rows % 2 ? 300 : 100) - 1000);
            EXPECT_EQ(list->ScrollPosition(), whole ? c.end : plain) << c.rows << " rows, whole: " << whole;
        }
    }
}

/// A list that begins behind a bar, as the shop's under its awning, stands its first row the padding in at rest; at
/// its end the row that gives way to the next is out of sight, and the next stands there too, the gap being wider.
TEST_F(WidgetTest, AListThatEndsOnAWholeRowStandsItWhereTheFirstStandsAtRest) {
    Define("Tall", "Label { height: 300 }");
    // Rows at 30, 370, 710 and 1050 end at 1350: the plain end, 450, cuts the second row, so the list goes on to 680,
    // which stands the third 30 in, 10 past the end of the second.
    const Ref<RecycleList> list =
        Make("RecycleList { width: 500; height: 900; spacing: 40; paddingStart: 30; wholeRowAtEnd: true }")
            ->GetComponent<RecycleList>();
    list->SetSource({.count = [] { return 4; }, .prefab = [](int) { return "Tall"; }, .bind = [](Node&, int) {}});
    list->Reload(1);
    EXPECT_EQ(list->ScrollPosition(), 680);
    EXPECT_EQ(list->CellPosition(2) - list->ScrollPosition(), list->CellPosition(0));
}

TEST_F(WidgetTest, AGlideFollowsItsCurve) {
    Define("Row", "Label { height: 100 }");
    const Ref<RecycleList> list = Make("RecycleList { width: 500; height: 1000 }")->GetComponent<RecycleList>();
    list->SetSource({.count = [] { return 100; }, .prefab = [](int) { return "Row"; }, .bind = [](Node&, int) {}});
    list->Reload();
    // Slowing down all the way, the usual glide is well past halfway at half time; an even curve is at half.
    for (const auto& [ease, low, high] : {std::tuple{std::optional<Ease>(), 0.8f, 0.95f},
                                          std::tuple{std::optional<Ease>(Ease::InOutQuart), 0.45f, 0.55f}}) {
        list->SetScrollPosition(0);
        list->JumpTo(50, 1, 0, ease);
        app.Advance(0.5);
        EXPECT_GT(list->ScrollPosition(), 5000 * low);
        EXPECT_LT(list->ScrollPosition(), 5000 * high);
        app.Advance(1);
        EXPECT_EQ(list->ScrollPosition(), 5000);
    }
}

TEST_F(WidgetTest, APagerSnapsBackFromASlowNudgeAndTurnsOnAFlick) {
    const Ref<Pager> pager = Make("Pager { anchors.fill: parent; Node {} Node {} Node {} }")->GetComponent<Pager>();
    Note(pager->OnPageChanged(), "turned");
    Drag({800, 500}, {700, 500}, 60);
    app.Advance(1);
    EXPECT_EQ(pager->PagePosition(), 0);
    Drag({800, 500}, {600, 500}, 5);
    app.Advance(1);
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_TRUE(Near(pager->Page(1)->Position(), Canvas::Center()));
    EXPECT_EQ(Heard(), "turned ");
}

// Only the pages that the view shows some of are drawn: a swipe brings the next one in as it starts to move, and the
// one left behind goes out of sight once the view rests. Out of sight, a page is still active.
TEST_F(WidgetTest, APagerDrawsOnlyThePagesInView) {
    const Ref<Pager> pager = Make(R"(Pager { anchors.fill: parent
        Node { Rectangle { anchors.fill: parent; color: "red" } }
        Node { Rectangle { anchors.fill: parent; color: "blue" } }
        Node { Rectangle { anchors.fill: parent; color: "green" } } })")
                                 ->GetComponent<Pager>();
    const auto inSight = [&] {
        std::string pages;
        for (int index = 0; index < pager->PageCount(); ++index)
            pages += pager->Page(index)->Item()->isVisible() ? 'x' : '-';
        return pages;
    };
    app.Step();
    EXPECT_EQ(inSight(), "x--");
    EXPECT_TRUE(pager->Page(2)->ActiveInHierarchy());

    const Vec2 nearRight{Canvas::Size().x - 40, 500};
    app.MouseDown(Canvas::ToWindow({800, 500}));
    app.MouseMove(Canvas::ToWindow({700, 500}));
    app.MouseMove(Canvas::ToWindow({600, 500}));
    app.Step();
    EXPECT_EQ(inSight(), "xx-");
    EXPECT_EQ(ColorAt(nearRight), Color::Rgb(0x0000ff));
    app.MouseUp(Canvas::ToWindow({600, 500}));
    app.Advance(1);
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(inSight(), "-x-");

    pager->JumpToPage(2);
    app.Step();
    EXPECT_EQ(inSight(), "--x");
    EXPECT_EQ(ColorAt(Canvas::Center()), Color::Rgb(0x008000));
}

TEST_F(WidgetTest, TogglesSlidersAndFieldsTakeInput) {
    const Ref<Node> root = Make(R"(VBox {
        Toggle { width: 100; height: 100; radio: true; isOn: true }
        Toggle { width: 100; height: 100; radio: true }
        Slider { width: 400; height: 100; maxValue: 8; wholeNumbers: true; interactable: true }
        TextField { characterLimit: 4 } })");
    const auto toggles = root->GetComponentsInChildren<Toggle>();
    Tap(toggles[1]->GetNode()->Position());
    Tap(toggles[1]->GetNode()->Position());
    EXPECT_TRUE(!toggles[0]->IsOn() && toggles[1]->IsOn());

    const Ref<Slider> slider = root->GetComponentInChildren<Slider>();
    Tap(slider->GetNode()->Position() + Vec2{110, 0});
    EXPECT_EQ(slider->GetValue(), 6);

    const Ref<TextField> field = root->GetComponentInChildren<TextField>();
    Note(field->OnSubmit(), "submit");
    Tap(field->GetNode()->Position());
    app.Type("Zoo\bë and\nmore");
    EXPECT_EQ(field->Text(), "Zoë ");
    EXPECT_EQ(Heard(), "submit ");
}

// A tap on a greyed button, as a submit that waits for text, leaves the field being typed in with the focus; a tap on
// a live one, or on nothing, takes it away.
TEST_F(WidgetTest, ATapOnAGreyedButtonKeepsTheFieldsFocus) {
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
        TextField { id: box; x: 100; y: 300; width: 600; height: 100 }
        Button { id: enter; x: 100; y: 600; width: 300; height: 120; interactable: false
            Label { text: "Enter"; width: 300; height: 120 } }
        Button { id: cancel; x: 500; y: 600; width: 300; height: 120 } })");
    const Ref<TextField> field = root->GetComponentInChildren<TextField>();
    Note(root->FindDeep("enter")->GetComponent<Button>()->OnClick(), "enter");
    Tap(field->GetNode()->WorldRect().Center());
    ASSERT_TRUE(field->IsFocused());
    Tap(root->FindDeep("enter")->WorldRect().Center());
    EXPECT_TRUE(field->IsFocused()) << "the greyed Enter took the focus";
    app.Type("ab");
    EXPECT_EQ(field->Text(), "ab");
    EXPECT_EQ(Heard(), "");
    app.Advance(1);
    Tap(root->FindDeep("cancel")->WorldRect().Center());
    EXPECT_FALSE(field->IsFocused());
}

// An emoji that a player typed is painted from the colour font, in its colours, beside the letters' outlines.
TEST_F(WidgetTest, ALabelPaintsEmojiInTheirColours) {
    for (const char* text : {"\U0001F338", "Ana \U0001F34B", "\U0001F34B\U0001F338 Ada"}) {
        const Ref<Node> node = Make(
            std::string(R"(Label { width: 400; height: 80; size: 40; color: "#5b3a24"; text: ")") + text + R"(" })");
        const QImage image = qobject_cast<LabelItem*>(node->Item())->CurrentPicture(1).image;
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Pink or yellow, which the brown letters never are.
                if (pixel.alpha() > 200 && pixel.red() > 200 && pixel.green() > 120) ++coloured;
            }
        EXPECT_GT(coloured, 100) << text;
        node->Destroy();
    }
}

// A field with a limit of bytes stops taking characters where the text would pass it, whole characters at a time,
// and takes no character that the labels cannot draw. It says that it is full as the last byte is filled, and for
// each letter that it holds back; a text with room for one more small letter is not full.
TEST_F(WidgetTest, AFieldStopsAtItsByteLimitAndTakesOnlyWhatCanBeDrawn) {
    struct Case {
        const char* typed;
        const char* kept;
        bool refused;
        int told;
    };
    const Case cases[] = {
        {"abcde", "abcde", false, 0},
        {"abcdef", "abcdef", false, 1},
        {"abcdefgh", "abcdef", false, 3},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9", "\u00e9\u00e9\u00e9", false, 3},  // two bytes each
        {"ab\u20ac\u20ac", "ab\u20ac", false, 1},                            // a euro sign is three
        {"a\ue000b", "ab", true, 0},                                         // private use: nothing draws it
        {"x\U000F0000y", "xy", true, 0},                                     // private use beyond the basic plane
        // A thumb with its skin tone is one character: never half of it.
        {"ab\U0001F44D\U0001F3FD", "ab", false, 2},
    };
    const Ref<Node> root = Make(R"(Node { width: 1080; height: 1920; TextField { byteLimit: 6 } })");
    const Ref<TextField> field = root->GetComponentInChildren<TextField>();
    int refusals = 0, told = 0;
    TextField::OnAnyRefused().Subscribe(root, [&] { ++refusals; });
    TextField::OnAnyLimitReached().Subscribe(root, [&](TextField*) { ++told; });
    for (const Case& test : cases) {
        field->SetText("");
        refusals = told = 0;
        Tap(field->GetNode()->Position());
        app.Type(test.typed);
        EXPECT_EQ(field->Text(), test.kept) << test.typed;
        EXPECT_EQ(refusals > 0, test.refused) << test.typed;
        EXPECT_EQ(told, test.told) << test.typed;
    }
    EXPECT_TRUE(TextField::CanDraw(U'a'));
    EXPECT_TRUE(TextField::CanDraw(U'\U0001F338'));
    EXPECT_TRUE(TextField::CanDraw(U'\u00eb'));
    EXPECT_FALSE(TextField::CanDraw(U'\ue000'));
}

// A field with a limit of characters stops there, holds back whole what would pass it (an emoji with its skin tone,
// a flag, never half of one), and says so as the limit is reached and for what it held back; the game says it once.
// Text that the game sets is not the player's typing.
TEST_F(WidgetTest, AFieldStopsAtItsCharacterLimitWholeAndSaysSoAsItIsReached) {
    struct Case {
        const char* typed;
        const char* kept;
        int told;
    };
    const Case cases[] = {
        {"abc", "abc", 0},
        {"abcd", "abcd", 1},
        {"abcdef", "abcd", 3},
        {"abc\U0001F338", "abc\U0001F338", 1},
        {"abc\U0001F338x", "abc\U0001F338", 2},
        {"ab\U0001F44D\U0001F3FD", "ab\U0001F44D\U0001F3FD", 1},
        {"abc\U0001F44D\U0001F3FD", "abc", 2},
        {"a\U0001F1EA\U0001F1F8x", "a\U0001F1EA\U0001F1F8x", 1},
        {"ab\U0001F1EA\U0001F1F8x", "ab\U0001F1EA\U0001F1F8", 2},
        {"a\U0001F338b", "a\U0001F338b", 0},
    };
    const Ref<Node> root = Make(R"(Node { width: 1080; height: 1920; TextField { characterLimit: 4 } })");
    const Ref<TextField> field = root->GetComponentInChildren<TextField>();
    int told = 0;
    TextField::OnAnyLimitReached().Subscribe(root, [&](TextField* full) {
        EXPECT_EQ(full, field.Get());
        ++told;
    });
    for (const Case& test : cases) {
        TypeAfresh(*field, told, test.typed);
        EXPECT_EQ(field->Text(), test.kept) << test.typed;
        EXPECT_EQ(told, test.told) << test.typed;
    }
    // What was typed into the middle gives way, not what stood after it.
    field->Unfocus();
    told = 0;
    field->SetText("abcd");
    EXPECT_EQ(told, 0) << "the game's own text";
    app.Advance(0.5f);
    Tap(field->GetNode()->Position());
    field->GetNode()->Find("input")->Set("cursorPosition", 1);
    app.Type("x");
    EXPECT_EQ(field->Text(), "abcd");
    EXPECT_EQ(told, 1);
}

// A name's field counts what the player reads: an accented letter, typed whole or as a letter and its mark, and an
// emoji are one character each, as the server counts a name.
TEST_F(WidgetTest, ANameFieldCountsAccentsAndEmojiAsOneCharacterEach) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"Mart\u00edn G\u00f3mez \U0001F9C9\u26BD", "Mart\u00edn G\u00f3mez \U0001F9C9\u26BD"},
        {"Mart\u00edn G\u00f3mez \U0001F9C9\u26BDx", "Mart\u00edn G\u00f3mez \U0001F9C9\u26BD"},
        {"Marti\u0301n Go\u0301mez \U0001F9C9\u26BD", "Marti\u0301n Go\u0301mez \U0001F9C9\u26BD"},
        {"\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9"
         "\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\u26BD",
         "\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9"
         "\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9\U0001F9C9"},
    };
    const Ref<Node> root = Make(R"(Node { width: 1080; height: 1920; TextField { characterLimit: 15 } })");
    const Ref<TextField> field = root->GetComponentInChildren<TextField>();
    int told = 0;
    TextField::OnAnyLimitReached().Subscribe(root, [&](TextField*) { ++told; });
    for (const Case& test : cases) {
        TypeAfresh(*field, told, test.typed);
        EXPECT_EQ(field->Text(), test.kept) << test.typed;
        EXPECT_EQ(TextField::Characters(field->Text()), 15) << test.typed;
        EXPECT_GE(told, 1) << test.typed;
    }
}

TEST_F(WidgetTest, AViewRaisesItsEventsInOrder) {
    Define("View - Note", "View { raycast: true; Node { id: panel } }");
    const Ref<UIView> view = Instantiate<UIView>("UI/View/View - Note");
    Note(view->OnShowStarted(), "show");
    Note(view->OnShowFinished(), "shown");
    Note(view->OnHideStarted(), "hide");
    Note(view->OnHideFinished(), "hidden");
    EXPECT_FALSE(view->ActiveSelf());

    view->Show(true);
    EXPECT_EQ(Heard(), "show shown ");
    view->Hide();
    EXPECT_TRUE(UIView::IsViewVisible("Note"));
    app.Advance(1);
    EXPECT_EQ(Heard(), "hide hidden ");

    view->OnShowStarted().Subscribe(this, [&] { view->Hide(true); });
    view->Show();
    app.Advance(1);
    EXPECT_EQ(Heard(), "show hide hidden ");
    EXPECT_TRUE(UIView::VisibleViews().empty());
}

// Five quick taps on a popup's button: the first closes it, the rest reach neither the closing popup nor the button
// that lies under it, until the player stops for a moment. Then, and far from the last tap at once, the press is taken.
TEST_F(WidgetTest, AClosingViewTakesNoPressAndLetsNoneThroughAndThenTheNextOneCounts) {
    Ref<Node> root;
    const Ref<UIView> view = ViewClosedByItsButton(root, "Lesson", "0.3", "tick");

    for (int tap = 0; tap < 5; ++tap) {
        Tap(Canvas::Center());
        app.Advance(0.15f);
    }
    EXPECT_TRUE(view->IsHidden());
    EXPECT_EQ(Heard(), "tick ");

    // A press that began on the view as it started to close is no click either.
    view->Show(true);
    app.Advance(1);
    app.MouseDown(Canvas::ToWindow(Canvas::Center()));
    view->Hide();
    app.MouseUp(Canvas::ToWindow(Canvas::Center()));
    EXPECT_EQ(Heard(), "");

    app.Advance(1);
    view->Show(true);
    Tap(Canvas::Center());
    app.Advance(0.35f);
    ASSERT_TRUE(view->IsHidden());
    Tap(Canvas::Center());
    Tap({100, 100});
    EXPECT_EQ(Heard(), "tick below ") << "the first press after it closed, away from the last tap";
    app.Advance(Input::QuickTapTime + 0.05f);
    Tap(Canvas::Center());
    EXPECT_EQ(Heard(), "below ") << "at the same place, after a pause";
}

// A double or triple tap on what closes a view, at a thumb's pace, was all meant for it: what lay under it takes none
// of those taps, however the view went, until the player pauses.
TEST_F(WidgetTest, TheTapsOfABurstThatClosedAViewReachNothingUnderItUntilAPause) {
    for (const char* hideTime : {"0", "0.3"}) {
        SCOPED_TRACE(std::string("closing in ") + hideTime + " s");
        Ref<Node> root;
        const Ref<UIView> view = ViewClosedByItsButton(root, "Scene", hideTime, "skip");
        app.Advance(1);

        Tap(Canvas::Center());
        for (const float gap : {0.45f, 0.5f}) {
            app.Advance(gap);
            Tap(Canvas::Center());
        }
        EXPECT_TRUE(view->IsHidden());
        EXPECT_EQ(Heard(), "skip ");
        app.Advance(static_cast<float>(Input::PauseTime) + 0.05f);
        Tap(Canvas::Center());
        EXPECT_EQ(Heard(), "below ") << "after a pause";
        root->Destroy();
        app.Advance(1);
    }
}

// "Sell" turns into "Undo" in its place, an answer appears where the player tapped, a row slides under the finger:
// the second tap of a double tap goes to none of them, but quick taps on one button all count.
TEST_F(WidgetTest, AButtonThatAppearsOrSlidesUnderTheFingerTakesNoQuickTap) {
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
        Button { id: sell; x: 100; y: 100; width: 200; height: 200 }
        Button { id: undo; x: 100; y: 100; width: 200; height: 200; active: false }
        Button { id: card; x: 400; y: 100; width: 200; height: 200 }
        ScrollView { y: 800; width: 600; height: 200; horizontal: true
            Node { width: 2000; height: 200
                Button { id: first; width: 200; height: 200 }
                Button { id: second; x: 300; width: 200; height: 200 } } } })");
    const auto button = [&](const char* name) { return root->FindDeep(name)->GetComponent<Button>(); };
    for (const char* name : {"sell", "undo", "card", "first", "second"}) Note(button(name)->OnClick(), name);
    button("sell")->OnClick().Subscribe(this, [&] {
        button("sell")->SetActive(false);
        button("undo")->SetActive(true);
    });
    const Vec2 spot = button("sell")->GetNode()->WorldRect().Center();

    Tap(spot);
    app.Advance(0.15f);
    Tap(spot + Vec2{30, 0});
    EXPECT_EQ(Heard(), "sell ");
    app.Advance(Input::QuickTapTime + 0.05f);
    Tap(spot);
    EXPECT_EQ(Heard(), "undo ");

    button("undo")->SetActive(false);
    const Vec2 cardSpot = button("card")->GetNode()->Position();
    button("card")->GetNode()->SetPosition(spot);
    Tap(spot);
    EXPECT_EQ(Heard(), "") << "it slid under the finger";
    EXPECT_FALSE(Input::TakesPressAt(spot));
    app.Advance(Input::QuickTapTime + 0.05f);
    EXPECT_TRUE(Input::TakesPressAt(spot));
    for (int tap = 0; tap < 3; ++tap) {
        Tap(spot);
        app.Advance(0.1f);
    }
    EXPECT_EQ(Heard(), "card card card ") << "the same button, tapped quickly";

    // One that comes a second after the tap, as a row that slides in once a reward has flown off, counts from then.
    app.Advance(1);
    button("card")->GetNode()->SetPosition(cardSpot);
    button("sell")->SetActive(true);
    app.Step();
    Tap(spot);
    EXPECT_EQ(Heard(), "") << "it came under the finger a second after the tap";
    app.Advance(Input::QuickTapTime + 0.05f);
    Tap(spot);
    EXPECT_EQ(Heard(), "sell ");

    // A quick press on a cell that scrolled under the finger clicks nothing, but still drags its list.
    const Ref<Node> first = root->FindDeep("first");
    const Vec2 cellSpot = first->WorldRect().Center();
    Tap(cellSpot);
    EXPECT_EQ(Heard(), "first ");
    const auto list = first->GetComponentInParent<ScrollView>();
    list->SetScrollPosition(300);
    app.Step();
    Drag(cellSpot, cellSpot - Vec2{200, 0});
    app.Advance(1);
    EXPECT_GT(list->ScrollPosition(), 400);
    EXPECT_EQ(Heard(), "");
}

// A double tap where the screen has just changed under the finger. Each case taps `tapped`, lets the change happen,
// and taps again within the quick moment, or after it: the second tap acts exactly when the player could see what it
// would act on, and a button that must wait shows it (`waiting`) while it does.
TEST_F(WidgetTest, ASecondTapActsOnlyOnWhatThePlayerCouldSee) {
    struct Case {
        const char* name;
        /// What happens after the first tap, with the seconds from it.
        std::function<void(Node& root)> change;
        float changeAfter;
        /// When the second tap comes, from the first, and where, from the first.
        float secondAfter;
        Vec2 secondOffset;
        const char* heard;
    };
    const auto button = [](Node& root, const char* name) { return root.FindDeep(name); };
    const std::vector<Case> cases = {
        {"the same button moved: a row slid up by a third of its height",
         [&](Node& root) { button(root, "open")->SetPosition(button(root, "open")->Position() + Vec2{0, 70}); },
         0.05f,
         0.2f,
         {},
         "open "},
        {"another one slid under the finger",
         [&](Node& root) { button(root, "other")->SetPosition(button(root, "open")->Position()); },
         0.05f,
         0.2f,
         {},
         "open "},
        {"the same button says something else: Open became Give",
         [&](Node& root) { button(root, "word")->GetComponent<Label>()->SetText("Give"); },
         0.05f,
         0.2f,
         {},
         "open "},
        {"the same cell now stands for something else",
         [&](Node& root) { button(root, "cell")->Set("kind", "vip"); },
         0.05f,
         0.2f,
         {},
         "open "},
        {"a count on it moved: it still means the same",
         [&](Node& root) { button(root, "count")->GetComponent<Label>()->SetText("x4"); },
         0.05f,
         0.2f,
         {},
         "open open "},
        {"it changed, and the player paused",
         [&](Node& root) { button(root, "word")->GetComponent<Label>()->SetText("Give"); },
         0.05f,
         0.5f,
         {},
         "open open "},
        // The camera pans after the tap: signs pass under the finger again and again, and a popup opens beside it.
        {"what stood beside the tap is taken while other things pass under it",
         [&](Node& root) {
             button(root, "open")->SetActive(false);
             for (int pass = 0; pass < 6; ++pass) {
                 const Vec2 sign = button(root, "open")->Position(), away = sign + Vec2{0, 600};
                 button(root, "other")->SetPosition(pass % 2 ? sign : away);
                 button(root, "sign")->SetPosition(pass % 2 ? away : sign);
                 app.Advance(0.1f);
             }
             button(root, "other")->SetPosition({100, 100});
             button(root, "sign")->SetPosition({100, 100});
         },
         0.05f,
         0.9f,
         {60, 0},
         "open near "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<Node> root = Make(R"(Node { anchors.fill: parent
            Button { id: near; x: 200; y: 300; width: 300; height: 200 }
            Node { id: cell; x: 100; y: 300; width: 300; height: 200
                property string kind: "coins"
                Button { id: open; anchors.fill: parent
                    Label { id: word; text: "Open"; width: 200; height: 60 }
                    Label { id: count; text: "x5"; y: 100; width: 100; height: 60 } } }
            Button { id: other; x: 100; y: 1200; width: 300; height: 200 }
            Button { id: sign; x: 100; y: 1500; width: 300; height: 200 } })");
        NoteClicks(*root, {"open", "near", "other"});
        const Vec2 spot = button(*root, "open")->WorldRect().Center() - Vec2{100, 0};

        Tap(spot);
        const double tapped = Clock::RealTime();
        app.Advance(test.changeAfter);
        test.change(*root);
        app.Step();
        app.Advance(static_cast<float>(tapped + test.secondAfter - Clock::RealTime()));
        Tap(spot + test.secondOffset);
        EXPECT_EQ(Heard(), test.heard);
        EndCase(root);
    }
}

// A player who taps one button and then another beside it, both in sight and standing still, means each tap: the
// second acts however soon it follows, once the pointer has gone a step from the first. A double click lands where the
// first click did, and acts only on what that click went to; what came, moved or changed beside the tap still waits.
// A touchpad's taps from one button to the next in a row lost the second one.
TEST_F(WidgetTest, ATapOnAStandingButtonBesideTheLastTapActsAtOnce) {
    struct Case {
        const char* name;
        /// Where the second tap lands, from the edge between the two buttons (the first lands 5 short of it), and how
        /// soon after the first.
        float second;
        float after;
        /// What happens to `two` between the taps; whether it was there at the first.
        std::function<void(Node& two)> change;
        bool thereAtTap = true;
        const char* heard;
    };
    const auto none = [](Node&) {};
    const std::vector<Case> cases = {
        {"the next button in the row, a moment after", 30, 0.25f, none, true, "one two "},
        {"the next button, as quickly as a double click", 30, 0.1f, none, true, "one two "},
        {"a double click on the edge, the second a hair over it", 4, 0.1f, none, true, "one "},
        {"back on the first button", -30, 0.1f, none, true, "one one "},
        {"the next button has just changed its words", 30, 0.25f,
         [](Node& two) { two.FindDeep("word")->GetComponent<Label>()->SetText("Give"); }, true, "one "},
        {"the next button has just slid there", 30, 0.25f,
         [](Node& two) { two.SetPosition(two.Position() + Vec2{0, 50}); }, true, "one "},
        {"the next button has just appeared", 30, 0.25f, [](Node& two) { two.SetActive(true); }, false, "one "},
        {"the next button, once the moment has passed", 30, Input::QuickTapTime + 0.05f, none, true, "one two "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<Node> root = Make(R"(Node { anchors.fill: parent
            Button { id: one; x: 100; y: 300; width: 200; height: 200 }
            Button { id: two; x: 300; y: 300; width: 200; height: 200
                Label { id: word; text: "Open"; width: 200; height: 60 } } })");
        NoteClicks(*root, {"one", "two"});
        const Ref<Node> two = root->FindDeep("two");
        two->SetActive(test.thereAtTap);
        const Rect first = root->FindDeep("one")->WorldRect();
        const Vec2 edge{first.max.x, first.Center().y};
        app.Advance(3);
        Tap(edge - Vec2{5, 0});
        app.Step();
        test.change(*two);
        app.Step();
        app.Advance(test.after - 2 * Application::FrameTime);
        Tap(edge + Vec2{test.second, 0});
        EXPECT_EQ(Heard(), test.heard);
        EndCase(root);
    }
}

// The player gives one order and at once taps the next order's Give, where it stood: the row has slid and another
// order's skip lies there now. It takes no quick tap until the player could have seen it there, and shows why; what
// stayed where it was takes the quick tap, wherever it is.
TEST_F(WidgetTest, AQuickTapAwayFromTheLastOneActsOnlyOnWhatStayedWhereItWas) {
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
        Node { id: row; y: 300; width: 1000; height: 400
            Node { id: first; width: 300; height: 400
                Button { id: give1; width: 150; height: 400 }
                Button { id: skip1; x: 150; width: 150; height: 400 } }
            Node { id: second; x: 320; width: 300; height: 400
                Button { id: give2; width: 150; height: 400 }
                Button { id: skip2; x: 150; width: 150; height: 400 } }
            Node { id: third; x: 640; width: 300; height: 400
                Button { id: give3; width: 150; height: 400 }
                Button { id: skip3; x: 150; width: 150; height: 400
                    property bool waiting: false } } }
        Button { id: storage; x: 100; y: 1200; width: 200; height: 200 } })");
    const auto node = [&](const char* name) { return root->FindDeep(name); };
    NoteClicks(*root, {"give1", "give2", "skip2", "give3", "skip3", "storage"});
    const Vec2 give2 = node("give2")->WorldRect().Center(), storage = node("storage")->WorldRect().Center();
    const Vec2 second = node("second")->Position(), third = node("third")->Position();
    const auto giveFirst = [&] {
        node("first")->SetActive(true);
        node("second")->SetPosition(second);
        node("third")->SetPosition(third);
        app.Advance(3);
        Tap(node("give1")->WorldRect().Center());
        ASSERT_EQ(Heard(), "give1 ");
        // The first card leaves; the others slide to the left, and the third grows, over a few frames.
        node("first")->SetActive(false);
        for (int frame = 1; frame <= 3; ++frame) {
            node("second")->SetPosition(node("second")->Position() - Vec2{110, 0});
            node("third")->SetPosition(node("third")->Position() - Vec2{160, 0});
            app.Advance(0.03f);
        }
    };

    giveFirst();
    Tap(storage);
    EXPECT_EQ(Heard(), "storage ") << "what stayed where it was takes a quick tap";

    giveFirst();
    ASSERT_EQ(Input::Raycast(give2)->Parent(), node("third").Get()) << "the third card's skip lies where Give was";
    Tap(give2);
    EXPECT_EQ(Heard(), "") << "the skip that slid under the finger took the quick tap";
    app.Step();
    EXPECT_TRUE(node("skip3")->Get("waiting").AsBool()) << "it does not show why it took no tap";
    app.Advance(Input::QuickTapTime + 0.05f);
    EXPECT_FALSE(node("skip3")->Get("waiting").AsBool()) << "it waits no longer than it refuses";
    Tap(give2);
    EXPECT_EQ(Heard(), "skip3 ") << "once the player could see it there, it acts";

    // A merge on the board makes the third order ready, and it moves to the front, where the first stood.
    const Vec2 first = node("first")->Position();
    giveFirst();
    node("first")->SetActive(true);
    node("first")->SetPosition(first);
    node("second")->SetPosition(second);
    node("third")->SetPosition(third);
    app.Advance(3);
    Heard();
    const Vec2 give1 = node("give1")->WorldRect().Center();
    Drag(storage + Vec2{450, 0}, storage + Vec2{650, 0});
    node("third")->SetPosition(first);
    node("first")->SetPosition(second);
    node("second")->SetPosition(third);
    app.Advance(0.1f);
    Tap(give1);
    EXPECT_EQ(Heard(), "") << "the order that came to the front took the tap aimed at the first";
    app.Advance(Input::QuickTapTime + 0.05f);
    Tap(give1);
    EXPECT_EQ(Heard(), "give3 ");
}

// The player types a name, and the Sign in button beside the field turns usable; the player taps it at once. A
// button away from the last tap that stayed where it stood takes the tap, whatever it has come to say or show there;
// only one that moved there waits.
TEST_F(WidgetTest, AButtonAwayFromTheLastTapThatBecameUsableWhereItStoodTakesAQuickTap) {
    struct Case {
        const char* name;
        bool usableAtTap;
        std::function<void(Node& button)> change;
        /// Where the player taps, from where the button stood at the first tap.
        Vec2 offset;
        const char* heard;
    };
    const std::vector<Case> cases = {
        {"it became usable", false, [](Node& button) { button.Set("interactable", true); }, {}, "field go "},
        {"its words changed",
         true,
         [](Node& button) { button.FindDeep("word")->GetComponent<Label>()->SetText("Send"); },
         {},
         "field go "},
        {"its face came back",
         true,
         [this](Node& button) {
             button.FindDeep("word")->SetActive(false);
             app.Step();
             button.FindDeep("word")->SetActive(true);
         },
         {},
         "field go "},
        {"it slid down to where the player taps",
         true,
         [](Node& button) { button.SetPosition(button.Position() + Vec2{0, 150}); },
         {0, 150},
         "field "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<Node> root = Make(R"(Node { anchors.fill: parent
            Button { id: field; x: 100; y: 300; width: 600; height: 100 }
            Button { id: go; x: 100; y: 600; width: 300; height: 100
                Label { id: word; text: "Sign in"; width: 200; height: 60 } } })");
        const Ref<Node> go = root->FindDeep("go");
        go->Set("interactable", test.usableAtTap);
        NoteClicks(*root, {"field", "go"});
        const Vec2 spot = go->WorldRect().Center() + test.offset;
        app.Advance(3);
        Tap(root->FindDeep("field")->WorldRect().Center());
        app.Advance(0.1f);
        test.change(*go);
        app.Step();
        app.Advance(0.15f);
        Tap(spot);
        EXPECT_EQ(Heard(), test.heard);
        EndCase(root);
    }
}

// Quick taps on a button that has just come under the finger wait, and it shows that it waits; then it acts at once.
TEST_F(WidgetTest, AButtonThatWaitsLooksSoAndActsAtOnceAfter) {
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
        Button { id: finish; x: 100; y: 300; width: 300; height: 200 }
        Button { id: doIt; x: 100; y: 300; width: 300; height: 200; active: false } })");
    const Ref<Node> doIt = root->FindDeep("doIt");
    Note(doIt->GetComponent<Button>()->OnClick(), "do");
    root->FindDeep("finish")->GetComponent<Button>()->OnClick().Subscribe(this, [&] {
        root->FindDeep("finish")->SetActive(false);
        doIt->SetActive(true);
    });
    const Vec2 spot = doIt->WorldRect().Center();
    Tap(spot);
    app.Step();
    EXPECT_TRUE(doIt->Get("waiting").AsBool());
    app.Advance(0.2f);
    Tap(spot);
    EXPECT_EQ(Heard(), "");
    app.Advance(Input::QuickTapTime + 0.05f);
    EXPECT_FALSE(doIt->Get("waiting").AsBool()) << "it waits no longer than it refuses";
    Tap(spot);
    EXPECT_EQ(Heard(), "do ");
}

// A popup that is closing keeps the quick taps meant for it, but a press elsewhere reaches the button that the player
// sees behind it; and the press that began on a live button is not lost to a view that starts closing over it.
TEST_F(WidgetTest, APressAwayFromTheLastTapGoesThroughAClosingView) {
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
        Button { id: vip; x: 50; y: 50; width: 200; height: 200 }
        View { viewName: "Settings"; hideTime: 0.3; raycast: true
            Button { id: close; width: 200; height: 200; anchors.centerIn: parent } } })");
    const Ref<UIView> view = root->GetComponentInChildren<UIView>();
    Note(root->FindDeep("vip")->GetComponent<Button>()->OnClick(), "vip");
    root->FindDeep("close")->GetComponent<Button>()->OnClick().Subscribe(this, [&] { view->Hide(); });
    view->Show(true);
    Tap(Canvas::Center());
    app.Advance(0.1f);
    ASSERT_TRUE(view->IsHiding());
    EXPECT_TRUE(Input::TakesPressAt(root->FindDeep("vip")->WorldRect().Center()));
    Tap(root->FindDeep("vip")->WorldRect().Center());
    EXPECT_EQ(Heard(), "vip ");
}

/// Waits for the popup to close, as a popup's own script would; its owner is the popup.
Task<> AwaitClose(Ref<UIView> popup, std::string& log) {
    const Finally release([&log] { log += "released "; });
    co_await popup->OnHideFinished();
    log += "closed ";
}

Task<> AwaitTask(Ref<SceneTest> /*owner*/, Task<> task, std::string& log) {
    co_await task;
    log += "outer ";
}

TEST_F(WidgetTest, APopupWhoseOwnerDiesWhileItOpensTakesItsWorkWithIt) {
    const Ref<Node> owner = Make(R"(Node { anchors.fill: parent
        View { viewName: "Note"; animation: "pop"; showTime: 1; raycast: true; Node { id: panel } } })");
    const Ref<UIView> popup = owner->GetComponentInChildren<UIView>();
    const Ref<Node> panel = popup->GetNode()->Find("panel");
    popup->Show();
    app.Advance(0.3f);
    ASSERT_TRUE(popup->IsShowing());

    std::string log;
    int ticks = 0;
    const Task<> closing = AwaitClose(popup, log);
    const Task<> outer = AwaitTask(this, closing, log);
    Clock::EveryUpdate().Subscribe(popup, [&] { ++ticks; });
    Note(popup->OnHideFinished(), "hidden");
    // The popup's owner dies from inside a tween on the popup, half-way through the opening.
    const Tween opening = Tween::Run(panel, 1, [&, owner](float) {
        ++ticks;
        if (popup->IsShowing() && ticks > 20) owner->Destroy();
    });
    app.Advance(1);

    EXPECT_FALSE(owner || popup || panel);
    EXPECT_TRUE(closing.IsDone() && outer.IsDone());
    EXPECT_EQ(log, "released ");
    const int ticksAtDeath = ticks;
    app.Advance(1);
    EXPECT_EQ(ticks, ticksAtDeath);
    EXPECT_FALSE(opening.IsActive());
    EXPECT_TRUE(UIView::VisibleViews().empty());
    EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace orvale
