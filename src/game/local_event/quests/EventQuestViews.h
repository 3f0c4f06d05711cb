#pragma once

#include "engine/scene/Component.h"
#include "game/quests/QuestProgress.h"
#include "game/quests/views/QuestRowViews.h"

#include <memory>
#include <string>
#include <vector>

namespace orvale {

class Button;
class Label;
class TargetEventCellItemView;
class UserData;
struct EventDataLocal;

/// The goal of a quest that waits for a level of an event.
class EventQuestScrollerLevelRowCellItemView final : public Component {
public:
    void SetData(const QuestProgressLevel& quest);

private:
    void Bind(Refs& refs) override { refs("textLevel", _textLevel); }

    Ref<Label> _textLevel;
};

/// A cell of the quest list for a quest that opens a local event, among the activities.
class EventQuestScrollerCellItemView final : public Component {
public:
    void Construct(UserData& user);

    void SetData(QuestProgressPtr data);
    int GetPoint() const;
    void SetText(int point);

private:
    void Bind(Refs& refs) override;
    void Start() override;
    void OnDisable() override { RemoveHand(); }

    void OnClickAlreadyProgress();
    void OnClickShow();
    /// The game's one hand, which this cell may hold: it goes with the cell's next quest, and when the cell goes.
    std::string HandId() const;
    void PlaceHand();
    void RemoveHand();

    std::shared_ptr<EventDataLocal> _eventDataLocal;
    QuestScrollerRowCellItemItemInfoView::List _listItem;
    Ref<Label> _level, _points;
    Ref<QuestScrollerCellItemIconView> _icon;
    Ref<EventQuestScrollerLevelRowCellItemView> _eventLevel;
    Ref<QuestDescText> _dec;
    Ref<Button> _buttonShow, _buttonIsEventAlreadyProgress;
    Ref<Node> _goIsComplete, _levelRow;
    std::vector<Ref<TargetEventCellItemView>> _targetEventCellViews;
    QuestProgressPtr _data;
};

}  // namespace orvale
