#pragma once

#include "driver/BoardPlanner.h"
#include "driver/Driver.h"

namespace orvale {

/// Plays the story from wherever the game stands. It reads the game's state to decide, but acts only by touch and
/// by staying away: it is given nothing and spends neither diamonds nor money.
class Autoplayer {
public:
    static constexpr int WholeStory = std::numeric_limits<int>::max();

    explicit Autoplayer(Driver& game) : _game(game) {}

    /// Until this many more main quests are complete, or none is left. Prints a line as each chapter ends.
    /// Throws, saying where, when it is stuck or an error is logged.
    void Play(int quests);

private:
    void Turn();
    /// Deals with whatever is in front of the city or the board. False when nothing is.
    bool Attend();
    bool FollowDialogue();
    bool LevelUp();
    bool CompleteQuest();
    bool DeliverOrder();
    bool MoveOnBoard();
    void Make(const BoardPlanner::Move& move);
    void StayAway();
    /// Taps a target if it is there, and lets its effect begin.
    bool Tap(std::string_view target, float seconds = 0.6f);

    UserData& User() const;
    bool IsOnBoard() const;
    std::vector<QuestNeeds> Tasks() const;
    int CompletedQuests() const;
    void ReportChapters();
    std::string Situation() const;

    Driver& _game;
    int _touches = 0;
    /// Board moves in a row that changed nothing.
    int _futileMoves = 0;
    std::set<std::string> _reported;
};

}  // namespace orvale
