#pragma once

#include "engine/base/DateTime.h"
#include "game/shop/BaseShopData.h"

#include <string>

namespace orvale::OfferTime {

/// The time left until `end` by the game clock; zero once it has passed.
TimeSpan Left(DateTime end);
/// How an offer writes its time left: the two largest units from a minute on, else the seconds. Seconds are
/// whole ones, plus `extraSecond`, so that the last second still reads 1.
std::string Text(TimeSpan left, int extraSecond = 1);
/// Whether a countdown that adds its extra second has run out.
bool IsOver(TimeSpan left);
/// The end of the entry's sale that runs now, by its StartDate and EndDate; not set outside them all.
DateTime CurrentSaleEnd(const BaseShopData& entry);

}  // namespace orvale::OfferTime
