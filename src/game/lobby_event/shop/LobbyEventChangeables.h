#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/foundation/Enums.h"
#include "game/ui/BasePopup.h"

#include <string>
#include <vector>

namespace orvale {

class Button;
class ChangeObjectController;
class Label;
class LobbyEventController;
class Slider;
class Sprite;
class UserData;
struct LobbyEventLocal;

namespace LobbyEventChangeables {

/// This many of a season's flowers standing at once switch its energy booster on.
inline constexpr int MaxCount = 11;

/// The season's flowers standing now in the flower garden's slots 31 to 41 and the botanical garden's 0 to 6, at
/// most MaxCount.
int GetAchieveCount(const ChangeObjectController& changes, const std::string& flowerKey);
/// The season's booster popup; empty for a season without one.
std::string GetViewName(LobbyEvent lobbyEvent);

}  // namespace LobbyEventChangeables

/// One marker of the booster popup: off, or on with its flower.
class LobbyEventChangeableItemView : public Component {
public:
    void Construct();
    void InitScale();
    void SetOnOff(bool onOff);
    Task<> SetOnOff_FX(bool onOff);

    bool CurrentOnOff = false;

private:
    void Bind(Refs& refs) override;
    void OnDisable() override;

    std::vector<Ref<Node>> img_IsAchieved;
    std::vector<Ref<Sprite>> _imagesOn;
};

/// A season's booster popup: a marker for each flower standing, stepping from the count the player saw last to the
/// count now.
class LobbyEventChangeablePopup : public BasePopup {
public:
    void Construct(UserData& userData, ChangeObjectController& changeObjectManager,
                   LobbyEventController& lobbyEventManager);

    int GetAchieveCount() const;
    Task<> StartChangeCountEffect(int before, int after);

protected:
    void Bind(Refs& refs) override;
    void OnStartShow() override;
    /// A season may take another flower here.
    virtual void Initialize() {}
    virtual void SetRemainTime(TimeSpan remain);

    LobbyEvent _lobbyEvent = LobbyEvent::Summer_0;
    std::string _flowerKey, _lobbyEventStr;

private:
    DateTime GetEndTime() const;
    bool CanUseEventPoint() const;
    void StartTimer();
    void SetButtonText(bool onOff);
    void SetText();
    void OnPlayButtonClicked();
    void OnInfoButtonClicked();

    std::vector<Ref<LobbyEventChangeableItemView>> _uiItemLobbyEventChangeables;
    Ref<Button> _btnPlay, _btnInfo;
    Ref<Node> _goBoosterOn;
    Ref<Label> _textButton, _textCount, _textTimer;
    Ref<Slider> _slider;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    ChangeObjectController* _changeObjectManager = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    DateTime endTime;
};

/// How many of a season's flowers stand, out of eleven, wherever a screen shows it.
class LobbyEventChangeableSliderView : public Component {
public:
    void Construct(ChangeObjectController& changeObjectManager);
    virtual void SetSliderValue();

private:
    void Bind(Refs& refs) override;
    void SetSlider();
    void SetText(int current);
    void SetFinished(bool onOff);

    ReactiveProperty<float> _sliderValue{0.f};
    ChangeObjectController* _changeObjectManager = nullptr;
    std::string _flowerKey;
    std::vector<Ref<Node>> _goList;
    LobbyEvent _lobbyEvent = LobbyEvent::Summer_0;
    Ref<Label> _textCount;
    Ref<Node> _goCleared;
};

}  // namespace orvale
