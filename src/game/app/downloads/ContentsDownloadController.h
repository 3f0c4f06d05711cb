#pragma once

#include "engine/core/Task.h"

namespace orvale {

class UserData;

/// Knows which content the story cannot do without, and fetches it as soon as it is needed.
class ContentsDownloadController final : public Object {
public:
    explicit ContentsDownloadController(UserData& userData) : _userData(userData) {}
    void Initialize();

    /// What this save needs and the device lacks.
    static std::vector<std::string> GetEssentialAssets(const UserData& userData);

private:
    /// When it fails, the player is asked, at the next quiet moment.
    Task<> DownloadInBackground(std::string key);

    UserData& _userData;
};

}  // namespace orvale
