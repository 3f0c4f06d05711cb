#pragma once

#include "engine/base/Json.h"

namespace orvale {

/// A log of one JSON object a line, in outbox/ of the data folder. It is where the desktop puts what
/// a phone would send away. A full file replaces the previous full one, so two files are the most it keeps.
class JsonLinesLog {
public:
    static constexpr int64_t DefaultFileSize = 512 * 1024;

    explicit JsonLinesLog(std::string_view name, int64_t fileSize = DefaultFileSize);

    /// Adds "time" to the entry.
    void Append(Json entry) const;
    /// Oldest first. A line that a crash cut short is skipped.
    std::vector<Json> Read() const;

private:
    std::string _path;
    std::string _previousPath;
    int64_t _fileSize;
};

}  // namespace orvale
