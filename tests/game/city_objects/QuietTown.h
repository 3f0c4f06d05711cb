/*
 * Starts the game past its tutorial for each test and offers short ways into the city, the camera
 * and the user's data. The static accessors dereference singletons of the running game, so they
 * are for use after SetUp().
 */
#pragma once

#include "driver/Driver.h"
#include "engine/base/Design.h"
#include "engine/world/World.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/camera/CameraRig.h"
#include "game/data/UserData.h"
#include "game/quests/QuestLocal.h"
#include "support/Testing.h"

namespace orvale {

/// The running game, with nothing going on in the city.
class QuietTown : public testing::Test {
protected:
    void SetUp() override { game.StartPastTutorial(); }

    /// Puts an item of QML into the world.
    Ref<Node> Place(const std::string& qml) {
        // The counter gives each item a template name of its own, "Placed1", "Placed2" and so on,
        // so a later one does not redefine an earlier one.
        const std::string name = "Placed" + std::to_string(++_placed);
        DefineTemplate(name, "import Orvale\n" + qml);
        return Instantiate(name, City().SceneGameCanvas);
    }

    void LookAt(Vec2 place) {
        Camera().Rig()->JumpTo(place);
        game.Wait(0.1f);
    }

    static SceneGame& City() { return *SceneGame::Instance; }
    static CameraController& Camera() { return *City().cameraManager; }
    static UserData& User() { return *UserData::Instance; }

    Driver game;

private:
    int _placed = 0;
};

}  // namespace orvale
