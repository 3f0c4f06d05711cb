/*
 * Recognises special families of decorations by a piece of text inside their key, and words the
 * hint on how to earn one. HowToEarn tries the families in a fixed order and the first match wins.
 * A key that none of them claims goes on to DecorationSources::WhereFrom, which searches the
 * reward tables.
 */
#include "game/decorations/DecorationKeys.h"

#include "game/decorations/ChangeableObjectDesign.h"
#include "game/decorations/DecorationSources.h"
#include "game/foundation/AppUtils.h"

namespace orvale::DecorationKeys {
namespace {

struct RarePlant {
    const char* keyPart;
    const char* seasonTerm;
    const char* nameTerm;
};

// Narrower than IsRarePlant: a BotanicalGarden_Plant key with another ending counts as rare there,
// yet matches no row here and falls through to the later tests in HowToEarn.
constexpr RarePlant RarePlants[] = {
    {"BotanicalGarden_Plant_Lotus", "LittlePass_Title_Archaeology", "NameKey_LittlePass_Archaeology"},
    {"BotanicalGarden_Plant_Magnolia", "LittlePass_Title_Music", "NameKey_LittlePass_Music"},
    {"FlowerGardenEvent_Gazebo_Prays", "LittlePass_Title_Prays", "NameKey_LittlePass_Prays"},
    {"FlowerGardenEvent_Gazebo_Seashell", "LittlePass_Title_Ocean", "NameKey_LittlePass_Ocean"},
};

bool Has(std::string_view key, std::string_view part) { return key.find(part) != std::string_view::npos; }

}  // namespace

// Also true for a VIPDress key, since that text contains VIP; IsVipDress tells the two apart.
bool IsVip(std::string_view key) { return Has(key, "VIP"); }

bool IsVipDress(std::string_view key) { return Has(key, "VIPDress"); }

bool IsRarePlant(std::string_view key) {
    return Has(key, "BotanicalGarden_Plant") || Has(key, "FlowerGardenEvent_Gazebo");
}

std::string HowToEarn(std::string_view key, const ChangeableObjectDesign& kind) {
    using AppUtils::LocFormat;
    if (Has(key, "Spring")) return LocFormat("Decoration_Spring23_Desc");
    if (Has(key, "MysteryIsland")) return LocFormat("Decoration_MysteryIsland_Desc");
    for (const RarePlant& plant : RarePlants) {
        if (Has(key, plant.keyPart))
            return LocFormat("LittlePass_LockedDecoration_Tips", LocFormat(plant.seasonTerm),
                             LocFormat(plant.nameTerm));
    }
    if (IsVipDress(key)) return LocFormat("Vip_Privilege_Gift", kind.NeedVipLevel);
    return DecorationSources::WhereFrom(key);
}

}  // namespace orvale::DecorationKeys
