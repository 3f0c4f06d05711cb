/*
 * Keeps the template's rows current while the popup is enabled. A change in the loaded ad or the
 * ads data, a claim, or the clock's signal all lead to the same pass over the rows, and each row
 * decides for itself whether to show.
 */
#include "engine/scene/ComponentType.h"
#include "engine/ui/ScrollView.h"
#include "game/ads/AdsController.h"
#include "game/ads/views/AdsStorageCell.h"
#include "game/foundation/TimeUtil.h"
#include "game/ui/BasePopup.h"

namespace orvale {

/// Lists everything that can be had for an ad. It keeps itself up to date while it is shown.
class AdsStoragePopup final : public BasePopup {
public:
    void Construct(AdGiftController& gifts) { _gifts = &gifts; }

    void Show(bool instantAction, const ViewArgs& args) override {
        BasePopup::Show(instantAction, args);
        // Each opening starts at the top, wherever the list was left.
        _list->SetScrollPosition(0);
    }

private:
    void Bind(Refs& refs) override {
        refs("list", _list);
        refs("rows", _adsCells);
    }

    void OnEnable() override {
        const AdsController& ads = AdsController::Instance();
        // Bound to the enabled time, so a closed popup does no redrawing and subscribes again when
        // it reopens.
        AnyOf(ads.IsLoadedReward(), ads.AdsDataChanges(), _gifts->OnClaimed(), TimeUtil::IntervalRemainTime())
            .Subscribe(WhileEnabled(), [this] { ShowInfo(); });
    }

    void ShowInfo() {
        for (const auto& cell : _adsCells) cell->SetInfo();
    }

    AdGiftController* _gifts = nullptr;
    Ref<ScrollView> _list;
    std::vector<Ref<AdsStorageCell>> _adsCells;
};

ORVALE_COMPONENT(AdsStoragePopup)

}  // namespace orvale
