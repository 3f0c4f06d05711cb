#include "engine/scene/SceneTest.h"
#include "engine/ui/Sprite.h"

namespace orvale {
namespace {

using FlatTest = SceneTest;
constexpr Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1};

bool Close(Color a, Color b) {
    constexpr float Tolerance = 0.06f;
    return std::abs(a.r - b.r) < Tolerance && std::abs(a.g - b.g) < Tolerance && std::abs(a.b - b.b) < Tolerance;
}

// A Flat draws the pictures below it as one picture, which looks as they do on their own; whatever changes in one of
// them shows in the very next frame.
TEST_F(FlatTest, WhatChangesBelowAFlatShowsInTheNextFrame) {
    const std::string pictures = R"(
            Sprite { name: "ground"; anchors.fill: parent; sprite: "board_frame" }
            Sprite { name: "disc"; x: 180; y: 180; width: 240; height: 240; sprite: "ui_disc"; color: "red" })";
    const Ref<Node> root =
        Make("Node { anchors.fill: parent\n Flat { id: flat; x: 240; y: 80; width: 600; height: 600" + pictures +
             "}\n Node { id: alone; x: 240; y: 1000; width: 600; height: 600" + pictures + "} }");
    const Ref<Node> flat = root->Find("flat"), alone = root->Find("alone");
    const Ref<Node> disc = flat->Find("disc"), ground = flat->Find("ground");
    // From the flat's centre, in the canvas's units.
    const auto at = [&](Vec2 offset) {
        app.Step();
        return ColorAt(flat->Position() + offset);
    };
    const Vec2 middle{0, 0}, aside{-200, 200}, right{150, 0};

    for (const Vec2 offset : {middle, aside, right, Vec2{90, 0}, Vec2{-280, -280}}) {
        EXPECT_TRUE(Close(at(offset), ColorAt(alone->Position() + offset))) << offset.x << ", " << offset.y;
    }
    EXPECT_EQ(at(middle), Red);
    const Color floor = at(aside);
    ASSERT_NE(floor, Red);

    disc->GetComponent<Sprite>()->SetColor(Blue);
    EXPECT_EQ(at(middle), Blue) << "a new look";
    disc->SetActive(false);
    EXPECT_EQ(at(middle), floor) << "hidden";
    disc->SetActive(true);
    EXPECT_EQ(at(middle), Blue) << "shown again";
    disc->SetPosition(disc->Position() + right);
    EXPECT_EQ(at(right), Blue) << "moved";
    EXPECT_EQ(at(middle - right), floor) << "moved";
    ground->GetComponent<Sprite>()->SetColor(Red);
    EXPECT_NE(at(aside), floor) << "what lies under the others";
    // It draws itself anew at its new size on the screen, and its pictures with it.
    flat->SetScale(0.5f);
    EXPECT_EQ(at(right / 2), Blue) << "shrunk";
    EXPECT_NE(at(right * 1.2f), Blue) << "shrunk";
}

// Each picture keeps the answer to which Flat draws it; a parent changed above it must change that answer.
TEST_F(FlatTest, APictureIsDrawnByTheFlatThatItNowLiesUnder) {
    const Ref<Node> root = Make(R"(Node { anchors.fill: parent
            Flat { id: flat; x: 240; y: 80; width: 600; height: 600
                Sprite { anchors.fill: parent; sprite: "board_frame" }
                Node { id: holder; x: 180; y: 180; width: 240; height: 240
                    Sprite { name: "disc"; anchors.fill: parent; sprite: "ui_disc"; color: "red" } } }
            Node { id: alone; x: 240; y: 1000; width: 600; height: 600 } })");
    const Ref<Node> flat = root->Find("flat"), alone = root->Find("alone"), holder = flat->Find("holder");
    const Ref<Sprite> disc = holder->Find("disc")->GetComponent<Sprite>();
    const auto at = [&](const Ref<Node>& place) {
        app.Step();
        return ColorAt(place->Position());
    };
    ASSERT_EQ(at(flat), Red);

    holder->SetParent(alone, false);
    disc->SetColor(Blue);
    EXPECT_EQ(at(alone), Blue) << "its holder left the Flat";
    EXPECT_NE(at(flat), Blue) << "its holder left the Flat";
    disc->SetColor(Red);
    EXPECT_EQ(at(alone), Red) << "a new look on its own";

    holder->SetParent(flat, false);
    disc->SetColor(Blue);
    EXPECT_EQ(at(flat), Blue) << "back in the Flat";
    EXPECT_NE(at(alone), Blue) << "back in the Flat";
}

}  // namespace
}  // namespace orvale
