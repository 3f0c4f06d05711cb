#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Object.h"
#include "game/shop/BaseShopData.h"

#include <functional>
#include <string>

namespace orvale {
class Label;
class Lifetime;
}  // namespace orvale

namespace orvale::OfferTime {

/// The time left until `end` by the game clock; zero once it has passed.
TimeSpan Left(DateTime end);
/// How an offer writes its time left: the two largest units from a minute on, else the seconds. Seconds are
/// whole ones, plus `extraSecond`, so that the last second still reads 1.
std::string Text(TimeSpan left, int extraSecond = 1);
/// Whether a countdown that adds its extra second has run out.
bool IsOver(TimeSpan left);
/// Writes on `text` the time left until `end`; true once it has run out.
bool ShowLeft(const Ref<Label>& text, DateTime end);
/// Counts down on `text` to `end`, once a second while `timer` lasts, and calls `over` once it has run out: at once
/// when it already has. Starting again clears `timer` first.
void CountDown(Lifetime& timer, const Ref<Label>& text, DateTime end, const std::function<void()>& over);
/// The end of the entry's sale that runs now, by its StartDate and EndDate; not set outside them all.
DateTime CurrentSaleEnd(const BaseShopData& entry);

}  // namespace orvale::OfferTime
