/*
 * Offers a lobby button that opens the download popup, as long as a set quest is completed and
 * content is still missing. CantEnable holds these two conditions; TrySetObject is called after
 * quest changes and finished downloads, the moments when they can change.
 */
#include "game/app/downloads/AssetDeliveryController.h"
#include "game/app/downloads/DownloadPopups.h"
#include "game/data/UserData.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/lobby/LobbyFeatureButton.h"

namespace orvale {

/// The city's side button that offers the content which is left to download, once the player has settled in.
class DownloadAssetsButton final : public LobbyFeatureButton {
public:
    void Construct(UserData& userData) {
        _questLocal = userData.Quest.get();
        // StartWith runs the check once at construction, before a quest has changed.
        _questLocal->Completed.ObserveChange().StartWith().Subscribe(this, [this] { TrySetObject(); });
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>(), 0.25).Subscribe(this, [this] {
            // A finished download changes no quest, so the button has to be checked again from
            // here.
            DownloadAssetsPopup::Open({.onComplete = [this] { TrySetObject(); }});
        });
    }

private:
    void Bind(Refs& refs) override { refs("quest", _quest); }

    bool CantEnable() override {
        return !_questLocal->Completed.Contains(_quest) || !AssetDeliveryController::Instance().HasDownloadable();
    }

    const QuestLocal* _questLocal = nullptr;
    int _quest = 1060;
};

ORVALE_COMPONENT(DownloadAssetsButton)

}  // namespace orvale
