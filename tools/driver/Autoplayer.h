#pragma once

#include <functional>
#include <map>

#include "driver/BoardPlanner.h"
#include "driver/CarelessPlanner.h"
#include "driver/Driver.h"
#include "driver/Errand.h"

namespace orvale {

/// Plays the story from wherever the game stands. It reads the game's state to decide, but acts only by touch and
/// by staying away: it is given nothing and spends neither diamonds nor money.
class Autoplayer {
public:
    static constexpr int WholeStory = std::numeric_limits<int>::max();

    explicit Autoplayer(Driver& game);
    ~Autoplayer();

    /// Until this many more main quests are complete, or none is left. Prints a line as each chapter ends, and at
    /// the end what the errands met and finished. Throws, saying where, when it is stuck or an error is logged.
    /// Once the story is over, it plays on until what it came upon on the way has run its course, as a season does.
    void Play(int quests);
    /// The same, on the running game, until `done` holds.
    void PlayUntil(const std::function<bool()>& done);

    /// One errand's step or one of the story's, for a test of what the errands do.
    void Turn();
    /// From now on it plays the board as a newcomer who reads no hint (see CarelessPlanner), and hands in every
    /// order that is ready. The same seed on the same save plays the same.
    void PlayCarelessly(uint64_t seed) { _careless.emplace(seed); }

    // For the errands.
    Driver& Game() { return _game; }
    UserData& User() const;
    bool IsOnBoard() const;
    /// Taps a target if it is there, and lets its effect begin.
    bool Tap(std::string_view target, float seconds = 0.6f);
    /// Drags between two targets and lets the move begin.
    void Drag(std::string_view from, std::string_view to, float seconds = 0.2f);
    /// Presses a window pixel.
    void Press(Vec2 pixel, float seconds = 0.6f);
    /// Something the player will want to come back to, such as a side board's order, was done: the bot is not stuck.
    void Progressed() { ++_errandProgress; }
    /// For the report at the end: an event, pass or feature that the player came upon ("Halloween_0 event")...
    void Met(const std::string& what);
    /// ...and one that it saw to its end (its prize taken, its pass claimed). Details are kept per name, last wins.
    void Finished(const std::string& what, const std::string& detail = {});
    /// ...or how far one has come that is not at its end ("3/15 steps claimed"), which takes back an earlier finish.
    void Progress(const std::string& what, const std::string& detail);
    /// What was met and finished so far, one line each.
    std::string Ledger() const;

private:
    /// Deals with whatever is in front of the city or the board. False when nothing is.
    bool Attend();
    bool FollowDialogue();
    bool LevelUp();
    bool CompleteQuest();
    bool DeliverOrder();
    bool MoveOnBoard();
    void Make(const BoardPlanner::Move& move);
    void StayAway();

    std::vector<QuestNeeds> Tasks() const;
    int CompletedQuests() const;
    void ReportChapters();
    /// A line of the pace: the day, level, touches and balances at a stage of the game.
    void Report(const std::string& stage) const;
    std::string Situation() const;

    Driver& _game;
    int _touches = 0;
    /// Board moves in a row that changed nothing.
    int _futileMoves = 0;
    std::set<std::string> _reported;
    std::vector<std::unique_ptr<Errand>> _errands;
    int _errandProgress = 0;
    std::set<std::string> _met;
    std::map<std::string, std::string> _finished, _progress;
    std::optional<Random> _careless;
};

}  // namespace orvale
