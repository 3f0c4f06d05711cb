#pragma once

#include "engine/core/MessageBus.h"
#include "engine/scene/Refs.h"
#include "game/city_objects/DialogueMessages.h"

namespace orvale {

/// The dialogue row that a map object waits for: its `dialogueGroup`, `dialogueIndex` and `isStart`.
struct DialogueCue {
    void Bind(Refs& refs) {
        refs("dialogueGroup", row.Group);
        refs("dialogueIndex", row.Index);
        refs("isStart", row.IsStart);
    }

    /// Only the first time.
    Stream<DialoguePassed> Reached() const {
        return MessageBus::Receive<DialoguePassed>().First([row = row](const auto& passed) { return passed == row; });
    }

    DialoguePassed row;
};

}  // namespace orvale
