/*
 * Puts a quest's marker over its object or decoration slot and an event's marker over its
 * entrance, and tells the markers what on the canvas to keep off. A spawn reuses the marker listed
 * under its key or takes one from the pools, then binds it anew. Despawning starts the hide of a
 * live marker, which stays listed until RemoveQuestArrow or RemoveEventEntranceArrow drops it, so
 * a spawn in between takes the same one back. The lists of buttons, figures and decorations are
 * made once a frame and shared by the callers.
 */
#include "game/city_objects/QuestArrowController.h"

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/world/World.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/city/touch/InteractableController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/QuestArrow.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/data/UserData.h"
#include "game/decorations/slots/ChangeablePressInteractionObj.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/local_event/board/EventEntranceArrow.h"
#include "game/quests/QuestDesign.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

constexpr char PlainMarker[] = "QuestArrow";
constexpr double EventCameraDelay = 0.5;
constexpr double EntranceCameraDelay = 0.1;
/// Over the entrance object, in world units.
constexpr Vec2 EntranceOffset{0, 0.8f};

/// With a separator, since an area's key may end in a digit.
std::string KeyOf(const std::string& areaKey, int index) { return Format("{0}/{1}", areaKey, index); }

// The prefix keeps a slot apart from a plain object with the same area and index, and the quest id
// lets several quests on one slot have a marker each: area "A", index 3 and quest 17 give
// "ChangeableA/3_17".
std::string KeyOf(const QuestArrowController::SlotQuest& quest) {
    return Format("Changeable{0}_{1}", KeyOf(quest.mapArea, quest.index), quest.questId);
}

// Both halves are needed: TemplateOf reads LocalEvent straight after this check, so an event quest
// without its event has to count as an ordinary one.
bool IsEventOpen(const QuestDesign& quest) { return quest.Type == "EventOpen" && quest.LocalEvent; }

std::string TemplateOf(const QuestDesign& quest) {
    if (IsEventOpen(quest)) return quest.LocalEvent->OpenQuestArrow;
    return std::ranges::count(quest.NeedItem, "EventCoin") > 0 ? "EventQuestArrow" : PlainMarker;
}

}  // namespace

ORVALE_COMPONENT(QuestArrowController)

void QuestArrowController::SpawnQuestArrow(const QuestDesign& data, Stream<bool> observableNotice,
                                           std::function<bool()> interactableFunc, int questId, Action onClicked,
                                           bool isOpened) {
    MapController& map = *SceneGame::Instance->mapManager;
    if (data.CompleteObjIndexes.empty() || !map.ContainsArea(data.CompleteAreaKey)) return;
    // Only the first object carries the marker, and the key names that object rather than the
    // quest, so a later quest that ends on the same object takes over the marker listed there.
    const int index = data.CompleteObjIndexes.front();
    const Ref<Node> place = map.GetPlaceable(data.CompleteAreaKey, index);
    const Ref<QuestArrow> marker = GetQuestArrow(KeyOf(data.CompleteAreaKey, index), TemplateOf(data), place);
    if (!marker) return;

    marker->SetLevelLock(IsLevelQuest(data));
    marker->Init(observableNotice, std::move(interactableFunc), questId, std::move(onClicked));
    if (!isOpened) return;
    marker->StartOpened();
    if (IsEventOpen(data)) ShowOpenedEvent(place);
}

void QuestArrowController::SpawnCustomQuestArrow(const SlotQuest& quest, bool isLevelLocked,
                                                 Stream<bool> observableNotice, std::function<bool()> interactableFunc,
                                                 Action onClicked, bool isOpened) {
    const Ref<Node> slot = SceneGame::Instance->mapManager->GetChangeableTransform(quest.mapArea, quest.index);
    const Ref<QuestArrow> marker = GetQuestArrow(KeyOf(quest), PlainMarker, slot);
    if (!marker) return;

    marker->SetLevelLock(isLevelLocked);
    marker->Init(observableNotice, std::move(interactableFunc), quest.questId, std::move(onClicked));
    // Beside the slot, so that it stays out of the slot's own animations.
    marker->GetNode()->SetParent(slot->Parent());
    // Set after the move, so that the marker is at scale 1 under the slot's parent, whatever the
    // slot's own scale was.
    marker->GetNode()->SetScale(1);
    if (isOpened) marker->StartOpened();
}

// Empty when there is no parent or the pool yields nothing, and both callers then stop.
// `templateName` counts only for a new spawn, not for a marker that is already listed.
Ref<QuestArrow> QuestArrowController::GetQuestArrow(const std::string& key, const std::string& templateName,
                                                    Ref<Node> parent) {
    if (!parent) return nullptr;
    Ref<QuestArrow> marker = _questMarkList.GetOr(key);
    if (marker) {
        marker->GetNode()->SetParent(parent, false);
    } else if ((marker = SceneGame::Instance->gamePools->Spawn<QuestArrow>(templateName, true, parent))) {
        marker->SetKey(key);
        _questMarkList[key] = marker;
    }
    return marker;
}

