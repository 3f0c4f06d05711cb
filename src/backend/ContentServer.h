#pragma once

#include "backend/Api.h"
#include "backend/Config.h"

namespace orvale::backend {

/// Serves, under /content/android/, the design tables as config/VERSION.txt and the files of the built remote/ folder:
/// the catalogue and its bundles.
class ContentServer {
public:
    ContentServer(const Config& config, Routes& routes);

    /// Derived from the tables, so that every edit is a new version.
    int TableVersion() const;

private:
    HttpResponse Serve(std::string_view name) const;
    std::string Tables() const;

    const Config& _config;
};

}  // namespace orvale::backend
