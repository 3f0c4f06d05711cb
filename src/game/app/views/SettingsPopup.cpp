/*
 * Connects the sound, music and haptic switches with their options, opens the language and
 * notification views, and shows the player's id, name, sign-in state and the version. Construct
 * does the wiring once through Connect and OnPress, while OnStartShow writes anew the texts that
 * may differ between showings. Counted presses go through CountPress, which ignores them outside
 * the lobby. SettingsButton is a separate component that opens the popup.
 */
#include "engine/qt/Application.h"
#include "engine/ui/Toggle.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/SettingsLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/net/BuildInfo.h"
#include "game/net/LoginPlatformController.h"
#include "game/net/UidController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "platform/Haptics.h"

namespace orvale {
namespace {

using Category = LobbyHUDButtonCategory;

/// Presses are counted only in the city.
void CountPress(Category category, std::optional<AppEventType> event = {}) {
    // Returns ahead of both calls, so in any other screen state neither the count nor the event
    // goes out.
    if (ScreenController::Instance->ScreenState().Value() != ScreenState::Lobby) return;
    AnalyticsController::CountButton(category);
    if (event) AnalyticsController::LogDBEvent(*event);
}

std::string VersionText() {
    const std::string build = BuildInfo::BuildNumber();
    // Version "1.2.0" with build "345" gives "1.2.0(345)"; with an empty build number the brackets
    // are left out too.
    return GlobalVars::Version() + (build.empty() ? "" : "(" + build + ")");
}

}  // namespace

/// The city's way into the settings.
class SettingsButton final : public Component {
    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [] {
            CountPress(Category::Option);
            UIViewController::ShowView(ViewDB::Settings);
        });
    }
};

/// Sound and haptics, the ways to language and notifications, and the player's account.
class SettingsPopup final : public BasePopup {
public:
    void Construct(UserData& userData) {
        SettingsLocal& settings = *userData.Settings;
        // Connect has stored the option and played the click by its own handler, so this one is
        // only for counting. Switching off also logs an event, switching on does not; the music
        // switch works the same way.
        Connect(_soundEffect, settings.OptionSoundEffect).Subscribe(this, [](bool on) {
            on ? CountPress(Category::Effect_On) : CountPress(Category::Effect_Off, AppEventType::effect_off);
        });
        Connect(_bgm, settings.OptionBGM).Subscribe(this, [](bool on) {
            on ? CountPress(Category::BGM_On) : CountPress(Category::BGM_Off, AppEventType::BGM_off);
        });
        // Both directions count under the same category, so the new value is not needed.
        Connect(_haptic, settings.OptionHaptic).Subscribe(this, [] { CountPress(Category::ETC); });
        // A computer has nothing to vibrate.
        _vibration->SetActive(Haptics::Present());

        OnPress(_notification, [] {
            CountPress(Category::Push);
            UIViewController::ShowView(ViewDB::Notification);
        });
        OnPress(_language, [] { UIViewController::ShowView(ViewDB::Language); });
        OnPress(_copy, [] {
            // The id is read at the press and not captured, so one that arrives after Construct is
            // still the one copied.
            Application::SetClipboard(UidController::Instance().Id());
            BubbleupNoticeView::Toast(AppUtils::LocFormat("UISettings_Copied"));
        });
        // Subscribed to, unlike the texts set in OnStartShow, so that a new name appears even
        // while the popup is open. An empty name hides the label.
        userData.ProfileData->NickName.Subscribe(this, [this](const std::string& name) {
            _textUserName->SetPlainText(name);
            _textUserName->SetActive(!name.empty());
        });
    }

private:
    void Bind(Refs& refs) override {
        refs("soundEffect", _soundEffect);
        refs("bgm", _bgm);
        refs("haptic", _haptic);
        refs("vibration", _vibration);
        refs("notification", _notification);
        refs("language", _language);
        refs("copyBtn", _copy);
        refs("textVersion", _textVersion);
        refs("textPlayerID", _textPlayerID);
        refs("textUserName", _textUserName);
        refs("textSaveProgress", _textSaveProgress);
    }

    void OnStartShow() override {
        BasePopup::OnStartShow();
        const UidController& player = UidController::Instance();
        const bool signedIn = LoginPlatformController::Instance().IsLogin();
        // A missing id is shown as "-", and the copy button is hidden under the same condition
        // below, so there is no button to copy an empty id.
        AppUtils::LocFormat(_textPlayerID, "UISettings_PlayerID", player.EmptyId() ? "-" : player.Id());
        AppUtils::LocFormat(_textSaveProgress, signedIn ? "UISettings_LoginDesc2" : "UISettings_LoginDesc");
        AppUtils::LocFormat(_textVersion, "UISettings_Version", VersionText());
        _copy->SetActive(!player.EmptyId());
    }

    /// Makes the switch show and set the option. Gives the player's changes.
    Stream<bool> Connect(Ref<Toggle> toggle, ReactiveProperty<bool>& option) {
        // A tap sets the option, and the option then sets the toggle again through this handler.
        // Doing so without an event ends the round there; with one, the tap handler would run
        // again.
        option.Subscribe(this, [toggle](bool on) { toggle->SetIsOnWithoutNotify(on); });
        // The option is held by reference, so the settings must outlive this subscription.
        toggle->OnValueChanged().Subscribe(this, [&option](bool on) {
            option = on;
            GameSoundController::PlayClick();
        });
        // The toggle's stream is returned and not the option's, so a change of the option made by
        // code is not counted as a press.
        return toggle->OnValueChanged();
    }

    void OnPress(Ref<Button> button, std::function<void()> action) {
        ReactiveAssistant::OnClickSoundAsObservable(button).Subscribe(this, std::move(action));
    }

    Ref<Toggle> _soundEffect, _bgm, _haptic;
    Ref<Node> _vibration;
    Ref<Button> _notification, _language, _copy;
    Ref<Label> _textVersion, _textPlayerID, _textUserName, _textSaveProgress;
};

ORVALE_COMPONENT(SettingsButton)
ORVALE_COMPONENT(SettingsPopup)

}  // namespace orvale
