// How each local event opens and how it is played to its end, explained from the quests that open it and from its
// story popup.

#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "game/foundation/AppUtils.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/ui/BasePopup.h"

namespace orvale {

/// Fills in the player level at which its event opens: that of the quest that opens it.
class EventStartTutorialPopup : public BasePopup {
protected:
    EventStartTutorialPopup(int openQuestId, const char* descriptionTerm)
        : _openQuestId(openQuestId), _descriptionTerm(descriptionTerm) {}

    void OnStartShow() override {
        const QuestDesign* quest = QuestData::GetData(_openQuestId);
        if (!quest) {
            AppUtils::Error(Format("QuestDesign lacks the row {0}, which opens an event", _openQuestId));
        } else {
            _textLevel->SetText(AppUtils::LocNumber(quest->NeedLevel, "N0"));
            _textDescription->SetText(AppUtils::LocFormat(_descriptionTerm, quest->NeedLevel));
        }
        BasePopup::OnStartShow();
    }

private:
    void Bind(Refs& refs) override {
        refs("textDescription", _textDescription);
        refs("textLevel", _textLevel);
    }

    int _openQuestId;
    const char* _descriptionTerm;
    Ref<Label> _textDescription, _textLevel;
};

class TutorialEventCityManStartPopup final : public EventStartTutorialPopup {
public:
    TutorialEventCityManStartPopup() : EventStartTutorialPopup(23999, "Desc_Tutorial_CitymanOpen1") {}
};

/// Read from the quest that opens the fortress.
class TutorialEventFortressStartPopup final : public EventStartTutorialPopup {
public:
    TutorialEventFortressStartPopup() : EventStartTutorialPopup(100200, "Desc_Tutorial_FortressOpen1") {}
};

// These explain with their templates alone.
class TutorialLemonPopup final : public BasePopup {};
class TutorialEventCityManCompletePopup final : public BasePopup {};
class TutorialEventFortressCompletePopup final : public BasePopup {};
class TutorialStatuePopup final : public BasePopup {};

ORVALE_COMPONENT(TutorialEventCityManStartPopup)
ORVALE_COMPONENT(TutorialEventFortressStartPopup)
ORVALE_COMPONENT(TutorialLemonPopup)
ORVALE_COMPONENT(TutorialEventCityManCompletePopup)
ORVALE_COMPONENT(TutorialEventFortressCompletePopup)
ORVALE_COMPONENT(TutorialStatuePopup)

}  // namespace orvale
