/*
 * Starts the reward icons and floating texts, drawing their nodes from one pool per template. The
 * Get overloads and PopInventory settle the sprite, the target node and the counter, then meet in
 * Fly, which spawns an icon and hands the flight to GetEffect. Anchor finds HUD elements by inject
 * id and remembers them, and SpawnDespawnEffect takes nodes from the pools and arranges their
 * return. The static methods share the pools and anchors of Instance, so nothing is spawned before
 * the controller exists.
 */
#include "game/economy/GetEffectController.h"

#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "game/board/design/DataItem.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/FlightTargets.h"
#include "game/economy/ShownBoard.h"
#include "game/economy/views/EffetcText.h"
#include "game/economy/views/GetEffect.h"
#include "game/foundation/InjectId.h"
#include "game/lobby_event/views/EffectText_LobbyEvent.h"
#include "game/season/PeriodicalEventDesign.h"
#include "game/season/periodical/PeriodicalEventMessages.h"
#include "game/ui/ScreenController.h"

namespace orvale {
namespace {

// Built anew for each flight, since the screen and the shown board can change between two rewards.
FlightTargets CurrentTargets() { return {ScreenController::Instance->ScreenState().Value(), ShownBoard()}; }

}  // namespace

Task<> GetEffectController::Get(ItemType type, Vec2 fromPos, bool isCurrentBoardItemForce) {
    const ItemDesign* item = DataItem::GetData(type);
    // A type without an item row gives an empty task instead of a flight.
    return item ? Get(type, fromPos, Anchor(CurrentTargets().ForItem(*item, isCurrentBoardItemForce))) : Task<>();
}

Task<> GetEffectController::Get(ItemType type, Vec2 fromPos, NodeArg target) {
    return Fly(AtlasConfig::GetItemIcon(type), fromPos, target, Invalidate::GetTargetType(type), true);
}

Task<> GetEffectController::Get(std::string_view sprite, Vec2 fromPos) {
    return Get(sprite, fromPos, Anchor(CurrentTargets().ForSprite(sprite)));
}

Task<> GetEffectController::Get(std::string_view sprite, Vec2 fromPos, NodeArg target) {
    return Get(sprite, fromPos, target, Invalidate::GetTargetType(sprite));
}

Task<> GetEffectController::Get(std::string_view sprite, Vec2 fromPos, NodeArg target, Invalidate::TargetType counter) {
    return Fly(sprite, fromPos, target, counter, true);
}

Task<> GetEffectController::PopInventory(ItemType type, Vec2 fromPos) {
    return Fly(AtlasConfig::GetItemIcon(type), fromPos, Anchor(InjectId::RectTransformInventoryButton),
               Invalidate::GetTargetType(type), false);
}

Task<> GetEffectController::Fly(std::string_view sprite, Vec2 fromPos, NodeArg target, Invalidate::TargetType counter,
                                bool punch) {
    // The target is tested before Spawn so that no icon leaves the pool without a place to fly to.
    // A null icon also ends in an empty task.
    const Ref<GetEffect> icon = target.Get() ? Spawn() : nullptr;
    return icon ? icon->SetEffect(std::string(sprite), fromPos, target.Get(), counter, punch) : Task<>();
}

bool GetEffectController::Flying() {
    const Ref<Node> layer = Anchor(InjectId::RectTransformGetEffectParent);
    if (!layer) return false;
    return std::ranges::any_of(layer->Children(), [](const Ref<Node>& child) {
        // Looks only at direct children of the effect layer, so an icon spawned under another
        // parent does not count. The ActiveSelf test leaves out icons that are switched off.
        return child && child->ActiveSelf() && child->GetComponent<GetEffect>();
    });
}

void GetEffectController::ScaledOut(ItemType type, Vec2 fromPos) {
    if (const auto icon = Spawn()) icon->SetScaledEffect(type, fromPos);
}

void GetEffectController::PopFlowerInventory(ItemType type, Vec2 fromPos) {
    if (const auto icon = Spawn()) icon->SetEffectPopFlowerInventory(type, fromPos);
}

void GetEffectController::ShowText(std::string_view textTemplate, std::string_view text, Vec2 fromPos) {
    if (textTemplate.empty()) textTemplate = "EffetcText";
    if (!TemplateExists(textTemplate)) return;
    if (const auto node = SpawnDespawnEffect(textTemplate)) {
        // The component is used without a null test, so a template passed to ShowText must carry
        // an EffetcText.
        node->GetComponent<EffetcText>()->SetEffectAsync(std::string(text), fromPos);
    }
}

void GetEffectController::Initialize() {
    // Until Initialize has run, a PeriodicalPassExpFlown message does not bring up the slider from
    // here.
    MessageBus::Receive<PeriodicalPassExpFlown>().Subscribe(this, [](const PeriodicalPassExpFlown& gain) {
        ShowSlider_PeriodicalEvent(gain.EventKey, gain.From, gain.To, gain.FromPos);
    });
}

void GetEffectController::ShowText_LobbyEvent(std::string_view textTemplate, std::string_view text, Vec2 fromPos,
                                              bool showMultiple) {
    if (!Instance || !TemplateExists(textTemplate)) return;
    if (const auto node = SpawnDespawnEffect(textTemplate)) {
        if (const auto lobbyText = node->GetComponent<EffectText_LobbyEvent>()) {
            lobbyText->SetEffectAsync(std::string(text), fromPos, showMultiple);
        } else {
            // Templates with the plain text component are accepted too, but `showMultiple` has no
            // effect on them.
            node->GetComponent<EffetcText>()->SetEffectAsync(std::string(text), fromPos);
        }
    }
}

Ref<Node> GetEffectController::SpawnDespawnEffect(std::string_view effectName, NodeArg parent) {
    if (!parent.Get()) parent = Anchor(InjectId::RectTransformGetEffectParent);
    if (!Instance || !parent.Get()) return {};

    const std::string path = "Effect/" + std::string(effectName);
    // The first use of a path creates its pool; later calls find the same one. The callback below
    // keeps a reference to it, which holds because a std::map does not move its entries when
    // others are added. An entry must not be erased while one of its effects is still out.
    NodePool& pool = Instance->_pools.try_emplace(path, Prefab(path)).first->second;
    const Ref<Node> effect = pool.Spawn(parent);
    // First() limits the callback to one switch-off per spawn. A reused node gets a new
    // subscription each time, and without the limit the older ones would return it again.
    if (effect) effect->OnDisabled().First().Subscribe(Instance, [&pool, effect] { pool.Despawn(effect); });
    return effect;
}

Ref<Node> GetEffectController::ShowPeriodicalEventObjectFx(const std::string& eventKey, NodeArg parent) {
    const PeriodicalEventDesign* row = eventKey.empty() ? nullptr : Design::Find<PeriodicalEventDesign>(eventKey);
    if (!row || row->UIObjectFx.empty()) return {};
    const Ref<Node> effect = SpawnDespawnEffect(row->UIObjectFx, parent);
    if (effect) {
        // A pooled node may still have the position and scale of its last use, so both are reset.
        effect->SetLocalPosition({});
        effect->SetScale(1);
    }
    return effect;
}

Ref<GetEffect> GetEffectController::Spawn(NodeArg parent) {
    const Ref<Node> node = SpawnDespawnEffect("GetEffect", parent);
    return node ? node->GetComponent<GetEffect>() : nullptr;
}

Ref<Node> GetEffectController::Anchor(const char* injectId) {
    if (!Instance) return {};
    // The reference points into the map, so the assignment below fills the cache. A failed lookup
    // leaves the entry empty and is tried again on the next call, which lets an element that
    // appears later be found.
    Ref<Node>& anchor = Instance->_anchors[injectId];
    if (!anchor) anchor = FindInjected(injectId);
    return anchor;
}

}  // namespace orvale
