/*
 * Creates the saved pass records on demand and ties a mirror to one of them. Binding copies the
 * record's values into the mirror and then subscribes to it, so later changes flow back to the
 * record until the binding is cleared.
 */
#include "game/season/PeriodicalEventLocal.h"

namespace orvale {

namespace {

// `to` is captured by reference, so the bound record must outlive `scope` or the next Clear of it.
template <class T>
void WriteBack(const ReactiveProperty<T>& from, ReactiveProperty<T>& to, Lifetime& scope) {
    from.Subscribe(scope, [&to](const T& value) { to = value; });
}

void WriteBack(const ReactiveList<int>& from, ReactiveList<int>& to, Lifetime& scope) {
    // At once rather than at the end of the frame: a save or a rebind in the same frame keeps the claim.
    from.ObserveAny().Subscribe(scope, [&from, &to] { to.Assign(from.Items()); });
}

}  // namespace

void PeriodicalEventPassLocal::DeepCopyFrom(PeriodicalEventPassLocal& data) {
    if (!_disposables) _disposables = std::make_shared<Lifetime>();
    // The old binding goes first: otherwise loading pass 2's Exp of 0 would also overwrite the Exp
    // of pass 1, still bound.
    _disposables->Clear();

    Index = data.Index.Value();
    Exp = data.Exp.Value();
    IsVip = data.IsVip.Value();
    CheckStart = data.CheckStart.Value();
    CheckEnd = data.CheckEnd.Value();
    CheckPassStart = data.CheckPassStart.Value();
    IsRebalancingReserved = data.IsRebalancingReserved.Value();
    GetRewardStep.Assign(data.GetRewardStep.Items());
    GetRewardStepVip.Assign(data.GetRewardStepVip.Items());

    // Subscribed once the mirror equals `data`, so loading is not written back half done. A new
    // field needs both a copy above and a write-back here.
    Lifetime& scope = *_disposables;
    WriteBack(Index, data.Index, scope);
    WriteBack(Exp, data.Exp, scope);
    WriteBack(IsVip, data.IsVip, scope);
    WriteBack(CheckStart, data.CheckStart, scope);
    WriteBack(CheckEnd, data.CheckEnd, scope);
    WriteBack(IsRebalancingReserved, data.IsRebalancingReserved, scope);
    WriteBack(GetRewardStep, data.GetRewardStep, scope);
    WriteBack(GetRewardStepVip, data.GetRewardStepVip, scope);
    WriteBack(CheckPassStart, data.CheckPassStart, scope);
}

void PeriodicalEventPassLocal::Dispose() {
    if (_disposables) _disposables->Clear();
}

void PeriodicalEventPassLocal::Clear() {
    // Unbound first, so that emptying a mirror does not empty the saved record behind it.
    Dispose();
    Index = 0;
    Exp = 0;
    IsVip = false;
    CheckStart = false;
    CheckEnd = false;
    CheckPassStart = false;
    IsRebalancingReserved = false;
    GetRewardStep.Clear();
    GetRewardStepVip.Clear();
}

PeriodicalEventPassLocal& PeriodicalEventLocal::Record(int index) {
    // An entry that holds a null pointer counts as missing; the Remove below drops it before the
    // new record takes its index.
    if (auto* found = PassData.Find(index); found && *found) return **found;
    auto record = std::make_shared<PeriodicalEventPassLocal>();
    record->Index = index;
    PassData.Remove(index);
    PassData.Add(index, record);
    return *record;
}

// Unlike GetPass, this leaves the latest index and end time as they are.
PeriodicalEventPassLocal& PeriodicalEventLocal::GetPassInitialize() { return Record(LatestPlayingPassIndex); }

PeriodicalEventPassLocal& PeriodicalEventLocal::GetPass(int index, DateTime endTime) {
    PeriodicalEventPassLocal& record = Record(index);
    LatestPlayingPassIndex = index;
    LatestPayingPassEndTime = endTime;
    return record;
}

void PeriodicalEventLocal::Clear() {
    EventKey = std::string();
    CheckStart = false;
    IsEventStarted = false;
    LatestPlayingPassIndex = 0;
    IsEndPopupShown = false;
    IsEventCompleteCheck = false;
    // -1 stands for no pass, since 0 is the first pass's index.
    EventCompletedPassIndex = -1;
    LatestPayingPassEndTime = DateTime::MinValue();
    // Emptied in place: a bound mirror holds references into these objects.
    for (const auto& [index, record] : PassData)
        if (record) record->Clear();
}

}  // namespace orvale
