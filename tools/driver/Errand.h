#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvale {

class Autoplayer;

/// Something a patient player does besides the story when it is due: an event, a pass, a side board, friends, the
/// guild. Like the story, it reads the game's state to decide and acts only by touch. Each lives in errands/ and
/// enrols itself with `Errand::Enrol`.
class Errand {
public:
    using Maker = std::function<std::unique_ptr<Errand>()>;

    virtual ~Errand() = default;

    /// Goes on with a screen that this errand opened, before the story's own handling (which closes whatever it
    /// does not know). True when it did something.
    virtual bool Attend(Autoplayer&) { return false; }
    /// Begins or continues the errand when the city or the board is quiet, if it is due. True when it did something.
    virtual bool Step(Autoplayer& player) = 0;
    /// Whether something that the player came upon still runs and keeps a player who has finished the story playing,
    /// such as a season that has not closed yet.
    virtual bool UnderWay(Autoplayer&) { return false; }

    /// Errands are asked in the order of their rank, lowest first. Returns whether it was enrolled, so that a file
    /// enrols itself with `const bool enrolled = Errand::Enrol(...)`.
    static bool Enrol(int rank, Maker make);
    /// A fresh set of every enrolled errand, in rank order.
    static std::vector<std::unique_ptr<Errand>> All();
};

}  // namespace orvale
