/*
 * Loads the areas of the town, brings them to the state that the completed quests call for and
 * finds their objects for other code. Bind makes the town and its base areas asleep, Awake wakes
 * and lists them, and Init restores them once the player's data is there. Other areas join later
 * through Init_MapArea, directly or after a download. Changes during play go through
 * StartChangePlaceableAsync, which saves before it animates. The list of loaded areas is what the
 * lookups by key rely on.
 */
#include "game/city/map/MapController.h"

#include "engine/base/Design.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "game/app/downloads/AssetDeliveryController.h"
#include "game/app/title/StartGameCanvas.h"
#include "game/city/MapDataLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/ads/DailyAdSpots.h"
#include "game/city/camera/CameraController.h"
#include "game/city/camera/CameraRig.h"
#include "game/city/map/MapDownloadObj.h"
#include "game/city/placeables/PlaceableChildFacade.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/decorations/slots/ChangeablePressInteractionObj.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/net/NetWorkController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/BubbleupNoticeView.h"

namespace orvale {
namespace {

/// The ground, the cloud markers and the list of the areas that come with the game.
constexpr const char* TownTemplate = "Town";

// The one place that turns an area key into a template name: the key Farm would give "Area_Farm".
std::string TemplateOf(const std::string& areaKey) { return "Area_" + areaKey; }

/// Those of the quests that belong to the area, in the order of the list.
std::vector<const QuestDesign*> QuestsOfArea(const ReactiveList<int>& ids, const std::string& areaKey) {
    // Ids without a row in the table are skipped. The order is kept because Restore replays the
    // quests, and a later one may undo what an earlier one switched.
    std::vector<const QuestDesign*> quests;
    for (const int id : ids)
        if (const auto* quest = Design::Find<QuestDesign>(id); quest && quest->CompleteAreaKey == areaKey)
            quests.push_back(quest);
    return quests;
}

}  // namespace

ORVALE_COMPONENT(MapController)

void MapController::Bind(Refs& refs) {
    // Stays false until Init has restored the listed areas.
    IsInitialized = false;
    refs("mapParent", _mapParent);
    refs("adSpots", _adSpots);
    _timing.Bind(refs);
    // Comes last, as the town is made under the parent node bound above.
    MakeTown();
}

void MapController::Awake() {
    Activate(_town);
    _mapDownloadObjs = _town->GetComponentsInChildren<MapDownloadObj>();
    // The exchange empties _baseAreas, so the held nodes are handed over just once. An area that
    // fails is reported by its key and the others still join the list.
    for (auto& [areaKey, node] : std::exchange(_baseAreas, {})) {
        Activate(node);
        const auto area = node ? node->GetComponent<MapAreaFacade>() : nullptr;
        if (area) _mapAreaList.Add(area);
        else AppUtils::Error(areaKey + " 无法运用区域可寻址!");
    }

    CameraRig& rig = *SceneGame::Instance->cameraManager->Rig();
    // The limits are set before the jump, so the rig already has this town's bounds when it moves
    // to the start.
    rig.Boundaries = {_town->Get("lowerLeft").AsVec2(), _town->Get("upperRight").AsVec2()};
    rig.JumpTo(_town->Get("start").AsVec2());
}

/// Made with the scene's nodes and held asleep until it wakes, so that a scene made while the title waits brings its
/// town along.
void MapController::MakeTown() {
    _town = InstantiateHeld(TownTemplate, _mapParent);
    if (!_town) return;
    const Value baseAreas = _town->Get("baseAreas");
    for (const Value& areaKey : baseAreas.Items()) {
        const std::string name = TemplateOf(areaKey.AsString());
        // An area without a template is kept as a null node, so that Awake can still report its
        // key.
        _baseAreas.emplace_back(areaKey.AsString(), TemplateExists(name) ? InstantiateHeld(name, _mapParent) : nullptr);
    }
}

Task<> MapController::Init() {
    // Everything below reads the player's data, so nothing may run before it exists.
    co_await UserData::WaitUntilInstance();
    Guarded([this] { _adSpots->Init_InteractionAsync(); });
    // Must come before the loop: the payout puts decorations into slots, and the restoring that
    // follows has to find them there.
    PayPastVipPasses();
    for (const auto& area : _mapAreaList) Restore(*area);
    // Set only after every listed area is restored, and before the title's canvas goes, so the
    // town is ready when it is uncovered.
    IsInitialized = true;
    StartGameCanvas::TryDestroy();
}

void MapController::PayPastVipPasses() {
    // A bought pass whose player's end outlasts its shop gets all its rewards once that shop has closed; the
    // decorations among them go into their slots with the payout.
    const Ref<LobbyEventController> lobby = LobbyEventController::Instance;
    if (!lobby) return;
    for (const char* key : {"Easter_0", "Spring_0"}) {
        const auto* row = Design::Find<LobbyEventDesign>(key);
        const auto data = UserData::Instance->LobbyEventLocal->GetLobbyEventData(key);
        // A missing row, missing player data or a pass that was not bought skips this key alone;
        // the next one is still looked at.
        if (!row || !data || !data->IsPassVip()) continue;
        const DateTime shopEnd = row->GetShopEndDate();
        // If the shop closes on day 10 and the player's end is day 12, the rewards are paid from
        // the first start after day 10. With a player's end on day 8 nothing is paid here.
        if (data->EventEndTime > shopEnd && AppUtils::GetGameTime() > shopEnd) lobby->AcceptEveryRewards(key);
    }
}

// Lists the area only if its template could be made. It does not look for an earlier copy, so
// callers must check ContainsArea first, as Init_MapArea does.
Ref<MapAreaFacade> MapController::LoadArea(const std::string& areaKey) {
    const std::string name = TemplateOf(areaKey);
    const auto area = TemplateExists(name) ? Instantiate<MapAreaFacade>(name, _mapParent) : nullptr;
    if (area) _mapAreaList.Add(area);
    else AppUtils::Error(areaKey + " 无法运用区域可寻址!");
    return area;
}

/// The map is rebuilt from the completed quests every time; what is saved of it only mirrors them.
void MapController::Restore(const MapAreaFacade& area) {
    UserData& user = *UserData::Instance;
    // Quests are replayed in the order of completion. If one switches placeable 3 on and a later
    // one switches it off, it ends up off, on the map and in the saved copy. Each quest has its
    // own guard, to keep trouble with one from stopping the rest.
    for (const QuestDesign* quest : QuestsOfArea(user.Quest->Completed, area.GetName())) {
        Guarded([&] {
            for (const auto& [index, onOff] : CityChange::OnComplete(*quest).Switches()) {
                // Switches at once, without the animation that a change during play gets.
                area.SetPlaceableItem(onOff, index);
                user.MapData->SetMapSaveData(area.GetName(), index, onOff);
            }
        });
    }
    for (const auto& [number, slot] : area.Changeables())
        Guarded([&] { slot->GetComponent<ChangeablePressInteractionObj>()->Restore(); });
}

// True means that the area is loaded, whether now or earlier; one that is already there is not
// restored again. False means that it could not be made.
bool MapController::Init_MapArea(const std::string& areaKey, bool fromObj) {
    if (ContainsArea(areaKey)) return true;
    const Ref<MapAreaFacade> area = LoadArea(areaKey);
    if (!area) return false;
    Restore(*area);
    // Markers come after restoring, as they are placed on an area that should already look as the
    // player left it.
    ShowOpenQuests(areaKey);
    // With fromObj the download markers are left as they are, and refreshing them is up to the
    // caller.
    if (!fromObj) UpdateMapDownloadObj(areaKey);
    return true;
}

void MapController::MakeAreaAhead(const std::string& areaKey) const {
    const std::string name = TemplateOf(areaKey);
    // Does nothing for an area that is loaded, still to be downloaded or without a template. The
    // area is not listed here, so ContainsArea stays false until it is really loaded.
    if (!ContainsArea(areaKey) && !NeedsDownload(areaKey) && TemplateExists(name)) MakeAhead(name);
}

void MapController::ShowOpenQuests(const std::string& areaKey) {
    // Restore deals with the completed quests; this covers the ones that are open and still need a
    // marker.
    for (const QuestDesign* quest : QuestsOfArea(UserData::Instance->Quest->Opened, areaKey))
        QuestController::Instance->PlaceMarker(*quest, true);
}

// The key is taken by value because the coroutine may outlive the caller's string: the developer
// panel passes a field's text and does not wait.
Task<bool> MapController::Init_MapAreaAsync(std::string areaKey, std::function<void(float)> onDownloadProgress) {
    AssetDeliveryController& delivery = AssetDeliveryController::Instance();
    // The area and its atlas are requested together, so the pictures are there when the area is
    // made.
    const AssetDeliveryController::Keys keys{areaKey, delivery.GetAtlasDownloadKey(areaKey)};
    // A finished download is not yet success: the result is still false if the area cannot be made
    // from it.
    if (co_await delivery.DownloadResources(keys, {.onProgress = onDownloadProgress}))
        co_return Init_MapArea(areaKey, false);
    // Offline the download cannot start, which is no fault of the game: the player is told what it needs.
    const std::string line = areaKey + " 区域可寻址下载失败!";
    if (NetWorkController::IsNetworkAvailable()) {
        AppUtils::Error(line);
    } else {
        Log::Warning(line);
        BubbleupNoticeView::Toast(AppUtils::LocFormat("DownloadAssets_NeedInternet"));
    }
    co_return false;
}

bool MapController::NeedsDownload(const std::string& areaKey) const {
    return AssetDeliveryController::Instance().GetDownloadSize({areaKey}) > 0;
}

// More than a question: an area that needs no download is loaded on the spot. The order of the
// tests keeps a loaded area from being looked up again and one that is not downloaded from being
// made.
bool MapController::ContainsArea_Download(const std::string& areaKey) {
    return ContainsArea(areaKey) || (!NeedsDownload(areaKey) && Init_MapArea(areaKey, false));
}

void MapController::UpdateMapDownloadObj(std::string_view areaKey) {
    // An empty key refreshes every marker, any other key only those of its own area.
    for (const auto& marker : _mapDownloadObjs)
        if (areaKey.empty() || marker->GetMapKey() == areaKey) marker->CheckObject(false);
}

Task<> MapController::StartChangePlaceableAsync(std::string areaKey, int index, bool onOff, int placeableObjCount) {
    // Saved before it is shown, so that quitting during the animation keeps it.
    UserData::Instance->MapData->SetMapSaveData(areaKey, index, onOff);
    UserProfileSaveController::Instance->Save(true);
    // The server request is not awaited, so a slow connection does not hold up the animation.
    if (const auto server = UserProfileSaveServerController::Instance) server->RequestAsync();
    // For an area that is not loaded the change is saved but nothing plays.
    if (const auto area = FindArea(areaKey)) co_await area->StartPlaceableItemAsync(onOff, index, placeableObjCount);
}

Ref<Node> MapController::GetArea(std::string_view areaKey) const { return NodeArg(FindArea(areaKey)).Get(); }

Ref<Node> MapController::GetPlaceable(std::string_view areaKey, int index) const {
    const Ref<MapAreaFacade> area = FindArea(areaKey);
    if (!area) return nullptr;
    // The opening point is a plain node and not a placeable, so it is answered before the numbered
    // lookup, which would give null for it.
    if (index == MapAreaFacade::OpeningPoint) return area->GetOpeningPoint();
    return NodeArg(area->GetPlaceableItem(index)).Get();
}

bool MapController::GetPlaceableOnOff(std::string_view areaKey, int index) const {
    // The area as a whole counts as on, even when it is not loaded.
    if (index == MapAreaFacade::OpeningPoint) return true;
    const Ref<MapAreaFacade> area = FindArea(areaKey);
    // Uses Find and not GetPlaceableItem, so a number without a placeable counts as off and logs
    // no error.
    const Ref<PlaceableObjFacade> placeable = area ? area->Placeables().Find(index) : nullptr;
    return placeable && placeable->CheckOnOff();
}

std::string MapController::GetPlaceablePicture(std::string_view areaKey, int index) const {
    const Ref<MapAreaFacade> area = FindArea(areaKey);
    const Ref<PlaceableObjFacade> placeable = area ? area->Placeables().Find(index) : nullptr;
    if (!placeable) return "";
    // Takes the first part that has a sprite, as some parts may have none; if no part has one, the
    // result is empty.
    for (const Ref<PlaceableChildFacade>& part : placeable->GetChildList())
        if (std::string sprite = part->GetMainSprite(); !sprite.empty()) return sprite;
    return "";
}

Ref<Node> MapController::GetChangeableTransform(std::string_view areaKey, int index) const {
    const Ref<MapAreaFacade> area = FindArea(areaKey);
    // A number past the end gives the last slot, as elsewhere in the area.
    return area ? area->Changeables().Clamped(index) : nullptr;
}

Ref<ChangeablePressInteractionObj> MapController::GetChangeable(std::string_view areaKey, int index) const {
    const Ref<Node> slot = GetChangeableTransform(areaKey, index);
    return slot ? slot->GetComponent<ChangeablePressInteractionObj>() : nullptr;
}

void MapController::SetChangeableOff(std::string_view areaKey, int index) const {
    if (const auto slot = GetChangeable(areaKey, index)) slot->SetChangeableItemOff();
}

Ref<ChangeableShowAppearEffect> MapController::GetChangeableShowAppearEffect(std::string_view areaKey,
                                                                             int index) const {
    const Ref<MapAreaFacade> area = FindArea(areaKey);
    // Negative numbers must stop here: converted to size_t in the line below, -1 would become huge
    // and pick the last effect.
    if (!area || index < 0) return nullptr;
    const auto effects = area->GetComponentsInChildren<ChangeableShowAppearEffect>();
    // The number counts the effects in the order in which they are found. With 3 effects, number 7
    // gives the one at 2.
    return effects.empty() ? nullptr : effects[std::min<size_t>(index, effects.size() - 1)];
}

}  // namespace orvale
