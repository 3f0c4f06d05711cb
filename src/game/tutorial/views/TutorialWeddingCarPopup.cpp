/*
 * Two template-configured components: a popup whose button sends the city camera to the object
 * that completes a quest and then hides, and a listener that waits for one quest's opening
 * message, then asks FirstViewController to show a named view.
 */
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestMessages.h"
#include "game/tutorial/FirstViewController.h"
#include "game/ui/BasePopup.h"

namespace orvale {

/// Tells of the wedding's last preparation, and takes the camera to it.
class TutorialWeddingCarPopup final : public BasePopup {
    // Used when the quest lists no completion objects, and looked up in that quest's own area: an
    // empty list gives 95, while {12, 30} gives 12.
    static constexpr int FallbackObject = 95;

    void Bind(Refs& refs) override {
        refs("btnSeek", _btnSeek);
        refs("targetQuestId", _targetQuestId);
    }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(_btnSeek).Subscribe(this, [this] { Seek(); });
    }

    // An id without quest data returns early, leaving the popup open and the camera where it was.
    void Seek() {
        const QuestDesign* quest = QuestData::GetData(_targetQuestId);
        if (!quest) return;
        const int index = quest->CompleteObjIndexes.empty() ? FallbackObject : quest->CompleteObjIndexes.front();
        const SceneGame& city = *SceneGame::Instance;
        city.cameraManager->MoveTo(city.mapManager->GetPlaceable(quest->CompleteAreaKey, index));
        Hide();
    }

    Ref<Button> _btnSeek;
    int _targetQuestId = 0;
};

/// Opens a view when a quest has opened and the city has come to rest.
class QuestOpenedNotice final : public Component {
    void Bind(Refs& refs) override {
        refs("questId", _questId);
        refs("viewName", _viewName);
    }

    // Messages for other quests are passed over, and First ends at the earliest match, so a
    // repeated message does not ask for the view again.
    void Awake() override {
        MessageBus::Receive<QuestOpenEventEnd>()
            .First([this](const QuestOpenEventEnd& opened) { return opened.QuestId == _questId; })
            .Subscribe(this, [this] { FirstViewController::Instance->ShowDeferred(_viewName); });
    }

    int _questId = 0;
    std::string _viewName;
};

ORVALE_COMPONENT(TutorialWeddingCarPopup)
ORVALE_COMPONENT(QuestOpenedNotice)

}  // namespace orvale
