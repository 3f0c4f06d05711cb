#pragma once

#include "engine/base/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules of the guild screens that need no screen: what a name or a description may be, how the chat and the
// member list are ordered, and how the cells read what a peer wrote.
namespace orvale {

struct IGuildChatData;
enum class GuildMemberType;

namespace GuildViewRules {

/// What the create panel charges, and the lowest level of the guild screens.
inline constexpr int CreatePrice = 50;
inline constexpr int GuildLevel = 6;
/// The UTF-16 bytes a name must have, and those beyond which a name or a description is cut.
inline constexpr int NameMinBytes = 6;
inline constexpr int NameMaxBytes = 30;
inline constexpr int DescMaxBytes = 100;
inline constexpr int ChatMaxBytes = 100;
/// The member limit drawn as "n/30", whatever the guild's own limit.
inline constexpr int MemberLimit = 30;

/// Blanks trimmed, then everything outside the basic plane, private-use and unassigned characters and the
/// dingbats U+2702 to U+27B0 removed.
std::string FilterEmoji(std::string_view name);
/// Whether a guild name keeps the character at founding: none of those that `FilterEmoji` removes.
bool NameKeeps(char32_t c);
/// The text without the characters that a guild name does not keep; the blanks stay.
std::string KeptInName(std::string_view text);
/// Two bytes for each UTF-16 code unit.
int Utf16Bytes(std::string_view text);
/// A text longer than `maxUtf16Bytes` keeps its first `utf8Bytes` bytes, cut between whole characters.
std::string CutText(std::string_view text, int maxUtf16Bytes, int utf8Bytes);
/// Leading and trailing spaces only.
std::string TrimSpaces(std::string_view text);

/// The minimum-level choices: 0 (shown as "1"), then 10 to 60 in fives.
std::vector<int> LevelChoices();
std::string LevelText(int level);
/// The position an arrow leads to, wrapping at both ends.
int PrevIndex(int index, int count);
int NextIndex(int index, int count);

/// The picture of a logo 1 to 42: logos 22 to 42 reuse the pictures of 1 to 21.
std::string LogoSprite(int logo);

/// The chat rows oldest first; rows of one time keep the order they came in, and empty entries go last.
void SortChat(std::vector<std::shared_ptr<IGuildChatData>>& rows);
/// The number after the last "_" of an emoticon text; 1 when there is none.
int EmoticonNumber(std::string_view chat);
/// The digits of a package key as a number; 1 when it has none.
int PackageNumber(std::string_view key);

/// Whether the player may manage a member's row: the player's role and the row's, and whether the row is the
/// player's own. `playerIsMember` is false when the player is not in the loaded member list.
bool CanManage(bool playerIsMember, GuildMemberType player, GuildMemberType row, bool ownRow);

/// Whether the line as the server wrote it down hides more of it ("***") than the text the player typed.
bool HidesMore(std::string_view typed, std::string_view relayed);

/// How long a day of the player's energy request has still to run, by the server's clock; none when the server will
/// take the next request (no request, or a day gone). Both times are the server's.
TimeSpan EnergyRequestWaitLeft(DateTime requestedAt, DateTime serverNow);

/// The guild tutorial only moves forward: `step` when the saved one is at most `upTo`, else the saved one.
int RaiseTutorial(int saved, int upTo, int step);

}  // namespace GuildViewRules
}  // namespace orvale
