/*
 * Builds a tree of banned entries, one UTF-16 code unit per level, and walks text through it to
 * mask or report what matches. WordsCheck does the walking and returns the matched positions,
 * which its callers turn into masked text, a list of runs or a yes or no. The plain methods
 * compare the text as written, while the V2 ones split it at spaces and send each piece, folded
 * and in lower case, through IsDirtyPiece. ContentCheck only reads the tree, which it shares with
 * the library that built it.
 */
#include "game/guild/ContentCheck.h"

#include "engine/base/Design.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"

#include <algorithm>
#include <stdexcept>

namespace orvale {
namespace {

using Node = WordsLibrary::ItemTree;

// A surrogate pair becomes one code point: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
// A half without its partner is passed on as it is.
std::string FromUtf16(std::u16string_view text) {
    std::u32string points;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            points.push_back(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            points.push_back(unit);
        }
    }
    return Strings::FromCodePoints(points);
}

const Node* ChildWith(const Node& node, char16_t unit) {
    if (!node.Child) return nullptr;
    const auto found = std::ranges::find_if(*node.Child, [&](const Node& child) { return child.Item == unit; });
    return found == node.Child->end() ? nullptr : &*found;
}

// The reference points into the parent's vector, so a later push_back there may leave it dangling.
// CreateTree goes straight down from it and grows only the vectors below.
Node& AddChild(Node& node, char16_t unit) {
    if (!node.Child) node.Child = std::make_unique<std::vector<Node>>();
    for (auto& child : *node.Child) {
        if (child.Item == unit) return child;
    }
    node.Child->push_back(Node{unit, false, nullptr});
    return node.Child->back();
}

}  // namespace

std::vector<std::string> WordsBlackList::Words() {
    std::vector<std::string> words;
    for (const auto& row : Design::All<BannedWords>()) words.push_back(row.Key);
    return words;
}

WordsLibrary::WordsLibrary(std::vector<std::string> words) : Words(std::move(words)) { CreateTree(); }

void WordsLibrary::CreateTree() {
    if (Words.empty()) Words.emplace_back();
    Library = std::make_shared<ItemTree>();
    Library->Child = std::make_unique<std::vector<ItemTree>>();
    for (const auto& word : Words) {
        // An empty entry would set IsEnd on the root itself. When there is no other entry, the
        // root keeps an empty child vector and no text matches.
        if (word.empty()) continue;
        Node* node = Library.get();
        for (const char16_t unit : Strings::ToUtf16(word)) node = &AddChild(*node, unit);
        node->IsEnd = true;
    }
}

ContentCheck& ContentCheck::Instance() {
    static ContentCheck instance{WordsLibrary(WordsBlackList::Words())};
    return instance;
}

// Sharing the tree lets it outlive the temporary library that Instance passes in.
ContentCheck::ContentCheck(const WordsLibrary& library) : _library(library.Library) {
    if (!_library) throw std::runtime_error("The banned-word tree was not built");
}

ContentCheck::ContentCheck(const WordsLibrary& library, std::string text) : ContentCheck(library) {
    Text = std::move(text);
}

std::map<int, char16_t> ContentCheck::WordsCheck(const std::u16string& text) const {
    std::map<int, char16_t> matched;
    const Node* node = _library.get();
    std::vector<int> run;
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length;) {
        const Node* child = ChildWith(*node, text[i]);
        // With the entry aab and the text aaab, the walk fails at position 2, goes back to 1 and
        // then matches 1 to 3.
        if (!child) {
            // The attempt failed: start again one place after where it began.
            i = run.empty() ? i + 1 : run.front() + 1;
            run.clear();
            node = _library.get();
            continue;
        }
        run.push_back(i);
        const bool leaf = !child->Child || child->Child->empty();
        // An entry that is also the start of a longer one is taken only where the text leaves the
        // tree. With ab and abc listed, abc marks positions 0 to 2 and abd marks 0 and 1. The
        // length test comes first, so text[i + 1] is not read past the end.
        const bool endsHere = child->IsEnd && (i == length - 1 || !ChildWith(*child, text[i + 1]));
        if (leaf || endsHere) {
            for (const int position : run) matched[position] = text[position];
            run.clear();
            node = _library.get();
        } else {
            node = child;
        }
        ++i;
    }
    return matched;
}

std::string ContentCheck::SensitiveWordsReplace(const std::string& text, char newChar) const {
    std::u16string units = Strings::ToUtf16(text);
    const auto matched = WordsCheck(units);
    if (matched.empty()) return text;
    // The mask goes in per UTF-16 unit, so a matched character stored as a surrogate pair becomes
    // two mask characters.
    for (const auto& [position, unit] : matched) units[position] = static_cast<char16_t>(newChar);
    return FromUtf16(units);
}

std::optional<std::vector<std::string>> ContentCheck::FindSensitiveWords(const std::string& text) const {
    const std::u16string units = Strings::ToUtf16(text);
    const auto matched = WordsCheck(units);
    if (matched.empty()) return std::nullopt;
    std::vector<std::string> found;
    std::u16string current;
    // With -2, last + 1 is -1, which no position equals.
    int last = -2;
    const auto flush = [&] {
        if (current.empty()) return;
        std::string word = FromUtf16(current);
        if (std::ranges::find(found, word) == found.end()) found.push_back(std::move(word));
        current.clear();
    };
    for (const auto& [position, unit] : matched) {
        // The map runs in order of position, so a gap ends a run. Two matches that touch come out
        // as one string.
        if (position != last + 1) flush();
        current.push_back(unit);
        last = position;
    }
    flush();
    return found;
}

bool ContentCheck::IsDirtyPiece(const std::string& piece, bool overridden) const {
    // As the server reads it: the look-alikes folded, and then also the letters bare of their accents and hooks.
    const std::u16string units = Strings::ToUtf16(piece);
    for (const std::u16string& folded : {Unicode::FoldLookalikes(units), Unicode::FoldToBaseLetters(units)}) {
        std::u16string test;
        for (const char16_t unit : folded) {
            const char16_t lower = Unicode::ToLower(unit);
            // Dropping a unit closes the gap between its neighbours, so signs put between letters
            // do not split an entry.
            if (Unicode::IsWordCharacter(lower)) test.push_back(lower);
        }
        if (!WordsCheck(test).empty()) return true;
        // This turns the buffer round in place, so the forward check has to come first.
        std::ranges::reverse(test);
        if (overridden && !WordsCheck(test).empty()) return true;
    }
    return false;
}

std::string ContentCheck::SensitiveWordsReplace_V2(const std::string& text, char) const {
    // The whole text is asked before the split, since an override can stand in one word and turn
    // round the next.
    const bool overridden = Unicode::HasDirectionOverride(Strings::ToUtf16(text));
    std::string result;
    for (const auto& piece : Strings::Split(Strings::Trim(text), ' ')) {
        result += IsDirtyPiece(piece, overridden) ? std::string("***") : piece;
        result += ' ';
    }
    return result;
}

bool ContentCheck::FindSensitiveWords_V2(const std::string& text) const {
    const bool overridden = Unicode::HasDirectionOverride(Strings::ToUtf16(text));
    const auto pieces = Strings::Split(Strings::Trim(text), ' ');
    return std::ranges::any_of(pieces, [&](const std::string& piece) { return IsDirtyPiece(piece, overridden); });
}

}  // namespace orvale
