/*
 * Keeps the game's design tables as texts and builds tables of rows and columns from them on
 * request. The texts come from the built-in content on first use, unless Load, Install or Clear
 * acts first, and a generation number tells holders of older tables that the texts have changed.
 * OpenTable parses a text into a DesignTable, which RowReader then reads cell by cell into typed
 * members. What was built stays alive until the engine resets, so references into older
 * generations remain valid until then.
 */
#include "engine/base/Design.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Paths.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <map>
#include <unordered_map>

namespace orvale {

// Cells, keys and column names are views into `_text`, so the table must own that text and never
// change it. Copying is ruled out because a copy's views would point into the first table.
class detail::DesignTable {
public:
    DesignTable(std::string_view name, std::string text) : _name(name), _text(std::move(text)) {
        // Splits `_text`, not the parameter, which has been moved from. The first line that is
        // neither blank nor a comment becomes the header.
        for (const std::string_view line : Strings::SplitViews(_text, '\n')) {
            if (!Strings::IsBlank(line) && !Strings::Trim(line).starts_with('#')) {
                // Splits the line untrimmed, so that empty cells at its ends keep their columns.
                AddLine(Strings::SplitViews(line, '\t'));
            }
        }
    }

    DesignTable(const DesignTable&) = delete;

    const std::string& Name() const { return _name; }
    size_t RowCount() const { return _rows.size(); }
    std::string_view KeyOf(size_t row) const { return _rows[row].front(); }

    std::optional<size_t> RowOf(std::string_view key) const {
        const auto found = _rowByKey.find(key);
        return found != _rowByKey.end() ? std::optional(found->second) : std::nullopt;
    }

    // A column the table lacks, a row that is too short and an empty cell all give the same empty
    // text. The row itself must exist.
    std::string_view Cell(size_t row, std::string_view column) const {
        const auto found = _columnByName.find(column);
        return found != _columnByName.end() && found->second < _rows[row].size() ? _rows[row][found->second] : "";
    }

private:
    void AddLine(std::vector<std::string_view> cells) {
        for (auto& cell : cells) {
            cell = Strings::Trim(cell);
        }
        // No columns yet means that this line is the header. If a name occurs twice, its first
        // column counts.
        if (_columnByName.empty()) {
            for (size_t i = 0; i < cells.size(); ++i) {
                _columnByName.emplace(cells[i], i);
            }
        } else if (_rowByKey.emplace(cells.front(), _rows.size()).second) {
            // The key was stored with the row count before this push, which is the index the row
            // gets now. A repeated key is logged and its first row stays.
            _rows.push_back(std::move(cells));
        } else {
            Log::Error(Format("Design table {0} has the key \"{1}\" twice", _name, cells.front()));
        }
    }

