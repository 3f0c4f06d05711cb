#pragma once

#include "game/foundation/Enums.h"
#include "game/shop/views/ShopItemPopupBase.h"

#include <string>

namespace orvale {

class Label;

/// The holiday packs of a season: a simple one for players who never paid, a premium one for those who did, and a day
/// after buying either the other one.
class LobbyEventPackPopup : public ShopItemPopupBase {
public:
    enum class PackageType { None = 0, Pack599 = 1, Pack999 = 2 };

    static constexpr char packageSimple_Christmas_0[] = "ChristmasPack_599";
    static constexpr char packagePremium_Christmas_0[] = "ChristmasPack_999";
    static constexpr char packageSimple_Halloween_0[] = "HalloweenPack_599";
    static constexpr char packagePremium_Halloween_0[] = "HalloweenPack_999";

    /// Which of the two packs the player is offered now; only the simple pack's dates count, for both.
    static PackageType GetPackageType(const std::string& packageSimple, const std::string& packagePremium);
    /// The simple and the premium pack of a season; empty for a season without holiday packs.
    static std::pair<std::string, std::string> GetPackageKeys(LobbyEvent lobbyEvent);
    /// The popup of a season's holiday packs; empty for a season without them.
    static std::string GetViewName(LobbyEvent lobbyEvent);

    /// Shows the pack of that type; None keeps the pack shown last.
    virtual void SetView(PackageType packageType);

protected:
    void Bind(Refs& refs) override;
    void InitializeView() override;

    LobbyEvent _lobbyEvent = LobbyEvent::Christmas_0;
    PackageType _packageType = PackageType::None;
    Ref<Label> _textTitle;
};

}  // namespace orvale
