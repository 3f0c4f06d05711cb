#pragma once

namespace orvale {

/// One or more steps of the tutorial have finished in this frame.
struct TutorialStepFinish {};
/// Start-up has begun its own dialogues, if it had any.
struct GameInitializedDialogue {};
/// Every start-up popup that was due has been opened.
struct GameInitialized {};

}  // namespace orvale
