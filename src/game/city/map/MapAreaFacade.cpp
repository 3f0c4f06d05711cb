/*
 * Collects an area's numbered children when it is bound and answers lookups by number from then
 * on. Placeables, decoration slots and character spots come from the child nodes "placeables",
 * "slots" and "spots". Switching goes through GetPlaceableItem, at once or as an animation. Ad
 * spots are picked at random, with the last pick remembered.
 */
#include "game/city/map/MapAreaFacade.h"

#include "game/city/ads/RewardAdsInteractionObj.h"
#include "game/foundation/AppUtils.h"

namespace orvale {
namespace {

/// A change of more placeables than this uses the shortest delays.
constexpr int MostUnhurried = 4;

}  // namespace

ORVALE_COMPONENT(MapAreaFacade)

void MapAreaFacade::Bind(Refs& refs) {
    refs("key", _key);
    refs("openingPoint", _areaOpenObj);
    _placeableObjList.Collect(GetNode()->Find("placeables"));
    _changeableObjList.Collect(GetNode()->Find("slots"));
    _mapCharacterPosList.Collect(GetNode()->Find("spots"));
    _adsInteractionObjList = GetComponentsInChildren<RewardAdsInteractionObj>();
}

Ref<PlaceableObjFacade> MapAreaFacade::GetPlaceableItem(int index) const {
    // The opening point has no placeable of its own, so it gives null without an error, and
    // switching it does nothing.
    if (index == OpeningPoint) return nullptr;
    const Ref<PlaceableObjFacade> placeable = _placeableObjList.Clamped(index);
    if (!placeable) AppUtils::Error(Format("placeableObj is null! {0}, {1}", _key, index));
    return placeable;
}

void MapAreaFacade::SetPlaceableItem(bool onOff, int index) const {
    if (const auto placeable = GetPlaceableItem(index)) placeable->SetPlaceable(onOff);
}

Task<> MapAreaFacade::StartPlaceableItemAsync(bool onOff, int index, int placeableObjCount) const {
    // Only reports the number: the lookup below still clamps it, so the last placeable is animated
    // instead.
    if (index >= _placeableObjList.Count())
        AppUtils::Error(Format("StartPlaceableItemAsync 索引很大 {0}<={1}", _placeableObjList.Count(), index));
    const auto placeable = GetPlaceableItem(index);
    // A change of 4 placeables runs unhurried and one of 5 is hurried. Without a placeable the
    // caller gets an empty task to await.
    return placeable ? placeable->StartPlaceableAsync(onOff, placeableObjCount > MostUnhurried) : Task<>();
}

std::vector<Ref<MapCharacterPos>> MapAreaFacade::GetAllCharacterPos(const std::string& characterKey) const {
    std::vector<Ref<MapCharacterPos>> usable;
    for (const auto& [number, spot] : _mapCharacterPosList)
        if (spot->IsCharPos(characterKey)) usable.push_back(spot);
    return usable;
}

Ref<MapCharacterPos> MapAreaFacade::GetCharacterPos(int index) const {
    const Ref<MapCharacterPos> spot = _mapCharacterPosList.Clamped(index);
    if (!spot) AppUtils::Error(_key + ": " + Format("MapCharacterPos 缺乏位置 {0}", index));
    return spot;
}

void MapAreaFacade::StartShowAdsObj() {
    const std::vector<int> excluded = _randomAdsObj >= 0 ? std::vector{_randomAdsObj} : std::vector<int>();
    // Nothing has been shown at first, so a single spot can be shown once; the next call excludes
    // it, finds 1 equal to 1 and stops. An area without spots stops here too, as 0 equals 0.
    if (excluded.size() == _adsInteractionObjList.size()) return AppUtils::Error(_key + " 区域只有 1 个广告位置");
    _randomAdsObj = AppUtils::GetNewIndex(static_cast<int>(_adsInteractionObjList.size()), excluded);
    _adsInteractionObjList.at(_randomAdsObj)->StartShow();
}

}  // namespace orvale
