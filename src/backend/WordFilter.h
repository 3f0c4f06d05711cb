#pragma once

#include <memory>
#include <string>
#include <vector>

namespace orvale::backend {

/// Finds the words of the banned list in what players write. The game runs the same rules over the same list
/// (the "BannedWords" table), but a server never trusts a text because the game says that it checked it.
///
/// Texts are looked at word by word: a word (a run between spaces) is lower-cased and stripped of everything but
/// letters, marks, digits and underscores, and it is dirty when a list entry occurs anywhere inside it: as its
/// look-alike letters read (by the Unicode confusables), or with its letters bare of their accents, marks and hooks,
/// and, in a text that holds a direction override, backwards as well. An entry that holds other characters than
/// those (".com", "://") is looked for in the word as sent, with its stops and slashes.
class WordFilter {
public:
    explicit WordFilter(const std::vector<std::string>& words);
    ~WordFilter();
    WordFilter(WordFilter&&) noexcept;
    WordFilter& operator=(WordFilter&&) noexcept;

    /// The list of the built content's "BannedWords" table; an empty filter when the table is missing.
    static WordFilter FromContent(const std::string& contentFolder);

    /// Each dirty word becomes "***"; the spaces between words stay as typed, the ends are trimmed.
    std::string Mask(std::string_view text) const;
    bool HasBannedWord(std::string_view text) const;

    /// The positions (UTF-16 units) of the text that belong to a list entry, compared exactly. Where a longer entry
    /// was being followed and fails, the longest entry passed on the way still counts.
    std::vector<int> MatchedPositions(std::u16string_view text) const;

private:
    struct Node;
    struct Checker;
    bool IsDirty(std::u16string_view word, bool overridden) const;
    /// The word as it is matched: its look-alike letters read as the letters they look like, lower-cased and, when
    /// `stripped`, without anything but word characters.
    std::u16string Form(const std::u16string& folded, bool stripped = true) const;

    std::unique_ptr<Node> _root;
    std::unique_ptr<Checker> _checker;
    std::vector<std::u16string> _links;
};

/// The text as names are compared: in Unicode's composed form (NFC), with every kind of space a plain one, and one
/// space where several follow each other, so that two names that draw alike the same way are the same. A search is
/// read in this form as well.
std::string NameText(std::string_view text);
/// A name as names are searched and guilds' names told apart: composed, its spaces plain, and the letters of every
/// script in one case (full case folding: "İstanbul" as "istanbul", "Straße" as "strasse"), so that "CAFÉ" is "café".
std::string FoldedName(std::string_view name);
/// A name in Unicode's composed form (NFC) alone, as names are kept: the name itself where it is composed already, as
/// one of ASCII's characters alone always is. Names stored before they were kept so are composed by it at the start.
std::string ComposedName(std::string_view name);
/// The most bytes of a text that `NameText` composes: many times the longest name (30 bytes of a guild's, 15 letters
/// of a player's), so that no name that composing would shorten to within its bounds is left out.
inline constexpr size_t LongestNameText = 1024;
/// A name as it is stored: its text as names are compared, without spaces at its ends.
std::string NameForm(std::string_view name);
/// True when nothing but spaces is left once the characters that show nothing (zero-width ones, direction controls,
/// fillers) are gone.
bool IsBlankText(std::string_view text);
/// Why a player's or a guild's name cannot be taken: it is blank, or holds a markup character ('<', '>') or a
/// direction control (a mark, an embedding, an override or an isolate); null when it can be.
const char* NameFault(std::string_view name);
/// The text without its direction controls (marks, embeddings, overrides and isolates), which would show its
/// letters in another order than they are stored.
std::string WithoutDirectionControls(std::string_view text);

}  // namespace orvale::backend
