#pragma once

#include "game/quests/views/QuestRowViews.h"

namespace orvale {

class EventQuestScrollerLevelRowCellItemView;
class QuestScrollerViewController;
class TargetEventCellItemView;

/// One quest of a group: what it is, what it needs, and the button that leads to it.
class QuestGroupItemCellItemView final : public Component {
public:
    void SetData(QuestProgressPtr data);

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    QuestProgressPtr _data;
    Ref<QuestTitleText> _title;
    Ref<QuestDescText> _dec;
    QuestScrollerRowCellItemItemInfoView::List _listItem;
    Ref<Button> _buttonView, _buttonFind;
    /// Decorations for one local event each, if the row has any.
    std::vector<Ref<TargetEventCellItemView>> _targetEventCellViews;
};

/// The quests of one area, which fold down to the first; or one quest that waits for a level.
class QuestGroupScrollerCellItemView final : public Component {
public:
    static constexpr float TitleSize = 157;
    static constexpr float CellItemSize = 272;
    static constexpr float ArrowSize = 36;
    static constexpr float LockedSize = 256;

    static float GetCellSize(const QuestGroup& group);

    void SetData(QuestGroupPtr data, QuestScrollerViewController& parent);

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnDisable() override { _tweens.Clear(); }

    void ShowAreaName();
    void SetItems();
    /// From 0, folded, to 1.
    void SetExpandTweenValue(float value);

    QuestGroupPtr _data;
    Ref<QuestScrollerViewController> _parent;
    Prefab _rowPrefab;
    Ref<Node> _content, _expandMark;
    std::vector<Ref<QuestGroupItemCellItemView>> _listItem;
    Ref<Button> _buttonExpand, _buttonBookmark, _buttonLocked;
    Ref<QuestScrollerCellItemIconView> _icon;
    Ref<QuestScrollerCellItemProgressView> _progress;
    Ref<Label> _areaName, _textLevel;
    /// The goal of a quest that waits for a level of a local event.
    Ref<EventQuestScrollerLevelRowCellItemView> _eventLevel;
    Lifetime _tweens{this};
};

}  // namespace orvale
