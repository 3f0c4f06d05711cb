/*
 * Loads a language pack at once or on the next frame. Both entry points share nowLoading, so a
 * request made during an asynchronous load is dropped.
 */
#include "game/data/LocLoader.h"

#include "engine/base/Localization.h"

namespace orvale::LocLoader {
namespace {

bool nowLoading = false;

void LoadPack(std::string_view language, bool localizeAfterLoad) {
    if (Localization::LoadLanguage(language) && localizeAfterLoad) Localization::LocalizeAll();
}

Task<> LoadNextFrame(Owner, std::string language, bool localizeAfterLoad) {
    nowLoading = true;
    // Clears the flag on every way out, even if the coroutine is destroyed while it waits.
    const Finally done([] { nowLoading = false; });
    co_await NextFrame();
    LoadPack(language, localizeAfterLoad);
}

}  // namespace

void Load(std::string_view language, bool localizeAfterLoad) {
    if (!nowLoading) LoadPack(language, localizeAfterLoad);
}

Task<> LoadAsync(std::string language, bool localizeAfterLoad) {
    return nowLoading ? Task<>() : LoadNextFrame(AppScope(), std::move(language), localizeAfterLoad);
}

}  // namespace orvale::LocLoader
