#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Container.h"
#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/foundation/ReactiveNumbers.h"
#include "game/season/SeasonPassDesign.h"

#include <functional>
#include <string>

namespace orvale {

class EnergyController;
class PeriodicalEventController;
class ProductBuffController;
class RewardController;
class ScreenController;
class SeasonPassQuestController;
class SeasonPassStepController;
class UIViewController;
class UserData;
struct LobbyEventData;
struct RewardData;
struct SeasonPassLocal;

ORVALE_ENUM(SeasonPassStepState, Lock = 0, Unlock = 1, CurrentPossibleUnlock = 2, CurrentLock = 3);

/// The season table's current row: its last one.
namespace SeasonPassData {
const SeasonPassDesign* GetData();
}

/// Runs the personal season: it starts once its quest is done inside the season's window and then lasts ProgressDay
/// days, on the device's clock. It also answers the pass queries of the lobby events' small passes by their key.
class SeasonPassController final : public Object {
public:
    static inline Ref<SeasonPassController> Instance;

    enum class PassEventType { None = 0, LobbyEvent = 1, PeriodicalEvent = 2 };

    SeasonPassController(UserData& userData, Lazy<SeasonPassStepController> steps,
                         Lazy<SeasonPassQuestController> quests, Lazy<ProductBuffController> buff,
                         Lazy<EnergyController> energy, Lazy<RewardController> rewards, Lazy<ScreenController> screens,
                         Lazy<UIViewController> views);
    void Initialize();
    void Dispose();
    /// The check that runs every second: starts a season that is due, and settles whether one runs now.
    void Tick();

    const ReactiveProperty<bool>& IsEnableSeasonPass() const { return _seasonPassDateValid; }
    const ReactiveProperty<bool>& IsVip() const;
    const ReactiveInt& CurrentExp() const;
    const ReactiveProperty<bool>& IsShowLobbyIcon() const { return _isShowLobbyIcon; }

    /// Zero outside the season.
    TimeSpan GetRemainTime() const;
    DateTime GetEndTime() const;
    /// Starts the season now, for its ProgressDay days.
    void SetSeason(const SeasonPassDesign& row);
    void SetSeason(const std::string& name, DateTime start, DateTime end);
    /// Neither the window nor the sign is checked.
    void AddExp(int exp);
    /// Applies the bought pass: VIP claims, a raised energy cap, full energy and the production buff for the season.
    void SetVip();
    /// Ends the season now; its steps and claims stay.
    void EndSeason();

    // The lobby events' passes, by their key.

    PassEventType GetPassType(const std::string& key) const;
    DateTime GetPassStartTime(const std::string& key) const;
    /// Null for a key without a lobby event.
    ReactiveInt* GetPassEXP(const std::string& key) const;
    bool IsPassVip(const std::string& key) const;
    /// Empty for a key without a lobby event.
    std::optional<Stream<>> GetObservablePassReceived(const std::string& key) const;
    bool CanGetReward(const std::string& key, int step, bool isVip, bool checkIsVip) const;
    SeasonPassStepState GetStepState(const std::string& key, int step) const;
    bool AcceptReward(const std::string& key, int step, bool isVip);

    /// Brings a won decoration to its slot once the reward popup has closed; other rewards need nothing.
    Task<> ShowLobbyObjectView(RewardData reward, std::function<void()> onCompleted);

private:
    bool IsNowInSeason(DateTime now) const;
    void ArmFirstSeasonDialogue();
    Task<> PlayFirstSeasonDialogue();
    void UpdateShowLobbyIcon();
    /// Null for a key without a lobby event; created empty when the event has no record yet.
    LobbyEventData* PassData(const std::string& key) const;

    UserData& _user;
    SeasonPassLocal& _season;
    Lazy<SeasonPassStepController> _steps;
    Lazy<SeasonPassQuestController> _quests;
    Lazy<ProductBuffController> _buff;
    Lazy<EnergyController> _energy;
    Lazy<RewardController> _rewards;
    Lazy<ScreenController> _screens;
    Lazy<UIViewController> _views;
    /// Read once: a table change needs a new game scene.
    const SeasonPassDesign* _design = nullptr;
    ReactiveProperty<bool> _seasonPassDateValid;
    ReactiveProperty<bool> _isShowLobbyIcon;
    Lifetime _dialogueArm{this};
};

}  // namespace orvale
