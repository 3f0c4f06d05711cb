/*
 * Appends entries to a current file and keeps one earlier file beside it; an instance holds only
 * paths and a limit, so several may serve the same log in turn.
 */
#include "platform/JsonLinesLog.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"

namespace orvale {

JsonLinesLog::JsonLinesLog(std::string_view name, int64_t fileSize)
    : _path(Paths::Data(Format("outbox/{0}.jsonl", name))),
      _previousPath(Paths::Data(Format("outbox/{0}.previous.jsonl", name))),
      _fileSize(fileSize) {}

void JsonLinesLog::Append(Json entry) const {
    entry.Set("time", DateTime::UtcNow().ToIso8601());
    const std::string line = entry.Dump() + '\n';
    const int64_t size = Files::Size(_path);
    // With a limit of 100, a file of 90 and a line of 20, the file moves aside first. An empty
    // file never does, so even an oversized line is written whole.
    if (size > 0 && size + std::ssize(line) > _fileSize) Files::Rename(_path, _previousPath);
    Files::Append(_path, line);
}

std::vector<Json> JsonLinesLog::Read() const {
    std::vector<Json> entries;
    // The earlier file comes first to keep the entries in order of age.
    for (const std::string& path : {_previousPath, _path}) {
        const std::string text = Files::Read(path).value_or("");
        for (const std::string_view line : Strings::SplitViews(text, '\n')) {
            if (auto entry = Json::TryParse(line)) entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

}  // namespace orvale
