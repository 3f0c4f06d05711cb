/*
 * Reads the variants of a slot's children and switches the objects that belong to each: those that
 * come with the variant, those that make way for it, and the dependent decorations on top. A
 * switch runs at once through ObjectOnOff or in turn through ObjectOnOffAsync, and both end in
 * FinishSwitch, which settles the dependent decorations and plays the hop and the effect. The
 * sprites that hop and flash are noted once by AddSpriteRenderers, which must run before anything
 * is switched off, since it passes over inactive nodes. ChangeFinished and TryFlashLoop later work
 * from the same notes.
 */
#include "game/decorations/slots/ChangeableChildData.h"

#include "engine/ui/Sprite.h"
#include "game/city/SceneGame.h"
#include "game/city/placeables/PlaceableChildFacade.h"
#include "game/city/placeables/PlaceableObjFacade.h"
#include "game/city/placeables/SpriteFlash.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/slots/ChangeableChildFacade.h"
#include "game/foundation/CollectionUtils.h"
#include "game/foundation/UIPoolsManager.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr const char* InstallEffect = "FX/FX_PropInstall";
constexpr float FlashSeconds = 1;

template <class T>
void ReadIfGiven(const Value& value, std::optional<T>& out) {
    // A missing value leaves the optional empty, which is not the same as an empty list: without
    // goEffectList the install effect plays at goList, while an empty goEffectList plays none.
    if (!value.IsNone()) Refs::Read(value, out.emplace());
}

// Adds a flash where the node has none; a flash that is already there keeps its own duration.
// Position and scale are taken now, so the node must be at rest when this runs.
ChangeableChildImageFXData Animated(Node& sprite) {
    Ref<SpriteFlash> flash = sprite.GetComponent<SpriteFlash>();
    if (!flash) {
        flash = sprite.AddComponent<SpriteFlash>();
        flash->flashDuration = FlashSeconds;
    }
    return {flash, sprite.LocalPosition(), sprite.Scale()};
}

/// Goes by each node's own switch: an area may load while the whole city is off.
void CollectSprites(const NodeList& nodes, std::vector<ChangeableChildImageFXData>& sprites) {
    for (const Ref<Node>& node : nodes) {
        // An inactive node drops out together with its children, even those that are switched on
        // themselves.
        if (!node || !node->ActiveSelf()) continue;
        if (node->GetComponent<Sprite>()) sprites.push_back(Animated(*node));
        CollectSprites(node->Children(), sprites);
    }
}

Task<> SwitchInTurn(Owner, NodeList nodes, bool onOff) {
    for (const Ref<Node>& node : nodes) {
        if (const auto styled = node->GetComponent<MapObjEffectFacade>()) styled->StartAppear(onOff);
        else node->SetActive(onOff);
        // The wait follows the last node too, so a second list starts one delay after the first is
        // through. Its length depends on how many nodes the list has.
        co_await Delay(PlaceableObjFacade::GetDelay(false, static_cast<int>(nodes.size())), TimeKind::Real);
    }
}

}  // namespace

void ChangeableObjects::Read(const Value& value) {
    Refs::Read(value["goList"], goList);
    Refs::Read(value["goListOff"], goListOff);
    Refs::Read(value["placeableListOff"], placeableListOff);
}

void ChangeableChildAdditionalData::Read(const Value& value) {
    // Read is not virtual and this one hides the base's, so the shared lists need this explicit
    // call.
    ChangeableObjects::Read(value);
    Refs::Read(value["changeableType"], changeableType);
}

const ChangeableObjectDesign* ChangeableChildAdditionalData::GetChangeableObjectData() const {
    return Design::Find<ChangeableObjectDesign>(EnumName(changeableType));
}

// When hidden, it brings back what it had displaced, though a placeable's part returns only if its
// own CheckOnOff agrees.
void ChangeableChildAdditionalData::Show(bool shown) const {
    SetAllActive(goList, shown);
    SetAllActive(goListOff, !shown);
    for (const auto& placeable : placeableListOff)
        for (const auto& part : placeable->GetChildList()) part->SetActive(!shown && part->CheckOnOff());
}

void ChangeableChildImageData::Read(const Value& value) {
    ChangeableObjects::Read(value);
    Refs::Read(value["image"], image);
    Refs::Read(value["spriteAfter"], spriteAfter);
    Refs::Read(value["localPos"], localPos);
    Refs::Read(value["additionalDatas"], additionalDatas);
    ReadIfGiven(value["appearFXData"], appearFXData);
    ReadIfGiven(value["goEffectList"], goEffectList);
    ReadIfGiven(value["goEffectListOff"], goEffectListOff);
}

void ChangeableChildImageData::AddSpriteRenderers() {
    // Set on the first call, so a later one, which may find the objects switched off, cannot
    // replace the notes.
    if (std::exchange(_spritesNoted, true)) return;
    CollectSprites(goList, _spriteRenderers);
    CollectSprites(goListOff, _spriteRenderersOff);
    for (const auto& placeable : placeableListOff)
        for (const auto& part : placeable->GetChildList())
            if (const auto sprite = part->GetSpriteRenderer())
                _spriteRenderersOff.push_back(Animated(*sprite->GetNode()));
    for (const auto& additional : additionalDatas) {
        CollectSprites(additional.goList, _spriteRenderers);
        CollectSprites(additional.goListOff, _spriteRenderersOff);
    }
}

