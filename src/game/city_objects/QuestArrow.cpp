#include "game/city_objects/QuestArrow.h"

#include "engine/anim/Animator.h"
#include "engine/core/MessageBus.h"
#include "game/app/GameSoundController.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/QuestArrowController.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/quests/QuestMessages.h"

namespace orvale {

ORVALE_COMPONENT(QuestArrow)

void QuestArrow::Bind(Refs& refs) {
    refs("sign", _animator);
    refs("star", _star);
    refs("redDot", _redDot);
    refs("defaultStar", _defaultStar);
    refs("levelStar", _levelStar);
    refs("addedLocalPosY", _addedLocalPosY);
}

void QuestArrow::Awake() {
    _animator->OnEvent("OnDespawn").Subscribe(this, [this] { OnDespawn(); });
}

void QuestArrow::Init(Stream<bool> observableNotice, std::function<bool()> interactable, int questId,
                      std::function<void()> onTap) {
    Init_OnDespawn();
    _needToDespawn = false;
    _questId = questId;
    interactableFunc = std::move(interactable);
    onClicked = [onTap] {
        GameSoundController::PlayClick();
        if (onTap) onTap();
    };
    GetNode()->SetLocalPosition({0, _addedLocalPosY});
    _animator->Play("Idle");
    SetRedDot(false);
    _notice = observableNotice.Subscribe(this, [this](bool canComplete) { SetRedDot(canComplete); });
    MessageBus::Publish(QuestArrowSpawned{});
}

void QuestArrow::SetRedDot(bool onOff) {
    order = onOff ? 1 : 0;
    _star->SetActive(!onOff);
    _redDot->SetActive(onOff);
}

void QuestArrow::SetLevelLock(bool onOff) {
    _defaultStar->SetActive(!onOff);
    _levelStar->SetActive(onOff);
}

void QuestArrow::StartOpened() { _animator->SetTrigger("Show"); }

void QuestArrow::StartDespawn() {
    Init_OnDespawn();
    _needToDespawn = true;
    _animator->SetTrigger("Hide");
}

void QuestArrow::Init_OnDespawn() {
    _notice.Dispose();
    interactableFunc = nullptr;
    onClicked = nullptr;
}

/// Its hide stops here, and would never get to its end.
void QuestArrow::OnDisable() {
    if (_needToDespawn) Clock::AfterFrames(this, 1, [this] { OnDespawn(); });
}

void QuestArrow::OnDespawn() {
    if (!std::exchange(_needToDespawn, false)) return;
    SceneGame::Instance->gamePools->Despawn(this);
    SceneGame::Instance->questMarkManager->RemoveQuestArrow(_key);
}

}  // namespace orvale
