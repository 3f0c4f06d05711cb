/*
 * Turns an event key into its theme's look, with one table as the source for boxes, plants, names,
 * titles, banners and decorations. Keys reach a row in two ways: by kind, which looks for a word
 * inside the key, or by the reduced key, which must match in full. Lookups that find no row fall
 * back to a default instead of failing.
 */
#include "game/season/periodical/PeriodicalTheme.h"

#include <cctype>

namespace orvale::PeriodicalTheme {
namespace {

/// One row a theme: how it is told by its key, and what shows it.
struct Look {
    Kind kind;
    // Null for the first two seasons, which keeps them out of both searches by word; they are
    // matched by their whole key.
    const char* word;
    // Empty rather than null where there is no such row, because a std::string is built from it.
    const char* firstRow;
    ItemType box;
    ItemType plant;
    const char* nameKey;
    const char* titleKey;
    // Numbered apart from the banner: music has decoration 1 and banner 0, archaeology the
    // reverse.
    int decoration;
    int banner;
};

// The themed seasons grow the first two seasons' plants again, the magnolia first. The first two seasons have no
// theme of their own: each is announced as the themed season of its own plant.
constexpr Look Looks[] = {
    {Kind::Botanical_0, nullptr, "", ItemType::zhiwu_xiyoude_zhongzi_hezi_01, ItemType::zhiwu_lianhua_12,
     "NameKey_LittlePass_Archaeology", "LittlePass_Title_Archaeology", 0, 1},
    {Kind::Botanical_1, nullptr, "", ItemType::mulan_xiyoude_zhongzi_hezi_01, ItemType::zhiwu_mulan_12,
     "NameKey_LittlePass_Music", "LittlePass_Title_Music", 0, 0},
    {Kind::Music, "Botanical_Music", "Botanical_Music_0", ItemType::mulan_xiyoude_zhongzi_hezi_01,
     ItemType::zhiwu_mulan_12, "NameKey_LittlePass_Music", "LittlePass_Title_Music", 1, 0},
    {Kind::Archaeology, "Botanical_Archaeology", "Botanical_Archaeology_0", ItemType::zhiwu_xiyoude_zhongzi_hezi_01,
     ItemType::zhiwu_lianhua_12, "NameKey_LittlePass_Archaeology", "LittlePass_Title_Archaeology", 0, 1},
    {Kind::Prays, "Botanical_Prays", "Botanical_Prays_0", ItemType::LittlePass_Prays_xiyouhezi_01,
     ItemType::LittlePass_Prays_12, "NameKey_LittlePass_Prays", "LittlePass_Title_Prays", 2, 2},
    {Kind::Ocean, "Botanical_Ocean", "Botanical_Ocean_0", ItemType::LittlePass_Seashell_xiyouhezi_01,
     ItemType::LittlePass_Seashell_12, "NameKey_LittlePass_Ocean", "LittlePass_Title_Ocean", 3, 3},
};

const Look* Find(Kind kind) {
    for (const Look& look : Looks)
        if (look.kind == kind) return &look;
    return nullptr;
}

/// Titles and names go by the reduced key, so "Botanical_Music" and "Botanical_Music_2" agree, and
/// "BotanicalMusicBox" is no music season.
const Look* FindReduced(std::string_view key) {
    const std::string reduced = Reduce(key);
    // The word is reduced as well, since its own underscore would otherwise never match a reduced
    // key.
    for (const Look& look : Looks)
        if (look.word && Reduce(look.word) == reduced) return &look;
    return nullptr;
}

}  // namespace

std::string Reduce(std::string_view key) {
    std::string reduced;
    // The cast matters: isdigit is undefined for a negative char, which a non-ASCII byte can be.
    for (const char c : key)
        if (c != '_' && !std::isdigit(static_cast<unsigned char>(c))) reduced += c;
    return reduced;
}

// Whole keys are compared first, then the first row whose word occurs in the key wins.
// "Botanical_Ocean_3" gives Ocean, while "Botanical_10" gives None.
Kind Of(std::string_view key) {
    if (key == Botanical0) return Kind::Botanical_0;
    if (key == Botanical1) return Kind::Botanical_1;
    for (const Look& look : Looks)
        if (look.word && key.find(look.word) != std::string_view::npos) return look.kind;
    return Kind::None;
}

bool IsGeneral(Kind kind) {
    // The themed kinds are listed by hand, so a new theme needs its kind here as well as a row in
    // the table.
    return kind == Kind::Music || kind == Kind::Archaeology || kind == Kind::Prays || kind == Kind::Ocean;
}

std::string FirstRowKey(Kind kind) {
    const Look* look = Find(kind);
    return look ? look->firstRow : "";
}

ItemType RewardBox(Kind kind) {
    const Look* look = Find(kind);
    return look ? look->box : ItemType::None;
}

ItemType LastPlant(Kind kind) {
    const Look* look = Find(kind);
    return look ? look->plant : ItemType::None;
}

std::string SmallPassNameKey(std::string_view key) {
    // The first two seasons must be settled before reducing: both keys reduce to "Botanical",
    // which matches no row. Their rows, and the music row used as the fallback, have to stay in
    // the table because Find's result is not checked here.
    if (const Kind kind = Of(key); kind == Kind::Botanical_0 || kind == Kind::Botanical_1) return Find(kind)->nameKey;
    const Look* look = FindReduced(key);
    return look ? look->nameKey : Find(Kind::Music)->nameKey;
}

std::string PassTitleKey(std::string_view key) {
    if (const Kind kind = Of(key); kind == Kind::Botanical_0 || kind == Kind::Botanical_1) return Find(kind)->titleKey;
    const Look* look = FindReduced(key);
    return look ? look->titleKey : Find(Kind::Music)->titleKey;
}

int NoticeBanner(std::string_view key) {
    // "Botanical_0" gives 1 and "Botanical_1" gives 0. An unknown key gives 0, the music banner.
    if (const Kind kind = Of(key); kind == Kind::Botanical_0 || kind == Kind::Botanical_1) return Find(kind)->banner;
    const Look* look = FindReduced(key);
    return look ? look->banner : 0;
}

int DecorationIndex(std::string_view key) {
    // The first two seasons need no case of their own: they find no row and get 0, the value their
    // rows hold too.
    const Look* look = FindReduced(key);
    return look ? look->decoration : 0;
}

}  // namespace orvale::PeriodicalTheme
