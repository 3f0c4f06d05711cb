#include "engine/core/MessageBus.h"
#include "game/city/touch/InteractionObj.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/city_objects/map_objects/VisibleObj.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"

namespace orvale {

/// Something to talk about. The one with the `key` "Magnolia" plays the next of its dialogues at each tap, and
/// is then away until the next 14:00. All of them keep out of the way while a decoration is being chosen.
class DialogueInteractionObj final : public InteractionObj {
public:
    InteractionType interactionType() const override { return InteractionType::DialogueInteraction; }

private:
    static constexpr int FirstGroup = 2022072702;
    static constexpr int GroupCount = 8;
    /// After the last dialogue the cycle goes on from this one.
    static constexpr int FirstRepeated = 5;
    static constexpr int ReturnHour = 14;

    void Bind(Refs& refs) override { refs("key", _key); }

    void Start() override {
        onClicked = [this] { Talk(); };
        AnyOf(TimeUtil::IntervalRemainTime(), MessageBus::Receive<UIViewPush>(), MessageBus::Receive<UIViewPop>())
            .Subscribe(this, [this] { SetActive(IsVisible() && !IsChoosingDecoration()); });
    }

    static bool IsChoosingDecoration() {
        const auto popup = UIViewController::CheckView<UIView>(ViewDB::ChangeObject);
        return popup && (popup->IsShowing() || popup->IsVisible());
    }

    bool HasCycle() const { return _key == "Magnolia"; }

    bool IsVisible() const {
        if (!HasCycle()) return true;
        const DateTime lastTap =
            UserData::Instance->LobbyObjectData->GetInteractiveDialogueData(_key)->latestInteractTime;
        const DateTime sameDay = AppUtils::GetFlooredTime_Day(lastTap).AddHours(ReturnHour);
        return AppUtils::GetGameTime() > (lastTap < sameDay ? sameDay : sameDay.AddDays(1));
    }

    void Talk() {
        if (!HasCycle()) return;
        LobbyObjectDataLocal& saved = *UserData::Instance->LobbyObjectData;
        const int index = saved.GetInteractiveDialogueData(_key)->index;
        saved.SetInteractiveDialogueIndex(_key, index + 1 < GroupCount ? index + 1 : FirstRepeated);
        DialogueController::Instance->StartDiaglogue(FirstGroup + index);
        SetActive(false);
    }

    std::string _key;
};

/// Asks for the dialogue `group` whenever it comes into view; the group's own gate decides whether it plays.
class DialogueOnObjVisible : public VisibleObj {
    void Bind(Refs& refs) override { refs("group", _group); }

    void OnViewChanged(bool isView) override {
        if (const int group = Group(); isView && group != 0) DialogueController::Instance->StartDiaglogue(group);
    }

    virtual int Group() const { return _group; }

    int _group = 100;
};

/// Plays the quest dialogue that was put aside because the player did not wait for `mapArea` to download.
class QuestDialogueOnObjVisible final : public DialogueOnObjVisible {
    void Bind(Refs& refs) override { refs("mapArea", _mapArea); }
    void Start() override { SetActive(UserData::Instance->DialogueData->HaveSkippedDialogueArea(_mapArea)); }
    int Group() const override { return UserData::Instance->DialogueData->GetSkippedOpenQuestDialogue(_mapArea); }

    std::string _mapArea;
};

ORVALE_COMPONENT(DialogueInteractionObj)
ORVALE_COMPONENT(DialogueOnObjVisible)
ORVALE_COMPONENT(QuestDialogueOnObjVisible)

}  // namespace orvale