void ChangeableChildImageData::ObjectOnOff(const ChangeableChildData& parent, bool onOff, bool fromInit,
                                           const ForcedDecoration& forced) {
    AddSpriteRenderers();
    SetAllActive(goList, onOff);
    // Switching a variant off therefore switches objects on. A caller that changes variants has to
    // switch the old ones off before the new one on.
    SetAllActive(goListOff, !onOff);
    for (const auto& placeable : placeableListOff)
        for (const auto& part : placeable->GetChildList()) part->SetActive(!onOff && placeable->CheckOnOff());
    FinishSwitch(parent, onOff, fromInit, forced);
}

// The variant is looked up once, and the reference into parent->imageDatas is used after every
// wait, so that list must not be resized until this ends. The forced decoration is a copy for the
// same reason.
Task<> ChangeableChildImageData::ObjectOnOffAsync(Owner owner, ChangeableChildData* parent, int variant, bool onOff,
                                                  bool fromInit, ForcedDecoration forced) {
    ChangeableChildImageData& look = parent->imageDatas.at(variant);
    look.AddSpriteRenderers();
    // When a variant comes into view, what makes way goes first, and the new objects start once
    // that list is through.
    co_await SwitchInTurn(owner, look.goListOff, !onOff);
    co_await SwitchInTurn(owner, look.goList, onOff);
    for (const auto& placeable : look.placeableListOff)
        for (const auto& part : placeable->GetChildList()) part->StartAppear(!onOff && placeable->CheckOnOff());
    look.FinishSwitch(*parent, onOff, fromInit, forced);
}

void ChangeableChildImageData::FinishSwitch(const ChangeableChildData& parent, bool onOff, bool fromInit,
                                            const ForcedDecoration& forced) {
    // Runs after the main lists, so an object that is also in a dependent decoration's lists ends
    // up as that decoration wants it.
    for (const auto& additional : additionalDatas) additional.Show(onOff && HaveObjects(additional, parent, forced));
    if (!fromInit) TryChangeFX(onOff);
    // Done on switching on as well as off, so a variant does not come into view with its appear
    // effect already showing.
    if (appearFXData) SetAllActive(appearFXData->goList, false);
}

// Call this only on an element of parent.imageDatas: the variant's number is worked out from its
// address in that list.
bool ChangeableChildImageData::HaveObjects(const ChangeableChildAdditionalData& additional,
                                           const ChangeableChildData& parent, const ForcedDecoration& forced) const {
    // An empty optional equals no type, so without a forced type the ownership check below
    // decides.
    if (additional.changeableType == forced.forceChangeableType) return true;
    const ChangeableObjectDesign* kind = additional.GetChangeableObjectData();
    if (!kind) return false;

    const auto has = [&](const std::string& key) {
        return key == forced.forceKey || UserData::Instance->LobbyObjectData->HaveObject(key);
    };
    // A kind with one key for each variant pairs them up; any other is a set that must be complete.
    const std::vector<std::string>& keys = kind->NeedLobbyObjects;
    // With three keys and three variants, variant 1 needs only keys[1]. With two keys and three
    // variants, each variant needs both. With no keys at all, all_of is true and the decoration
    // shows.
    if (keys.size() == parent.imageDatas.size()) return has(keys.at(this - parent.imageDatas.data()));
    return std::all_of(keys.begin(), keys.end(), has);
}

void ChangeableChildImageData::TryChangeFX(bool onOff) const {
    // The hop gets the noted pose, not the present one, so a hop that starts during another still
    // settles at the right height and scale.
    for (const auto& sprite : onOff ? _spriteRenderers : _spriteRenderersOff)
        if (sprite.spriteFlash) Hop(sprite.spriteFlash->GetNode(), sprite.localPos.y, sprite.localScale);
    for (const Ref<Node>& anchor : onOff ? goEffectList.value_or(goList) : goEffectListOff.value_or(goListOff))
        if (anchor) SceneGame::Instance->gamePools->Spawn(InstallEffect, true, anchor);
}

void ChangeableChildImageData::ChangeFinished(bool onOff) const {
    for (const auto& sprite : onOff ? _spriteRenderers : _spriteRenderersOff)
        if (sprite.spriteFlash && sprite.spriteFlash->IsActiveAndEnabled()) sprite.spriteFlash->Flash();
}

// Here onOff starts or ends the loop; it does not choose the side, as it does in ChangeFinished.
// Only sprites that come with the variant take part.
void ChangeableChildImageData::TryFlashLoop(bool onOff) const {
    for (const auto& sprite : _spriteRenderers)
        if (sprite.spriteFlash && sprite.spriteFlash->IsActiveAndEnabled()) sprite.spriteFlash->FlashLoop(onOff);
}

void ChangeableChildData::Read(const Value& value) {
    Refs::Read(value["spriteRenderer"], spriteRenderer);
    Refs::Read(value["imageDatas"], imageDatas);
}

// The pointer leads into imageDatas and lapses when that list is resized.
ChangeableChildImageData* ChangeableChildData::Find(int variant) {
    return AppCommonUtils::ContainsIndex(imageDatas, variant) ? &imageDatas[variant] : nullptr;
}

const ChangeableChildImageData* ChangeableChildData::Find(int variant) const {
    return AppCommonUtils::ContainsIndex(imageDatas, variant) ? &imageDatas[variant] : nullptr;
}

}  // namespace orvale
