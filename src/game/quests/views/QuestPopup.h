#pragma once

#include "engine/ui/RecycleList.h"
#include "game/quests/QuestProgress.h"
#include "game/ui/BasePopup.h"

namespace orvale {

class HarboPanel;
class QuestController;
struct QuestLocal;
class UserData;

/// Fills the quest list, on whose node it lies, with a cell for each group of quests.
class QuestScrollerViewController final : public Component {
public:
    void Construct(QuestController& quests) { _questManager = &quests; }

    /// Builds the groups anew, and goes to the top, or stays where the player had scrolled to, as far as the list
    /// still reaches.
    void Reload(bool keepPosition = false);
    void SetBookmarkGroup(QuestGroupPtr group);
    void ToggleFold(QuestGroupPtr group);
    /// True once after ToggleFold: the list binds its cells again, and this group's should animate.
    bool TakeJustToggled(const QuestGroup& group);

private:
    void Bind(Refs& refs) override;
    void FitToGroups();
    float CellSize(const QuestGroup& group) const;

    QuestController* _questManager = nullptr;
    Ref<RecycleList> _scroller;
    Prefab _groupPrefab, _seasonPrefab, _periodicalPrefab, _lobbyEventPassPrefab;
    float _seasonCellHeight = 0, _periodicalCellHeight = 0, _lobbyEventPassCellHeight = 0;
    /// The local events' cells: a quest that opens one, and the one that is held.
    Prefab _eventQuestPrefab, _openEventPrefab;
    float _eventQuestCellHeight = 0, _openEventCellHeight = 0;
    Ref<Node> _emptyState;
    std::vector<QuestGroupPtr> _datas;
    QuestGroupPtr _justToggled;
};

/// The list of everything that there is to do in the town.
class QuestPopup final : public BasePopup {
public:
    void Construct(UserData& userData);

private:
    void Bind(Refs& refs) override;
    void OnStartShow() override;
    void OnStartHide() override;

    Ref<QuestScrollerViewController> _controller;
    Ref<HarboPanel> _harbo;
    QuestLocal* _quests = nullptr;
    /// While shown: quests that open or end meanwhile, as those of a restoration that is still playing do.
    Lifetime _watching{this};
};

}  // namespace orvale
