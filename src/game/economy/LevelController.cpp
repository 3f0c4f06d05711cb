/*
 * Derives the level bar from the player's level and total experience and carries out level-ups. A
 * change to either value runs Recalculate, which refreshes the properties that ProgressText and
 * TryReachLevel read. AddExp changes only the experience; ReachLevel raises the level, grants the
 * new row's rewards through RewardController and then reports.
 */
#include "game/economy/LevelController.h"

#include "engine/base/Format.h"
#include "engine/core/Math.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/analytics/EventParameters.h"
#include "game/data/UserData.h"
#include "game/economy/LevelData.h"
#include "game/economy/RewardController.h"
#include "game/economy/Saturate.h"

namespace orvale {
namespace {

std::optional<AttributionEvent> MilestoneOf(int level) {
    switch (level) {
        case 3: return AttributionEvent::level_03;
        case 5: return AttributionEvent::level_05;
        case 7: return AttributionEvent::level_07;
        case 15: return AttributionEvent::level_15;
        default: return {};
    }
}

}  // namespace

LevelController::LevelController(UserData& user, Lazy<RewardController> rewards) : _user(user), _rewards(rewards) {
    Instance = this;
    AnyOf(user.Level, user.Exp).Subscribe(this, [this] { Recalculate(); });
    user.Level.Subscribe(this, [] { AnalyticsController::LogDBEvent(AppEventType::user_level); });
}

const ReactiveProperty<int>& LevelController::Level() const { return _user.Level; }
const ReactiveProperty<int>& LevelController::Exp() const { return _user.Exp; }

void LevelController::Recalculate() {
    const int level = Level().Value(), exp = Exp().Value();
    const LevelDesign& next = LevelData::GetDataNextLevel(level);
    const LevelDesign* row = LevelData::GetData(level);
    const int start = (row ? *row : next).Exp;
    const int length = next.Exp - start;

    _startExp = level > 1 ? start : 0;
    _nextExp = next.Exp;
    // If this level begins at 100 and the next at 150, 120 experience gives 20 / 50 = 0.4. On the
    // last row `next` is that same row, so the length is 0: the guard avoids the division and
    // shows a full bar, while _possibleLevelUp stays false.
    _levelUpPercent = length < 1 ? 1.f : Clamp01(static_cast<float>(exp - start) / static_cast<float>(length));
    _isReachMaxLevel = level >= next.Level;
    _possibleLevelUp = length > 0 && exp >= next.Exp;
}

std::string LevelController::ProgressText() const {
    return Format("{0}/{1}", Exp().Value() - _startExp.Value(), _nextExp.Value() - _startExp.Value());
}

void LevelController::AddExp(int exp) { _user.Exp = SaturatingAdd(Exp().Value(), exp); }

bool LevelController::TryReachLevel() const {
    // A full bar is not enough, because it is also full at the last level; the next level must
    // have a row. ReachLevel relies on this when it dereferences that row.
    return _levelUpPercent.Value() >= 1 && LevelData::GetData(Level().Value() + 1);
}

bool LevelController::ReachLevel() {
    if (!TryReachLevel()) return false;
    const int level = Level().Value() + 1;
    // Set before the rewards, so that code they trigger sees the new level. Experience is a
    // running total and is not reduced: with levels 2 and 3 at 100 and 150, a player at level 1
    // with 160 can rise twice.
    _user.Level = level;
    for (const ItemType item : LevelData::GetData(level)->RewardItems()) _rewards->GetReward(item);
    ReportLevelUp(level);
    return true;
}

void LevelController::ReportLevelUp(int level) const {
    if (level == 2) AnalyticsController::ReportProgressV2(FirstProgress_V2::Receive_Reward_Level2);
    if (const auto milestone = MilestoneOf(level)) AnalyticsController::LogAttributionEvent(*milestone);
    _user.AppEventData->TrySendItemGeneratedCount();
    _user.AppEventData->TrySendItemMergedCount();
    EventParameters().Add("new_level", level).Track("level_up");
    // Level 7 therefore sends this as well as its milestone event, while level 8 has no milestone
    // and sends only this.
    if (level == 7 || level == 8)
        AnalyticsController::LogAppEvent_Attribution(Format("PlayerUpgradeToLevel{0}", level));
}

int LevelController::GetLevelByExp(int exp) {
    constexpr int HighestLevel = 100;
    for (int level = 1; level < HighestLevel; ++level) {
        const LevelDesign* row = LevelData::GetData(level);
        // The range is half-open: experience equal to the next row's threshold belongs to the next
        // level. A total that fits none of levels 1 to 99 gives 100.
        if (row && row->Exp <= exp && exp < LevelData::GetDataNextLevel(level).Exp) return level;
    }
    return HighestLevel;
}

}  // namespace orvale
