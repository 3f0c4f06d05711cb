/*
 * Sends notices about map objects over the message bus and filters them, so that a subscriber
 * hears only of the type it asked for.
 */
#include "game/city/CityMessages.h"

#include "engine/core/MessageBus.h"

namespace orvale {

void MapObjInteraction::Publish(MapObjType type, std::string data) {
    MessageBus::Publish(MapObjInteraction{type, std::move(data)});
}

Stream<MapObjInteraction> MapObjInteraction::Receive(MapObjType type) {
    return MessageBus::Receive<MapObjInteraction>().Where(
        [type](const MapObjInteraction& message) { return message.targetStatus == type; });
}

}  // namespace orvale
