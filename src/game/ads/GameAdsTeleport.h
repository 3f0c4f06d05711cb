#pragma once

#include <memory>
#include <string>

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"

namespace orvale {

/// Where a promoted game is shown. The name goes into the click address.
ORVALE_ENUM(CROSS_PROMOTION_DISPLAY_PLACE, lobby_icon = 0);

/// The promotion service's reply.
struct GameAdsTeleportResponse {
    struct Data {
        int app_id = 0;
        std::string app_nick;
        int target_app_id = 0;
        /// 1: show the lobby button while energy is 0.
        int show_lobby_icon_on = 0;
        int show_life_zero_on = 0;
        int show_fail_lobby_on = 0;
        std::string url;
        std::string banner_image;
        std::string icon_image;
        ORVALE_FIELDS(app_id, app_nick, target_app_id, show_lobby_icon_on, show_life_zero_on, show_fail_lobby_on, url,
                      banner_image, icon_image)
    };

    bool success = false;
    Data data;
    ORVALE_FIELDS(success, data)
};

/// An offer of the promotion service, with its pictures downloaded.
struct GameAdsTeleportData {
    GameAdsTeleportResponse::Data Data;
    /// Sprite names of the downloaded pictures.
    std::string Icon;
    std::string Banner;
    /// Where a tap leads, marked with where the player came from.
    std::string Url;
};

/// Asks the maker's promotion service which other game to offer, and keeps the latest offer. One for the run.
class GameAdsTeleport final : public Object {
public:
    static GameAdsTeleport& Instance();
    static std::string ApiUrl();

    /// Asks once; later calls change nothing.
    void Init(std::string appKey, std::string cmd, std::string platform, CROSS_PROMOTION_DISPLAY_PLACE creative);
    /// Empty until an offer came with both pictures.
    const ReactiveProperty<std::shared_ptr<const GameAdsTeleportData>>& Data() const { return _data; }

    /// The address of a tap on an offer of this reply.
    static std::string ClickUrl(const std::string& url, const std::string& appKey,
                                CROSS_PROMOTION_DISPLAY_PLACE creative);
    Task<> OnSuccess(std::string json);

private:
    Task<> Request(std::string cmd, std::string platform);
    Task<std::string> DownloadImage(std::string url);

    ReactiveProperty<std::shared_ptr<const GameAdsTeleportData>> _data;
    CROSS_PROMOTION_DISPLAY_PLACE _creative = CROSS_PROMOTION_DISPLAY_PLACE::lobby_icon;
    std::string _appkey;
    bool _started = false;
};

}  // namespace orvale
