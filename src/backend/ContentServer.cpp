#include "backend/ContentServer.h"

#include <algorithm>

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"

namespace orvale::backend {
namespace {

const std::string Prefix = "/content/android/";

int VersionOf(std::string_view tables) {
    constexpr size_t HexDigits = 7;
    return std::stoi(Crypto::ToHex(Crypto::Sha256(tables)).substr(0, HexDigits), nullptr, 16);
}

/// No folders and no hidden files, so a request cannot leave the served folder.
bool IsPlainFileName(std::string_view name) {
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; };
    return !name.empty() && !name.starts_with('.') && std::ranges::all_of(name, allowed);
}

}  // namespace

ContentServer::ContentServer(const Config& config, Routes& routes) : _config(config) {
    routes.open[Prefix] = [this](const HttpRequest&, const Url& url) {
        return Serve(url.Path().substr(Prefix.size()));
    };
}

int ContentServer::TableVersion() const { return VersionOf(Tables()); }

HttpResponse ContentServer::Serve(std::string_view name) const {
    if (name.starts_with("config/")) {
        std::string tables = Tables();
        if (name == "config/" + std::to_string(VersionOf(tables)) + ".txt") return {200, std::move(tables)};
    } else if (IsPlainFileName(name)) {
        if (auto file = Files::Read(_config.contentFolder + "/remote/" + std::string(name)))
            return {200, std::move(*file)};
    }
    throw ApiError(Code::NotFound, "No such file");
}

std::string ContentServer::Tables() const { return Files::Read(_config.contentFolder + "/gde_data.json").value_or(""); }

}  // namespace orvale::backend
