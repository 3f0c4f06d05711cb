#pragma once

#include "engine/core/Object.h"

namespace orvale {

class EnergyController;
class NotificationSchedule;
class UserData;

/// Schedules the phone's notifications when the player leaves, and cancels them on the return.
class LocalNotificationController final : public Object {
public:
    LocalNotificationController(UserData& userData, EnergyController& energy);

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

    UserData& _userData;
    EnergyController& _energy;
};

}  // namespace orvale
