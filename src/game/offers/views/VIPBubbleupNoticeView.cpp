#include "game/offers/views/VIPBubbleupNoticeView.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/world/World.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city_objects/QuestArrow.h"
#include "game/data/UserData.h"
#include "game/economy/TopHudController.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/views/VipWidgets.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/ScreenController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace orvale {
namespace {

constexpr int RollSteps = 50;
constexpr double RollStepSeconds = 0.01;
constexpr double StaySeconds = 3;

/// The points at which a level starts, or -2 for a level without a row.
int NeedExp(int level) {
    const VipLevelDesign* row = VipLevelData::GetData(level);
    return row ? row->VipPoint : -2;
}

/// What a roll has reached; its passes share it.
struct Roll {
    int add = 0;
    int current = 0;
    int lv = 0;
};

/// The bar runs from one total to another against a target, in equal steps.
Task<> Scroll(Owner, Ref<VipProgressView> bar, int from, int to, int target) {
    const double step = static_cast<double>(to - from) / RollSteps;
    double value = from;
    for (int i = 0; i < RollSteps; ++i) {
        value += step;
        if (bar) bar->SetPoints(static_cast<int>(std::trunc(value)), target, value);
        co_await Delay(RollStepSeconds);
    }
}

void Show(const Ref<VipProgressView>& bar, int level, int value, int target) {
    if (!bar) return;
    bar->SetRollLevel(level);
    bar->SetPoints(value, target, value);
}

/// One pass of the roll. Two levels, whose targets are fixed, roll straight to the new total; a total that passes the
/// next level's start goes up a level and rolls on in a pass of its own, which nobody waits for.
Task<> RollPass(Owner owner, Ref<VipProgressView> bar, Roll roll) {
    const int diff = roll.add + roll.current;
    const int maxLevelTotal = NeedExp(roll.lv + 1);
    const int total = NeedExp(roll.lv);
    if (diff > 4000 && roll.lv == 9) {
        co_await Scroll(owner, bar, roll.current, diff, 4000);
        Show(bar, 10, diff, 4000);
    } else if (diff > 400 && roll.lv == 4) {
        co_await Scroll(owner, bar, roll.current, diff, 400);
        Show(bar, 5, diff, 400);
    } else if (maxLevelTotal >= 1 && diff > maxLevelTotal) {
        // The bar fills to the next level's start and rolls on from there against the level after, the top level's
        // own start when there is none: a row's points are a total, not a level's share.
        co_await Scroll(owner, bar, roll.current, maxLevelTotal, maxLevelTotal);
        const Roll next{.add = diff - maxLevelTotal, .current = maxLevelTotal, .lv = roll.lv + 1};
        const bool hasNext = NeedExp(next.lv + 1) >= 1;
        Show(bar, hasNext ? next.lv + 1 : next.lv, maxLevelTotal, NeedExp(hasNext ? next.lv + 1 : next.lv));
        RollPass(owner, bar, next);
    } else if (maxLevelTotal >= 1) {
        co_await Scroll(owner, bar, roll.current, roll.current + roll.add, maxLevelTotal);
        Show(bar, roll.lv + 1, diff, maxLevelTotal);
    } else if (maxLevelTotal == -2) {
        co_await Scroll(owner, bar, roll.current, diff, total);
        Show(bar, roll.lv, diff, total);
    } else if (maxLevelTotal == -1) {
        co_await Scroll(owner, bar, roll.current, total, total);
        Show(bar, roll.lv, total, total);
    }
}

/// The labels and the bar as they stand before the roll: the player's total against the next level's start.
void ShowBefore(const Ref<VipProgressView>& bar) {
    const SubscribeVIPController& vip = *SubscribeVIPController::Instance;
    const int level = vip.VipLevel().Value();
    const int points = UserData::Instance->VipPoint.Value();
    bar->SetLevel(level, vip.IsActive());
    const int target =
        level < VipLevelData::GetLevelCount() ? VipLevelData::GetDataNextLevel(level).VipPoint : NeedExp(level);
    bar->SetPoints(points, target, points);
}

Task<> RollNumber(Owner owner, Ref<VipProgressView> bar, int earned) {
    ShowBefore(bar);
    const Roll roll{.add = earned,
                    .current = UserData::Instance->VipPoint.Value() - earned,
                    .lv = SubscribeVIPController::Instance->VipLevel().Value()};
    co_await RollPass(owner, bar, roll);
}

}  // namespace

