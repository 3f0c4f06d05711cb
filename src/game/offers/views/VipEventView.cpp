/*
 * Shows what a price earns in VIP points and opens the subscriptions on a tap.
 */
#include "game/offers/views/VipEventView.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Label.h"
#include "game/data/GameBaseData.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/offers/views/SubscribePopup.h"
#include "game/ui/UIViewController.h"

namespace orvale {

ORVALE_COMPONENT(VipEventView)

void VipEventView::Bind(Refs& refs) {
    refs("vipPointsObj", _vipPointsObj);
    refs("vipPoints", _vipPoints);
}

void VipEventView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [] {
        OnClickJumpSubscribePopup();
    });
}

// The price is multiplied by `Var_1` of the conversion row: a factor of 10 turns 5 into "+50".
// Without that row the badge stays as it was.
void VipEventView::OnSetVipPoints(int dollars) {
    const auto* factor = Design::Find<Game_BaseDesign>("VipPoint_ConversionFactor");
    if (!factor) return;
    _vipPointsObj->SetActive(true);
    _vipPoints->SetText(Format("+{0}", dollars * factor->Var_1));
}

void VipEventView::OnClickJumpSubscribePopup() {
    // A page already open is not shown again. `Instance` is used straight after, so it must be set
    // by then.
    if (!UIViewController::CheckView(ViewDB::Subscribe)) UIViewController::ShowView(ViewDB::Subscribe);
    SubscribePopup::Instance->SetSubscribe();
}

}  // namespace orvale
