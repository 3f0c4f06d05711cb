#include "game/offers/views/VIPBubbleupNoticeView.h"

#include "engine/scene/ComponentType.h"
#include "game/data/UserData.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/views/VipWidgets.h"

namespace orvale {
namespace {

constexpr int RollSteps = 50;
constexpr double RollStepSeconds = 0.01;
constexpr double StaySeconds = 3;

/// Rolls to the player's total, which passes the target of a level that is held back by spending.
Task<> RollNumber(Owner, Ref<VipProgressView> bar, int earned) {
    const SubscribeVIPController& vip = *SubscribeVIPController::Instance;
    const int before = UserData::Instance->VipPoint.Value() - earned;
    const int target = VipLevelData::GetDataNextLevel(vip.VipLevel().Value()).VipPoint;
    bar->SetLevel(vip.VipLevel().Value(), vip.IsActive());
    for (int step = 1; step <= RollSteps; ++step) {
        bar->SetPoints(before + earned * step / RollSteps, target);
        co_await Delay(RollStepSeconds);
    }
}

}  // namespace

ORVALE_COMPONENT(VIPBubbleupNoticeView)

void VIPBubbleupNoticeView::Bind(Refs& refs) { refs("progress", _progress); }

void VIPBubbleupNoticeView::SetShowInfo(int point) {
    _playing.Clear();
    Play(point).CancelWith(_playing);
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
