#pragma once

#include <string>
#include <vector>
#include "engine/core/OrderedMap.h"

#include "engine/base/Enum.h"
#include "engine/core/Container.h"
#include "engine/core/Task.h"
#include "engine/scene/Node.h"

namespace orvale {

class ScreenController;
class SceneDisposable;
class ShopController;
class ToPiggyBankEffect;
class UserData;
struct PiggyBankDataLocal;
struct ShopLocal;

ORVALE_ENUM(PIggyBankUpdateType, None, Add, Remove);

/// A piggy bank's amount or level has changed.
struct PiggyBankUpdate {
    PIggyBankUpdateType UpdateType = PIggyBankUpdateType::None;
    std::string PiggyBankKey;
};

/// What one flight of points shows: the energy spent and the points it made.
struct PiggyBankEffectData {
    int fromValue = 0;
    int toValue = 0;
    /// False when the piggy bank was full already.
    bool isSuccess = true;
};

/// Fills the open piggy banks as energy is spent, says when one may be bought, and flies the points earned on a
/// board to the piggy bank's button once the player is back in the city.
class PiggyBankController final : public Object {
public:
    ORVALE_NESTED_ENUM(PointEarnType, ConsumeEnergy = 1, MergeItem);

    static inline Ref<PiggyBankController> Instance;

    PiggyBankController(UserData& userData, SceneDisposable& sceneDisposable, Lazy<ScreenController> screenManager,
                        Lazy<ShopController> shopManager);

    void AddAmount(int value, PointEarnType earnType);
    /// Opens the piggy bank of a shop key, one level above the last of its tab.
    void SetPiggyBank(const std::string& key);
    int GetPoints(const std::string& DataKey) const;
    bool IsPiggyBankPurchasable(const std::string& DataKey) const;
    bool IsPiggyBankMax(const std::string& DataKey) const;
    /// The shop keys of the piggy banks that could open now, in table order.
    std::vector<std::string> GetAvailablePiggyBankList() const;

    /// Sends the points waiting to fly.
    void SetPoints();
    void SendPointFX(const std::string& key, const PiggyBankEffectData& data);
    Ref<ToPiggyBankEffect> SpawnEffect(const std::string& effectName);

    /// Set on a plain return to the city.
    bool isShowEffect = false;

    /// The flights that wait, by shop tab. Not saved.
    const OrderedMap<std::string, PiggyBankEffectData>& PendingEffects() const { return _tempEarnPoint; }

private:
    Task<> WatchLobby(SceneDisposable& sceneDisposable);
    /// The city's nodes that the flights start from and fly in, found once the city is there.
    void FindTransforms();
    Ref<Node> StartOfFlight() const;

    UserData& _userData;
    ShopLocal& _shopLocal;
    PiggyBankDataLocal& _piggyBankData;
    OrderedMap<std::string, PiggyBankEffectData> _tempEarnPoint;
    Lazy<ScreenController> _screenManager;
    Lazy<ShopController> _shopManager;
    Ref<Node> _transformParent, _transformParentMainButton, _transformParentLemonButton, _transformParentFlowerButton,
        _transformParentCityManButton, _transformParentFortressButton, _transformParentFarmButton;
};

}  // namespace orvale
