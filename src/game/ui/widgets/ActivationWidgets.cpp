#include "engine/ui/Button.h"
#include "game/city/touch/InteractableController.h"
#include "game/data/GameBaseData.h"

namespace orvale {

/// Keeps its control interactable exactly while the city's UI is not locked.
class SharedInteractableTransform final : public Component {
public:
    void Construct(InteractableController& locks) {
        locks.InteractableUI().Subscribe(this, [this](bool free) {
            if (const auto control = GetComponent<Selectable>()) control->SetInteractable(free);
        });
    }
};

/// Keeps its node active exactly while the node `go` is inactive. Enabling `checkGo` makes it look again.
class OffActiveWhenTargetOn final : public Component {
public:
    void Construct() {
        std::vector<Stream<>> causes{GetNode()->OnEnabled()};
        if (_go) causes.push_back(Merge(_go->OnEnabled(), _go->OnDisabled()));
        if (_checkGo) causes.push_back(_checkGo->OnEnabled());
        Merge(causes).BatchFrame().DebounceFrame(1).StartWith().Subscribe(this,
                                                                          [this] { SetActive(IsTargetDisables()); });
    }

private:
    void Bind(Refs& refs) override {
        refs.Optional("go", _go);
        refs.Optional("checkGo", _checkGo);
    }

    bool IsTargetDisables() const { return _go && !_go->ActiveSelf(); }

    Ref<Node> _go, _checkGo;
};

/// Shows the nodes of `goList` `delaySec` after its own node is enabled, and hides them when it is disabled.
class DelayedObjOnOff final : public Component {
    void Bind(Refs& refs) override {
        refs("delaySec", _delaySec);
        refs("goList", _goList);
    }

    void OnEnable() override {
        Clock::After(WhileEnabled(), _delaySec, [this] { SetObjects(true); });
    }

    void OnDisable() override { SetObjects(false); }

    void SetObjects(bool onOff) {
        for (const Ref<Node>& node : _goList)
            if (node) node->SetActive(onOff);
    }

    float _delaySec = 0;
    std::vector<Ref<Node>> _goList;
};

/// Shows the nodes listed in `easter`, `halloween`, `christmas` and `thanksgiving` while the tables say so.
class FestivalUIPopup final : public Component {
public:
    void Construct() { SetUIInfo(); }

private:
    static constexpr std::array Festivals{"Easter", "Halloween", "Christmas", "Thanksgiving"};

    void Bind(Refs& refs) override {
        for (size_t i = 0; i < Festivals.size(); ++i) refs.Optional(Festivals[i], _decorations[i]);
    }

    void SetUIInfo() {
        for (size_t i = 0; i < Festivals.size(); ++i) {
            const Game_BaseDesign* row = GameBaseData::GetData(std::string("FestivalUI_") + Festivals[i]);
            for (const Ref<Node>& node : _decorations[i]) node->SetActive(row && row->Var_4);
        }
    }

    std::array<std::vector<Ref<Node>>, Festivals.size()> _decorations;
};

ORVALE_COMPONENT(SharedInteractableTransform)
ORVALE_COMPONENT(OffActiveWhenTargetOn)
ORVALE_COMPONENT(DelayedObjOnOff)
ORVALE_COMPONENT(FestivalUIPopup)

}  // namespace orvale
