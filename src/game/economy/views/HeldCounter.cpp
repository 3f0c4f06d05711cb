#include "game/economy/views/HeldCounter.h"

#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"

namespace orvale {

void HeldCounter::Follow(Invalidate::TargetType target, Read read, Show show) {
    _read = std::move(read);
    _show = std::move(show);
    ShowLive();

    MessageBus::Receive<Invalidate>().Subscribe(this, [this, target](const Invalidate& request) {
        if (request.Addresses(target)) CountFlight(request.invalidateType);
    });
    // A refresh asked in the frame in which a payment takes off is that payment's: it shows as it lands.
    Invalidate::Receive(target).Subscribe(this, [this] {
        if (_takenOffIn != _refreshedIn) ShowLive();
    });
    Invalidate::DelayedReceive(target, false).Subscribe(this, [this] {
        if (_flights > 0) _notes.push_back(_read());
    });
    Invalidate::DelayedReceive(target, true).Subscribe(this, [this] { OnLanded(); });
}

void HeldCounter::CountFlight(Invalidate::InvalidateType request) {
    if (request == Invalidate::InvalidateType::Immediate) _refreshedIn = Clock::FrameCount();
    if (request == Invalidate::InvalidateType::DelayedBefore) {
        ++_flights;
        _takenOffIn = Clock::FrameCount();
    }
    if (request == Invalidate::InvalidateType::DelayedAfter && _flights > 0) --_flights;
}

void HeldCounter::OnLanded() {
    // Rewards that left in different frames may land in one, so the notes can outnumber the landings.
    if (_flights == 0) _notes.clear();
    if (_notes.empty()) return ShowLive();

    const std::optional<double> note = _notes.front();
    _notes.pop_front();
    note ? Display(*note) : ShowLive();
}

void HeldCounter::ShowLive() {
    const double value = _read();
    if (value == _shown) return;
    for (auto& note : _notes) note.reset();
    Display(value);
}

void HeldCounter::Display(double value) {
    _shown = value;
    _show(value);
}

}  // namespace orvale
