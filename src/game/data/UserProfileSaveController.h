#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace orvale {

class SceneDisposable;
class UserData;

/// Keeps the save in the encrypted file: on request, when the game is left, at the end of the frame of a change that
/// the player made by hand, and within 0.15 s of any other change to the record, which it finds by comparing the
/// record's text with the one it wrote last; the text is made only when the record's fingerprint differs from the last
/// look's. So play writes at most some six times a second however fast the player taps, and a kill loses at most the
/// last 0.15 s or so. Those are seconds of the game's clock, and the looks are also a tenth of a second of the wall's
/// apart: a game whose clock runs many times faster than the wall looks less often for each of its seconds, and loses
/// no more to a kill. A write that a change causes is encrypted and synced on a thread of its own and ends in the next
/// frame; one asked for or on leaving the game ends before the call returns. The title scene uses only the static
/// operations.
class UserProfileSaveController final : public Object {
public:
    static inline Ref<UserProfileSaveController> Instance;

    UserProfileSaveController(UserData& userData, SceneDisposable& sceneDisposable);
    void Initialize();

    /// An unforced save reaches the disk with the next forced one. False, after telling the player, when the write
    /// failed.
    bool Save(bool forced);
    static bool Save(UserData& userData, bool forced);
    static bool Save(std::string_view json, bool forced);

    /// For a change of several steps that must reach the disk whole or not at all. Until the guard goes, saves that
    /// its steps ask for are held back; then the record is saved once, forced, and an upload is requested.
    static Finally Transaction();

    static bool ExistSaveData();
    /// The record's text with the members that follow a running board's clock set to 0: two texts that are the same
    /// this way are as good as each other to a launch, which catches the board up from its last step.
    static std::string WithoutTheClock(std::string_view text);
    /// The stored record, or a new player's when none is stored. Null when it cannot be read, except that with
    /// `init` such a save is set aside and a new record made live instead.
    static std::shared_ptr<UserData> Load(bool init);
    /// Null, after a log line, for a text that is no save.
    static std::shared_ptr<UserData> LoadJson(std::string_view json);
    static std::shared_ptr<UserData> InitUserData();

    /// For start-up. Moves an unreadable save to a file of its own, after which there is no local save. True, once,
    /// when the save or its whole file was found damaged.
    static bool SetAsideDamagedSave();
    /// The data version in the store that older releases used. None of them ran on this platform.
    static int GetSaveUserDataVersion() { return 0; }

    /// Ends the present scene's saves and uploads for good, so that its record cannot come back after a wipe.
    static void AbandonLiveRecord();
    /// Abandons the live record and empties the preferences and the save file.
    static void DeleteAll();
    /// Before a kill of a game whose clock runs ahead of the wall: makes at once, and to the end of its write, the look
    /// that the game's clock had made due and the wall's held back, as a game whose clock ran with the wall would have
    /// made it.
    void LookHeldBackByTheWall();

    /// For a change that the player made by hand, such as a merge: the look for changes at the end of this frame is
    /// made whenever the last one was, so that what the finger did is on the disk as soon as the frame that did it has
    /// ended; but no sooner than a look's time after the last write, by the game's clock and by the wall's, so that a
    /// finger as fast as it goes writes no more often than the looks do.
    static void LookAtTheEndOfThisFrame();

    /// Whether the looks take the game's clock for the wall's, as in a game whose clock runs with the wall: for tests
    /// that play a player's seconds many times faster than the wall.
    static inline bool WallFollowsTheGame = false;
    /// Gates only the saves that follow changes, not those asked for or those on leaving the game.
    bool EnableAutoSave = true;

private:
    /// At the end of a frame, so that everything that the frame changed is written together.
    void SaveIfChanged();
    /// Writes the live record's text, stamped already.
    bool Write(std::string text, bool forced);
    /// After a write that failed: the player is told, and the record is written again a little later.
    void Failed();

    UserData& _userData;
    SceneDisposable& _sceneDisposable;
    bool _abandoned = false;
    int _openTransactions = 0;
    /// The text that reached the disk last, as the record's Text gives it while nothing has changed since.
    std::string _written;
    /// The record's fingerprint at the last look, when its text was found to be as good as the one written; empty
    /// when the next look must compare the text: after a change, a write asked for or one that failed.
    std::string _lookedAt;
    /// How long the last fingerprint was, to make room for the next at once.
    size_t _fingerprintSize = 0;
    /// Whether a change made by hand asks for the look at the end of this frame.
    bool _lookNow = false;
    /// The game's clock and the wall's at the last write that a look began.
    double _wroteAt = -1e9;
    double _wroteAtWall = -1e9;
    /// Whether the last look for changes began a write in the background, which the next frame ends.
    bool _writingInBackground = false;
    /// When the next look comes due, by the game's clock and by the wall's (the steady clock's seconds).
    double _nextCheck = 0;
    double _nextWallCheck = 0;
    /// Whether a look is due by the game's clock and waits for the wall's.
    bool _heldBackByTheWall = false;
};

}  // namespace orvale
