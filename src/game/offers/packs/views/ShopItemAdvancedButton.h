#pragma once

#include "engine/base/DateTime.h"
#include "game/ui/lobby/LobbyFeatureButton.h"
#include "game/ui/lobby/LobbyIconStorage.h"

namespace orvale {

class Label;
class ShopController;
class ShopViewAdvancedButton;
class UserData;
struct ShopLocal;

/// The city's button of one opened targeted offer. It counts down to the offer's end, opens its popup, and goes
/// back to the pool once the offer has ended, by time or by purchase.
class ShopItemAdvancedButton : public LobbyFeatureButton, public IIconInfo {
public:
    void Construct(UserData& userData, ShopController& shopManager);

    /// Binds the button to the opened offer of this shop key.
    virtual void OpenShopItem(const std::string& targetKey);
    bool CantEnable() override;
    void SetObject(bool onOff) override;
    IconInfo Info() override;

    const std::string& TargetKey() const { return _targetKey; }
    DateTime EndTime() const { return _endTime; }
    void SetRemainTimeText(Ref<Label> text) { _textRemainTime = std::move(text); }

protected:
    void Bind(Refs& refs) override;
    virtual void BaseConstruct() {}
    virtual void OnClick();
    void LayoutUpdate() override;

    ShopLocal* _shopLocal = nullptr;
    ShopController* _shopManager = nullptr;
    UserData* _userData = nullptr;
    std::string _targetKey;
    DateTime _endTime;

private:
    void StartTimer();
    void WriteRemainTime();
    void TryTimerComplete();
    void TimerComplete();

    Ref<ShopViewAdvancedButton> _face;
    std::vector<Ref<Node>> _tag;
    Ref<Label> _textRemainTime;
    Lifetime _timer{this};
    /// What listens for the offer's purchases: ended with the offer, and renewed with each new one.
    Lifetime _offer{this};
};

}  // namespace orvale
