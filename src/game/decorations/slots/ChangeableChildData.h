#pragma once

#include "game/decorations/slots/ChangeableShowAppearEffect.h"
#include "game/foundation/ChangeableType.h"

#include <optional>
#include <string>
#include <vector>

namespace orvale {

class PlaceableObjFacade;
class Sprite;
class SpriteFlash;
struct ChangeableChildData;
struct ChangeableObjectDesign;

/// What a preview shows as if the player owned it.
struct ForcedDecoration {
    std::optional<ChangeableType> forceChangeableType;
    std::string forceKey;
};

/// The objects that come with a look, and those that make way for it.
struct ChangeableObjects {
    NodeList goList;
    NodeList goListOff;
    std::vector<Ref<PlaceableObjFacade>> placeableListOff;

    void Read(const Value& value);
};

/// A decoration that shows on top of a variant, once the player owns what its kind lists.
struct ChangeableChildAdditionalData : ChangeableObjects {
    ChangeableType changeableType{};

    void Read(const Value& value);
    const ChangeableObjectDesign* GetChangeableObjectData() const;
    void Show(bool shown) const;
};

/// A sprite of a variant's objects, with the pose from which it hops.
struct ChangeableChildImageFXData {
    Ref<SpriteFlash> spriteFlash;
    Vec2 localPos;
    Vec2 localScale;
};

/// One variant of one child of a slot.
struct ChangeableChildImageData : ChangeableObjects {
    std::string image;
    /// The look once its time is over; without one, the kind's.
    std::string spriteAfter;
    Vec2 localPos;
    std::vector<ChangeableChildAdditionalData> additionalDatas;
    std::optional<ChangeableChildAppearFXData> appearFXData;
    /// Where the install effect plays, if not at the objects that come into view.
    std::optional<NodeList> goEffectList, goEffectListOff;

    void Read(const Value& value);

    /// Switches the objects; the picture is the slot's business. `fromInit` leaves out the hop and the effect.
    void ObjectOnOff(const ChangeableChildData& parent, bool onOff, bool fromInit, const ForcedDecoration& forced = {});
    /// The same, one object after another and each in its own style.
    static Task<> ObjectOnOffAsync(Owner owner, ChangeableChildData* parent, int variant, bool onOff, bool fromInit,
                                   ForcedDecoration forced);

    /// Flashes the side that has come into view.
    void ChangeFinished(bool onOff) const;
    void TryFlash() const { ChangeFinished(true); }
    void TryFlashLoop(bool onOff) const;

    /// Notes which sprites hop and flash: those that are switched on now. Only the first call counts.
    void AddSpriteRenderers();

private:
    using Sprites = std::vector<ChangeableChildImageFXData>;

    bool HaveObjects(const ChangeableChildAdditionalData& additional, const ChangeableChildData& parent,
                     const ForcedDecoration& forced) const;
    void FinishSwitch(const ChangeableChildData& parent, bool onOff, bool fromInit, const ForcedDecoration& forced);
    void TryChangeFX(bool onOff) const;

    bool _spritesNoted = false;
    Sprites _spriteRenderers, _spriteRenderersOff;
};

/// One picture of a slot. Variant i of every child together make the slot's variant i.
struct ChangeableChildData {
    Ref<Sprite> spriteRenderer;
    std::vector<ChangeableChildImageData> imageDatas;

    void Read(const Value& value);
    /// Null for a variant that it lacks.
    ChangeableChildImageData* Find(int variant);
    const ChangeableChildImageData* Find(int variant) const;
};

}  // namespace orvale
