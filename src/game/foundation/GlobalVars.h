#pragma once

#include <functional>

#include <string>

namespace orvale {

namespace SceneName {

constexpr const char* GameScene = "GameScene";
constexpr const char* StartScene = "StartScene";

}  // namespace SceneName

namespace GlobalVars {

std::string Version();
/// The version without its dots. Saves and the server compare it, so the text keeps a fixed width:
/// 1.0.37 is followed by 1.1.00, not by 1.1.0.
int VersionNumber();

/// True while the board editor runs instead of the game.
inline bool BoardEditor = false;

}  // namespace GlobalVars

namespace GameStoreUtils {

std::string StoreUrl();
void MoveToStore();

}  // namespace GameStoreUtils

namespace PlatformURLUtils {

std::string FbSupportUrl();
void MoveToFaceBookSupport();
/// Opens a page; where nothing on the device would, says so on screen with the page's address. `answered`, when
/// given, hears whether something took it.
void OpenPage(const std::string& url, std::function<void(bool taken)> answered = {});

}  // namespace PlatformURLUtils
}  // namespace orvale
