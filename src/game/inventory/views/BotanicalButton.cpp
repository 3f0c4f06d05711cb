#include "engine/scene/ComponentType.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/season/periodical/PeriodicalTheme.h"

namespace orvale {

/// The seasons of the rare plants, as a template names them.
ORVALE_ENUM(Botanical, Botanical_0 = 0, Botanical_1, Botanical_Music_0, Botanical_Archaeology_0, Botanical_Prays_0,
            Botanical_Ocean_0);

/// Opens the handbook on the rare plant of one season.
class BotanicalButton final : public Component {
public:
    /// The plant at the top of the season's chain.
    ItemType SetItemType() const { return PeriodicalTheme::LastPlant(PeriodicalTheme::Of(EnumName(_ident))); }

private:
    void Bind(Refs& refs) override { refs("ident", _ident); }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
            ItemInfoPopup::CheckAndShow(SetItemType(), true);
        });
    }

    Botanical _ident = Botanical::Botanical_0;
};
ORVALE_COMPONENT(BotanicalButton)

}  // namespace orvale
