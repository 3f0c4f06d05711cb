#pragma once

#include "game/foundation/Enums.h"

/// Names and icons of the currencies. A currency that has none gives an empty text.
namespace orvale::CurrenciesData {

std::string GetLocalizeKey(Currencies currency);
std::string GetLocalize(Currencies currency);
/// Whether a shop key is one of the three currencies that are sold.
bool CheckCurrency(std::string_view key);

// Sprite names. Larger amounts get larger heaps.

std::string GetCurrencyIcon(Currencies currency, int count);
std::string GetCoinShopIcon(int count);
std::string GetDiamondShopIcon(int count);
inline std::string GetEventCoinShopIcon(int = 0) { return "shijian_yingbi_dengji_1"; }
/// Unlimited energy.
inline std::string Gethuoli_wuqiongIcon() { return "huoli_wuqiong"; }
inline std::string GetEnergyIcon(int = 0) { return "Icon_Physical_strength"; }

// The board item that is worth about that much.

std::string GetCoinIcon(int count);
std::string GetDiamondIcon(int count);
std::string GetXPIcon(int count);
std::string GetHalloweenXPIcon(int count);

/// Pairs names with counts, up to the shorter list, and drops the names that are no currency. Ignores case.
std::vector<std::pair<Currencies, int>> Parser(const std::vector<std::string>& names, const std::vector<int>& counts);

}  // namespace orvale::CurrenciesData
