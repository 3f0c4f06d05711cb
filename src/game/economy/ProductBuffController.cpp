/*
 * Keeps a timed production buff in the user's data and, separately, raises stock that already
 * exists. AddBuff works out a time window and passes it to SetBuff, which stores it and lets
 * CheckBuff drop it if it does not apply now. ImmediatelyIncreaseProduct neither reads nor changes
 * that buff.
 */
#include "game/economy/ProductBuffController.h"

#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/economy/ProductBuffLocal.h"
#include "game/foundation/TimeUtil.h"

namespace orvale {
namespace {

void ScaleStock(const ItemLocalPtr& item, float factor) {
    if (!item) return;
    // The cast cuts off the fraction: 5 at a factor of 1.5 becomes 7, and 1 stays 1.
    const auto scaled = [factor](int amount) { return static_cast<int>(factor * static_cast<float>(amount)); };
    const auto scaleIfCharged = [&](auto& producer) {
        if (producer && producer->ProductAmount) producer->ProductAmount = scaled(*producer->ProductAmount);
    };
    if (auto& generator = item->ReachingItemProduct)
        generator->ProductAmount = scaled(generator->ProductAmount.Value());
    scaleIfCharged(item->DisposableItemProduct);
    scaleIfCharged(item->Chest);
}

}  // namespace

const ReactiveProperty<float>& ProductBuffController::Buff() const { return _user.ProductBuff->BuffPer; }

void ProductBuffController::CheckBuff() {
    ProductBuffLocal& buff = *_user.ProductBuff;
    const DateTime start = buff.ProductBuffStart.Value(), end = buff.ProductBuffEnd.Value();
    if (!start.IsSet() || end == DateTime::MaxValue()) buff.BuffPer = 0;
    else if (!TimeUtil::IsInside(TimeUtil::Now(), start, end)) ClearBuff();
}

void ProductBuffController::SetBuff(DateTime start, DateTime end, float buffPer) {
    ProductBuffLocal& buff = *_user.ProductBuff;
    buff.BuffPer = buffPer;
    buff.ProductBuffStart = start;
    buff.ProductBuffEnd = end;
    // Runs after all three values are stored, so a window that does not contain the present moment
    // is cleared at once.
    CheckBuff();
}

void ProductBuffController::AddBuff(int minutes, float buffPer) {
    const DateTime now = TimeUtil::Now();
    // Time left over is kept: at 12:00 with an end of 12:30, 60 minutes lead to 13:30, but with an
    // end already past to 13:00. The new strength replaces the old one for the whole window.
    SetBuff(now, std::max(now, _user.ProductBuff->ProductBuffEnd.Value()).AddMinutes(minutes), buffPer);
}

void ProductBuffController::ImmediatelyIncreaseProduct(float per) {
    // `per` is the added share, so 0.5 means a factor of 1.5. Repeated calls compound: 10 becomes
    // 15, then 22.
    const auto scaleAll = [factor = 1 + per](const auto& items) {
        for (const ItemLocalPtr& item : items) ScaleStock(item, factor);
    };
    scaleAll(_user.Inventory);
    for (const auto& [ident, board] : _user.DictBoardLocals) {
        scaleAll(board->Stack);
        scaleAll(board->BoardItems);
    }
}

}  // namespace orvale
