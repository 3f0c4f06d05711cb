/*
 * Lists the languages as buttons made from a prefab and carries a press through a confirmation
 * dialog to the change itself. Change stores the choice, saves it, sends a request to the server's
 * save controller and loads the start scene. Construct has to supply the user data before a change
 * is confirmed, because Change dereferences it.
 */
#include "engine/base/Localization.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SceneLoad.h"
#include "game/app/SettingsLocal.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/ui/UIViewController.h"
#include "game/ui/views/DialogPopup.h"

namespace orvale {

/// Lists the languages. A change goes through the title, so that every text is made anew.
class LanguagePopup final : public BasePopup {
public:
    void Construct(UserData& userData) { _userData = &userData; }

private:
    // For a language "en" the text key is "UILanguage_Nameen", so each listed language needs a
    // text under such a key.
    static std::string NameOf(const std::string& language) { return AppUtils::LocFormat("UILanguage_Name" + language); }

    void Bind(Refs& refs) override {
        refs("itemParent", _itemParent);
        refs("item", _item);
    }

    void Awake() override {
        for (const std::string& language : Localization::Languages()) {
            const Ref<Button> button = Instantiate<Button>(_item, _itemParent);
            button->GetNode()->SetName(language);
            button->GetNode()->Set("text", NameOf(language));
            // The current language cannot be pressed, so Confirm is not reached from here for the
            // language already in use.
            button->SetInteractable(language != Localization::CurrentLanguage());
            // The language is captured by value, since the loop's reference ends with the loop.
            ReactiveAssistant::OnClickSoundAsObservable(button).Subscribe(this,
                                                                          [this, language] { Confirm(language); });
        }
    }

    void Confirm(const std::string& language) {
        UIViewController::GetView<RequestPopup>(ViewDB::Request)
            ->DialogForget(AppUtils::LocFormat("UILanguage_ChangeDesc", NameOf(language)), "UINameKey_Language",
                           "Dialog_OK", "Text_Cancel", [this, language] { Change(language); });
    }

    void Change(const std::string& language) {
        ViewManager().HideAll();
        LanguageChoice::Apply(language);
        // Has to be set before the save below, or the saved data would still hold the former
        // language.
        _userData->Settings->SelectedLanguage = language;
        UserProfileSaveController::Instance->Save(true);
        UserProfileSaveServerController::Instance->RequestAsync();
        SceneLoad::LoadScene(SceneName::StartScene);
    }

    UserData* _userData = nullptr;
    Ref<Node> _itemParent;
    Prefab _item;
};

ORVALE_COMPONENT(LanguagePopup)

}  // namespace orvale
