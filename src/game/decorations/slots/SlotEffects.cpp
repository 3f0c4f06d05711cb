/*
 * Plays the effects of a slot's child pictures: appearing, vanishing, bouncing, flashing and the
 * unveiling of a variant. Methods that take a variant look up its image in changeableChildDatas,
 * whose entry n belongs to facade n. An unveiling switched on by ShowAppearEffect stays on until
 * the same method is called with false.
 */
#include "game/city/SceneGame.h"
#include "game/city/map/MapController.h"
#include "game/decorations/slots/ChangeablePressInteractionObj.h"

#include <algorithm>

namespace orvale {

void ChangeablePressInteractionObj::SetAppear(bool onOff) {
    for (ChangeableChildFacade& facade : _changeableChildFacades) {
        facade.SetOnOff(onOff);
        if (onOff) facade.SetAlpha(1);
    }
}

void ChangeablePressInteractionObj::SetChangeableItemOff() {
    for (ChangeableChildFacade& facade : _changeableChildFacades)
        facade.Vanish(SceneGame::Instance->mapManager->Timing());
    SetCanChangeables(true);
}

void ChangeablePressInteractionObj::TryChangeFX(int variant) {
    for (size_t child = 0; child < _changeableChildFacades.size(); ++child) {
        ChangeableChildFacade& facade = _changeableChildFacades[child];
        // The bounce needs the height at which the picture rests: the facade's own for the default
        // look, else the variant's localPos.y. A child without that variant is passed over.
        if (variant == DefaultLook) facade.Bounce(facade.RestHeight());
        else if (const auto* look = changeableChildDatas.at(child).Find(variant)) facade.Bounce(look->localPos.y);
    }
}

void ChangeablePressInteractionObj::TryFlash(int variant) {
    for (size_t child = 0; child < changeableChildDatas.size(); ++child) {
        const ChangeableChildImageData* look = RequireVariant(child, variant);
        if (!look) return;
        look->TryFlash();
    }
}

void ChangeablePressInteractionObj::TryFlashLoop(int variant, bool onOff) {
    // Every look is stopped first, so a loop begun for another variant cannot run on beside the
    // new one.
    for (const ChangeableChildData& child : changeableChildDatas)
        for (const ChangeableChildImageData& look : child.imageDatas) look.TryFlashLoop(false);
    for (size_t child = 0; child < changeableChildDatas.size(); ++child) {
        const ChangeableChildImageData* look = RequireVariant(child, variant);
        if (!look) return;
        look->TryFlashLoop(onOff);
    }
}

bool ChangeablePressInteractionObj::HaveAppearEffect(int variant) const {
    return std::any_of(changeableChildDatas.begin(), changeableChildDatas.end(), [variant](const auto& child) {
        const ChangeableChildImageData* look = child.Find(variant);
        return look && look->appearFXData && look->appearFXData->HaveEffect();
    });
}

Task<> ChangeablePressInteractionObj::ShowAppearEffect(int variant, bool on) {
    float longest = 0;
    for (ChangeableChildData& child : changeableChildDatas) {
        ChangeableChildImageData* look = child.Find(variant);
        if (!look || !look->appearFXData) continue;
        look->appearFXData->Show(on);
        // The children's effects start together, so the longest time is enough: 2 and 5 seconds
        // make a wait of 5, not 7.
        longest = std::max(longest, look->appearFXData->appearTime);
    }
    if (on && longest > 0) co_await Delay(longest);
    // Once the effect's nodes are switched back, the variant is applied again, provided the slot
    // has it.
    if (!on && HasImageIdx(variant)) TryChange(variant, false);
}

}  // namespace orvale
