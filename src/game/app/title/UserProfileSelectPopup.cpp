/*
 * Fills one card from the server's save and one from the local save, then suspends until the
 * player confirms a choice. Choose sets up both cards and disables the confirm button, the
 * subscription made in Awake enables it once a card is selected, and the click resumes Choose,
 * which hides the view and returns the chosen record.
 */
#include "game/app/title/UserProfileSelectPopup.h"

#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIView.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/quests/QuestLocal.h"

namespace orvale {

/// One save's progress, on a card that can be selected.
class UserProfileView final : public Component {
public:
    void SetData(const UserData& data, bool isFresh) {
        GetNode()->Set("fresh", isFresh);
        _textDate->SetText(data.DateTimeSave.ToString(AppUtils::LocFormat("UserDataDiff_DatePattern")));
        _textQuest->SetText(data.Quest->Completed.Count());
        _textGold->SetText(data.Gold.Value());
        _textJewel->SetText(data.Jewel.Value());
        _textXp->SetText(data.Exp.Value());
        // Drops a selection left from an earlier showing. No event goes out, which is why Choose
        // disables the confirm button itself.
        _toggle->SetIsOnWithoutNotify(false);
    }

    bool IsSelect() const { return _toggle->IsOn(); }
    Stream<bool> OnToggleValueChanged() const { return _toggle->OnValueChanged(); }

private:
    void Bind(Refs& refs) override {
        _toggle = GetComponent<Toggle>();
        refs("textDate", _textDate);
        refs("textQuest", _textQuest);
        refs("textGold", _textGold);
        refs("textJewel", _textJewel);
        refs("textXp", _textXp);
    }

    Ref<Toggle> _toggle;
    Ref<Label> _textDate, _textQuest, _textGold, _textJewel, _textXp;
};

ORVALE_COMPONENT(UserProfileView)
ORVALE_COMPONENT(UserProfileSelectPopup)

void UserProfileSelectPopup::Bind(Refs& refs) {
    refs("userServer", _userServer);
    refs("userLocal", _userLocal);
    refs("buttonSelect", _buttonSelect);
}

void UserProfileSelectPopup::Awake() {
    // Both cards are read at each change instead of the event's own value, so a card going off
    // cannot disable the button while the other is on.
    Merge(_userServer->OnToggleValueChanged(), _userLocal->OnToggleValueChanged()).Subscribe(this, [this] {
        _buttonSelect->SetInteractable(_userServer->IsSelect() || _userLocal->IsSelect());
    });
}

// Both records are dereferenced at once, so neither may be null.
Task<UserProfileSelectPopup::Record> UserProfileSelectPopup::Choose(Record localData, Record serverData,
                                                                    bool localIsFresh) {
    _userServer->SetData(*serverData, false);
    _userLocal->SetData(*localData, localIsFresh);
    _buttonSelect->SetInteractable(false);
    const Ref<UIView> view = GetComponent<UIView>();
    view->Show();
    GetNode()->SetAsLastSibling();

    co_await _buttonSelect->OnClick();
    // The button needs a selected card, so "not the server" means the local one.
    const Record picked = _userServer->IsSelect() ? serverData : localData;
    co_await Delay(0.2);
    view->Hide();
    co_await Delay(0.5);
    co_return picked;
}

}  // namespace orvale
