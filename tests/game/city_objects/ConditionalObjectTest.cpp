/*
 * Places nodes whose scripts switch them on or off by quests, map flags, dates, zoom, purchases or
 * dialogue rows, and checks ActiveSelf as those conditions change. Object() turns a script name
 * and its settings into QML properties of a node. The tests then alter the running game through
 * user data, messages, the calendar or the camera, and look again. Quest() and Complete() share
 * quest 9000, so a node built with the one reacts to the other.
 */
#include "engine/audio/Audio.h"
#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "engine/core/MessageBus.h"
#include "game/city/MapDataLocal.h"
#include "game/city_objects/DialogueMessages.h"
#include "game/city_objects/QuietTown.h"
#include "game/city_objects/conditions/Conditions.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"

namespace orvale {
namespace {

class ConditionalObjects : public QuietTown {
protected:
    /// A node with that script, and a property for each of the `name: value` settings.
    Ref<Node> Object(const std::string& script, const std::vector<std::string>& settings) {
        // Settings are pasted in as raw QML, so a string value must bring its own quotes. The
        // setting "onOff: false" becomes the line "property var onOff: false".
        std::string qml = "Node {\nscript: \"" + script + "\"\n";
        for (const std::string& setting : settings) qml += "property var " + setting + "\n";
        return Place(qml + "}");
    }

    static std::string Quest(const std::string& kind) {
        return "questDatas: [{ questId: 9000, activeQuestType: \"" + kind + "\" }]";
    }

