/*
 * Appends far more than the log may keep, then checks what is left on disk and what is read back.
 */
#include "platform/JsonLinesLog.h"

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "support/Testing.h"

namespace orvale {
namespace {

TEST(JsonLinesLog, KeepsTheNewestEntriesInOrderWithinItsSize) {
    constexpr int FileSize = 500;
    const JsonLinesLog log("test", FileSize);
    for (int n = 1; n <= 100; ++n) log.Append(Json::Object({{"n", n}, {"text", "two\nlines"}}));

    int64_t onDisk = 0;
    for (const std::string& name : Files::List(Paths::Data("outbox")))
        onDisk += Files::Size(Paths::Data("outbox/" + name));
    EXPECT_LE(onDisk, 2 * FileSize);

    const std::vector<Json> entries = log.Read();
    ASSERT_GT(entries.size(), 5u);
    // The last entry must be 100: with 30 left, the count starts at 71, and a gap or a swap fails.
    int expected = 101 - static_cast<int>(entries.size());
    for (const Json& entry : entries) EXPECT_EQ(entry["n"].AsInt(), expected++);
}

}  // namespace
}  // namespace orvale