// `place` is taken by value because the task outlives the call that started it. If a full dialogue
// is still open when the delay ends, the camera moves only once that has hidden.
Task<> QuestArrowController::ShowOpenedEvent(Ref<Node> place) {
    co_await Delay(EventCameraDelay);
    co_await UIViewController::Instance->WaitUntilHide(ViewDB::FullDialogue);
    SceneGame::Instance->cameraManager->MoveTo(place);
}

void QuestArrowController::DespawnQuestArrow(const std::string& areaKey, int index) {
    DespawnQuestArrow(KeyOf(areaKey, index));
}

void QuestArrowController::DespawnCustomQuestArrow(const SlotQuest& quest) { DespawnQuestArrow(KeyOf(quest)); }

void QuestArrowController::DespawnQuestArrow(const std::string& key) {
    const Ref<QuestArrow> marker = _questMarkList.GetOr(key);
    marker ? marker->StartDespawn() : RemoveQuestArrow(key);
}

const std::vector<Rect>& QuestArrowController::HudButtons() {
    // The exchange stamps this frame and hands back the last one stamped. In frame 120 the first
    // call gets, say, 119 and goes on; a second gets 120 and takes the list as it is. The stamp
    // starts at -1, so the very first call gathers.
    if (std::exchange(_hudFrame, Clock::FrameCount()) == Clock::FrameCount()) return _hudButtons;
    const Node* root = Canvas::Root();
    if (!root) {
        // Forgetting the count makes the rectangles be taken afresh once there is a canvas again,
        // instead of the emptied list passing for current.
        _hudSeenAt.reset();
        _hudButtons.clear();
        return _hudButtons;
    }
    // The buttons are targets: while nothing that raycasts see has changed, neither have their places.
    bool same = _hudSeenAt == Input::SceneChanges();
    for (HudLayer& layer : _hudLayers) {
        const Ref<Node> node = layer.node.In(*root);
        const uint64_t changes = node ? FoundNode::ChangesBelow(*node) : 0;
        if (node != layer.from || std::exchange(layer.changes, changes) != changes) {
            layer.from = node;
            std::vector<Ref<Button>> buttons =
                node ? node->GetComponentsInChildren<Button>(true) : std::vector<Ref<Button>>{};
            // A change below the layer that leaves the same buttons in the same order does not by
            // itself call for new rectangles.
            if (buttons != layer.buttons) same = false;
            layer.buttons = std::move(buttons);
        }
    }
    if (same) return _hudButtons;
    _hudSeenAt = Input::SceneChanges();
    _hudButtons.clear();
    for (const HudLayer& layer : _hudLayers) {
        if (!layer.from || !layer.from->ActiveInHierarchy()) continue;
        for (const Ref<Button>& button : layer.buttons) {
            // Kept buttons may be gone or hidden by now, so each is tested when the rectangles are
            // taken. One with no width or no height leaves nothing to lean off.
            if (!button || !button->GetNode()->ActiveInHierarchy()) continue;
            const Rect rect = button->GetNode()->WorldRect();
            if (rect.Size().x > 0 && rect.Size().y > 0) _hudButtons.push_back(rect);
        }
    }
    return _hudButtons;
}

Ref<QuestArrow> QuestArrowController::FindQuestArrow(int questId) const {
    for (const auto& [key, marker] : _questMarkList) {
        if (marker && marker->QuestId() == questId) return marker;
    }
    return nullptr;
}

