#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Design.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"

/// What the in-process backend serves as its content, as the content server would: the tables, the remote asset
/// catalogue and its bundles, from a folder of the test's own.
namespace orvale::ServedContent {

/// The path of a served file, such as "gde_data.json" or "remote/catalog.json"; the backend serves that folder.
inline std::string Path(const std::string& name) {
    Settings::Override("backendContentFolder", Paths::Data("served"));
    return Paths::Data("served/" + name);
}

inline void Publish(const std::string& name, const std::string& text) { ASSERT_TRUE(Files::Write(Path(name), text)); }

/// The tables the server hands out.
inline void PublishTables(const std::string& text) { Publish("gde_data.json", text); }

/// The game's own tables with one cell changed: the row of `table` that begins with `rowStart` ends in `from`,
/// which becomes `to`.
inline std::string BuiltInTablesWith(const std::string& table, const std::string& rowStart, const std::string& from,
                                     const std::string& to) {
    Json tables = Json::Parse(Design::BuiltInText());
    std::vector<std::string> rows = Strings::Split(tables[table].AsString(), '\n');
    const auto row = std::ranges::find_if(rows, [&](const std::string& text) { return text.starts_with(rowStart); });
    EXPECT_NE(row, rows.end()) << rowStart;
    if (row == rows.end()) return tables.Dump();
    EXPECT_TRUE(row->ends_with(from)) << *row;
    if (row->ends_with(from)) *row = row->substr(0, row->size() - from.size()) + to;
    tables.Set(table, Strings::Join(rows, "\n"));
    return tables.Dump();
}

/// The game's own asset catalogue, in which the bundle of `key` is one that neither the game nor the server has: a
/// catalogue fetched after the game was built, from a server that has since changed or gone.
inline std::string BuiltInCatalogWithUnknownBundle(const std::string& key) {
    Json catalog = Json::Parse(Files::Read(Paths::BuiltContent("remote/catalog.json")).value_or("{}"));
    Json entries = Json::Array();
    for (Json entry : catalog["entries"].Items()) {
        if (entry["key"].AsString() == key) entry.Set("sha256", std::string(64, 'a'));
        entries.Push(std::move(entry));
    }
    catalog.Set("entries", std::move(entries));
    return catalog.Dump();
}

}  // namespace orvale::ServedContent
