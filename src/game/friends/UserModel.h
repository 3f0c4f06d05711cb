#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

#include <string>

namespace orvale {

/// A player as the game server describes them.
struct UserModel {
    std::string Id;
    int Level = 0;
    DateTime SaveTimestamp;
    std::string Tag;
    std::string Name;
    std::string CampName;
    std::string ServoorvaleId;
    std::string ProfilePicUrl;
    int TortoisePower = 0;
    int TortoisesDiscovered = 0;
    int Score = 0;
    int StarCount = 0;
    std::string BestLevelId;
    bool Disabled = false;
    std::string GardenContent;
    int ProfileImage = 0;
    int HelpedCount = 0;
    std::string RequestMessageKey;
    std::string UserMetaName;
    ORVALE_FIELDS(OmitEmpty(Id), Level, SaveTimestamp, OmitEmpty(Tag), OmitEmpty(Name), OmitEmpty(CampName),
                  OmitEmpty(ServoorvaleId), OmitEmpty(ProfilePicUrl), TortoisePower, TortoisesDiscovered, Score,
                  StarCount, OmitEmpty(BestLevelId), Disabled, OmitEmpty(GardenContent), ProfileImage, HelpedCount,
                  OmitEmpty(RequestMessageKey), OmitEmpty(UserMetaName))
};

}  // namespace orvale
