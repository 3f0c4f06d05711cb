#pragma once

#include "engine/qt/Application.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/data/UserData.h"
#include "support/Testing.h"

namespace orvale {

/// The real city root over a map of three small areas, with quests of its own and nothing else of the game.
///
/// "Yard" at (0, 0): placeables 0 (on), 1, 2 (four parts) and 7; spots 0, 1 (after quest 1) and 2 (the cat's); two ad
/// spots. "Field" at (20, 0): placeable 0, spot 0 and two ad spots. "Hill" at (0, 25) is not loaded at the start. Quest
/// 1 switches Yard 0 off and 1 on, 2 switches Yard 0 on again, 3 is in Field, 4 on Hill; 9 starts the ad spots.
class SmallTown : public testing::Test {
protected:
    static constexpr Vec2 Middle{270, 480};

    void SetUp() override;
    /// Loads the scene anew on the present save, with these quests completed.
    void Open(std::vector<int> completed = {});
    /// Puts an item of QML into the world.
    Ref<Node> Place(const std::string& qml);

    void Wait(float seconds) { app.Advance(seconds); }
    Vec2 PixelOf(Vec2 worldPoint) const;
    void Tap(Vec2 pixel);
    /// Presses at `from` and moves to `to` in that many frames, without lifting the finger.
    void DragTo(Vec2 from, Vec2 to, int frames = 10);

    static SceneGame& City() { return *SceneGame::Instance; }
    static MapController& Map() { return *City().mapManager; }
    static CameraController& Camera() { return *City().cameraManager; }
    static UserData& User() { return *UserData::Instance; }

    Application app;

private:
    int _placed = 0;
};

}  // namespace orvale
