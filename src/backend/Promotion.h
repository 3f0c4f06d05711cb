#pragma once

#include "backend/Api.h"
#include "backend/Config.h"

namespace orvale::backend {

/// The maker's cross-promotion: the config file that says which of its other games each app shows, the promotion
/// service that picks a game for a lobby button, and the icons and banners of those games.
///
///     GET  /promotion/Harbo.json
///     POST /promotion/common/api.php     form fields device, app_key, cmd
///     GET  /promotion/<picture>.png
void AddPromotionRoutes(const Config& config, Routes& routes);

}  // namespace orvale::backend
