#include "engine/anim/Animator.h"
#include "game/app/GameSoundController.h"
#include "game/city/MapDataLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/conditions/Conditions.h"
#include "game/city_objects/map_objects/DialogueCue.h"
#include "game/city_objects/views/FullDialogueView.h"

namespace orvale {

/// Plays the clip `triggerStr` of its node's Animator when something happens.
class AnimateObj : public Component {
protected:
    void Bind(Refs& refs) override { refs("triggerStr", _triggerStr); }

    virtual void TriggerStart() {
        if (const auto animator = GetComponent<Animator>()) animator->SetTrigger(_triggerStr);
    }

    std::string _triggerStr;
};

/// Plays at every change of the map's flags that finds its `mapAdditionalDatas` holding.
class AnimateByMapAdditionalObj final : public AnimateObj {
    void Bind(Refs& refs) override {
        AnimateObj::Bind(refs);
        refs("mapAdditionalDatas", _flags);
        refs("onEnableForceCheck", _onEnableForceCheck);
    }

    void Start() override {
        ActiveByMapAdditionalData::Changes().StartWith().Subscribe(this, [this] { CheckChange(); });
        if (_onEnableForceCheck) GetNode()->OnEnabled().Subscribe(this, [this] { CheckChange(); });
    }

    void CheckChange() {
        if (AllHold(_flags)) TriggerStart();
    }

    std::vector<ActiveByMapAdditionalData> _flags;
    bool _onEnableForceCheck = false;
};

/// Plays once, with the sound `playedSFX`, `delaySec` after a row of a dialogue.
class AnimateByDialogueObj : public AnimateObj {
protected:
    void Bind(Refs& refs) override {
        AnimateObj::Bind(refs);
        _cue.Bind(refs);
        refs("delaySec", _delaySec);
        refs("playedSFX", _playedSFX);
    }

    void Start() override {
        const Stream<DialoguePassed> cue = _cue.Reached();
        (_delaySec > 0 ? cue.Delay(_delaySec) : cue).Subscribe(this, [this] { TriggerStart(); });
    }

    void TriggerStart() override {
        AnimateObj::TriggerStart();
        GameSoundController::PlaySfx(_playedSFX);
    }

    DialogueCue _cue;

private:
    float _delaySec = 0;
    SFX _playedSFX = SFX::None;
};

/// A moment of the story. It takes the screen from the dialogue while its clip plays, and is then remembered in a
/// flag of the map. The clip's events are `OnAnimateHaptic` at its high point and `OnAnimateEnd`.
class StoryMomentObj : public AnimateByDialogueObj {
protected:
    /// A player who has completed `catchUpQuest` is past the moment, even if they skipped it.
    StoryMomentObj(std::string flag, int happened, int catchUpQuest)
        : _flag(std::move(flag)), _happened(happened), _catchUpQuest(catchUpQuest) {}

    void Start() override {
        if (ActiveByQuestData{_catchUpQuest, ActiveQuestType::IsCleared}.CheckCondition()) SetFlag(_happened);
        AnimateByDialogueObj::Start();
        const auto animator = GetComponent<Animator>();
        animator->OnEvent("OnAnimateEnd").Subscribe(this, [this] { OnAnimateEnd(); });
        animator->OnEvent("OnAnimateHaptic").Subscribe(this, [] {
            GameSoundController::PlayHaptic(HapticPattern::Success);
        });
    }

    void TriggerStart() override {
        AnimateByDialogueObj::TriggerStart();
        // The dialogue comes back even if the clip is cut short or lacks its event.
        Clock::After(_playing, GetComponent<Animator>()->Duration(_triggerStr) + 1, [this] { OnAnimateEnd(); });
    }

    static void HideDialogue() {
        if (FullDialogueView::Instance) FullDialogueView::Instance->TryOffContent();
    }

    void SetFlag(int value) const { MapFlags().SetValue(_flag, value); }

    Lifetime _playing{this};

private:
    void OnAnimateEnd() {
        constexpr double HandBackDelay = 2;
        _playing.Clear();
        Clock::After(_playing, HandBackDelay, [this] {
            SetFlag(_happened);
            if (FullDialogueView::Instance) FullDialogueView::Instance->Resume(_cue.row.Group, _cue.row.Index);
        });
    }

    std::string _flag;
    int _happened;
    int _catchUpQuest;
};

/// The bluebird leaves its tower.
class AnimateByDialogueMazeGardenObj final : public StoryMomentObj {
public:
    AnimateByDialogueMazeGardenObj() : StoryMomentObj("MazeBluebirdFly", 1, 47940) {}

private:
    void TriggerStart() override {
        HideDialogue();
        StoryMomentObj::TriggerStart();
    }
};

/// The time capsule opens.
class AnimateByDialogueMysteryObj final : public StoryMomentObj {
public:
    AnimateByDialogueMysteryObj() : StoryMomentObj("ReceivedTimeCapsule", 1, 23520) {}

private:
    static constexpr double ChimeDelay = 0.1;
    static constexpr double ReadingTime = 3;

    void TriggerStart() override {
        StoryMomentObj::TriggerStart();
        Clock::After(this, ChimeDelay, [] { GameSoundController::PlaySfx(SFX::xu_shenmi_xunqiu_wanquande); });
        Clock::After(_playing, ReadingTime, &HideDialogue);
    }
};

/// The river comes down the falls.
class AnimateByDialogueReservoirObj final : public StoryMomentObj {
public:
    AnimateByDialogueReservoirObj() : StoryMomentObj("ReservoirWaterFall", Happened, 62600) {}

private:
    static constexpr int Playing = 1;
    static constexpr int Happened = 2;
    static constexpr int Waterfall = 259;

    void TriggerStart() override {
        HideDialogue();
        SetFlag(Playing);
        StoryMomentObj::TriggerStart();
        GameSoundController::PlaySfx(SFX::xu_pubu);
        const SceneGame& city = *SceneGame::Instance;
        city.cameraManager->MoveTo(city.mapManager->GetPlaceable("Reservoir", Waterfall));
        city.cameraManager->UpdateScreenToMax(false);
    }
};

ORVALE_COMPONENT(AnimateByMapAdditionalObj)
ORVALE_COMPONENT(AnimateByDialogueObj)
ORVALE_COMPONENT(AnimateByDialogueMazeGardenObj)
ORVALE_COMPONENT(AnimateByDialogueMysteryObj)
ORVALE_COMPONENT(AnimateByDialogueReservoirObj)

}  // namespace orvale
