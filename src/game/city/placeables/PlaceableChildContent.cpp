/*
 * Copies template values into the structs that drive AppearFacade and PlaceableObjFacade. The
 * quoted keys must match the data and may differ from the field names, as "appear" does from
 * placeableAppearType.
 */
#include "game/city/placeables/PlaceableChildContent.h"

namespace orvale {

void EffectSpawnType::Read(const Value& value) {
    Refs::Read(value["delay"], delay);
    Refs::Read(value["isFront"], isFront);
    Refs::Read(value["isFollowing"], isFollowing);
    Refs::Read(value["effectKey"], effectKey);
    Refs::Read(value["localPos"], localPos);
    Refs::Read(value["scaleValue"], scaleValue);
}

void PlaceableChildContent::Bind(Refs& refs) {
    refs("appear", placeableAppearType);
    refs("disappear", placeableDisappearType);
    refs("itemType", placeableItemType);
    refs("playSound", playSound);
    refs("appearEffects", appearEffectList);
    refs("disappearEffects", disappearEffectList);
}

void AppearTiming::Bind(Refs& refs) {
    // A distance, not a direction: Drop adds it to the resting height and Rise subtracts it.
    refs("appearOrderY", appearOrderY);
    refs("appearOrderY_Repeat", appearOrderY_Repeat);
    refs("appearScaleTime", appearScaleTime);
    refs("appearFadeTime", appearFadeTime);
    refs("appearMoveTime", appearMoveTime);
    refs("appearCutOffTime", appearCutOffTime);
    refs("disappearOrderY", disappearOrderY);
    refs("disappearScaleValue_Smaller", disappearScaleValue_Smaller);
    refs("disappearScaleTime_Smaller", disappearScaleTime_Smaller);
    refs("disappearScaleValue_Larger", disappearScaleValue_Larger);
    refs("disappearScaleTime_Larger", disappearScaleTime_Larger);
    refs("disappearFadeTime", disappearFadeTime);
    refs("disappearCutOffTime", disappearCutOffTime);
    // PlaceableObjFacade::GetDelay reads these three, not the styles. MinForce applies when isMin
    // is set; otherwise up to 2 parts wait Max, 10 or more wait Min, and 6 parts with the defaults
    // wait 0.25 - 0.5 * 0.23 = 0.135 s.
    refs("childPlaceableWaitTimeMinForce", childPlaceableWaitTimeMinForce);
    refs("childPlaceableWaitTimeMin", childPlaceableWaitTimeMin);
    refs("childPlaceableWaitTimeMax", childPlaceableWaitTimeMax);
}

}  // namespace orvale
