#pragma once

namespace orvale {

/// A dialogue has been played to its end. Of several that followed each other, only the last is announced.
struct DialogueFinish {
    int Group = 0;
};

/// A row has been put on screen (`IsStart`), or the player has left it.
struct DialoguePassed {
    int Group = 0;
    int Index = 0;
    bool IsStart = false;

    bool operator==(const DialoguePassed&) const = default;
};

/// A dialogue that the last game was stopped in goes on from this row: the rows before it have been passed, and what
/// they put in the town stands as they left it.
struct DialogueResumed {
    int Group = 0;
    int Index = 0;
};

}  // namespace orvale
