#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/quests/QuestProgress.h"

// The small views from which the quest list and the quest popups are put together.

namespace orvale {

struct QuestDesign;

/// The picture of a need.
std::string IconOf(const QuestItem& need);

/// One need with its count. A tap opens the item's page of the handbook.
class QuestScrollerRowCellItemItemInfoView final : public Component {
public:
    using List = std::vector<Ref<QuestScrollerRowCellItemItemInfoView>>;

    /// Shows as many of the quest's needs as there are views, and hides the views that are left over.
    static void ShowAll(const List& views, const QuestProgressItem& quest);

    /// `questData` may be null.
    void SetData(const QuestItem& item, const QuestDesign* questData);
    /// An item that the need still lacks lies in storage, where it does not count.
    static bool IsStored(const QuestItem& need);

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    Ref<Button> _buttonInfo;
    Ref<Sprite> _itemBG, _image;
    Ref<Label> _textCount;
    Ref<Node> _objInfo, _goComplete, _inventoryMark;
    QuestItem _item;
};

/// The emblem of a quest's area, or the picture of what a quest restores.
class QuestScrollerCellItemIconView final : public Component {
public:
    /// The sprite of the first object that a main quest switches on in the town, as the loaded area shows it. Empty
    /// for a quest that switches nothing on, or whose area is not loaded.
    static std::string RestoredPicture(const QuestDesign& quest);

    /// The emblem of the quest's area, as an area's heading shows it.
    void SetIcon(const IQuestProgress& data);
    /// What the quest restores, or the emblem where it restores nothing that the town shows.
    void SetPicture(const IQuestProgress& data);
};

/// How much of a quest's area group is restored.
class QuestScrollerCellItemProgressView final : public Component {
public:
    void SetProgress(const IQuestProgress& data);

private:
    void Bind(Refs& refs) override { refs("label", _text); }

    Ref<Label> _text;
};

/// The name of a main or custom quest.
class QuestTitleText final : public Component {
public:
    void SetQuest(const IQuestProgress& quest);

private:
    void Bind(Refs& refs) override { refs("title", _text); }

    Ref<Label> _text;
};

/// Its description, on the label of its own node. A quest that opens an event is written in the event's colour.
class QuestDescText final : public Component {
public:
    void SetQuest(const IQuestProgress& quest);
};

}  // namespace orvale
