/*
 * Each constructor binds its record from UserData and publishes itself through Instance, so
 * UserData must outlive the controller.
 */
#include "game/farm_garden/records/FarmController.h"

#include "game/data/UserData.h"
#include "game/farm_garden/FarmLocal.h"

namespace orvale {

FarmController::FarmController(UserData& userData) : _local(*userData.FarmLocal) { Instance = this; }

FlowerGardenController::FlowerGardenController(UserData& userData) : _local(*userData.FlowerGardenLocal) {
    Instance = this;
}

}  // namespace orvale
