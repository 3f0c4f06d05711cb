#include "game/farm_garden/quest_board/BoardQuestPass.h"

#include "engine/base/Format.h"
#include "game/season/LobbyEventPassStepData.h"

#include <algorithm>

namespace orvale {
namespace {

using Steps = LobbyEventSeasonPassDesign;

float Ratio(int inside, int span) {
    return span > 0 ? std::clamp(static_cast<float>(inside) / static_cast<float>(span), 0.0f, 1.0f) : 1.0f;
}

/// The step after `step`, or `step` itself at the last step.
int NextStepOf(const std::string& key, int step) {
    return LobbyEventPassStepData::GetData(key, step + 1) ? step + 1 : step;
}

}  // namespace

BoardQuestPass::Still BoardQuestPass::GetStill(const std::string& key, int exp) {
    const Steps& current = LobbyEventPassStepData::GetDataByExp(key, exp);
    const Steps* next = LobbyEventPassStepData::GetData(key, current.Step + 1);
    if (!next) next = &current;

    Still still;
    still.Step = current.Step;
    still.NextStep = next->Step;
    still.Reward = LobbyEventPassStepData::GetReward(key, next->Step, false);
    const int inside = exp - current.NeedXP;
    const int span = next->NeedXP - current.NeedXP;
    if (span == 0) {
        still.Fraction = 1;
        if (const Steps* before = LobbyEventPassStepData::GetData(key, current.Step - 1)) {
            const int last = current.NeedXP - before->NeedXP;
            still.Count = Format("{0} / {1}", last, last);
        }
    } else {
        still.Fraction = Ratio(inside, span);
        still.Count = Format("{0} / {1}", inside, span);
    }
    return still;
}

BoardQuestPass::Move BoardQuestPass::GetMove(const std::string& key, int fromExp, int toExp) {
    const auto from = LobbyEventPassStepData::GetStepCurrentMax(key, fromExp);
    const auto to = LobbyEventPassStepData::GetStepCurrentMax(key, toExp);
    const Steps& current = LobbyEventPassStepData::GetDataByExp(key, fromExp);
    const Steps& target = LobbyEventPassStepData::GetDataByExp(key, toExp);

    Move move;
    move.FromInside = from.Current;
    move.FromSpan = from.Max;
    move.ToInside = to.Current;
    move.ToSpan = to.Max;
    move.Step = current.Step;
    move.NextStep = NextStepOf(key, current.Step);
    move.TargetStep = target.Step;
    move.TargetNextStep = NextStepOf(key, target.Step);
    move.Fraction = Ratio(to.Current, to.Max);
    // A step is crossed whenever the step reached moves on, whatever the spans of the two steps: comparing the
    // spans misses a step-up into a span that is equal or smaller, and the count keeps the old divisor.
    move.StepUp = target.Step > current.Step;
    return move;
}

std::optional<RewardData> BoardQuestPass::GetRewardAhead(const std::string& key, int step, bool isVip) {
    return LobbyEventPassStepData::GetReward(key, NextStepOf(key, step), isVip);
}

}  // namespace orvale