ORVALE_COMPONENT(VIPBubbleupNoticeView)

void VIPBubbleupNoticeView::Bind(Refs& refs) { refs("progress", _progress); }

void VIPBubbleupNoticeView::SetShowInfo(int point) {
    _playing.Clear();
    Play(point).CancelWith(_playing);
    _lookedAt = 0;
    LateUpdate();
}

void VIPBubbleupNoticeView::LateUpdate() {
    constexpr double Every = 0.2;
    if (Clock::RealTime() - _lookedAt < Every) return;
    _lookedAt = Clock::RealTime();
    Node& node = *GetNode();
    const Vec2 was = node.AnchoredPosition();
    // Measured at its own size, whatever it was last drawn at.
    const float plate = node.Scale().x;
    node.SetScale(1);
    const Rect home{node.WorldRect().min - was, node.WorldRect().max - was};
    node.SetScale(plate);
    // Over the board it stands where the board's own notices do, off what the player touches next: the orders, the
    // rows, the item panel and its buttons, the offer of a row still to be bought and the row just bought; where the
    // board fills the window, over the panel's description, a little smaller where it leaves it barely room.
    const std::vector<Rect> board = BubbleupNoticeView::BoardInUse();
    if (!board.empty()) {
        float scale = 1;
        const Vec2 shift = BubbleupNoticeView::PlaceOfTheBoard(home, &scale);
        node.SetScale(scale);
        node.SetAnchoredPosition(was);
        const Vec2 drawn = node.WorldRect().Center(), wanted = home.Center() + shift;
        node.SetAnchoredPosition(was + (wanted - drawn));
        return;
    }
    if (plate != 1) node.SetScale(1);
    std::vector<Rect> keepClear;
    // Over a popup, as the shop that it was bought in, it keeps off what the popup shows, as every notice does: its
    // title and close, its prices, its texts and its bars.
    for (const Rect& part : BubbleupNoticeView::PopupInUse()) keepClear.push_back(part);
    const Ref<World> world = CameraController::Main();
    const bool inTown =
        ScreenController::Instance && ScreenController::Instance->ScreenState().Value() == ScreenState::Lobby;
    if (world && inTown && SceneGame::Instance)
        for (const Ref<QuestArrow>& marker : SceneGame::Instance->GetNode()->GetComponentsInChildren<QuestArrow>(false))
            if (marker->GetNode()->ActiveInHierarchy()) {
                const Rect bounds = marker->WorldBounds();
                keepClear.push_back({world->WorldToScreen(bounds.min), world->WorldToScreen(bounds.max)});
            }
    if (std::ranges::none_of(keepClear, [&](const Rect& rect) { return HintPlacement::OverlapArea(rect, home) > 0; })) {
        if (was != Vec2{}) node.SetAnchoredPosition({});
        return;
    }
    for (const Rect& counter : TopHudController::ShownCounters()) keepClear.push_back(counter);
    if (const std::optional<Rect> bar = TopHudController::ShownBar()) keepClear.push_back(*bar);
    const Rect place = HintPlacement::Beside(home, keepClear, BubbleupNoticeView::Bounds());
    node.SetAnchoredPosition(place.min - home.min);
}

Task<> VIPBubbleupNoticeView::Play(int point) {
    SetActive(true);
    co_await RollNumber(_playing, _progress, point);
    co_await Delay(StaySeconds);
    SetActive(false);
}

ORVALE_COMPONENT(VIPPointsPopup)

void VIPPointsPopup::Bind(Refs& refs) { refs("progress", _progress); }

void VIPPointsPopup::SetShowInfo(int point) {
    _playing.Clear();
    Play(point).CancelWith(_playing);
}

Task<> VIPPointsPopup::Play(int point) {
    co_await RollNumber(_playing, _progress, point);
    co_await Delay(StaySeconds);
    if (IsShown()) Hide();
}

}  // namespace orvale