// Made with the `world` of the frame's first caller; later callers in that frame get the same
// list. Without a character manager it stays empty for the whole frame.
const std::vector<Rect>& QuestArrowController::Figures(const World& world) {
    if (std::exchange(_figuresFrame, Clock::FrameCount()) == Clock::FrameCount()) return _figures;
    _figures.clear();
    const Ref<CharacterManager> characters = SceneGame::Instance ? SceneGame::Instance->characterManager : nullptr;
    if (!characters) return _figures;
    for (const auto& [key, character] : characters->GetCharacters()) {
        if (!character || !character->GetNode()->ActiveInHierarchy() || character->CheckMoving()) continue;
        // Looked for once: a search of the figure's tree for every marker in every frame cost more than the rest.
        Node* const node = character->GetNode();
        auto& [figure, head] = _heads[node];
        // The map's key is a bare address, so the kept figure is compared with it before its head
        // is used. A head that was not found is looked for again.
        if (figure.Get() != node || !head) figure = node, head = node->FindDeep("head");
        if (!head || !head->ActiveInHierarchy()) continue;
        // The whole figure, from its head to its feet: a sign on the feet hid them as well as one on the face.
        const Rect drawn = HintPlacement::Around(head->WorldRect(), CharacterManager::FigureAt(node->Position()));
        // The corner that is smaller in the world may be larger on the canvas, so they are sorted
        // again: y values of 700 and 400 become a min of 400 and a max of 700.
        const Vec2 a = world.WorldToScreen(drawn.min), b = world.WorldToScreen(drawn.max);
        _figures.push_back({{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
    }
    return _figures;
}

const std::vector<Rect>& QuestArrowController::Decorations(const World& world) {
    if (std::exchange(_decorationsFrame, Clock::FrameCount()) == Clock::FrameCount()) return _decorations;
    _decorations.clear();
    const Ref<MapController> map = SceneGame::Instance ? SceneGame::Instance->mapManager : nullptr;
    if (!map) return _decorations;
    const MapAreaList& areas = map->GetAllAreaDataList();
    // The slots are searched for their component only when the number of areas differs from last
    // time: going from 3 to 4, those of all four are gathered anew.
    if (const auto count = static_cast<size_t>(std::distance(areas.begin(), areas.end())); count != _slotsOfAreas) {
        _slotsOfAreas = count;
        _slots.clear();
        for (const Ref<MapAreaFacade>& area : areas)
            for (const auto& [number, slot] : area->Changeables())
                if (slot)
                    if (auto changeable = slot->GetComponent<ChangeablePressInteractionObj>())
                        _slots.push_back(std::move(changeable));
    }
    const Rect screen{{}, Canvas::Size()};
    for (const Ref<ChangeablePressInteractionObj>& slot : _slots) {
        if (!slot || !slot->GetNode()->ActiveInHierarchy()) continue;
        const std::optional<Rect> shown = slot->ShownBounds();
        if (!shown) continue;
        const Vec2 a = world.WorldToScreen(shown->min), b = world.WorldToScreen(shown->max);
        const Rect drawn{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
        // Keeps whatever overlaps the screen, even in part. Edges that only touch do not count: on
        // a canvas 1000 wide, a decoration from 1000 to 1200 is left out.
        if (drawn.min.x < screen.max.x && screen.min.x < drawn.max.x && drawn.min.y < screen.max.y &&
            screen.min.y < drawn.max.y)
            _decorations.push_back(drawn);
    }
    return _decorations;
}

// Built anew for each call, since the result leaves out the sign that asks and so differs between
// callers.
std::vector<Rect> QuestArrowController::OtherSigns(const QuestArrow& sign, const World& world) const {
    std::vector<Rect> signs;
    for (const auto& [key, marker] : _questMarkList) {
        if (!marker || marker.Get() == &sign || !marker->GetNode()->ActiveInHierarchy()) continue;
        const Rect bounds = marker->WorldBounds();
        signs.push_back({world.WorldToScreen(bounds.min), world.WorldToScreen(bounds.max)});
    }
    return signs;
}

void QuestArrowController::CheckEventEntranceArrow(bool isOpened) {
    const EventDataLocal& event = *UserData::Instance->EventDataLocal;
    const std::string& held = event.EventKey.Value();
    // Walks a copy, because RemoveEventEntranceArrow takes entries out of the list itself.
    for (const auto& [key, marker] : std::vector(_eventEntranceList.begin(), _eventEntranceList.end())) {
        if (key == held) continue;
        marker ? marker->StartDespawn() : RemoveEventEntranceArrow(key);
    }
    if (!held.empty()) SpawnEventEntranceArrow(held, isOpened);
}

void QuestArrowController::SpawnEventEntranceArrow(const std::string& eventKey, bool isOpened) {
    const LocalEventDesign* row = UserData::Instance->EventDataLocal->GetData();
    if (!row || row->Key != eventKey) return;
    MapController& map = *SceneGame::Instance->mapManager;
    if (!map.ContainsArea(row->MarkAreaKey)) return;
    const Ref<Node> place = map.GetPlaceable(row->MarkAreaKey, row->MarkObjIndex);
    if (!place) return;

    Ref<EventEntranceArrow> marker = _eventEntranceList.GetOr(eventKey);
    if (marker) {
        marker->Init_OnDespawn();
    } else {
        marker = SceneGame::Instance->gamePools->Spawn<EventEntranceArrow>(row->EnterEventMark, true, place);
        if (!marker) return;
        _eventEntranceList[eventKey] = marker;
    }
    // The offset counts from the entrance, so it is set while the marker is its child, before the
    // move to the entrance's parent. A reused marker was left beside the entrance last time and
    // has to come back under it first.
    marker->GetNode()->SetParent(place, false);
    marker->GetNode()->SetLocalPosition(EntranceOffset);
    marker->Init(eventKey, [] { return InteractableController::Instance->IsInteractableUI(); }, nullptr);
    // Beside the entrance, so that it stays out of the object's own animations.
    marker->GetNode()->SetParent(place->Parent());
    marker->GetNode()->SetScale(1);
    if (!isOpened) return;
    marker->StartOpened();
    // The entrance may be gone when the delay ends, so the captured Ref is tested. With a dialogue
    // in progress the camera stays where it is and the move is not tried again, unlike in
    // ShowOpenedEvent, which waits.
    Clock::After(this, EntranceCameraDelay, [place] {
        if (place && !DialogueController::IsProgress()) SceneGame::Instance->cameraManager->MoveTo(place);
    });
}

}  // namespace orvale
