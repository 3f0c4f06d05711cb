/*
 * Keeps the record of owned decorations, their new and chosen marks, and the number of counted
 * copies. Owning and counting are separate maps: AddObject adds no copy, and AddObjectInfo makes
 * nothing owned.
 */
#include "game/decorations/LobbyObjectDataLocal.h"

#include "game/decorations/DecorationKeys.h"

namespace orvale {

void LobbyObjectDataLocal::AddObject(const std::string& key) {
    const LobbyObjectDetailData granted{.IsNew = true, .GetTime = AppUtils::GetGameTime()};
    LobbyObjects.Add(key, std::make_shared<LobbyObjectDetailData>(granted));
}

bool LobbyObjectDataLocal::IsNewObject(const std::string& key) const {
    const auto owned = LobbyObjects.GetOr(key);
    // An owned rare plant without a copy record is not reported as new, even while its IsNew mark
    // is set.
    return owned && owned->IsNew && IsNewPassObject(key);
}

bool LobbyObjectDataLocal::IsNewPassObject(const std::string& key) const {
    return !DecorationKeys::IsRarePlant(key) || HaveObjectInfo(key);
}

void LobbyObjectDataLocal::SelectObject(const std::string& key) {
    if (const auto owned = LobbyObjects.GetOr(key)) owned->IsNew = false;
}

bool LobbyObjectDataLocal::IsEverChosenObject(const std::string& key) const {
    const auto owned = LobbyObjects.GetOr(key);
    return owned && owned->IsEverChosen;
}

void LobbyObjectDataLocal::ChooseObject(const std::string& key) {
    if (const auto owned = LobbyObjects.GetOr(key)) owned->IsEverChosen = true;
}

void LobbyObjectDataLocal::AddObjectInfo(const std::string& key) {
    // A fresh record starts at 0, so the first grant makes 1 and the next 2; GetTime is left
    // alone.
    if (!FindObjectInfo(key)) LobbyObjectInfos.Set(key, std::make_shared<LobbyObjectInfoData>());
    ++FindObjectInfo(key)->Number;
}

}  // namespace orvale
