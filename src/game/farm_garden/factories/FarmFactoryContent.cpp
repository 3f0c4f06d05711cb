/*
 * Runs a factory's cycle over one saved record: draw a request, work on it, hold the products,
 * then draw again. The features share that record, and the phase is read from Start, End,
 * ProductAmount and QuestItems instead of a separate state variable. Complete sets the times, the
 * product step turns a passed End into products, and the quest step draws anew once those are
 * gone.
 */
#include "game/farm_garden/factories/FarmFactoryContent.h"

#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/app/GameSoundController.h"
#include "game/board/BoardServices.h"
#include "game/board/ItemStackController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/farm_garden/factories/FactoryQuestViewController.h"
#include "game/foundation/InjectId.h"
#include "game/foundation/LinqAssistant.h"
#include "game/foundation/TimeUtil.h"

#include <cmath>

namespace orvale {
namespace {

constexpr DateTime Unset = DateTime::MinValue();
constexpr int TwoProductsFrom = 10 * 60;
constexpr int ThreeProductsFrom = 20 * 60;

bool IsSet(DateTime time) { return time != Unset; }

// The limits belong to the higher step: 599 seconds give 1 product, 600 give 2 and 1200 give 3.
int ProductsFor(int seconds) {
    if (seconds >= ThreeProductsFrom) return 3;
    return seconds >= TwoProductsFrom ? 2 : 1;
}

}  // namespace

bool FarmFactoryOpen::TryOpen() {
    if (_record.IsOpen.Value()) return false;
    if (!_funds.UseJewel(OpenJewel, _side.unlockReason, {_side.analyticsName})) return false;
    _record.IsOpen = true;
    return true;
}

void FarmFactoryProduct::HandlerProcess(float) {
    if (!_record.IsOpen.Value() || !IsSet(_record.End.Value()) || !IsSet(_record.Start.Value())) return;
    const double left = (_record.End.Value() - TimeUtil::Now()).TotalSeconds();
    // Rounding up shows 1 while 0.2 seconds are left, so 0 is reached no earlier than End. An End
    // long past is clamped to 0 and completes at once.
    _remainSeconds = std::max(0, static_cast<int>(std::ceil(left)));
    if (_remainSeconds.Value() == 0) ProductComplete();
}

void FarmFactoryProduct::ProductComplete() {
    // Products still waiting must not be overwritten by a second completion.
    if (_record.ProductAmount.Value() != 0) return;
    _remainSeconds = 0;
    // The reserved number has to move over before it is cleared below.
    _record.ProductAmount = _record.ReservAmount.Value();
    _record.End = Unset;
    _record.Start = Unset;
    _record.TimeSkipJewel = 0;
    _record.ReservAmount = 0;
    _record.QuestItems.Clear();
}

std::optional<ItemType> FarmFactoryProduct::TabProduct() {
    if (_record.ProductAmount.Value() < 1) return std::nullopt;
    _record.ProductAmount = _record.ProductAmount.Value() - 1;
    return LinqAssistant::Random(DataItem::GetItemTypes(_side.productCategory));
}

bool FarmFactoryQuest::PossibleQuest() const {
    return _record.IsOpen.Value() && _record.ProductAmount.Value() == 0 && !IsSet(_record.Start.Value());
}

bool FarmFactoryQuest::IsComplete() const {
    // all_of is true for an empty list, so without this test a factory with no request would count
    // as complete.
    if (_record.QuestItems.empty()) return false;
    return std::ranges::all_of(_record.QuestItems, [this](ItemType type) { return _marks.HasQuestItem(type); });
}

void FarmFactoryQuest::Complete() {
    const DateTime now = TimeUtil::Now();
    _record.Start = now;
    _record.End = now + TimeSpan::FromSeconds(_record.Duration);
}

void FarmFactoryQuest::HandlerProcess(float) {
    // The request stays in the list through the work, and waiting products hold back the next draw
    // until the last is taken.
    if (_record.IsOpen.Value() && _record.ProductAmount.Value() == 0 && !IsSet(_record.Start.Value()) &&
        !IsSet(_record.End.Value()) && _record.QuestItems.empty()) {
        Draw();
    }
}

void FarmFactoryQuest::Draw() {
    FactoryRequest request = _side.draw();
    // The first request swaps in the side's fixed items but keeps the drawn duration and price.
    if (_record.NumberProgress == 0) {
        request.first = _side.firstQuest[0];
        request.second = _side.firstQuest[1];
    }
    _record.QuestItems.Assign({request.first, request.second});
    _record.Duration = static_cast<int>(request.duration.TotalSeconds());
    _record.TimeSkipJewel = request.skipJewel;
    _record.ReservAmount = ProductsFor(_record.Duration);
    ++_record.NumberProgress;
}

int FarmFactoryTimeSkip::CurrentPrice() const {
    if (!_record.IsOpen.Value() || _record.TimeSkipJewel.Value() < 1 || !IsSet(_record.Start.Value()) ||
        !IsSet(_record.End.Value())) {
        return 0;
    }
    const double total = (_record.End.Value() - _record.Start.Value()).TotalSeconds();
    const double elapsed = (TimeUtil::Now() - _record.Start.Value()).TotalSeconds();
    // The share of work left scales the price: 20 diamonds with 450 of 600 seconds gone leave
    // 0.25, so 5. A total of 0 avoids the division, and the caller's max makes the price 1.
    const double share = total > 0 ? std::clamp((total - elapsed) / total, 0.0, 1.0) : 0.0;
    return std::max(1, static_cast<int>(std::ceil(_record.TimeSkipJewel.Value() * share)));
}

bool FarmFactoryTimeSkip::TrySpeedUp() {
    // The player pays the price last published, which is the one on show, even if it would have
    // dropped since.
    const int price = _price.Value();
    if (price <= 0) return false;
    const DateTime now = TimeUtil::Now();
    const auto since = static_cast<int>((now - _record.Start.Value()).TotalSeconds());
    const auto until = static_cast<int>((_record.End.Value() - now).TotalSeconds());
    if (!_funds.UseJewel(price, JewelSpent::Time_Skip, {_side.analyticsName, since, until})) return false;
    // Completion unsets the times, so the price read next is 0 and a second call returns false
    // without waiting for a tick.
    _product.ProductComplete();
    _price = CurrentPrice();
    return true;
}

// The features take *_record, as the record parameter has been moved from by then. _product must
// be built before _timeSkip, which keeps a reference to it.
FarmFactoryContent::FarmFactoryContent(std::shared_ptr<FarmFactoryLocal> record, const FactorySide& side,
                                       FundController& funds, FactoryQuestViewController& marks)
    : _record(std::move(record)),
      _side(side),
      _marks(marks),
      _product(*_record, side),
      _quest(*_record, side, marks),
      _open(*_record, side, funds),
      _timeSkip(*_record, side, funds, _product) {}

void FarmFactoryContent::Initialize() {
    _product.HandlerInitialize();
    _quest.HandlerInitialize();
    _timeSkip.HandlerInitialize();
}

void FarmFactoryContent::Process(float deltaTime) {
    _product.HandlerProcess(deltaTime);
    _quest.HandlerProcess(deltaTime);
    // Last, so that the price falls to 0 in the same tick in which the product step ends the work.
    _timeSkip.HandlerProcess(deltaTime);
}

void FarmFactoryContent::HandOutProduct(Ref<Node> spawnPoint) {
    const auto product = _product.TabProduct();
    if (!product || !MergeBoardController::Instance) return;
    const Ref<MergeBoardContent> board = MergeBoardController::Instance->Board();
    if (!board) return;
    GameSoundController::PlaySfx(SFX::xu_qingqiao);
    ItemLocalPtr record = MergeItemLocalFactory::CreateDefault(*product);
    if (const auto cell = board->SlotManager().GetEmptyAnyRandom()) {
        (board->ItemContentManager().*_side.createProduct)(record, *cell, spawnPoint);
        return;
    }
    // With no free cell the product is stacked, and the flight to the stack button is shown if
    // there is a spawn point to start from.
    board->Services().Stack->Push(record);
    if (spawnPoint) GetEffectController::Get(*product, spawnPoint->Position(), FindInjected(InjectId::StackButton));
}

}  // namespace orvale
