#pragma once

#include "engine/base/Fields.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvale {

/// One entry of the banned words, the "BannedWords" table.
struct BannedWords {
    std::string Key;
    ORVALE_FIELDS(Key)
};

/// The list of banned words: six link fragments first, then words in lower case.
struct WordsBlackList {
    /// The table's entries, read when the shared checker is first made.
    static std::vector<std::string> Words();
};

/// The banned words as a tree of UTF-16 code units.
class WordsLibrary {
public:
    struct ItemTree {
        char16_t Item = 0;
        bool IsEnd = false;
        std::unique_ptr<std::vector<ItemTree>> Child;
    };

    explicit WordsLibrary(std::vector<std::string> words);
    virtual ~WordsLibrary() = default;

    std::vector<std::string> Words;
    std::shared_ptr<ItemTree> Library;

private:
    void CreateTree();
};

/// Finds banned words in what players write.
class ContentCheck {
public:
    static ContentCheck& Instance();

    explicit ContentCheck(const WordsLibrary& library);
    ContentCheck(const WordsLibrary& library, std::string text);

    /// The positions (UTF-16 units) of the text that belong to an entry, compared exactly.
    std::map<int, char16_t> WordsCheck(const std::u16string& text) const;
    /// Every matched position takes the mask character.
    std::string SensitiveWordsReplace(const std::string& text, char newChar) const;
    /// The matched runs, without repeats; none when nothing matched.
    std::optional<std::vector<std::string>> FindSensitiveWords(const std::string& text) const;
    /// Word by word, after lower-casing and dropping all but word characters: a dirty word becomes "***". Each
    /// word is followed by one space.
    std::string SensitiveWordsReplace_V2(const std::string& text, char newChar) const;
    bool FindSensitiveWords_V2(const std::string& text) const;

    std::optional<std::string> Text;

private:
    /// `overridden`: the text holds a direction override, which shows the piece's letters the other way round.
    bool IsDirtyPiece(const std::string& piece, bool overridden) const;

    std::shared_ptr<WordsLibrary::ItemTree> _library;
};

}  // namespace orvale
