#include "game/city_objects/DialogueDataLocal.h"
#include "game/city_objects/conditions/ActiveByZoomObj.h"
#include "game/city_objects/map_objects/DialogueCue.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/foundation/ChangeableType.h"
#include "game/foundation/TimeUtil.h"

namespace orvale {

/// Follows `questDatas`. What already holds when the area is built shows without a fade.
class ActiveByQuestObj : public ConditionalMapObj {
protected:
    void Bind(Refs& refs) override {
        ConditionalMapObj::Bind(refs);
        refs("questDatas", _questDatas);
    }

    void Watch() override {
        if (AllHold(_questDatas)) {
            SetAtOnce(_onOff);
            if (!_bothSide) return;
        }
        ActiveByQuestData::Changes().Subscribe(this, [this] {
            if (AllHold(_questDatas)) SetObject(_onOff);
            else if (_bothSide) SetAtOnce(!_onOff);
        });
    }

    std::vector<ActiveByQuestData> _questDatas;
};

/// Follows `questDatas` or else `questDatas_Or`, from the next change of the quests on.
class ActiveByQuestMultiConditionObj final : public ActiveByQuestObj {
    void Bind(Refs& refs) override {
        ActiveByQuestObj::Bind(refs);
        refs("questDatas_Or", _questDatasOr);
    }

    void Watch() override {
        ActiveByQuestData::Changes().Subscribe(this, [this] {
            if (AllHold(_questDatas) || AllHold(_questDatasOr)) {
                const auto zoom = GetComponent<ActiveByZoomWithQuestObj>();
                if (!zoom || !zoom->ZoomFailed()) SetObject(_onOff);
            } else if (_bothSide) {
                SetObject(!_onOff);
            }
        });
    }

    std::vector<ActiveByQuestData> _questDatasOr;
};

/// Switches `delaySec` after a row of a dialogue and, with `bothSide`, back at the next row.
class ActiveByDialogueObj final : public ConditionalMapObj {
    void Bind(Refs& refs) override {
        ConditionalMapObj::Bind(refs);
        _cue.Bind(refs);
        refs("delaySec", _delaySec);
    }

    void Watch() override {
        // A scene taken up after the game's end, at a later row, finds what its earlier rows put in the town where
        // they put it: the suitcase that Wren set down is beside her again.
        if (!_bothSide && PassedInTheSceneUnderWay()) SetAtOnce(_onOff);
        MessageBus::Receive<DialoguePassed>()
            .Select([this](const DialoguePassed& passed) { return passed == _cue.row; })
            .Where([this](bool isCue) { return isCue || (_bothSide && ActiveSelf() == _onOff); })
            .Take(_bothSide ? 2 : 1)
            .Subscribe(this, [this](bool isCue) { ActiveObject(isCue ? _onOff : !_onOff); });
    }

    /// Whether the scene that plays, or waits to be taken up, is past the cue's row.
    bool PassedInTheSceneUnderWay() const {
        const DialogueDataLocal& saved = *UserData::Instance->DialogueData;
        return saved.PlayingGroup.Value() == _cue.row.Group && saved.PlayingIndex.Value() > _cue.row.Index;
    }

    void ActiveObject(bool state) {
        _timer.Dispose();
        if (_delaySec <= 0) return SetAtOnce(state);
        _timer = Clock::After(this, _delaySec, [this, state] { SetAtOnce(state); });
    }

    DialogueCue _cue;
    float _delaySec = 0;
    Subscription _timer;
};

/// Switches when a new decoration leaves the slots of `dataType` with something to choose.
class ActiveByChangeableObj final : public ConditionalMapObj {
    void Bind(Refs& refs) override {
        ConditionalMapObj::Bind(refs);
        refs("dataType", _dataType);
    }

    void Watch() override {
        MessageBus::Receive<AddLobbyObject>().First([this] { return CanChange(); }).Subscribe(this, [this] {
            SetAtOnce(_onOff);
        });
    }

    bool CanChange() const { return ChangeObjectController::GetChangeableCount(_dataType) > 0; }

    ChangeableType _dataType{};
};

/// Follows `timeDatas`, always both ways.
class ActiveByTimeObj final : public ConditionalMapObj {
    void Bind(Refs& refs) override {
        ConditionalMapObj::Bind(refs);
        refs("timeDatas", _timeDatas);
    }

    void Watch() override {
        TimeUtil::IntervalDay().StartWith().Subscribe(this, [this] { SetObject(AllHold(_timeDatas) == _onOff); });
    }

    std::vector<ActiveByTimeData> _timeDatas;
};

/// Follows the map's flags: `mapAdditionalDatas`, or else `mapAdditionalDatasOr` if there are any.
class ActiveByMapAdditionalObj final : public ConditionalMapObj {
    void Bind(Refs& refs) override {
        ConditionalMapObj::Bind(refs);
        refs("mapAdditionalDatas", _flags);
        refs("mapAdditionalDatasOr", _flagsOr);
    }

    void Watch() override {
        ActiveByMapAdditionalData::Changes().StartWith().Subscribe(this, [this] {
            if (AllHold(_flags) || (!_flagsOr.empty() && AllHold(_flagsOr))) SetObject(_onOff);
            else if (_bothSide) SetAtOnce(!_onOff);
        });
    }

    std::vector<ActiveByMapAdditionalData> _flags;
    std::vector<ActiveByMapAdditionalData> _flagsOr;
};

/// Follows `mapAdditionalDatas` and `questDatas` together, always both ways.
class ActiveByQuestAndMapAdditionalObj final : public ActiveByQuestObj {
    void Bind(Refs& refs) override {
        ActiveByQuestObj::Bind(refs);
        refs("mapAdditionalDatas", _flags);
    }

    void Watch() override {
        AnyOf(ActiveByMapAdditionalData::Changes(), ActiveByQuestData::Changes()).StartWith().Subscribe(this, [this] {
            SetObject((AllHold(_flags) && AllHold(_questDatas)) == _onOff);
        });
    }

    std::vector<ActiveByMapAdditionalData> _flags;
};

ORVALE_COMPONENT(ActiveByQuestObj)
ORVALE_COMPONENT(ActiveByQuestMultiConditionObj)
ORVALE_COMPONENT(ActiveByDialogueObj)
ORVALE_COMPONENT(ActiveByChangeableObj)
ORVALE_COMPONENT(ActiveByTimeObj)
ORVALE_COMPONENT(ActiveByMapAdditionalObj)
ORVALE_COMPONENT(ActiveByQuestAndMapAdditionalObj)

}  // namespace orvale
