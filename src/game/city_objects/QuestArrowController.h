#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/FoundNode.h"

namespace orvale {

class Button;
class ChangeablePressInteractionObj;
class EventEntranceArrow;
class QuestArrow;
class World;
struct QuestDesign;

/// Spawns, reuses and removes the markers of quests. In both kinds of spawn, `observableNotice` tells whether the
/// quest can be completed, and `isOpened` is for a quest that has just opened: its marker pops up.
class QuestArrowController final : public Component {
public:
    using Action = std::function<void()>;

    /// A quest on a decoration slot.
    struct SlotQuest {
        std::string mapArea;
        int index = 0;
        int questId = 0;
    };

    /// Over the quest's first object; nothing while its area is not loaded.
    void SpawnQuestArrow(const QuestDesign& data, Stream<bool> observableNotice, std::function<bool()> interactableFunc,
                         int questId, Action onClicked, bool isOpened);
    void DespawnQuestArrow(const std::string& areaKey, int index);

    void SpawnCustomQuestArrow(const SlotQuest& quest, bool isLevelLocked, Stream<bool> observableNotice,
                               std::function<bool()> interactableFunc, Action onClicked, bool isOpened);
    void DespawnCustomQuestArrow(const SlotQuest& quest);

    /// Empty when the quest has no marker.
    Ref<QuestArrow> FindQuestArrow(int questId) const;
    /// For a marker that has gone back to the pool.
    void RemoveQuestArrow(const std::string& key) { _questMarkList.Remove(key); }

    /// Removes every event entrance marker when no local event is held; otherwise those of other events, and shows
    /// the held one's. `isOpened` is for an event that has just opened: its marker pops up and the camera goes to it.
    void CheckEventEntranceArrow(bool isOpened = false);
    void SpawnEventEntranceArrow(const std::string& eventKey, bool isOpened);
    /// For an entrance marker that has gone back to the pool.
    void RemoveEventEntranceArrow(const std::string& eventKey) { _eventEntranceList.Remove(eventKey); }
    Ref<EventEntranceArrow> FindEventEntranceArrow(const std::string& eventKey) const {
        return _eventEntranceList.GetOr(eventKey);
    }

    /// The buttons of the town's HUD that are on screen now, on the canvas, which the markers lean off. Gathered once
    /// a frame for all markers, from layers and buttons that are looked for again only when the tree has changed.
    const std::vector<Rect>& HudButtons();
    /// The residents who stand in the town, whole as drawn, where the camera shows them now, on the canvas, which the
    /// markers leave in sight where they can. One who walks is passing by. Gathered once a frame for all markers.
    const std::vector<Rect>& Figures(const World& world);
    /// The decorations that the player has put in the town, where the camera shows them now, on the canvas, which the
    /// markers leave in sight as they do the residents. Gathered once a frame for all markers.
    const std::vector<Rect>& Decorations(const World& world);
    /// Where the other markers of quests stand now, on the canvas, which a marker going aside keeps off.
    std::vector<Rect> OtherSigns(const QuestArrow& sign, const World& world) const;

private:
    Ref<QuestArrow> GetQuestArrow(const std::string& key, const std::string& templateName, Ref<Node> parent);
    void DespawnQuestArrow(const std::string& key);
    Task<> ShowOpenedEvent(Ref<Node> place);

    /// By marker key. One that is playing its hide is still listed.
    OrderedMap<std::string, Ref<QuestArrow>> _questMarkList;
    /// By event key.
    OrderedMap<std::string, Ref<EventEntranceArrow>> _eventEntranceList;

    struct HudLayer {
        FoundNode node;
        /// Its buttons, gathered from it when it showed that many changes below it.
        Ref<Node> from;
        uint64_t changes = 0;
        std::vector<Ref<Button>> buttons;
    };
    HudLayer _hudLayers[2]{{FoundNode("lobbyLayer")}, {FoundNode("topHudLayer")}};
    int64_t _hudFrame = -1;
    int64_t _figuresFrame = -1;
    std::vector<Rect> _figures;
    int64_t _decorationsFrame = -1;
    std::vector<Rect> _decorations;
    /// The slots of the areas loaded when they were last looked for, and how many areas that was.
    std::vector<Ref<ChangeablePressInteractionObj>> _slots;
    size_t _slotsOfAreas = 0;
    /// Each resident's figure and its head, found once.
    std::map<const Node*, std::pair<Ref<Node>, Ref<Node>>> _heads;
    /// `Input::SceneChanges` when the buttons' rectangles were taken.
    std::optional<uint64_t> _hudSeenAt;
    std::vector<Rect> _hudButtons;
};

}  // namespace orvale
