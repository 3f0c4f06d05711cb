#include "game/city_objects/characters/CharacterManager.h"

#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/world/World.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/camera/CameraRig.h"
#include "game/city/map/MapCharacterPos.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/CharacterDesign.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/QuestArrowController.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CustomBrown.h"
#include "game/data/UserData.h"
#include "game/economy/TopHudController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/ScreenController.h"
#include "platform/Device.h"

#include <tuple>

namespace orvale {
namespace {

/// Characters gather a little above the middle of the screen.
constexpr Vec2 CameraPosOffset{0, 2};
constexpr double CameraRestTime = 1;
/// A spot nearer than this to a character's own is not worth the move.
constexpr float ShortestMove = 6;
constexpr double MoveCoolSeconds = 2;
constexpr float FadeInDuration = 2;
constexpr float FadeOutDuration = 0.4f;
/// Two nearer than this to each other are drawn as one figure.
constexpr float SameSpot = 0.5f;
/// How far one who finds no free spot in sight stands beside another, across.
constexpr float BesideStep = 0.9f;
/// The places beside another, on either side: on the same ground, then a little in front, then a step further aside
/// and in front of that. A farther one serves only where the town's tall things hide the nearer ones.
constexpr Vec2 BesideSteps[] = {{-BesideStep, 0},
                                {BesideStep, 0},
                                {-BesideStep, -BesideStep * 0.7f},
                                {BesideStep, -BesideStep * 0.7f},
                                {-2 * BesideStep, 0},
                                {2 * BesideStep, 0},
                                {-2 * BesideStep, -BesideStep * 0.7f},
                                {2 * BesideStep, -BesideStep * 0.7f}};
/// What stands just in front of a figure hides it when its picture covers more than this share of the figure's box
/// and is at least this tall, in world units: a lamp post or a sparkle beside the figure leaves it in sight, a bell
/// across it does not. A picture many times a figure's size, a house or a grove, is mostly air about its outline, and
/// its box tells nothing; nor does the box of one whose foot stands far below the figure's.
constexpr float MostHiddenShare = 0.35f;
constexpr float TallObject = 0.8f;
constexpr float LargestObjectInFigures = 8;
constexpr float FarthestInFront = 1.5f;
/// The clouds over an area still to be fetched, above all else: nobody stands beneath them.
constexpr int CloudsOrder = 15;
/// A townsperson's box about the feet, as their figures draw them.
constexpr float FigureHalfWidth = 0.3f;
constexpr float FigureHeight = 1.3f;
/// The dialogue's layout, in canvas units, as its template sets it out: the letterbox's share of the height, the
/// portraits' tops above the letterbox, and the Skip button's bottom below it.
constexpr float LetterBoxShare = 0.06f;
constexpr float PortraitsTop = 16 + 330 + 593 - 70;
constexpr float SkipBottom = 44 + 100;
/// A scene's answers stand one under the other, centred, from just under the window's top, over the letterbox and
/// where its Skip button stands, which a choice does not offer.
constexpr float AnswersTop = 24;
constexpr float AnswerHeight = 128;
constexpr float AnswerSpacing = 24;
constexpr float AnswerWidth = 920;
/// How far the dialogue's box and its portraits reach from the middle on either side, in canvas units.
constexpr float DialogueHalfWidth = 290 + 484 / 2;
/// Room kept between a figure and the window's edge, the portraits or the Skip button, in canvas units.
constexpr float StageMargin = 12;
/// The stage's framing sets the outermost of its cast on the stage's very edge; its figure there counts as on the stage
/// within this much of a world unit, far less than the margin, which a canvas a fraction of a unit taller or wider
/// would otherwise round to just off it.
constexpr float StageEdgeSlack = 0.01f;
/// With less memory than this only the cat keeps the main character company.
constexpr int FullCastMegabytes = 2048;

float OverlapArea(const Rect& a, const Rect& b) {
    const float width = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float height = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return width > 0 && height > 0 ? width * height : 0;
}

bool IsInCity() { return ScreenController::Instance->ScreenState().Value() == ScreenState::Lobby; }

bool IsIntroduced(const CharacterDesign& character) {
    return std::ranges::all_of(character.NeedCompleteQuets,
                               [](int id) { return UserData::Instance->Quest->Completed.Contains(id); });
}

/// The part of the canvas that the dialogue leaves clear for the town, y up.
Rect StageOnCanvas() {
    const Vec2 canvas = Canvas::Size();
    const float letterbox = canvas.y * LetterBoxShare;
    return {{StageMargin, letterbox + PortraitsTop + StageMargin},
            {canvas.x - StageMargin, canvas.y - letterbox - SkipBottom - StageMargin}};
}

/// A part of the canvas in world units about the view's centre, with the camera at `size`.
Rect CanvasToWorld(const Rect& part, float size) {
    const CameraController& camera = *SceneGame::Instance->cameraManager;
    const Vec2 view = camera.Camera()->ViewRect().Size() * (size / camera.Rig()->Size());
    const Vec2 canvas = Canvas::Size();
    const auto toWorld = [&](Vec2 point) { return Vec2{point.x / canvas.x - 0.5f, point.y / canvas.y - 0.5f} * view; };
    return {toWorld(part.min), toWorld(part.max)};
}

}  // namespace

ORVALE_COMPONENT(CharacterManager)

void CharacterManager::Bind(Refs& refs) {
    refs("characterSpeed", characterSpeed);
    refs("characterRunSpeed", characterRunSpeed);
    refs("characterSortingOrder", characterSortingOrder);
}

Task<> CharacterManager::Init() {
    BuildCharacterList();
    if (!std::exchange(_isLoaded, true)) {
        co_await MapController::IsInitialized.WhereTrue();
        co_await BringNearCamera(co_await GetCharacterAsync(MainCharacterKey));
    }
    const bool scene = DialogueController::IsProgress();
    CheckCameraChange(!scene);
    // A scene that a restart plays again finds the town as it was when it began: the residents who had come near where
    // it plays stand there again once the camera rests on it, and not only its speakers.
    if (scene && ActiveInHierarchy())
        Clock::EveryUpdate()
            .Where([this] { return CanWatchCamera(); })
            .Select([] { return SceneGame::Instance->cameraManager->GetTarget()->Position(); })
            .DistinctUntilChanged()
            .Debounce(CameraRestTime)
            .Take(1)
            .Subscribe(WhileEnabled(), [this] { PlaceResidentsForScene(); });
}

Task<> CharacterManager::PlaceResidentsForScene() {
    for (const std::string& key : std::vector(_characterList)) {
        const auto* design = Design::Find<CharacterDesign>(key);
        if (!design || !IsIntroduced(*design)) continue;
        const Ref<AICharacterFacade> character = co_await GetCharacterAsync(key);
        // The scene has placed its speakers already, or put back everyone where they stood; the others stand where
        // they would have strolled, at once.
        if (!character || character->finalPos != Vec2{} || !DialogueController::IsProgress() || _putBack) continue;
        if (const Ref<MapCharacterPos> spot = FindSpotNearCamera(key))
            StartCharTeleport(character, spot, DialogueExpressionType::IDLE);
    }
}

void CharacterManager::BuildCharacterList() {
    const bool hasRoom = Device::SystemMemoryMegabytes() >= FullCastMegabytes;
    _characterList.clear();
    for (const auto& character : Design::All<CharacterDesign>()) {
        if (character.SpawnCharacter && character.Prefab != MainCharacterKey &&
            (hasRoom || character.Prefab == CatKey)) {
            _characterList.push_back(character.Prefab);
        }
    }
}

Task<Ref<AICharacterFacade>> CharacterManager::GetCharacterAsync(std::string key) {
    if (key != MainCharacterKey && std::ranges::count(_characterList, key) == 0) co_return nullptr;
    if (const auto known = _characters.GetOr(key)) co_return known;

    const SceneGame& city = *SceneGame::Instance;
    const auto character = city.gamePools->Spawn<AICharacterFacade>("AICharacter", true, city.SceneGameCanvas);
    if (!character) co_return nullptr;
    if (!character->LoadModel(key)) {
        city.gamePools->Despawn(character);
        co_return nullptr;
    }
    character->GetNode()->SetName(key);
    character->SetFadeForce(false);
    _characters[key] = character;
    co_return character;
}

void CharacterManager::DespawnCharacter(const std::string& key) {
    const Ref<AICharacterFacade> character = _characters.GetOr(key);
    if (!_characters.Remove(key) || !character) return;
    character->OnDespawn();
    character->FadeAway(FadeOutDuration, [character] { SceneGame::Instance->gamePools->Despawn(character); });
    MessageBus::Publish(ResidentPlaced{});
}

void CharacterManager::DespawnExceptMain() {
    _putBack = false;
    for (const std::string& key : _characters.Keys()) {
        if (key != MainCharacterKey) DespawnCharacter(key);
    }
}

std::vector<CharacterManager::Place> CharacterManager::Places() const {
    std::vector<Place> places;
    for (const auto& [key, character] : _characters) {
        if (character && character->finalPos != Vec2{}) places.push_back({key, character->finalPos});
    }
    return places;
}

Task<> CharacterManager::PutBack(std::vector<Place> places) {
    const MapController& map = *SceneGame::Instance->mapManager;
    std::vector<Ref<AICharacterFacade>> putBack;
    for (const Place& place : places) {
        const Ref<AICharacterFacade> character = co_await GetCharacterAsync(place.key);
        if (!character) continue;
        // Who stood on a spot holds it again, so that nobody else is sent there; one who stood beside another, off
        // the spots, holds none.
        const Ref<MapCharacterPos> spot = map.GetNearestMapCharPos(place.feet, {});
        if (spot && Distance(spot->GetPos(), place.feet) < SameSpot) _characterMapPos[place.key] = spot;
        else _characterMapPos.Remove(place.key);
        FadeInAt(*character, place.feet);
        character->TeleportTo(place.feet);
        character->DOIntervalAnimation(true);
        character->moveCoolTime = TimeUtil::Now();
        putBack.push_back(character);
    }
    _putBack = !putBack.empty();
    if (!_putBack) co_return;
    // Those whom the town brought near the camera as it opened were not there.
    for (const std::string& key : _characters.Keys()) {
        const Ref<AICharacterFacade> character = _characters.GetOr(key);
        if (!character || std::ranges::count(putBack, character) > 0) continue;
        if (key != MainCharacterKey) {
            DespawnCharacter(key);
        } else if (character->finalPos != Vec2{}) {
            // Not among them, she keeps out of their way.
            const auto onAPlace = [&](const Place& place) {
                return Distance(place.feet, character->finalPos) < SameSpot;
            };
            if (std::ranges::any_of(places, onAPlace)) {
                if (const Ref<MapCharacterPos> aside = map.GetNearestMapCharPos(character->finalPos, TakenSpots()))
                    StartCharMove(character, aside, DialogueExpressionType::IDLE);
            }
        }
    }
}

void CharacterManager::FadeInAt(AICharacterFacade& character, Vec2 finalPos) {
    if (std::exchange(character.finalPos, finalPos) == finalPos) return;
    character.StartFade(false, FadeInDuration);
    MessageBus::Publish(ResidentPlaced{});
}

Task<> CharacterManager::StartCharMove(Ref<AICharacterFacade> character, Ref<MapCharacterPos> posData,
                                       DialogueExpressionType action, Action onComplete) {
    if (!character || !posData) co_return;
    _characterMapPos[character->Key()] = posData;
    // Placed before the one standing there steps aside, or the step aside could send someone to where this one
    // stood, and this one after them.
    FadeInAt(*character, posData->GetPos());
    MakeRoom(*character, *posData);

    const auto habits = posData->GetExpressions(character->Key());
    if (action == DialogueExpressionType::IDLE && !habits.empty()) {
        action = habits[AppUtils::RandomRange(0, static_cast<int>(habits.size()))];
    }
    character->TeleportTo(posData->GetPosition(0));
    const int teleports = character->Teleports();
    const auto isUnderWay = [=] { return character && character->Teleports() == teleports; };
    const auto arrive = [=] {
        if (!isUnderWay()) return;
        character->DoAnimation(action);
        if (onComplete) onComplete();
    };

    if (posData->GetTotalCount() == 1) arrive();
    for (int point = 1; isUnderWay() && point < posData->GetTotalCount(); ++point) {
        if (character->CheckMoving()) {
            character->AddMovePosQueue(posData->GetPosition(point));
        } else {
            co_await character->MoveTo(posData->GetPosition(point), true, arrive);
        }
    }
    if (isUnderWay()) character->moveCoolTime = TimeUtil::Now();
}

void CharacterManager::StartCharTeleport(Ref<AICharacterFacade> character, Ref<MapCharacterPos> posData,
                                         DialogueExpressionType action) {
    // Held like a walked-to spot, or the next character to gather round the camera is sent to stand inside her.
    _characterMapPos[character->Key()] = posData;
    FadeInAt(*character, posData->GetPos());
    MakeRoom(*character, *posData);
    character->TeleportTo(posData->GetPos());
    character->DoAnimation(action);
    character->DOIntervalAnimation(true);
    character->moveCoolTime = TimeUtil::Now();
}

void CharacterManager::MakeRoom(const AICharacterFacade& comer, const MapCharacterPos& spot) {
    const MapController& map = *SceneGame::Instance->mapManager;
    for (const auto& [key, other] : _characters) {
        if (!other || other.Get() == &comer || other->finalPos == Vec2{}) continue;
        if (Distance(other->finalPos, spot.GetPos()) >= SameSpot) continue;
        const Vec2 from = other->finalPos;
        const Ref<MapCharacterPos> aside = key == MainCharacterKey
                                               ? map.GetNearestMapCharPos(from, TakenSpots())
                                               : map.GetNearestMapCharPos_Cast(key, from, TakenSpots());
        // Nowhere to go: better gone than inside another.
        if (!aside) {
            if (key != MainCharacterKey) DespawnCharacter(key);
            return;
        }
        StartCharMove(other, aside, DialogueExpressionType::IDLE);
        return;
    }
}

std::vector<Ref<MapCharacterPos>> CharacterManager::TakenSpots() const {
    std::vector<Ref<MapCharacterPos>> taken;
    for (const auto& [owner, spot] : _characterMapPos) taken.push_back(spot);
    return taken;
}

bool CharacterManager::IsOnStage(const AICharacterFacade& character) const {
    return character.finalPos != Vec2{} && IsOnStage(character.finalPos);
}

Rect CharacterManager::FigureAt(Vec2 feet) {
    return {feet + Vec2{-FigureHalfWidth, 0}, feet + Vec2{FigureHalfWidth, FigureHeight}};
}

uint64_t CharacterManager::HudPlaces() {
    const Ref<SceneGame> city = SceneGame::Instance;
    if (!city || !city->questMarkManager) return 0;
    uint64_t places = 1469598103934665603ull;
    for (const Rect& button : city->questMarkManager->HudButtons())
        for (const float edge : {button.min.x, button.min.y, button.max.x, button.max.y})
            places = (places ^ static_cast<uint64_t>(std::lround(edge))) * 1099511628211ull;
    return places;
}

bool CharacterManager::IsUnderTheHud(Vec2 feet) {
    std::vector<Rect> hud;
    if (const std::optional<Rect> bar = TopHudController::ShownBar()) hud.push_back(*bar);
    // The town's buttons stand where they are whatever the camera does: its side columns, as VIP beside the counters,
    // and the row along the foot.
    if (const Ref<SceneGame> city = SceneGame::Instance; city && city->questMarkManager)
        for (const Rect& button : city->questMarkManager->HudButtons()) hud.push_back(button);
    if (hud.empty()) return false;
    const CameraController& camera = *SceneGame::Instance->cameraManager;
    const Vec2 centre = camera.Rig()->Confine(camera.GetTarget()->Position());
    const Vec2 view = camera.Camera()->ViewRect().Size() * (camera.Rig()->GoalSize() / camera.Rig()->Size());
    const Vec2 canvas = Canvas::Size();
    const auto toCanvas = [&](Vec2 world) {
        const Vec2 offset = world - centre;
        return Vec2{(offset.x / view.x + 0.5f) * canvas.x, (offset.y / view.y + 0.5f) * canvas.y};
    };
    const Rect figure = FigureAt(feet);
    const Rect drawn{toCanvas(figure.min), toCanvas(figure.max)};
    return std::ranges::any_of(hud, [&](const Rect& part) { return drawn.Overlaps(part); });
}

Rect CharacterManager::Stage(float size) { return CanvasToWorld(StageOnCanvas(), size); }

std::vector<Rect> CharacterManager::StagesBesideAnswers(int answers, float size) {
    const Vec2 canvas = Canvas::Size();
    const float top = canvas.y - AnswersTop;
    const float height = answers * AnswerHeight + std::max(answers - 1, 0) * AnswerSpacing;
    const Rect offered{{(canvas.x - AnswerWidth) / 2, top - height}, {(canvas.x + AnswerWidth) / 2, top}};
    const Rect stage = StageOnCanvas();
    // Above the portraits: under the answers, and beside them. In a wide window, beside the dialogue and the answers
    // from one letterbox to the other.
    const float letterbox = canvas.y * LetterBoxShare;
    const float besideLeft = std::min(offered.min.x, canvas.x / 2 - DialogueHalfWidth) - StageMargin;
    const float besideRight = std::max(offered.max.x, canvas.x / 2 + DialogueHalfWidth) + StageMargin;
    const Rect parts[] = {
        {stage.min, {stage.max.x, std::min(stage.max.y, offered.min.y - StageMargin)}},
        {stage.min, {std::min(stage.max.x, offered.min.x - StageMargin), stage.max.y}},
        {{std::max(stage.min.x, offered.max.x + StageMargin), stage.min.y}, stage.max},
        {{StageMargin, letterbox + StageMargin}, {besideLeft, canvas.y - letterbox - StageMargin}},
        {{besideRight, letterbox + StageMargin}, {canvas.x - StageMargin, canvas.y - letterbox - StageMargin}},
    };
    std::vector<Rect> clear;
    for (const Rect& part : parts) {
        if (part.Size().x > 0 && part.Size().y > 0) clear.push_back(CanvasToWorld(part, size));
    }
    return clear;
}

CharacterManager::Frame CharacterManager::FrameBesideAnswers(const std::vector<Rect>& boxes, size_t first, int answers,
                                                             Frame from, float widest) {
    std::optional<Frame> best;
    std::tuple<size_t, size_t, float, float> bestRank;
    const size_t parts = StagesBesideAnswers(answers, from.size).size();
    for (size_t part = 0; part < parts; ++part) {
        const auto stage = [answers, part](float size) { return StagesBesideAnswers(answers, size)[part]; };
        const Frame framed = FrameStage(boxes, from, std::max(widest, from.size), stage);
        // Where the camera can go: the map's edge may keep it from the place.
        const Vec2 looked = SceneGame::Instance->cameraManager->Rig()->Confine(framed.target, framed.size);
        const Rect seen = stage(framed.size);
        const Rect there{seen.min + looked - Vec2{StageEdgeSlack, StageEdgeSlack},
                         seen.max + looked + Vec2{StageEdgeSlack, StageEdgeSlack}};
        const auto missed = [&](const Rect& box) { return !there.Contains(box.min) || !there.Contains(box.max); };
        const std::tuple rank{
            static_cast<size_t>(std::count_if(boxes.begin(), boxes.begin() + std::min(first, boxes.size()), missed)),
            static_cast<size_t>(std::ranges::count_if(boxes, missed)), framed.size,
            Distance(framed.target, from.target)};
        if (best && rank >= bestRank) continue;
        best = framed, bestRank = rank;
    }
    return best.value_or(from);
}
Rect CharacterManager::Stage() { return Stage(SceneGame::Instance->cameraManager->Rig()->GoalSize()); }

bool CharacterManager::IsOnStage(Vec2 position) {
    const CameraController& camera = *SceneGame::Instance->cameraManager;
    // Where the view will be once the camera has reached its target.
    const Vec2 centre = camera.Rig()->Confine(camera.GetTarget()->Position());
    const Rect stage = Stage();
    const Vec2 slack{StageEdgeSlack, StageEdgeSlack};
    const Rect figure = FigureAt(position - centre);
    const Rect inner{figure.min + slack, figure.max - slack};
    return stage.Contains(inner.min) && stage.Contains(inner.max);
}

CharacterManager::Frame CharacterManager::FrameStage(const std::vector<Vec2>& feet, Frame from, float widest) {
    std::vector<Rect> boxes;
    for (const Vec2 each : feet) boxes.push_back(FigureAt(each));
    return FrameStage(boxes, from, widest, [](float size) { return Stage(size); });
}

CharacterManager::Frame CharacterManager::FrameStage(const std::vector<Rect>& boxes, Frame from, float widest,
                                                     const StageAt& stageAt) {
    widest = std::max(widest, from.size);
    // In their order, as many as the widest view can take in: one who stands far off is left to come nearer,
    // rather than the view being put between.
    const Vec2 widestRoom = stageAt(widest).Size();
    std::optional<Rect> taken;
    for (const Rect& box : boxes) {
        const Rect with = !taken ? box
                                 : Rect{{std::min(taken->min.x, box.min.x), std::min(taken->min.y, box.min.y)},
                                        {std::max(taken->max.x, box.max.x), std::max(taken->max.y, box.max.y)}};
        if (taken && (with.Size().x > widestRoom.x || with.Size().y > widestRoom.y)) continue;
        taken = with;
    }
    if (!taken) return from;
    const Rect cast = *taken;
    // Wider, as far as it takes and may.
    const Vec2 room = stageAt(from.size).Size();
    const float needed = std::max(cast.Size().x / room.x, cast.Size().y / room.y);
    const float size = std::clamp(from.size * needed, from.size, widest);
    const Rect stage = stageAt(size);
    const auto axis = [](float low, float high, float stageLow, float stageHigh, float centre) {
        if (high - low > stageHigh - stageLow) return (low + high - stageLow - stageHigh) / 2;
        if (low < centre + stageLow) return low - stageLow;
        if (high > centre + stageHigh) return high - stageHigh;
        return centre;
    };
    return {{axis(cast.min.x, cast.max.x, stage.min.x, stage.max.x, from.target.x),
             axis(cast.min.y, cast.max.y, stage.min.y, stage.max.y, from.target.y)},
            size};
}

void CharacterManager::BringOnStage(Ref<AICharacterFacade> character) {
    constexpr int MostTried = 12;
    if (!character || IsOnStage(*character)) return;
    const SceneGame& city = *SceneGame::Instance;
    const CameraController& camera = *city.cameraManager;
    const Vec2 centre = camera.Rig()->Confine(camera.GetTarget()->Position()) + Stage().Center();
    std::vector<Ref<MapCharacterPos>> taken = TakenSpots();
    // Its own spot is free to it.
    if (const Ref<MapCharacterPos> own = _characterMapPos.GetOr(character->Key())) std::erase(taken, own);
    // The nearest free spot that the dialogue leaves in sight, or else the nearest.
    Ref<MapCharacterPos> nearest;
    for (int tried = 0; tried < MostTried; ++tried) {
        const Ref<MapCharacterPos> spot = city.mapManager->GetNearestMapCharPos_Cast(character->Key(), centre, taken);
        if (!spot) break;
        if (!nearest) nearest = spot;
        if (IsOnStage(spot->GetPos())) {
            nearest = spot;
            break;
        }
        taken.push_back(spot);
    }
    if (nearest) StartCharMove(character, nearest, DialogueExpressionType::IDLE);
}

bool CharacterManager::StandBeside(Ref<AICharacterFacade> character) {
    if (!character || IsOnStage(*character)) return true;
    const CameraController& camera = *SceneGame::Instance->cameraManager;
    const Vec2 centre = camera.Rig()->Confine(camera.GetTarget()->Position()) + Stage().Center();
    // Of the places that the town's tall things leave in sight, if any do, the nearest to the middle of the stage, of
    // the nearest pair there is.
    std::optional<Vec2> best;
    float side = 0;
    std::tuple<bool, size_t, float> bestRank;
    for (const auto& [key, other] : _characters) {
        if (!other || other == character || !IsOnStage(*other)) continue;
        for (size_t tier = 0; tier < std::size(BesideSteps); ++tier) {
            const Vec2 step = BesideSteps[tier];
            const Vec2 place = other->finalPos + step;
            const bool clear = std::ranges::none_of(_characters, [&](const auto& each) {
                return each.second && each.second != character && each.second->finalPos != Vec2{} &&
                       Distance(each.second->finalPos, place) < BesideStep * 0.9f;
            });
            if (!clear || !IsOnStage(place)) continue;
            const std::tuple rank{IsHiddenByScenery(place), tier / 2, Distance(place, centre)};
            if (best && rank >= bestRank) continue;
            best = place, side = step.x, bestRank = rank;
        }
    }
    if (!best) return false;
    // Nobody else is kept from a spot for it.
    _characterMapPos.Remove(character->Key());
    FadeInAt(*character, *best);
    character->TeleportTo(*best + Vec2{side > 0 ? BesideStep : -BesideStep, -BesideStep / 2});
    character->MoveTo(*best, true, [character] { character->DoAnimation(DialogueExpressionType::IDLE); });
    character->moveCoolTime = TimeUtil::Now();
    return true;
}

bool CharacterManager::IsHiddenByScenery(Vec2 feet) {
    const Ref<World> world = CameraController::Main();
    if (!world) return false;
    const Rect figure = FigureAt(feet);
    const float figureArea = figure.Size().x * figure.Size().y, most = MostHiddenShare * figureArea;
    // What stands lower in the town is drawn over what stands higher, among the things of the characters' order.
    const std::function<bool(const Node&)> hides = [&](const Node& node) {
        if (!node.ActiveInHierarchy() || node.GetComponent<AICharacterFacade>()) return false;
        if (node.GetComponent<Sprite>() && node.Order() >= 0 && node.Order() < CloudsOrder &&
            node.Position().y < feet.y && node.Position().y > feet.y - FarthestInFront) {
            const Rect picture = node.WorldRect();
            const float size = picture.Size().x * picture.Size().y;
            if (picture.Size().y >= TallObject && size <= LargestObjectInFigures * figureArea &&
                OverlapArea(picture, figure) > most)
                return true;
        }
        return std::ranges::any_of(node.Children(), [&](const Ref<Node>& child) { return hides(*child); });
    };
    return hides(*world->GetNode());
}

void CharacterManager::StartCharRotate(Ref<AICharacterFacade> character, Vec2 pos) { character->RotateTo(pos); }

void CharacterManager::CheckCameraChange(bool onOff) {
    _changeChecker.Dispose();
    _hudChecker.Dispose();
    if (!onOff || !ActiveInHierarchy()) return;
    _changeChecker = Clock::EveryUpdate()
                         .Where([this] { return CanWatchCamera(); })
                         .Select([] { return SceneGame::Instance->cameraManager->GetTarget()->Position(); })
                         .DistinctUntilChanged()
                         .Debounce(CameraRestTime)
                         .Subscribe(WhileEnabled(), [this] { MoveCharactersOnUpdate(); });
    // The buttons come back after a task's change of the town, or a new one joins a column, over someone whom the
    // camera had left standing there while they were away.
    _hudChecker = Clock::EveryUpdate()
                      .Where([this] { return CanWatchCamera(); })
                      .Select([] { return HudPlaces(); })
                      .DistinctUntilChanged()
                      .Skip(1)
                      .Debounce(CameraRestTime)
                      .Subscribe(WhileEnabled(), [this] { MoveFromUnderTheHud(); });
}

void CharacterManager::MoveFromUnderTheHud() {
    if (TopHudController::ContainsKey(CustomBrown::LockKey) || !IsInCity()) return;
    if (DialogueController::IsProgress() || SceneGame::Instance->DoingQuest()) return;
    std::vector<Ref<AICharacterFacade>> under;
    for (const auto& [key, character] : _characters)
        if (character && character->GetNode()->ActiveInHierarchy() && character->finalPos != Vec2{} &&
            !character->CheckMoving() && IsUnderTheHud(character->finalPos))
            under.push_back(character);
    for (const Ref<AICharacterFacade>& character : under)
        if (const Ref<MapCharacterPos> spot = FindSpotNearCamera(character->Key()))
            StartCharMove(character, spot, DialogueExpressionType::IDLE);
}

bool CharacterManager::CanWatchCamera() const {
    const Ref<AICharacterFacade> main = GetMainChar();
    return IsInCity() && !(main && main->CheckMoving());
}

Task<> CharacterManager::MoveCharactersOnUpdate() {
    if (TopHudController::ContainsKey(CustomBrown::LockKey) || !IsInCity()) co_return;
    co_await BringNearCamera(co_await GetCharacterAsync(MainCharacterKey));
    for (const std::string& key : std::vector(_characterList)) CheckAndMoveChar(key);
}

Task<> CharacterManager::CheckAndMoveChar(std::string key) {
    const auto* design = Design::Find<CharacterDesign>(key);
    if (!design || !IsIntroduced(*design)) co_return;
    if (const auto character = co_await GetCharacterAsync(key)) {
        co_await BringNearCamera(character);
    } else {
        std::erase(_characterList, key);
    }
}

Task<> CharacterManager::BringNearCamera(Ref<AICharacterFacade> character) {
    if (!character || DialogueController::IsProgress() || SceneGame::Instance->DoingQuest()) co_return;
    if ((TimeUtil::Now() - character->moveCoolTime).TotalSeconds() <= MoveCoolSeconds) co_return;

    const Ref<MapCharacterPos> spot = FindSpotNearCamera(character->Key());
    if (!spot) co_return;
    const bool isPlaced = character->finalPos != Vec2{};
    if (isPlaced && Distance(spot->GetPos(), character->finalPos) < ShortestMove && !IsUnderTheHud(character->finalPos))
        co_return;
    co_await StartCharMove(character, spot, DialogueExpressionType::IDLE);
}

Ref<MapCharacterPos> CharacterManager::FindSpotNearCamera(const std::string& key) const {
    const SceneGame& city = *SceneGame::Instance;
    const Vec2 centre = city.cameraManager->GetTarget()->Position() + CameraPosOffset;
    std::vector<Ref<MapCharacterPos>> taken = TakenSpots();
    // The nearest that the top bar and the town's buttons leave in sight: one who stands under the counters or a button
    // can be neither seen nor tapped.
    constexpr int Tries = 12;
    for (int tried = 0; tried < Tries; ++tried) {
        const Ref<MapCharacterPos> spot = key == MainCharacterKey
                                              ? city.mapManager->GetNearestMapCharPos(centre, taken)
                                              : city.mapManager->GetNearestMapCharPos_Character(key, centre, taken);
        if (!spot || !IsUnderTheHud(spot->GetPos())) return spot;
        taken.push_back(spot);
    }
    return nullptr;
}

}  // namespace orvale
