/*
 * Shows one of a slot's variants, or its default look, on all its children together. Construct
 * notes the sprites and default looks, switches every variant off and sets up the press and the
 * watchers; after that the look changes through Restore, TryChange, TryPreview and Rollback. A new
 * look starts with SwitchVariantsOff, which also ends a staged switch still under way, and then
 * goes child by child: the variant switches its objects and the child's facade changes the
 * picture. _currentIndex holds the variant on show, and ShownBounds and FinishChanged go by it.
 */
#include "game/decorations/slots/ChangeablePressInteractionObj.h"

#include "engine/world/Collider.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/quests/QuestLocal.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/season/periodical/PeriodicalEventController.h"

namespace orvale {

ORVALE_COMPONENT(ChangeablePressInteractionObj)

void ChangeablePressInteractionObj::Bind(Refs& refs) {
    refs("mapArea", _mapArea);
    refs("number", _index);
    refs("dataType", _dataType);
    refs.Optional("canChangeables", _canChangeables);
    refs.Optional("periodicalEventObj", _periodicalEventObj);
}

void ChangeablePressInteractionObj::Construct(UserData& userData) {
    _user = &userData;
    // Not in Bind: the children name components of other nodes, which may not be there yet.
    Refs::Read(GetNode()->Get("changeableChildDatas"), changeableChildDatas);
    // Every variant is noted before the first is switched off, because an object may belong to
    // several and would be missed once it is off. The facades, too, must see the pictures still in
    // their default look.
    for (ChangeableChildData& child : changeableChildDatas) {
        for (ChangeableChildImageData& variant : child.imageDatas) variant.AddSpriteRenderers();
        _changeableChildFacades.emplace_back(child.spriteRenderer);
    }
    SwitchVariantsOff(true);
    PreparePress();
    WatchQuests();

    // The rest serves slots with a season object; others do not listen for VIP changes either.
    if (!_periodicalEventObj) return;
    WatchPeriodicalEvent();
    if (const auto vip = SubscribeVIPController::Instance)
        vip->VipStatus().Subscribe(this, [this] { OnRefreshVipDecorationState(); });
}

void ChangeablePressInteractionObj::Init_Prefab(std::string mapArea, int index) {
    _mapArea = std::move(mapArea);
    _index = index;
}

/// While its place lies in ruins the slot takes no touches.
void ChangeablePressInteractionObj::WatchQuests() {
    const auto* kind = Design::Find<ChangeableObjectDesign>(EnumName(_dataType));
    // A slot whose type the table lacks keeps its collider as it is.
    if (!kind) return;
    _user->Quest->Completed.ObserveCountChanged(true).Subscribe(
        this, [this, kind] { GetComponent<Collider>()->SetEnabled(kind->IsOpen()); });
}

Task<> ChangeablePressInteractionObj::WatchPeriodicalEvent() {
    _periodicalEventObj->SetActive(false);
    // The event's controller is made when first asked for, maybe after the town.
    while (!PeriodicalEventController::Instance) co_await NextFrame();
    const PeriodicalEventController& event = *PeriodicalEventController::Instance;
    AnyOf(event.IsEventEnabled(), event.IsPassEnd(), _user->PeriodicalEventLocal->IsEventStarted)
        .Subscribe(this, [this] {
            const PeriodicalEventController& season = *PeriodicalEventController::Instance;
            // All four conditions must hold; a remaining time of exactly zero still counts.
            _periodicalEventObj->SetActive(season.IsEventEnabled().Value() && !season.IsPassEnd().Value() &&
                                           _user->PeriodicalEventLocal->IsEventStarted.Value() &&
                                           season.GetEventRemainTime() >= TimeSpan::Zero());
        });
}

const ChangeableObjectDesign* ChangeablePressInteractionObj::Kind() const {
    return ChangeableObjectDesign::Require(EnumName(_dataType));
}

const ChangeableObjData* ChangeablePressInteractionObj::SavedChoice() const {
    return _user->MapData->GetChangeable(_mapArea, _index);
}

// The first child answers for the whole slot. Whether the others have the variant too comes out
// only in RequireVariant.
bool ChangeablePressInteractionObj::HasImageIdx(int variant) const {
    return !changeableChildDatas.empty() && changeableChildDatas.front().Find(variant);
}

std::vector<const ChangeableObjectDesign*> ChangeablePressInteractionObj::AdditionalKinds(int variant) const {
    std::vector<const ChangeableObjectDesign*> kinds;
    if (!HasImageIdx(variant)) return kinds;
    // Kinds that the table lacks are left out, so the result can be shorter than additionalDatas.
    for (const auto& additional : changeableChildDatas.front().Find(variant)->additionalDatas)
        if (const auto* kind = additional.GetChangeableObjectData()) kinds.push_back(kind);
    return kinds;
}

ChangeablePressInteractionObj::Placement ChangeablePressInteractionObj::Locate(const std::string& lobbyObject) const {
    const ChangeableObjectDesign* kind = Kind();
    if (!kind) return {};
    // If VariantOf gives 2, the decoration shows as variant 2 under the slot's own kind. The
    // dependent kinds are searched only when it gives a negative number.
    const int variant = kind->VariantOf(lobbyObject);
    return variant >= 0 ? Placement{variant, kind} : GetChangeableIndex(lobbyObject);
}

ChangeablePressInteractionObj::Placement ChangeablePressInteractionObj::GetChangeableIndex(
    const std::string& lobbyObject) const {
    std::vector<Placement> matches;
    // Each variant adds its own match, so a kind that hangs on three variants is found three
    // times.
    for (int variant = 0; HasImageIdx(variant); ++variant)
        for (const ChangeableObjectDesign* kind : AdditionalKinds(variant))
            if (kind->VariantOf(lobbyObject) >= 0) matches.push_back({variant, kind});
    if (matches.empty()) return {};

    // A kind that several variants share lists its decorations in the order of the variants.
    const Placement first = matches.front();
    // If only variant 2 has the kind, the answer is variant 2, wherever the kind lists the
    // decoration. If variants 0, 1 and 2 share it and VariantOf gives 1, the answer is variant 1.
    return matches.size() == 1 ? first : Placement{first.kind->VariantOf(lobbyObject), first.kind};
}

void ChangeablePressInteractionObj::Restore(bool showEffect) {
    if (const ChangeableObjData* saved = SavedChoice()) return TryChange(*saved, showEffect);
    StopCountdowns();
    Rollback(true);
}

// Takes a copy, because Restore passes what SavedChoice points to, and that lapses with the area's
// next change.
void ChangeablePressInteractionObj::TryChange(ChangeableObjData data, bool showEffect) {
    SetAppear(!data.DataKey.empty());
    // An empty key leaves the variant on show and the markers as they are.
    if (data.DataKey.empty()) return StopCountdowns();
    // An index that the first child lacks leaves the look alone without an error; the markers and
    // the countdowns are still seen to.
    if (HasImageIdx(data.ImageIndex)) TryChange(data.ImageIndex, true, {}, showEffect);
    SetCanChangeables(false);
    StartCountdowns(Design::Find<ChangeableObjectDesign>(data.DataKey), data);
}

void ChangeablePressInteractionObj::TryPreview(const ChangeableObjData& data, bool showEffect) {
    SetAppear(!data.DataKey.empty());
    // The index is not tested here first, so one out of range is reported by RequireVariant.
    if (!data.DataKey.empty()) TryChange(data.ImageIndex, true, {.forceKey = data.DataKey}, showEffect);
}

void ChangeablePressInteractionObj::TryChange(int variant, bool fromInit, const ForcedDecoration& forced,
                                              bool showEffect) {
    _currentIndex = variant;
    // Off has to come before on: switching a variant off brings back its goListOff, which would
    // undo the new variant where both hide the same object. It also clears _stagedSwitch, so it
    // must precede the staged switch started below.
    SwitchVariantsOff(true);
    SetCanChangeables(false);
    if (showEffect) {
        ChangeInStages(variant, fromInit, {.forceChangeableType = forced.forceChangeableType})
            .CancelWith(_stagedSwitch);
        return;
    }
    for (size_t child = 0; child < _changeableChildFacades.size(); ++child) {
        ChangeableChildImageData* look = RequireVariant(child, variant);
        // Children before this one have changed by now; this one and those after it keep their
        // pictures.
        if (!look) return;
        look->ObjectOnOff(changeableChildDatas[child], true, fromInit, forced);
        _changeableChildFacades[child].Change(look->image, look->localPos);
    }
}

Task<> ChangeablePressInteractionObj::ChangeInStages(int variant, bool fromInit, ForcedDecoration forced) {
    for (size_t child = 0; child < _changeableChildFacades.size(); ++child) {
        const ChangeableChildImageData* look = RequireVariant(child, variant);
        if (!look) co_return;
        // The picture waits until its child's objects are through, and the next child waits for
        // both. Pointers into changeableChildDatas are held across the waits, so neither that list
        // nor its variants may be resized meanwhile.
        co_await ChangeableChildImageData::ObjectOnOffAsync(_stagedSwitch, &changeableChildDatas[child], variant, true,
                                                            fromInit, forced);
        _changeableChildFacades[child].Change(look->image, look->localPos);
    }
}

void ChangeablePressInteractionObj::Rollback(bool fromInit) {
    _currentIndex = DefaultLook;
    SwitchVariantsOff(fromInit);
    for (ChangeableChildFacade& facade : _changeableChildFacades) facade.Rollback();
    // The first child decides, and one without a picture does not count as blank.
    const bool isBlank = !_changeableChildFacades.empty() && _changeableChildFacades.front().IsBlankByDefault();
    SetCanChangeables(isBlank || _dataType == ChangeableType::BotanicalGarden_Plant_0);
}

std::optional<Rect> ChangeablePressInteractionObj::ShownBounds() const {
    if (_currentIndex == DefaultLook) return std::nullopt;
    std::optional<Rect> shown;
    for (const ChangeableChildFacade& facade : _changeableChildFacades) {
        const Ref<Node> picture = facade.Picture();
        // This takes in the parents as well, so a picture in an area that is switched off does not
        // count.
        if (!picture || !picture->ActiveInHierarchy()) continue;
        const Rect rect = picture->WorldRect();
        if (rect.Size().x <= 0 || rect.Size().y <= 0) continue;
        // Rectangles from (0, 0) to (2, 1) and from (1, -1) to (3, 2) join into one from (0, -1)
        // to (3, 2). The first is taken whole, since starting from an empty one would pull the
        // origin in.
        shown = shown ? Rect{{std::min(shown->min.x, rect.min.x), std::min(shown->min.y, rect.min.y)},
                             {std::max(shown->max.x, rect.max.x), std::max(shown->max.y, rect.max.y)}}
                      : rect;
    }
    return shown;
}

void ChangeablePressInteractionObj::FinishChanged() {
    for (ChangeableChildFacade& facade : _changeableChildFacades) facade.Flash();
    // In the default look it is the objects which make way for variants that are in view, so the
    // off side of variant 0 flashes, on behalf of all variants.
    const bool showsVariant = _currentIndex != DefaultLook;
    for (const ChangeableChildData& child : changeableChildDatas)
        if (const auto* look = child.Find(showsVariant ? _currentIndex : 0)) look->ChangeFinished(showsVariant);
    SetCanChangeables(false);
}

void ChangeablePressInteractionObj::SwitchVariantsOff(bool fromInit) {
    // Comes first, or a staged switch could go on turning objects on after the loop has put them
    // away.
    _stagedSwitch.Clear();
    for (ChangeableChildData& child : changeableChildDatas)
        for (ChangeableChildImageData& variant : child.imageDatas) variant.ObjectOnOff(child, false, fromInit);
}

ChangeableChildImageData* ChangeablePressInteractionObj::RequireVariant(size_t child, int variant) {
    ChangeableChildData& data = changeableChildDatas.at(child);
    ChangeableChildImageData* look = data.Find(variant);
    // Variants count from 0, so asking for variant 3 of 3 fails, and the message ends in 3 <= 3.
    if (!look)
        AppUtils::Error(Format("ChangeablePressInteractionObj ChildImageDatas TryChange Failed {0} <= {1}",
                               data.imageDatas.size(), variant));
    return look;
}

}  // namespace orvale
