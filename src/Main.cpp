#include <cstdio>
#include <string>
#include <string_view>

#include "engine/base/Localization.h"
#include "engine/base/Paths.h"
#include "engine/net/DeepLinks.h"
#include "game/app/Game.h"
#include "game/app/LanguageChoice.h"

namespace {

constexpr char Usage[] = "usage: orvale [--scene TEMPLATE] [LINK]\n";

/// A link for a copy that already runs is handed to it, and this start ends there. Otherwise the player is told in
/// a window, in their language: a start from a launcher has no terminal to read.
int HandOverOrRefuse(const std::string& link, const orvale::FolderInUse& error) {
    if (!link.empty() && orvale::DeepLinks::HandOver(orvale::DeepLinks::ChannelFor(orvale::Paths::Data()), link))
        return 0;
    std::fprintf(stderr, "Orvale is already running: %s.\n", error.what());
    orvale::LanguageChoice::Restore();
    orvale::Application::ShowNotice(orvale::Localization::Get("App_Name"),
                                    orvale::Localization::Get("App_AlreadyRunning"),
                                    orvale::Localization::Get("Dialog_OK"));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    orvale::GameOptions options;
    std::string link;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--scene" && i + 1 < argc) {
            options.firstScene = argv[++i];
        } else if (!argument.starts_with("-") && link.empty()) {
            link = argument;
        } else {
            std::fputs(Usage, stderr);
            return 2;
        }
    }
    orvale::DeepLinks::SetStartUrl(link);
    if (!orvale::Application::HasDisplay()) {
        std::fputs("Orvale needs a display, and there is none: neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
        return 1;
    }
    int status = 0;
    try {
        orvale::Game game(options);
        orvale::DeepLinks::Listen(orvale::DeepLinks::ChannelFor(orvale::Paths::Data()));
        status = game.App().Run();
    } catch (const orvale::FolderInUse& error) {
        return HandOverOrRefuse(link, error);
    }
    // The QML engine and its loading thread go before the runtime that they use is taken down at the exit.
    orvale::Application::ReleaseTemplates();
    return status;
}
