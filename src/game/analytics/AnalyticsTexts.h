/*
 * Declares the functions that give analytics enum values their reported strings, with overloads
 * picked by the enum's type.
 */
#pragma once

#include "game/analytics/AnalyticsTypes.h"

/// How events spell the values of the analytics enums. The reports depend on every letter.
namespace orvale::AnalyticsTexts {

std::string GetEarnedByStr(CoinEarnedBy value);
std::string GetEarnedByStr(JewelEarnedBy value);
std::string GetEarnedByStr(VipPointEarnedBy value);
// The same member name can be spelled differently from one overload to the next, so pass the enum
// that belongs to the event.
std::string GetSpentStr(CoinSpent value);
std::string GetSpentStr(JewelSpent value);
std::string GetSpentStr(EnergySpent value);
std::string GetGeneratedStr(CoinGenerated value);
std::string GetCurrencyUsedStr(CurrencyUsed value);
std::string GetRewardAdsTypeByStr(RewardAdsType value);
std::string GetAdsStepTypeByStr(AdsStepType value);
std::string GetAdsButtonTypeByStr(AdsButtonType value);
std::string GetButtonStr(LobbyHUDButtonCategory value);
std::string GetButtonStr(MissiongameButtonCategory value);
std::string GetOpenedByStr(ProfilePopupOpenedBy value);
std::string GetEventPointEarnedStr(EventPointEarnedCategory value);
std::string GetEventPointSpentStr(EventPointSpentCategory value);
// CLOSE and numbers outside the enum both give "CLOSE".
std::string GetCityEventButtonStr(CityEventButton value);
std::string GetCityEventOncePopupStr(CityEventOncePopup value);

}  // namespace orvale::AnalyticsTexts
