/*
 * Answers questions about the device, the player, the open board, the running local event and the
 * VIP subscription by reading the live objects of other features. Nothing is kept here: each call
 * reads its source again. Where the save, the screen controller or the VIP controller does not
 * exist, the answer is 0, false or an empty optional.
 */
#include "game/analytics/GameFacts.h"

#include "engine/base/Crypto.h"
#include "game/board/MergeBoardController.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/economy/ShownBoard.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/EventDataLocal.h"
#include "game/net/UidController.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/shop/SpendGroup.h"
#include "game/ui/ScreenController.h"
#include "platform/Device.h"

namespace orvale::GameFacts {

std::string DeviceId() {
    // The first 16 bytes of the digest become 32 hex digits. The same device gives the same text
    // each time, so changing the length or the "analytics" text would make known devices look new.
    constexpr size_t Bytes = 16;
    return Crypto::ToHex(Crypto::HmacSha256(Device::UniqueIdentifier(), "analytics").substr(0, Bytes));
}

std::string PlayerId() { return UidController::Instance().Id(); }

Task<> WaitForGameScene() {
    return WaitUntil([] { return UserData::Instance && UserProfileSaveController::Instance; });
}

MergeBoardIdent CurrentBoard() { return ShownBoard(); }

bool IsOnBoardScreen() {
    return CurrentBoard() != MergeBoardIdent::None && ScreenController::Instance &&
           ScreenController::Instance->ScreenState().Value() == ScreenState::MissionGame;
}

std::optional<float> CameraSize() {
    return SceneGame::Exist() ? std::optional(CameraController::GetScreenSize()) : std::nullopt;
}

int EventPastCompleteCount() {
    if (!UserData::Instance) return 0;
    const EventDataLocal& event = *UserData::Instance->EventDataLocal;
    // An event without a saved detail has not been completed before and counts as 0.
    const auto detail = event.DetailLocals.GetOr(event.EventKey.Value());
    return detail ? detail->PastCompleteCount : 0;
}

int EventHours() {
    if (!UserData::Instance) return 0;
    const EventDataLocal& event = *UserData::Instance->EventDataLocal;
    // The cast drops the fraction: 90 minutes after opening gives 1, not 2.
    return event.IsProgress() ? static_cast<int>((AppUtils::GetGameTime() - event.OpenTime.Value()).TotalHours()) : 0;
}

std::optional<Vip> VipState() {
    const auto& vip = SubscribeVIPController::Instance;
    // No controller is told apart from a player without VIP, who gets a filled Vip with Active
    // false.
    if (!vip) return std::nullopt;
    const SubscribeStatus status = vip->VipStatus().Value();
    return Vip{.Initialized = vip->Inited().Value(),
               .Active = status == SubscribeStatus::True,
               .Level = vip->VipLevel().Value(),
               .Status = EnumName(status),
               .Expiry = vip->ExpireDate()};
}

int SpendGroup() { return orvale::SpendGroup::GetCurrentMaxPurchasedPriceDaily(); }

}  // namespace orvale::GameFacts
