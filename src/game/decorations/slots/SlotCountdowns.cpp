/*
 * Ends a slot's saved choice when its time is up. StartCountdowns remembers the choice and checks
 * three ends in turn: the variant's own minutes, the running time of a counted copy, and a lapsed
 * VIP subscription. The first leads to Wither, which shows the after-look and may open a quest;
 * the other two lead to TakeOff, which also removes the saved choice. Waiting subscriptions live
 * in _countdowns, and StopCountdowns drops them together with _currentData.
 */
#include "engine/core/MessageBus.h"
#include "game/city/SceneGame.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/decorations/DecorationKeys.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/decorations/slots/ChangeablePressInteractionObj.h"
#include "game/foundation/TimeUtil.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/quests/CustomQuestController.h"

namespace orvale {
namespace {

/// The first tick of the shared second after that moment.
Stream<> OnceAfter(DateTime end) {
    return TimeUtil::IntervalRemainTime().First([end] { return end < AppUtils::GetGameTime(); });
}

/// A choice must not be made, or cancelled, on the strength of a look that has just ended.
void CloseChangeFlow(const ChangeablePressInteractionObj& slot) {
    if (const auto changes = ChangeObjectController::Instance; changes && changes->IsChanging(slot))
        changes->CancelChange();
}

}  // namespace

// A null choice, an unknown kind or a variant with 0 minutes does not expire. With 30 minutes and
// a save at 10:00 the choice is over from 10:30 exactly, the same bound at which StartExpiryTimer
// withers it at once.
bool ChangeablePressInteractionObj::IsExpired(const ChangeableObjData* choice) {
    const auto* kind = choice ? Design::Find<ChangeableObjectDesign>(choice->DataKey) : nullptr;
    const int minutes = kind ? kind->MinutesOf(choice->ImageIndex) : 0;
    return minutes != 0 && choice->SaveTime.AddMinutes(minutes) <= AppUtils::GetGameTime();
}

bool ChangeablePressInteractionObj::IsWithered() const {
    const auto quests = CustomQuestController::Instance;
    return quests && quests->HasOpenQuest(_mapArea, _index);
}

void ChangeablePressInteractionObj::StopCountdowns() {
    _countdowns.Clear();
    _currentData = nullptr;
}

void ChangeablePressInteractionObj::StartCountdowns(const ChangeableObjectDesign* kind,
                                                    const ChangeableObjData& choice) {
    StopCountdowns();
    _currentData = kind;
    _changeableObj = choice;
    // Each of these may find the choice over and take it off.
    if (_currentData) StartExpiryTimer();
    if (_currentData) PassStartTimer();
    OnRefreshVipDecorationState();
}

void ChangeablePressInteractionObj::StartExpiryTimer() {
    const int minutes = _currentData->MinutesOf(_changeableObj.ImageIndex);
    if (minutes == 0) return;
    const DateTime end = _changeableObj.SaveTime.AddMinutes(minutes);
    if (end <= AppUtils::GetGameTime()) return Wither();

    OnceAfter(end).Subscribe(_countdowns, [this] {
        CloseChangeFlow(*this);
        if (const std::string effect = _currentData->GetAfterFX(_changeableObj.ImageIndex); !effect.empty())
            SceneGame::Instance->gamePools->Spawn(effect, true, this);
        Wither();
    });
}

/// The choice stays saved until the quest is done, so every start finds it withered and opens the quest again.
void ChangeablePressInteractionObj::Wither() {
    const int variant = _changeableObj.ImageIndex;
    const int quest = _currentData->GetAfterCustomQuest(variant);
    // Unlike TakeOff, this keeps _currentData and the subscriptions, so StartCountdowns still goes
    // on to the copy and VIP checks for a withered choice.
    TryChangeAfter(variant, _currentData->GetAfterImage(variant));
    if (quest != 0) CustomQuestController::Instance->OpenQuest(quest, _mapArea, _index);
}

void ChangeablePressInteractionObj::PassStartTimer() {
    const std::string key = _currentData->DecorationOf(_changeableObj.ImageIndex);
    const auto copies = _user->LobbyObjectData->LobbyObjectInfos.GetOr(key);
    if (!copies || !copies->IsInUse()) return;

    const auto runOut = [this, copies] {
        copies->DropSpentCopy();
        TakeOff();
    };
    // A copy may have run out before this start, in which case no tick is awaited and the slot is
    // cleared right away.
    if (copies->HasRunOut()) runOut();
    else OnceAfter(copies->EndTime()).Subscribe(_countdowns, runOut);
}

void ChangeablePressInteractionObj::OnRefreshVipDecorationState() {
    if (!_currentData || _currentData->NeedVipLevel < 1) return;
    if (!DecorationKeys::IsVip(_currentData->DecorationOf(_changeableObj.ImageIndex))) return;
    const SubscribeStatus status = _user->SubscribeVIP->CacheVipStatus.Value();
    // Any status other than these two leaves the decoration standing.
    if (status == SubscribeStatus::False || status == SubscribeStatus::Expired) TakeOff();
}

void ChangeablePressInteractionObj::TakeOff() {
    CloseChangeFlow(*this);
    const ChangeableObjectDesign& kind = *_currentData;
    const int variant = _changeableObj.ImageIndex;
    // Design and variant are taken beforehand because this call sets _currentData to null. The
    // reference is to the design itself, so it still serves the calls and the message below.
    StopCountdowns();
    {
        // The changed look and the removal from the map data share one transaction, which closes
        // with this block, before FinishChanged and the message.
        const Finally transaction = UserProfileSaveController::Transaction();
        TryChangeAfter(variant, kind.GetAfterImage(variant));
        _user->MapData->RemoveChangeable(_mapArea, _index);
    }
    FinishChanged();
    SetCanChangeables(true);
    MessageBus::Publish(ChangeLobbyObjectMsg{_mapArea, _index, kind.Key, variant});
}

void ChangeablePressInteractionObj::TryChangeAfter(int variant, const std::string& spriteKey) {
    Rollback(true);
    SetCanChangeables(false);
    SetAppear(true);
    for (size_t child = 0; child < _changeableChildFacades.size(); ++child) {
        const ChangeableChildImageData* look = RequireVariant(child, variant);
        if (!look) break;
        // A child's own spriteAfter wins; the kind's spriteKey serves only children that name
        // none. If neither gives a sprite, the method logs an error and returns without publishing
        // its message.
        const std::string sprite =
            look->spriteAfter.empty() ? AtlasConfig::GetLobbyObject(spriteKey) : look->spriteAfter;
        if (sprite.empty())
            return AppUtils::Error("ChangeablePressInteractionObj TryChange Failed " + spriteKey + " is null");
        _changeableChildFacades[child].Change(sprite, look->localPos);
    }
    MessageBus::Publish(ChangeLobbyObjectMsg{_mapArea, _index, EnumName(_dataType), DefaultLook});
}

}  // namespace orvale
