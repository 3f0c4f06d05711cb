/*
 * Shows or hides a group of duck animators by quest progress and plays their moods. Start
 * subscribes to quest changes, SetEnable turns them into active or inactive, and OnEnable sends
 * the mood triggers anew at each activation. Quests decide only whether the family is there; the
 * moods come from the bound fields.
 */
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "game/city_objects/conditions/Conditions.h"

namespace orvale {

ORVALE_ENUM(DuckMood, Idle, Sad, Happy);

/// A family of ducks, in the moods that its template gives them, between two quests. A quest of 0 sets no limit.
class CustomDuckFamily final : public Component {
    void Bind(Refs& refs) override {
        refs("dad", _dad);
        refs("mom", _mom);
        refs("babies", _babies);
        refs("stateDad", _stateDad);
        refs("stateMom", _stateMom);
        refs("stateBaby", _stateBaby);
        refs("enableQuest", _enableQuest);
        refs("disableQuest", _disableQuest);
    }

    void Start() override {
        // StartWith runs the check once on subscribing, so the first state does not wait for a
        // quest to change.
        ActiveByQuestData::Changes().StartWith().Subscribe(this, [this] { SetEnable(); });
    }

    void OnEnable() override {
        // For the parents any mood but Sad plays as idle; Happy has a trigger of its own only for
        // the babies.
        _dad->SetTrigger(_stateDad == DuckMood::Sad ? "dadduck_sad" : "dadduck_idle");
        _mom->SetTrigger(_stateMom == DuckMood::Sad ? "momduck_sad" : "momduck_idle");
        for (const Ref<Animator>& baby : _babies) {
            baby->SetTrigger(_stateBaby == DuckMood::Happy ? "babyduck_swim"
                             : _stateBaby == DuckMood::Sad ? "babyduck_sad"
                                                           : "babyduck_idle");
        }
    }

    void SetEnable() {
        const auto isCleared = [](int id) {
            return ActiveByQuestData{id, ActiveQuestType::IsCleared}.CheckCondition();
        };
        // With _enableQuest 12 and _disableQuest 20, the family is hidden until 12 is cleared,
        // shown from then on, and hidden again once 20 is cleared. If 20 is cleared first,
        // clearing 12 does not bring it out.
        SetActive((_enableQuest == 0 || isCleared(_enableQuest)) && !isCleared(_disableQuest));
    }

    Ref<Animator> _dad, _mom;
    std::vector<Ref<Animator>> _babies;
    DuckMood _stateDad{}, _stateMom{}, _stateBaby{};
    int _enableQuest = 0;
    int _disableQuest = 0;
};

ORVALE_COMPONENT(CustomDuckFamily)

}  // namespace orvale
