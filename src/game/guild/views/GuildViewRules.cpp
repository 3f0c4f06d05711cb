/*
 * Stateless text, ordering and permission rules, each worked out from its arguments alone; only
 * SortChat changes what it is given. A name passes from FilterEmoji through TrimSpaces to
 * KeptInName, which asks NameKeeps about each code point. Parsers of peer-written text fall back
 * to 1 instead of failing.
 */
#include "game/guild/views/GuildViewRules.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "game/guild/ChatRecords.h"
#include "game/guild/GuildRecords.h"

#include <algorithm>

namespace orvale::GuildViewRules {

std::string TrimSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    // Empty or all-space text leaves here, before npos could enter the length arithmetic below.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool NameKeeps(char32_t c) {
    const bool outsideBasicPlane = c > 0xFFFF;
    const bool dingbat = c >= 0x2702 && c <= 0x27B0;
    return !outsideBasicPlane && !dingbat && !Strings::IsPrivateUse(c) && !Strings::IsUnassigned(c);
}

std::string KeptInName(std::string_view text) {
    std::u32string kept = Strings::ToCodePoints(text);
    std::erase_if(kept, [](char32_t c) { return !NameKeeps(c); });
    return Strings::FromCodePoints(kept);
}

// Trimming runs first, so a space beside a removed character stays.
std::string FilterEmoji(std::string_view name) { return KeptInName(TrimSpaces(name)); }

int Utf16Bytes(std::string_view text) { return Strings::Utf16Length(text) * 2; }

std::string CutText(std::string_view text, int maxUtf16Bytes, int utf8Bytes) {
    // The limit is measured in UTF-16 but the cut in UTF-8: 20 Hangul syllables measure 40, and
    // with utf8Bytes at 30 keep ten, at three bytes each.
    if (Utf16Bytes(text) <= maxUtf16Bytes) return std::string(text);
    return std::string(Strings::ByteRange(text, 0, static_cast<size_t>(utf8Bytes)));
}

std::vector<int> LevelChoices() {
    std::vector<int> levels{0};
    for (int level = 10; level <= 60; level += 5) levels.push_back(level);
    return levels;
}

std::string LevelText(int level) { return level == 0 ? "1" : std::to_string(level); }

// The max keeps an empty list at index 0 instead of -1.
int PrevIndex(int index, int count) { return index - 1 < 0 ? std::max(count - 1, 0) : index - 1; }

int NextIndex(int index, int count) { return index + 1 >= count ? 0 : index + 1; }

std::string LogoSprite(int logo) { return Format("icon_Logo_{0:D2}", logo <= 21 ? logo : logo - 21); }

void SortChat(std::vector<std::shared_ptr<IGuildChatData>>& rows) {
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) {
        // Two empty entries compare as equal, which keeps the ordering valid for the sort.
        if (!a || !b) return a && !b;
        return a->CreateTime < b->CreateTime;
    });
}

int EmoticonNumber(std::string_view chat) {
    const size_t underscore = chat.rfind('_');
    if (underscore == std::string_view::npos) return 1;
    return Strings::TryParseInt(chat.substr(underscore + 1)).value_or(1);
}

int PackageNumber(std::string_view key) {
    std::string digits;
    // Digits from separate places join: "a1b2" gives 12.
    for (const char c : key)
        if (c >= '0' && c <= '9') digits += c;
    return Strings::TryParseInt(digits).value_or(1);
}

bool CanManage(bool playerIsMember, GuildMemberType player, GuildMemberType row, bool ownRow) {
    if (!playerIsMember || ownRow || player == GuildMemberType::Member || row == GuildMemberType::Leader) return false;
    // A SubLeader therefore manages neither the Leader nor another SubLeader.
    return !(player == GuildMemberType::SubLeader && row == GuildMemberType::SubLeader);
}

int RaiseTutorial(int saved, int upTo, int step) { return saved <= upTo ? step : saved; }

bool HidesMore(std::string_view typed, std::string_view relayed) {
    const auto masks = [](std::string_view text) {
        int count = 0;
        // Stepping by three counts runs without overlap: "****" is one mask, "******" two.
        for (size_t at = text.find("***"); at != std::string_view::npos; at = text.find("***", at + 3)) ++count;
        return count;
    };
    // Comparing counts keeps asterisks the player typed from passing as hidden words.
    return masks(relayed) > masks(typed);
}

TimeSpan EnergyRequestWaitLeft(DateTime requestedAt, DateTime serverNow) {
    if (!requestedAt.IsSet()) return {};
    const TimeSpan left = requestedAt + TimeSpan::FromDays(1) - serverNow;
    // Exactly one day after the request, nothing is left.
    return left.Ticks() > 0 ? left : TimeSpan{};
}

}  // namespace orvale::GuildViewRules
