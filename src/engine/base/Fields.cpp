/*
 * Cuts the text of a member list at its outer commas and keeps the last identifier of each piece.
 */
#include "engine/base/Fields.h"

namespace orvale {
namespace {

std::string_view LastIdentifier(std::string_view entry) {
    entry = entry.substr(0, entry.find_last_not_of(" )") + 1);
    return entry.substr(entry.find_last_of(" (,.>:") + 1);
}

}  // namespace

std::vector<std::string_view> SplitFieldNames(std::string_view list) {
    std::vector<std::string_view> names;
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i <= list.size(); ++i) {
        // A comma is imagined past the end to close the last entry. Commas inside brackets do not
        // count: Renamed("At", OpenedAt) stays whole and yields OpenedAt.
        const char c = i < list.size() ? list[i] : ',';
        depth += (c == '(' || c == '<') - (c == ')' || c == '>');
        if (c == ',' && depth == 0) {
            names.push_back(LastIdentifier(list.substr(start, i - start)));
            start = i + 1;
        }
    }
    return names;
}

}  // namespace orvale
