// How SceneGame presents what a quest restores.

#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Sprite.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/QuestArrow.h"
#include "game/city_objects/QuestArrowController.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/decorations/slots/ChangeablePressInteractionObj.h"
#include "game/economy/TopHudController.h"
#include "game/foundation/CollectionUtils.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestMessages.h"
#include "game/ui/lobby/LobbyUIController.h"

namespace orvale {
namespace {

/// The key under which a dialogue hides the HUD.
constexpr const char* DialogueViewKey = "DialogueView";
constexpr float LetterBoxDuration = 1;
/// The game's first dialogue after a change follows it at once.
constexpr int ImmediateDialogue = 100;

/// From the chapel's sky lanterns down to the chapel and the shore.
constexpr Vec2 SkyLanternOffset{-5.1f, -5.51f};
constexpr int SkyLanterns = 239;
constexpr int RuinedCarousel = 10;
constexpr int Carousel = 11;

/// Where the ring and sparkle of a slot whose decoration a quest gives may stand, in shares of the view from its top
/// left: above the dialogue and clear of the letterbox while the quest's scene plays, and once it is over, when the
/// player is to press the slot, clear of the HUD's side columns, its top strip and its buttons below, in windows of
/// every shape (on a wide one the HUD stands in a middle column, and reaches no lower than a third of the height).
constexpr Rect SlotRoomInScene{{0.12f, 0.12f}, {0.88f, 0.45f}};
constexpr Rect SlotRoomAfterwards{{0.2f, 0.3f}, {0.8f, 0.72f}};

/// The world box of what marks a slot: its ring and sparkle, or its place where it shows a decoration already.
Rect MarkOf(const Node& slot) {
    const Ref<Node> marker = slot.FindDeep("marker");
    if (!marker || marker->Children().empty()) return Rect::Around(slot.Position(), {});
    Rect mark = marker->Children().front()->WorldRect();
    for (const Ref<Node>& part : marker->Children()) {
        const Rect rect = part->WorldRect();
        mark = {{std::min(mark.min.x, rect.min.x), std::min(mark.min.y, rect.min.y)},
                {std::max(mark.max.x, rect.max.x), std::max(mark.max.y, rect.max.y)}};
    }
    return mark;
}

/// Aiming at an object's foot keeps it above the portraits of the dialogue that follows.
Vec2 FootOffsetOf(const Ref<Node>& object) {
    const auto placeable = object ? object->GetComponent<PlaceableObjFacade>() : nullptr;
    return placeable ? placeable->FootOffset() : Vec2{};
}

/// What a change brings into the town, in world units: the pictures of the objects that it shows. None when it only
/// takes things away.
std::optional<Rect> ShownBy(const MapController& map, const CityChange& change) {
    std::optional<Rect> shown;
    for (const auto& [index, onOff] : change.Switches()) {
        const Ref<Node> object = onOff ? map.GetPlaceable(change.AreaKey, index) : nullptr;
        if (!object) continue;
        for (const Ref<Sprite>& picture : object->GetComponentsInChildren<Sprite>()) {
            if (!picture->GetNode()->ActiveInHierarchy()) continue;
            const Rect rect = picture->GetNode()->WorldRect();
            shown = !shown ? rect
                           : Rect{{std::min(shown->min.x, rect.min.x), std::min(shown->min.y, rect.min.y)},
                                  {std::max(shown->max.x, rect.max.x), std::max(shown->max.y, rect.max.y)}};
        }
    }
    return shown;
}

}  // namespace

CityChange CityChange::OnOpen(const QuestDesign& quest) {
    return {quest.OpenAreaKey, quest.OpenObjIndexes, quest.OpenObjOnOff, quest.OpenPosIndex, quest.OpenDialogue};
}

CityChange CityChange::OnComplete(const QuestDesign& quest) {
    return {quest.CompleteAreaKey, quest.CompleteObjIndexes, quest.CompleteObjOnOff, quest.CompletePosIndex,
            quest.CompleteDialogue};
}

std::vector<std::pair<int, bool>> CityChange::Switches() const {
    std::vector<std::pair<int, bool>> switches;
    for (size_t i = 0; i < ObjIndexes.size(); ++i) {
        if (ObjIndexes[i] == MapAreaFacade::OpeningPoint) continue;
        if (ObjOnOff.empty()) throw std::runtime_error(Format("A change of {0} has objects but no states", AreaKey));
        switches.emplace_back(ObjIndexes[i], ObjOnOff[i < ObjOnOff.size() ? i : 0]);
    }
    return switches;
}

Task<Ref<Node>> SceneGame::DoQuestEventAsync(CityChange change, bool fromInit, int questIndex) {
    const bool changesMap = !change.AreaKey.empty();
    if (changesMap && !mapManager->ContainsArea(change.AreaKey)) co_return nullptr;

    const Finally running = BeginChange();
    const double startTime = Clock::Time();
    Finally framing;
    Ref<Node> firstObject;
    if (changesMap) {
        if (change.ObjIndexes.empty())
            throw std::runtime_error(Format("A change of {0} has no objects", change.AreaKey));
        firstObject = mapManager->GetPlaceable(change.AreaKey, change.ObjIndexes.front());
        cameraManager->MoveTo(firstObject, FootOffsetOf(firstObject));
        if (change.Dialogue != 0) framing = FrameDialogue();
        if (change.PosIndex != -1) co_await PlaceMainCharacter(change, firstObject);
        AimAtSpecialObjects(change);
        // A closing scene of one line speaks of what the quest gave, as Hob points at the new planter's sparkle: that
        // is in sight as it is read. A longer one frames its cast, and the slot comes after it.
        if (change.Dialogue != 0 &&
            DialogueController::GetDiaglogueData(change.Dialogue, DialogueController::FirstIndex + 1).empty())
            BringRewardedSlotIntoSight(questIndex, SlotRoomInScene);

        const int count = static_cast<int>(change.ObjIndexes.size());
        for (const auto& [index, onOff] : change.Switches())
            co_await mapManager->StartChangePlaceableAsync(change.AreaKey, index, onOff, count);
    }
    if (change.Dialogue != 0) {
        const double rest = startTime + MinDialogueQuestDuration - Clock::Time();
        if (rest > 0 && change.Dialogue != ImmediateDialogue && !fromInit) co_await Delay(rest);
        // Its scene speaks of what it restored.
        if (changesMap && !DialogueController::IsProgress()) dialogueManager->SetSubject(ShownBy(*mapManager, change));
        co_await dialogueManager->StartDiaglogue(change.Dialogue, false);
    }
    // Then the player is to press it and put the decoration there.
    if (questIndex > 0) BringRewardedSlotIntoSightAfterwards(questIndex);
    if (questIndex > 0) MessageBus::Publish(QuestEffectComplete{change.AreaKey, questIndex});
    co_return firstObject;
}

void SceneGame::KeepTaskMarkerInSight(Vec2 before) {
    if (!QuestController::Instance || DialogueController::IsProgress() || DoingQuest()) return;
    const Rect seen = cameraManager->ViewOn(before), now = cameraManager->ViewOn(Canvas::Size());
    for (const QuestProgressPtr& task : QuestController::Instance->GetSortProgresses(false)) {
        const Ref<QuestArrow> marker = questMarkManager->FindQuestArrow(task->Id);
        if (!marker || !marker->GetNode()->ActiveInHierarchy()) continue;
        const Rect bounds = marker->WorldBounds();
        if (!bounds.Overlaps(seen)) continue;
        if (!now.Contains(bounds.min) || !now.Contains(bounds.max))
            cameraManager->BringIntoSight(bounds, SlotRoomAfterwards);
        return;
    }
}

Task<> SceneGame::BringRewardedSlotIntoSightAfterwards(int questIndex) {
    // The scene hands the view back as it ends, zoomed back to where it was.
    co_await WaitWhile(&DialogueController::IsProgress);
    BringRewardedSlotIntoSight(questIndex, SlotRoomAfterwards);
}

Ref<ChangeablePressInteractionObj> SceneGame::RewardedSlot(int questIndex) const {
    const QuestDesign* quest = questIndex > 0 ? QuestData::GetData(questIndex) : nullptr;
    if (!quest) return nullptr;
    for (const std::string& reward : quest->Reward) {
        const auto* row = Design::Find<LobbyObjectDesign>(reward);
        const Ref<ChangeablePressInteractionObj> slot =
            row ? mapManager->GetChangeable(row->MapArea, row->ChangeableIndex) : nullptr;
        if (slot && slot->Kind() && slot->Kind()->IsOpen()) return slot;
    }
    return nullptr;
}

void SceneGame::BringRewardedSlotIntoSight(int questIndex, const Rect& room) {
    if (const Ref<ChangeablePressInteractionObj> slot = RewardedSlot(questIndex))
        cameraManager->BringIntoSight(MarkOf(*slot->GetNode()), room);
}

Task<> SceneGame::ShowLeadingTaskAfterwards(int questIndex) {
    co_await WaitWhile([this] { return DialogueController::IsProgress() || DoingQuest(); });
    // The slot of a decoration that the quest gave is where the player goes next, and is in sight already.
    if (RewardedSlot(questIndex) || !QuestController::Instance) co_return;
    // Markers of the quests that opened just now stand in their places from the next frame.
    co_await NextFrame();
    if (DialogueController::IsProgress() || DoingQuest()) co_return;
    // The story's next step first, the quests that this one opened; else the task that leads the list.
    std::vector<int> tasks;
    if (const QuestDesign* quest = QuestData::GetData(questIndex)) tasks = quest->CompleteOpenQuest;
    for (const QuestProgressPtr& task : QuestController::Instance->GetSortProgresses(false)) tasks.push_back(task->Id);
    for (const int task : tasks) {
        const Ref<QuestArrow> marker = questMarkManager->FindQuestArrow(task);
        if (!marker || !marker->GetNode()->ActiveInHierarchy()) continue;
        cameraManager->BringIntoSight(marker->WorldBounds(), SlotRoomAfterwards);
        co_return;
    }
}

Task<bool> SceneGame::TryQuestEventAsync(CityChange change, bool fromInit) {
    co_return static_cast<bool>(co_await DoQuestEventAsync(std::move(change), fromInit));
}

Finally SceneGame::BeginChange() {
    ++_runningChanges;
    return Finally([city = Ref(this)] {
        if (city && --city->_runningChanges == 0) MessageBus::Publish(SceneGameQuestFinished{});
    });
}

Finally SceneGame::FrameDialogue() {
    cameraManager->SetLetterBox(LetterBoxDuration);
    TopHudController::Push(DialogueViewKey, TopUIType::Empty);
    LobbyUIController::Push(DialogueViewKey);
    cameraManager->PushQuestArrow(DialogueViewKey);
    return Finally([city = Ref(this)] {
        if (!city || DialogueController::IsProgress()) return;
        city->cameraManager->ResetLetterBox(LetterBoxDuration);
        TopHudController::Pop(DialogueViewKey);
        LobbyUIController::Pop(DialogueViewKey);
        city->cameraManager->PopQuestArrow(DialogueViewKey);
    });
}

Task<> SceneGame::PlaceMainCharacter(CityChange change, Ref<Node> facing) {
    constexpr float OnTheSpotSquared = 0.1f;
    const auto character = co_await characterManager->GetCharacterAsync(CharacterManager::MainCharacterKey);
    const Ref<MapCharacterPos> spot = mapManager->GetMapCharPos(change.AreaKey, change.PosIndex);
    if (!character || !spot) co_return;
    if ((spot->GetPos() - character->GetNode()->Position()).SqrMagnitude() > OnTheSpotSquared)
        characterManager->StartCharTeleport(character, spot, DialogueExpressionType::IDLE);
    if (facing) characterManager->StartCharRotate(character, facing->Position());
}

/// Two things are too big for the usual view.
void SceneGame::AimAtSpecialObjects(const CityChange& change) {
    const auto switches = [&](int index) { return AppCommonUtils::Contains(change.ObjIndexes, index); };
    if (change.AreaKey == "FlowerGardenEvent" && (switches(RuinedCarousel) || switches(Carousel))) {
        cameraManager->UpdateScreenToMax(false);
    } else if (change.AreaKey == "WeddingHall" && switches(SkyLanterns)) {
        cameraManager->MoveTo(SkyLanternOffset);
        cameraManager->UpdateScreenToDefault();
    }
}

Task<> SceneGame::SetPlaceableObj(CityChange change) {
    for (const auto& [index, onOff] : change.Switches())
        co_await mapManager->StartChangePlaceableAsync(change.AreaKey, index, onOff, 0);
}

Task<> SceneGame::SetPlaceableRollback(CityChange change) {
    const Ref<MapAreaFacade> area = mapManager->FindArea(change.AreaKey);
    if (!area) co_return;
    for (const int index : change.ObjIndexes)
        if (const Ref<PlaceableObjFacade> placeable = area->GetPlaceableItem(index))
            co_await mapManager->StartChangePlaceableAsync(change.AreaKey, index, placeable->InitOnOff(), 0);
}

}  // namespace orvale
