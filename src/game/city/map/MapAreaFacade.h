#pragma once

#include "game/city/map/MapCharacterPos.h"
#include "game/city/map/NumberedList.h"
#include "game/city/placeables/PlaceableObjFacade.h"

namespace orvale {

class RewardAdsInteractionObj;

/// The root of one area of the town, and the index of its numbered objects. A number past the end means the last one.
class MapAreaFacade final : public Component {
public:
    /// The placeable number that stands for the area as a whole.
    static constexpr int OpeningPoint = -1;

    /// The area key.
    const std::string& GetName() const { return _key; }
    Ref<Node> GetOpeningPoint() const { return _areaOpenObj; }

    const NumberedList<PlaceableObjFacade>& Placeables() const { return _placeableObjList; }
    /// Empty for the opening point and, after an error, for a number that the area skips.
    Ref<PlaceableObjFacade> GetPlaceableItem(int index) const;
    /// Switches at once.
    void SetPlaceableItem(bool onOff, int index) const;
    /// `placeableObjCount` is how many the same change switches: many go faster.
    Task<> StartPlaceableItemAsync(bool onOff, int index, int placeableObjCount) const;

    /// The decoration slots.
    const NumberedList<Node>& Changeables() const { return _changeableObjList; }

    const NumberedList<MapCharacterPos>& GetAllCharacterPos() const { return _mapCharacterPosList; }
    /// The spots that the character may use now.
    std::vector<Ref<MapCharacterPos>> GetAllCharacterPos(const std::string& characterKey) const;
    Ref<MapCharacterPos> GetCharacterPos(int index) const;

    bool HasAdSpots() const { return !_adsInteractionObjList.empty(); }
    /// Shows an ad spot, another than the last.
    void StartShowAdsObj();

private:
    void Bind(Refs& refs) override;

    std::string _key;
    Ref<Node> _areaOpenObj;
    NumberedList<PlaceableObjFacade> _placeableObjList;
    NumberedList<Node> _changeableObjList;
    NumberedList<MapCharacterPos> _mapCharacterPosList;
    std::vector<Ref<RewardAdsInteractionObj>> _adsInteractionObjList;
    int _randomAdsObj = -1;
};

}  // namespace orvale
