#pragma once

#include "game/foundation/ItemType.h"

#include <string>
#include <string_view>

namespace orvale {

/// What the rare-plant seasons look like, by event key. The first two seasons are known by their whole key; the
/// themed ones that came after by a word in it ("Botanical_Music_0", "Botanical_Music_3").
/// Every screen of the event asks here, so that a theme's box, plant and name never disagree between screens.
namespace PeriodicalTheme {

ORVALE_ENUM(Kind, None = 0, Botanical_0, Botanical_1, Music, Archaeology, Prays, Ocean);

inline constexpr char Botanical0[] = "Botanical_0";
inline constexpr char Botanical1[] = "Botanical_1";

/// The key without its underscores and digits: "Botanical_Music_0" gives "BotanicalMusic".
std::string Reduce(std::string_view key);

Kind Of(std::string_view key);
bool IsGeneral(Kind kind);
inline bool IsGeneral(std::string_view key) { return IsGeneral(Of(key)); }

/// The first season row of a themed event ("Botanical_Music_0"); empty for the others.
std::string FirstRowKey(Kind kind);

/// The rare box that the theme's pass gives, and the plant at the top of its chain; None for an unknown key.
ItemType RewardBox(Kind kind);
ItemType LastPlant(Kind kind);

/// The plant's short name for descriptions ("magnolia"); the music season's for an unknown key.
std::string SmallPassNameKey(std::string_view key);
/// The title of the coming pass: its theme's, or for the first two seasons that of their plant's theme; the music
/// season's for an unknown key.
std::string PassTitleKey(std::string_view key);
/// The notice's banner, in the order music, archaeology, prays, ocean; as the title for the first two seasons.
int NoticeBanner(std::string_view key);
/// The variant of the rare plants' bed that shows the theme's plant.
int DecorationIndex(std::string_view key);

}  // namespace PeriodicalTheme

}  // namespace orvale
