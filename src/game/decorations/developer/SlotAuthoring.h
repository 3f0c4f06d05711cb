#pragma once

#ifdef ORVALE_DEVELOPER

#include "game/decorations/slots/ChangeablePressInteractionObj.h"

/// Tools for those who lay out slots of many pictures. They rework a slot's records and nodes in place; the game
/// never calls them.
namespace orvale::SlotAuthoring {

using Slot = ChangeablePressInteractionObj;

// Children and variants

/// One child without a picture, whose only variant shows every active object under the slot.
void Test_Init(Slot& slot);
/// A child for the picture, with the first child's variants.
void Test_AddSpriteRenderer(Slot& slot, Ref<Sprite> renderer);
/// One more variant like the first, with this sprite.
void Test_AddSpriteToFlower(Slot& slot, const std::string& sprite);
/// The after look of every variant.
void Test_AddWitheredFlower(Slot& slot, const std::string& sprite);
/// Every variant lies where its child's picture is now.
void Test_InitLocalPos(Slot& slot);
/// Lets the objects of every variant flash.
void Test_AddSpriteFlash(Slot& slot);
/// A variant without a sprite that hides what the first variant hides.
void Test_AddEmptyDataWithDisableObjects(Slot& slot);
/// The same, and its dependent decorations hide what the first variant's hide.
void Test_AddEmptyDataWithDisableAddtionalObjects(Slot& slot);
/// Makes what each picture shows now its variant `index`, where that is the last or the next.
void Test_AddEmptyDataWithDisableObjects(Slot& slot, int index);
/// A variant without a sprite that hides the placeables which the pictures belong to.
void Test_AddDisableTargetRendererData(Slot& slot);
/// Drops the objects that are gone.
void Test_CheckEmptyData(Slot& slot);

// Dressing up placeables

struct Reskin {
    /// Forget the slot's children first.
    bool isClear = false;
    std::string from, to;
    /// Taken instead of `to` half of the time.
    std::string to2;
    Ref<Node> targetParent;
    int targetIndex = 0;
};

/// In variant `targetIndex`, every placeable picture under the parent that shows `from` shows `to`.
void Test_CustomLobbyFromTo(Slot& slot, const Reskin& reskin);
/// Lets those pictures flash.
void Test_CustomLobbyFromTo(const std::string& from, const Node& targetParent);
/// The objects of each variant that lie under a node of that name take the orders of what they replace.
void Test_ResetTargetOrders(Slot& slot, const std::string& parent);

// Moving the pivot while the pictures stay

/// To the middle of the first variant's objects.
void Test_MovePosToCenter(Slot& slot);
/// To the target, or without one to the middle of all that is under the slot.
void Test_MovePos(Slot& slot, Ref<Node> target);
/// Take this before moving the slot by hand, and give it to Test_MovePos afterwards.
inline Vec2 Test_SetPos(const Slot& slot) { return slot.GetNode()->LocalPosition(); }
void Test_MovePos(Slot& slot, Vec2 testLocalPos);

}  // namespace orvale::SlotAuthoring

#endif
