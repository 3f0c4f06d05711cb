#pragma once

#include "backend/ContentServer.h"
#include "backend/Database.h"

namespace orvale::backend {

/// The server's options as the version check and the save upload report them.
Json OptionData(const Config& config);

/// The small endpoints: the version check, a player's purchase group and the country lookup.
void AddGameInfoRoutes(const Config& config, Database& database, const ContentServer& content, Routes& routes);

}  // namespace orvale::backend
