#pragma once

#include "engine/core/Reactive.h"
#include "game/city/map/MapAreaList.h"
#include "game/city/placeables/PlaceableChildContent.h"

namespace orvale {

class ChangeablePressInteractionObj;
class ChangeableShowAppearEffect;
class DailyAdSpots;
class MapDownloadObj;

/// Owns the map: loads its areas, puts them in the state that the player's progress describes, saves and plays
/// the changes of quests, and finds things by area key and number. A lookup in an area that is not loaded gives
/// nothing.
class MapController final : public Component {
public:
    using Spots = std::vector<Ref<MapCharacterPos>>;
    static constexpr const char* MainCharacterKey = "Zidozu";

    /// True from the moment this city's map has been restored.
    static inline ReactiveProperty<bool> IsInitialized;

    /// Restores the areas that come with the game, as soon as the save is there.
    Task<> Init();

    // Areas

    /// Loads and restores an area that is on the device; false when that fails. With `fromObj` its cloud marker
    /// is the caller and sees to its own fading.
    bool Init_MapArea(const std::string& areaKey, bool fromObj);
    /// Begins to make the nodes of an area that is on the device, out of sight and over the frames to come, so that
    /// its loading as its clouds come into view finds them made.
    void MakeAreaAhead(const std::string& areaKey) const;
    /// Downloads the area first. Progress runs from 0 to 1.
    Task<bool> Init_MapAreaAsync(std::string areaKey, std::function<void(float)> onDownloadProgress = {});
    bool ContainsArea(std::string_view areaKey) const { return _mapAreaList.Contains(areaKey); }
    /// As ContainsArea, but first loads the area if that takes no download.
    bool ContainsArea_Download(const std::string& areaKey);
    bool NeedsDownload(const std::string& areaKey) const;
    /// Fades the cloud markers of loaded areas: all of them, or one area's.
    void UpdateMapDownloadObj(std::string_view areaKey = {});

    const MapAreaList& GetAllAreaDataList() const { return _mapAreaList; }
    std::vector<std::string> GetAllAreaList() const { return _mapAreaList.GetNames(); }
    Ref<MapAreaFacade> FindArea(std::string_view areaKey) const { return _mapAreaList[areaKey]; }
    Ref<Node> GetArea(std::string_view areaKey) const;

    // Placeables

    /// Saves the change, then plays it.
    Task<> StartChangePlaceableAsync(std::string areaKey, int index, bool onOff, int placeableObjCount);
    /// Number -1 is the area's opening point.
    Ref<Node> GetPlaceable(std::string_view areaKey, int index) const;
    bool GetPlaceableOnOff(std::string_view areaKey, int index) const;
    /// The picture of a placeable as it looks when on: its first part's sprite. Empty when the area is not loaded,
    /// it has no such placeable or the placeable shows no sprite.
    std::string GetPlaceablePicture(std::string_view areaKey, int index) const;
    const AppearTiming& Timing() const { return _timing; }

    // Decoration slots

    Ref<Node> GetChangeableTransform(std::string_view areaKey, int index) const;
    Ref<ChangeablePressInteractionObj> GetChangeable(std::string_view areaKey, int index) const;
    /// The slot's pictures vanish.
    void SetChangeableOff(std::string_view areaKey, int index) const;
    /// An area's own unveilings, in the order of its template.
    Ref<ChangeableShowAppearEffect> GetChangeableShowAppearEffect(std::string_view areaKey, int index) const;

    // Character spots

    Ref<MapCharacterPos> GetMapCharPos(std::string_view areaKey, int index) const;
    /// The main character's nearest spot in the areas that the player has begun.
    Ref<MapCharacterPos> GetNearestMapCharPos(Vec2 position, const Spots& exceptPos = {}) const;
    /// A neighbour's nearest spot in the areas that she may enter.
    Ref<MapCharacterPos> GetNearestMapCharPos_Character(const std::string& characterKey, Vec2 position,
                                                        const Spots& exceptPos = {}) const;
    /// The main character's nearest spot within one area.
    Ref<MapCharacterPos> GetNearestMapCharPos(std::string_view areaKey, Vec2 position) const;
    /// For one who speaks in a scene: the nearest free spot that the character may use in the areas where the main
    /// character may walk, whichever areas the character roams.
    Ref<MapCharacterPos> GetNearestMapCharPos_Cast(const std::string& characterKey, Vec2 position,
                                                   const Spots& exceptPos = {}) const;

    Ref<DailyAdSpots> AdSpots() const { return _adSpots; }

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnDestroy() override { IsInitialized = false; }

    /// Pays the bought event passes that outlasted their shop.
    void PayPastVipPasses();
    void MakeTown();
    Ref<MapAreaFacade> LoadArea(const std::string& areaKey);
    void Restore(const MapAreaFacade& area);
    void ShowOpenQuests(const std::string& areaKey);
    Spots SpotsFor(const std::string& characterKey, std::function<bool(const std::string& areaKey)> mayEnter) const;

    Ref<Node> _mapParent;
    /// Made with the scene and woken with it: the town, then the areas that come with it, each with its key.
    Ref<Node> _town;
    std::vector<std::pair<std::string, Ref<Node>>> _baseAreas;
    Ref<DailyAdSpots> _adSpots;
    MapAreaList _mapAreaList;
    std::vector<Ref<MapDownloadObj>> _mapDownloadObjs;
    AppearTiming _timing;
};

}  // namespace orvale
