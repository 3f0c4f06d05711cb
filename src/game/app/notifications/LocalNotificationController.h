#pragma once

#include "engine/core/Object.h"

namespace orvale {

class EnergyController;
class LobbyEventController;
class NotificationSchedule;
class UserData;

/// Schedules the phone's notifications when the player leaves, and cancels them on the return.
class LocalNotificationController final : public Object {
public:
    LocalNotificationController(UserData& userData, EnergyController& energy, LobbyEventController& lobbyEvents);

private:
    void SetNotifications();
    void RemovePastEntries();
    void AddChest(NotificationSchedule& schedule) const;
    void AddDailyDeal(NotificationSchedule& schedule) const;
    void AddEnergy(NotificationSchedule& schedule) const;
    void AddProducers(NotificationSchedule& schedule) const;
    void AddFlashSale(NotificationSchedule& schedule) const;
    void AddTimedDecorations(NotificationSchedule& schedule) const;
    void AddLemonTree(NotificationSchedule& schedule) const;
    void AddBingo(NotificationSchedule& schedule) const;
    /// The start of each announced season, and the end of a running one a week and three days ahead.
    void AddLobbyEvents(NotificationSchedule& schedule) const;

    UserData& _userData;
    EnergyController& _energy;
    LobbyEventController& _lobbyEventManager;
};

}  // namespace orvale
