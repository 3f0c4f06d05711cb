#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "game/quests/QuestProgress.h"

#include <memory>
#include <string>
#include <vector>

namespace orvale {

class Button;
class Label;
class LocalEventController;
class ScreenController;
class Slider;
class Sprite;
class UserData;
struct EventDataLocal;
struct QuestLocalEvent;

/// A decoration that a cell shows for one local event only. Its `targetEvent` is a LocalEvent's name, or empty.
class TargetEventCellItemView final : public Component {
public:
    /// An empty key shows the decorations of the lemon grove.
    void CheckTargetEvent(const std::string& eventKey);

    std::string targetEventStr;

private:
    void Bind(Refs& refs) override;

    std::string _targetEventName;
    Ref<Sprite> _silderBG, _silderBar;
    Ref<Label> _barText;
    std::vector<std::string> _silderList;
    std::vector<Color> _colorList;
};

/// The name and description of a held local event.
class OpenEventScrollerRowCellItemView final : public Component {
public:
    void SetData(const QuestLocalEvent& data);

private:
    void Bind(Refs& refs) override;

    std::vector<Ref<Label>> _textNames;
    Ref<Label> _textDesc;
};

/// The countdown of one local event, every second while it runs.
class OpenEventScrollerCellItemTimerView final : public Component {
public:
    void Set(const std::string& eventKey, LocalEventController& localEvent,
             std::shared_ptr<EventDataLocal> eventDataLocal);
    void SetRemainTime(TimeSpan span);

    std::string targetEventStr;

private:
    void Bind(Refs& refs) override;
    void OnDisable() override;

    std::string _targetEventName;
    Ref<Node> _enabled, _disabled;
    Ref<Label> _textRemainTime;
    LocalEventController* _localEventManager = nullptr;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
    Lifetime _counting{this};
};

/// The quest list's cell of the held local event: into its board while it runs, to its end popup once it is over.
class OpenEventScrollerCellItemView final : public Component {
public:
    void Construct(ScreenController& screens, LocalEventController& localEvent, UserData& userData);

    void SetData(QuestProgressPtr data);
    void OnClickShow();

private:
    void Bind(Refs& refs) override;
    void OnEnable() override;
    void ShowProgress(const std::string& eventKey);

    Ref<OpenEventScrollerRowCellItemView> _eventOpen;
    std::vector<Ref<TargetEventCellItemView>> _targetEventCellViews;
    std::vector<Ref<OpenEventScrollerCellItemTimerView>> _timers;
    Ref<Button> _buttonShow, _buttonComplete;
    Ref<Label> _textShow, _textExp, _textLevel;
    Ref<Slider> _sliderExp;
    QuestProgressPtr _data;
    ScreenController* _screenManager = nullptr;
    LocalEventController* _localEventManager = nullptr;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
    bool _subscribed = false;
};

}  // namespace orvale
