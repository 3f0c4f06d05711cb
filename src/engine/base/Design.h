#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/base/Strings.h"

#include <memory>

// The design tables. A row type is a record (Fields.h) named like its table, or one that declares
// `static constexpr std::string_view TableName`. Cells are converted by member type when a table is
// first used; a bad cell is logged with its table, key and column, and keeps its initial value.
//
//     const auto& item = Design::Get<ItemDesign>("Gold_01");
//     for (const auto& level : Design::All<LevelDesign>()) { ... }

namespace orvale {

/// A table or row that the game needs and the content lacks.
class DesignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A row's key: a text, a number in decimal, or an enum by name.
struct DesignKey {
    DesignKey(std::string key) : text(std::move(key)) {}
    DesignKey(std::string_view key) : text(key) {}
    DesignKey(const char* key) : text(key) {}
    DesignKey(int key) : text(std::to_string(key)) {}
    template <NamedEnum E>
    DesignKey(E key) : text(EnumName(key)) {}

    std::string text;
};

template <class T>
struct DesignRef;

/// Specialise for further cell types: static void Read(std::string_view cell, T&).
template <class T>
struct CellCodec;

namespace detail {

/// The cells of one table, as text.
class DesignTable;

/// Reads the members of one row.
class RowReader {
public:
    RowReader(const DesignTable& table, size_t row) : _table(table), _row(row) {}

    template <class T>
    void operator()(std::string_view column, T& member) {
        Read(column, &member, [](std::string_view cell, void* to) { CellCodec<T>::Read(cell, *static_cast<T*>(to)); });
    }

private:
    void Read(std::string_view column, void* member, void (*read)(std::string_view, void*)) const;

    const DesignTable& _table;
    size_t _row;
};

const DesignTable& OpenTable(std::string_view name);
size_t RowCount(const DesignTable& table);
std::optional<size_t> RowOf(const DesignTable& table, std::string_view key);
[[noreturn]] void ThrowMissingRow(std::string_view table, std::string_view key);
void KeepWithTables(std::shared_ptr<const void> value);
std::string_view TypeNameIn(std::string_view signature);
bool ReadBoolCell(std::string_view cell);
int64_t ReadWholeCell(std::string_view cell);
double ReadRealCell(std::string_view cell);

template <class T>
std::string_view TableNameOf() {
    if constexpr (requires { T::TableName; }) {
        return T::TableName;
    } else {
        return TypeNameIn(__PRETTY_FUNCTION__);
    }
}

template <class T>
struct TypedTable {
    const DesignTable& cells = OpenTable(TableNameOf<T>());
    std::vector<T> rows = std::vector<T>(RowCount(cells));

    TypedTable() {
        for (size_t i = 0; i < rows.size(); ++i) {
            RowReader reader(cells, i);
            rows[i].VisitFields(reader);
            if constexpr (requires { rows[i].OnLoaded(); }) {
                rows[i].OnLoaded();
            }
        }
    }
};

}  // namespace detail

namespace Design {

/// Replaces all tables with those of a JSON object that maps each name to its tab-separated text.
/// Throws, and changes nothing, when the text has another shape. Rows handed out earlier stay
/// valid until the engine is reset.
void Load(std::string_view json);
/// The text of the tables that were built with the game. They are used until something is loaded.
std::string BuiltInText();
/// Replaces one table, for a test. Cells may be separated by '|' instead of tabs.
void Install(std::string_view table, std::string_view text);
/// Starts from no tables at all, for a test.
void Clear();
/// Changes whenever the tables do.
unsigned Generation();

/// An index over the tables, default-constructed on first use and again after they change.
template <class T>
const T& Derived() {
    static const T* value = nullptr;
    static unsigned generation = 0;
    if (!value || generation != Generation()) {
        auto fresh = std::make_shared<const T>();
        value = fresh.get();
        generation = Generation();
        detail::KeepWithTables(std::move(fresh));
    }
    return *value;
}

/// Every row, in table order. A table that does not exist is empty.
template <Record T>
const std::vector<T>& All() {
    return Derived<detail::TypedTable<T>>().rows;
}

/// Null when there is no such row.
template <Record T>
const T* Find(const DesignKey& key) {
    const auto& table = Derived<detail::TypedTable<T>>();
    const auto row = detail::RowOf(table.cells, key.text);
    return row ? &table.rows[*row] : nullptr;
}

/// Throws a DesignError that names the table and the key.
template <Record T>
const T& Get(const DesignKey& key) {
    if (const T* row = Find<T>(key)) {
        return *row;
    }
    detail::ThrowMissingRow(detail::TableNameOf<T>(), key.text);
}

}  // namespace Design

/// A column that holds the key of a row of another table, or nothing.
template <class T>
struct DesignRef {
    std::string Key;

    explicit operator bool() const { return !Key.empty(); }
    const T* Find() const { return Key.empty() ? nullptr : Design::Find<T>(Key); }
    const T& operator*() const { return Design::Get<T>(Key); }
    const T* operator->() const { return &**this; }
};

template <class T>
struct CellCodec<DesignRef<T>> {
    static void Read(std::string_view cell, DesignRef<T>& value) { value.Key = cell; }
};

template <>
struct CellCodec<std::string> {
    static void Read(std::string_view cell, std::string& value) { value = Strings::Replace(cell, "\\n", "\n"); }
};

template <>
struct CellCodec<DateTime> {
    static void Read(std::string_view cell, DateTime& value) { value = DateTime::Parse(cell); }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct CellCodec<T> {
    static void Read(std::string_view cell, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = detail::ReadBoolCell(cell);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(detail::ReadRealCell(cell));
        } else if constexpr (std::is_same_v<T, int>) {
            value = Strings::ParseInt(cell);
        } else {
            value = static_cast<T>(detail::ReadWholeCell(cell));
        }
    }
};

template <NamedEnum E>
struct CellCodec<E> {
    static void Read(std::string_view cell, E& value) { value = static_cast<E>(EnumTable::Of<E>().Parse(cell)); }
};

template <class T>
struct CellCodec<std::optional<T>> {
    static void Read(std::string_view cell, std::optional<T>& value) { CellCodec<T>::Read(cell, value.emplace()); }
};

/// Items are separated by ';'. In a list of lists, the inner lists are separated by '/'.
template <class T>
struct CellCodec<std::vector<T>> {
    static void Read(std::string_view cell, std::vector<T>& list) {
        constexpr bool nested = requires(T item) { item.emplace_back(); };
        list.clear();
        for (const std::string_view part : Strings::SplitViews(cell, nested ? '/' : ';')) {
            T item{};
            if (!Strings::IsBlank(part)) {
                CellCodec<T>::Read(Strings::Trim(part), item);
            }
            list.push_back(std::move(item));
        }
    }
};

}  // namespace orvale