    void Complete() {
        // Tests also call this for a quest that was not opened, where the removal finds nothing.
        // The wait gives the objects time to react before the caller checks them.
        User().Quest->Opened.Remove(9000);
        User().Quest->Completed.Add(9000);
        game.Wait(0.1f);
    }
};

TEST_F(ConditionalObjects, QuestConditionsFollowAQuestFromUnknownToComplete) {
    // The digits are the expected states at stage 0, quest unknown, stage 1, opened, and stage 2,
    // completed. BeforeCleared with "110" is on until the quest is completed.
    const std::pair<const char*, const char*> kinds[] = {
        {"BeforeOpened", "100"}, {"IsOpened", "010"}, {"IsCleared", "001"}, {"BeforeCleared", "110"}, {"None", "000"}};
    std::vector<Ref<Node>> objects;
    for (const auto& [kind, states] : kinds)
        objects.push_back(Object("ActiveByQuestObj", {Quest(kind), "bothSide: true"}));
    const auto expectStage = [&](int stage) {
        for (size_t i = 0; i < objects.size(); ++i) {
            EXPECT_EQ(objects[i]->ActiveSelf(), kinds[i].second[stage] == '1') << kinds[i].first << " at " << stage;
        }
    };
    expectStage(0);
    User().Quest->Opened.Add(9000);
    game.Wait(0.1f);
    expectStage(1);
    Complete();
    expectStage(2);
}

TEST_F(ConditionalObjects, AChangeInPlayFadesButOneFromBeforeStandsAtOnce) {
    // initOnOff and onOff turn the direction round: the object starts on, and the cleared quest
    // takes it away.
    const std::vector<std::string> leaving{Quest("IsCleared"), "initOnOff: true", "onOff: false", "isFaded: true"};
    const Ref<Node> object = Object("ActiveByQuestObj", leaving);
    Complete();
    // With the wait inside Complete() this is 0.6 s after the change: the node is more than half
    // faded but still active. After 1.1 s it is off.
    game.Wait(0.5f);
    EXPECT_TRUE(object->ActiveSelf() && object->Alpha() < 0.5f);
    // Placed when the quest is already complete, this one must be off with no time passing for a
    // fade.
    EXPECT_FALSE(Object("ActiveByQuestObj", leaving)->ActiveSelf());
    game.Wait(0.5f);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(ConditionalObjects, ALaterResultOverridesAFadeThatIsStillRunning) {
    for (const char* script : {"ActiveByMapAdditionalObj", "ActiveByQuestAndMapAdditionalObj"}) {
        const Ref<Node> object =
            Object(script, {"mapAdditionalDatas: [{ key: \"Gate\", value: 1 }]", "isFaded: true", "bothSide: true"});
        MapFlags().SetValue("Gate", 1);
        game.Wait(0.5f);
        EXPECT_TRUE(object->ActiveSelf()) << script;
        // The flag goes back while the first fade may still be running. If that fade had the last
        // word, the node would be on after the 2 s.
        MapFlags().SetValue("Gate", 0);
        game.Wait(2);
        EXPECT_FALSE(object->ActiveSelf()) << script;
    }
}

TEST_F(ConditionalObjects, DatesTurnAtMidnightAndTheZoomBothWays) {
    // Both entries must hold, which leaves a single day, 2 March. The clock moves on one day per
    // round, so the object is off, on and off again.
    const Ref<Node> season = Object("ActiveByTimeObj", {R"(timeDatas: [{ date: 20260302, activeTimeType: "After" },
                                                                      { date: 20260303, activeTimeType: "Before" }])"});
    for (const bool isOn : {false, true, false}) {
        EXPECT_EQ(season->ActiveSelf(), isOn);
        Calendar::Jump(TimeSpan::FromDays(1));
        game.Wait(1.1f);
    }

    const Ref<Node> detail =
        Object("ActiveByZoomObj", {R"(zoomDatas: [{ value: 8, activeTimeType: "Smaller" }])", "bothSide: true"});
    for (const int steps : {30, -30, 30}) {
        game.Zoom(steps);
        game.Wait(1);
        EXPECT_EQ(detail->ActiveSelf(), steps > 0) << Camera().CameraSize();
    }
}

TEST_F(ConditionalObjects, ADecorationOrAVipLevelSwitchesWithOrWithoutAFade) {
    const Ref<Node> bought =
        Object("ActiveByPurchaseObj",
               {R"(purchaseDatas: [{ shopKey: "Gnome", activePurchaseType: "EverPurchased" }])", "isActivity: true"});
    // The decoration enters the data without a message, after the object was placed. The Pinwheel
    // round then shows that news of another key leaves the object off, although Gnome is already
    // owned.
    User().LobbyObjectData->LobbyObjects.Add("Gnome", std::make_shared<LobbyObjectDetailData>());
    for (const std::string key : {"Pinwheel", "Gnome"}) {
        MessageBus::Publish(PurchaseLobbyObjectMsg{"Spring", key});
        game.Wait(0.1f);
        EXPECT_EQ(bought->ActiveSelf(), key == "Gnome");
    }

    const auto vip = [&](int level) {
        return Object("ActiveBySubscribeVipLevelWithQuestObj",
                      {Quest("IsCleared"), "bothSide: true", "vipLevel: " + std::to_string(level)});
    };
    const Ref<Node> reached = vip(0), beyond = vip(5);
    EXPECT_FALSE(reached->ActiveSelf());
    Complete();
    EXPECT_TRUE(reached->ActiveSelf());
    EXPECT_FALSE(beyond->ActiveSelf());
}

TEST_F(ConditionalObjects, ADialogueRowSwitchesAfterItsDelayAndTheNextRowSwitchesBack) {
    const Ref<Node> object = Object("ActiveByDialogueObj", {"dialogueGroup: 9", "dialogueIndex: 2", "isStart: true",
                                                            "delaySec: 1", "bothSide: true"});
    // The settings ask for group 9, index 2 and true. The first row differs in its last value, the
    // second matches, and the third is the next row, which switches the object off. When the
    // matching row comes a second time, the object stays off.
    const std::pair<DialoguePassed, bool> rows[] = {
        {{9, 2, false}, false}, {{9, 2, true}, true}, {{9, 3, true}, false}, {{9, 2, true}, false}};
    for (const auto& [row, isOn] : rows) {
        const bool was = object->ActiveSelf();
        MessageBus::Publish(row);
        // The delay is 1 s: after 0.9 s nothing may have changed, after 1.1 s the new state must
        // hold.
        game.Wait(0.9f);
        EXPECT_EQ(object->ActiveSelf(), was);
        game.Wait(0.2f);
        EXPECT_EQ(object->ActiveSelf(), isOn);
    }
}

TEST_F(ConditionalObjects, AQuestAndTheZoomMustBothAgree) {
    // questDatas_Or is bound to the questDatas property of the same node, so both hold one quest
    // list.
    const std::vector<std::string> settings{Quest("IsCleared"), "questDatas_Or: questDatas", "bothSide: true",
                                            R"(zoomDatas: [{ value: 8, activeTimeType: "Smaller" }])"};
    const Ref<Node> bees = Object("ActiveByZoomWithQuestObj ActiveByQuestMultiConditionObj", settings);
    const auto isOnAfterZoom = [&](int steps) {
        game.Zoom(steps);
        game.Wait(1);
        return bees->ActiveSelf();
    };
    EXPECT_FALSE(isOnAfterZoom(30));
    EXPECT_FALSE(isOnAfterZoom(-30));
    Complete();
    // The camera is still zoomed out here, so the completed quest is not enough by itself.
    EXPECT_FALSE(bees->ActiveSelf());
    EXPECT_TRUE(isOnAfterZoom(30));
    EXPECT_FALSE(isOnAfterZoom(-30));
}

TEST_F(ConditionalObjects, ANewDecorationSwitchesAnObjectWhichIsHeardOnlyInView) {
    const auto visitors = [&](const std::string& box, const std::string& sound) {
        return Object("ActiveByChangeableObj Collider PlaySoundOnObjEnableVisible",
                      {R"(dataType: "DecoTerrarium_Statue")", "box: " + box, "playSFX: \"" + sound + "\""});
    };
    // The view is centred before anything is placed: the box from -9 to 9 lies around that centre,
    // the one starting at x = 90 far outside it. Both objects come on, yet one sound is heard.
    LookAt({});
    const Ref<Node> near = visitors("[-9, -9, 9, 9]", "xu_mao_hudie"), far = visitors("[90, 0, 91, 1]", "xu_pubu");
    EXPECT_FALSE(near->ActiveSelf());
    LobbyObjectController::Instance->AddLobbyObject("DecoTerrarium_Statue_Cat");
    game.Wait(0.1f);
    EXPECT_TRUE(near->ActiveSelf() && far->ActiveSelf());
    EXPECT_TRUE(Audio::IsPlaying("xu_mao_hudie"));
    EXPECT_FALSE(Audio::IsPlaying("xu_pubu"));
}

TEST_F(ConditionalObjects, APurchaseCountsOnlyWhileItsQuestAgrees) {
    Settings::Override("storeOutcome", "approve");
    const Ref<Node> ferry =
        Object("ActiveByPurchaseWithQuestObj",
               {R"(purchaseDatas: [{ shopKey: "Diamonds_0", activePurchaseType: "EverPurchased" }])",
                Quest("BeforeCleared"), "bothSide: true"});
    // An unopened quest already satisfies BeforeCleared, so what is missing here is the purchase.
    EXPECT_FALSE(ferry->ActiveSelf());
    ShopController::Instance->TryPurchase(DataShop::Require("Diamonds_0"), "Test");
    game.Until([&] { return ferry->ActiveSelf(); }, "the ferry", 5);
    Complete();
    EXPECT_FALSE(ferry->ActiveSelf());
}

TEST_F(ConditionalObjects, EitherTheDecorationOrItsQuestBringsOutAVipObject) {
    const auto bunting = [&](const std::string& decoration) {
        return Object("ActiveByPurchaseWithQuestWithVipObj",
                      {"purchaseDatas: [{ shopKey: \"" + decoration + "\", activePurchaseType: \"EverPurchased\" }]",
                       R"(vipQuestDatas: [{ questId: 9000, activeQuestType: "IsCleared" }])", "isActivity: true"});
    };
    // Gnome is owned before the objects are placed, so the first is on from the start. Pinwheel is
    // not owned, and the completed quest alone brings out the second.
    User().LobbyObjectData->LobbyObjects.Add("Gnome", std::make_shared<LobbyObjectDetailData>());
    const Ref<Node> owned = bunting("Gnome"), other = bunting("Pinwheel");
    EXPECT_TRUE(owned->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());
    Complete();
    EXPECT_TRUE(other->ActiveSelf());
}

}  // namespace

}  // namespace orvale
