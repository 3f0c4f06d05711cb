#include <cstdio>
#include <string_view>

#include "game/app/Game.h"

int main(int argc, char** argv) {
    orvale::GameOptions options;
    if (argc == 3 && std::string_view(argv[1]) == "--scene") {
        options.firstScene = argv[2];
    } else if (argc > 1) {
        std::fputs("usage: orvale [--scene TEMPLATE]\n", stderr);
        return 2;
    }
    if (!orvale::Application::HasDisplay()) {
        std::fputs("Orvale needs a display, and there is none: neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
        return 1;
    }
    try {
        return orvale::Game(options).App().Run();
    } catch (const orvale::FolderInUse& error) {
        std::fprintf(stderr, "Orvale is already running: %s.\n", error.what());
        return 1;
    }
}
