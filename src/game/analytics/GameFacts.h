#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Task.h"
#include "game/foundation/Enums.h"

/// What analytics reads of the device and of other features. Each has an answer when its source does not exist.
namespace orvale::GameFacts {

/// A digest of the device's identifier: that is also its credential, and must not reach a log.
std::string DeviceId();
std::string PlayerId();
/// Ends once the save is live and the game scene has its controllers.
Task<> WaitForGameScene();

MergeBoardIdent CurrentBoard();
bool IsOnBoardScreen();
std::optional<float> CameraSize();

int EventPastCompleteCount();
/// Whole hours since the running local event opened; 0 when none runs.
int EventHours();

struct Vip {
    bool Initialized = false;
    bool Active = false;
    int Level = 0;
    std::string Status;
    DateTime Expiry;
};
std::optional<Vip> VipState();

/// The player's daily spend group.
int SpendGroup();

}  // namespace orvale::GameFacts
