/*
 * Makes a record the live one and creates merge boards on demand. Init sets Instance first and
 * ends with the message that WaitUntilInstance waits for when no record is live yet.
 */
#include "game/data/UserData.h"

#include "engine/base/Localization.h"
#include "engine/core/MessageBus.h"
#include "game/app/SettingsLocal.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/LocLoader.h"
#include "game/shop/PurchaseDataLocal.h"

namespace orvale {

void UserData::Init() {
    Instance = this;
    if (!Settings->SelectedLanguage.empty()) {
        Localization::SetLanguage(Settings->SelectedLanguage);
    }
    LocLoader::Load(Localization::CurrentLanguage(), true);
    PurchaseData->CalcVip();
    ShowNotificationReward = false;
    // Comes last, so that those who were waiting find the language and the VIP state already
    // worked out.
    MessageBus::Publish(UserDataInitialized{});
}

Task<> UserData::WaitUntilInstance() {
    return Instance ? Task<>() : NextOf(MessageBus::Receive<UserDataInitialized>());
}

std::shared_ptr<MergeBoardLocal> UserData::GetBoard(MergeBoardIdent ident) {
    if (!FindBoard(ident)) {
        DictBoardLocals.Set(ident, MergeBoardLocal::CreateBoard(ident));
    }
    return FindBoard(ident);
}

}  // namespace orvale