    std::string _name;
    std::string _text;
    std::vector<std::vector<std::string_view>> _rows;
    std::unordered_map<std::string_view, size_t> _columnByName;
    std::unordered_map<std::string_view, size_t> _rowByKey;
};

namespace {

using TableTexts = std::map<std::string, std::string, std::less<>>;

// Without a value, `texts` means "not loaded yet", and the next use reads the built-in tables. An
// empty map, as Clear leaves it, means there are none and triggers no loading.
struct Library {
    std::optional<TableTexts> texts;
    /// Everything built from any generation of the texts: somebody may still point into it.
    std::vector<std::shared_ptr<const void>> built;
    unsigned generation = 1;
};

Library& TheLibrary() {
    static Library library;
    // The static runs the registration once. A reset frees the built tables but raises the
    // generation instead of starting it again, so that nothing remembered from before the reset
    // can match.
    [[maybe_unused]] static const bool registered =
        OnEngineReset([] { library = {std::nullopt, {}, library.generation + 1}; });
    return library;
}

TableTexts ParseTables(std::string_view json) {
    TableTexts texts;
    const Json tables = Json::Parse(json);
    for (const auto& [name, text] : tables.Members()) {
        // The header has to come first in the text, so a comment line above it is refused here.
        // Since Load parses before it replaces, a bad text leaves the current tables in place.
        if (!text.AsString().starts_with("Key")) {
            throw DesignError("design table " + name + " has no header");
        }
        texts[name] = text.AsString();
    }
    if (texts.empty()) {
        throw DesignError("no design tables in the text");
    }
    return texts;
}

TableTexts& CurrentTexts() {
    auto& texts = TheLibrary().texts;
    if (!texts) {
        texts = ParseTables(Design::BuiltInText());
    }
    return *texts;
}

void Replace(TableTexts texts) {
    Library& library = TheLibrary();
    // Loading the same texts again keeps the generation, and with it what was built from them.
    if (library.texts != texts) {
        library.texts = std::move(texts);
        ++library.generation;
    }
}

}  // namespace

void Design::Load(std::string_view json) { Replace(ParseTables(json)); }

std::string Design::BuiltInText() {
    const std::string path = Paths::BuiltContent("gde_data.json");
    if (auto text = Files::Read(path)) {
        return std::move(*text);
    }
    throw DesignError("cannot read " + path);
}

void Design::Install(std::string_view table, std::string_view text) {
    // Going through CurrentTexts loads the built-in tables first if need be, so only the named one
    // is replaced. A "|" may stand for the tab between cells.
    CurrentTexts()[std::string(table)] = Strings::Replace(text, "|", "\t");
    ++TheLibrary().generation;
}

void Design::Clear() { Replace({}); }

unsigned Design::Generation() { return TheLibrary().generation; }

namespace detail {

const DesignTable& OpenTable(std::string_view name) {
    const TableTexts& texts = CurrentTexts();
    const auto found = texts.find(name);
    // An unknown name gives a table without rows, not an error. Each call parses and keeps a new
    // table, so callers should hold on to the reference while the generation stays the same.
    const auto table = std::make_shared<const DesignTable>(name, found != texts.end() ? found->second : "");
    KeepWithTables(table);
    return *table;
}

size_t RowCount(const DesignTable& table) { return table.RowCount(); }

std::optional<size_t> RowOf(const DesignTable& table, std::string_view key) { return table.RowOf(key); }

void ThrowMissingRow(std::string_view table, std::string_view key) {
    throw DesignError(Format("Design table {0} has no row \"{1}\"", table, key));
}

// The pointer to void still remembers how to destroy the real object, so values of different types
// can share the list.
void KeepWithTables(std::shared_ptr<const void> value) { TheLibrary().built.push_back(std::move(value)); }

// Cuts the bare name out of a signature that contains "T = ": "[T = orvale::Item]" becomes "T =
// orvale::Item" and then "Item".
std::string_view TypeNameIn(std::string_view signature) {
    signature = signature.substr(signature.find("T = "));
    signature = signature.substr(0, signature.find_first_of(";]"));
    return signature.substr(signature.find_last_of(" :") + 1);
}

void RowReader::Read(std::string_view column, void* member, void (*read)(std::string_view, void*)) const {
    const std::string_view cell = _table.Cell(_row, column);
    try {
        // An empty cell leaves the member at the value it had, which serves as its default.
        if (!cell.empty()) {
            read(cell, member);
        }
    } catch (const FormatError& error) {
        // A bad cell is logged with its place and does not stop the rest of the row. The cell
        // readers below throw FormatError without knowing that place.
        Log::Error(
            Format("Design table {0}, row \"{1}\", column {2}: {3}", _table.Name(), _table.KeyOf(_row), column, error));
    }
}

bool ReadBoolCell(std::string_view cell) {
    if (cell == "1" || Strings::EqualsIgnoreCase(cell, "true")) {
        return true;
    }
    if (cell == "0" || Strings::EqualsIgnoreCase(cell, "false")) {
        return false;
    }
    throw FormatError(Format("\"{0}\" is neither true nor false", cell));
}

int64_t ReadWholeCell(std::string_view cell) {
    if (const auto value = Strings::TryParseLong(cell)) {
        return *value;
    }
    throw FormatError(Format("\"{0}\" is not a whole number", cell));
}

double ReadRealCell(std::string_view cell) {
    if (const auto value = Strings::TryParseDouble(cell)) {
        return *value;
    }
    throw FormatError(Format("\"{0}\" is not a number", cell));
}

}  // namespace detail
}  // namespace orvale
