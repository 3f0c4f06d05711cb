#pragma once

#include <deque>

#include "game/app/Invalidate.h"

namespace orvale {

/// What a HUD counter shows, and when. A balance is noted as its reward takes off and shown as that
/// reward lands, so the number climbs with each arrival. An immediate refresh overrides the notes, unless it comes in
/// the frame in which a reward takes off for this counter.
class HeldCounter final : public Object {
public:
    using Read = std::function<double()>;
    using Show = std::function<void(double)>;

    /// Shows the present value, and from then on follows the requests for `target`.
    void Follow(Invalidate::TargetType target, Read read, Show show);

private:
    void CountFlight(Invalidate::InvalidateType request);
    void OnLanded();
    void ShowLive();
    void Display(double value);

    Read _read;
    Show _show;
    std::optional<double> _shown;
    /// One for each frame in which rewards took off, oldest first; emptied of its value once outdated.
    std::deque<std::optional<double>> _notes;
    int _flights = 0;
    /// The frames of the last take-off and of the last refresh asked for.
    int64_t _takenOffIn = -1;
    int64_t _refreshedIn = -2;
};

}  // namespace orvale
