#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Refs.h"
#include "game/app/Sounds.h"

namespace orvale {

// clang-format off
/// How a part appears or disappears.
ORVALE_ENUM(PlaceableSetterType,
    UpToDown = 1, Scale, ScaleUp, DownToUp, Animation, CutOffFromUp, CutOffFromDown, CutOffFromLeft, CutOffFromRight,
    Effect, Fade, Immediate, ScaleYoyo);

/// What a part depicts. It decides how the part moves and which tool the main character takes to it.
ORVALE_ENUM(PlaceableItemType,
    Grass = 1, Tree, Stone, Rock, Water, Tile, Light, Machine, Dust, Flower, Leaves, Branches, Bushes, FallenTrees,
    Soil);
// clang-format on

/// One particle effect of an appear or a disappear.
struct EffectSpawnType {
    void Read(const Value& value);

    float delay = 0.47f;
    bool isFront = true;
    /// Moves with the part.
    bool isFollowing = false;
    /// The template "FX/<effectKey>".
    std::string effectKey;
    Vec2 localPos;
    float scaleValue = 1;
};

/// What a template says about one part.
struct PlaceableChildContent {
    void Bind(Refs& refs);

    PlaceableSetterType placeableAppearType = PlaceableSetterType::UpToDown;
    PlaceableSetterType placeableDisappearType = PlaceableSetterType::DownToUp;
    PlaceableItemType placeableItemType = PlaceableItemType::Grass;
    LobbySFX playSound = LobbySFX::None;
    std::vector<EffectSpawnType> appearEffectList;
    std::vector<EffectSpawnType> disappearEffectList;
};

/// The distances (world units), factors and times (seconds) of the appear and disappear styles.
struct AppearTiming {
    void Bind(Refs& refs);

    float appearOrderY = 1.5f;
    /// The height of a hop.
    float appearOrderY_Repeat = 0.1f;
    float appearScaleTime = 0.8f;
    float appearFadeTime = 0.2f;
    float appearMoveTime = 0.5f;
    float appearCutOffTime = 0.7f;
    float disappearOrderY = 1.5f;
    float disappearScaleValue_Smaller = 0.5f;
    float disappearScaleTime_Smaller = 0.4f;
    float disappearScaleValue_Larger = 1.5f;
    float disappearScaleTime_Larger = 0.6f;
    float disappearFadeTime = 0.6f;
    float disappearCutOffTime = 0.7f;
    float childPlaceableWaitTimeMinForce = 0.01f;
    float childPlaceableWaitTimeMin = 0.02f;
    float childPlaceableWaitTimeMax = 0.25f;
};

}  // namespace orvale
