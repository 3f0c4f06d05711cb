/*
 * Turns taps into opened web pages, a trip to the store or a prefilled support mail. Page buttons
 * go through OpenOrTell, which shows the address in a toast when it could not be opened; the mail
 * path builds a mailto link and has a toast of its own. The URL buttons and HelpMailButton also
 * play a click sound and count the tap, but the count is made only in the lobby.
 * HelpMail::SendMail is static, so both mail components share it.
 */
#include "game/ui/widgets/LinkButtons.h"

#include "engine/base/Crypto.h"
#include "engine/base/Localization.h"
#include "engine/base/Settings.h"
#include "engine/net/System.h"
#include "game/analytics/AnalyticsController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/net/UidController.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/ScreenController.h"
#include "platform/Device.h"

namespace orvale {
namespace {

constexpr const char* ProductName = "Orvale";

void CountClickInCity(LobbyHUDButtonCategory category) {
    // With no screen controller, or in any state but Lobby, the tap goes uncounted and the caller
    // carries on.
    const Ref<ScreenController> screen = ScreenController::Instance;
    if (screen && screen->ScreenState().Value() == ScreenState::Lobby) AnalyticsController::CountButton(category);
}

/// Opens a page, or tells the player where it is when nothing on this computer would open it.
void OpenOrTell(const std::string& url) {
    // The address is captured by value, so the answer does not depend on the caller's string still
    // existing.
    OpenUrl(url, [url](bool taken) {
        if (!taken) BubbleupNoticeView::Toast(AppUtils::LocFormat("Settings_LinkNotOpened", url));
    });
}

/// The identifier itself signs the device in, so it must not travel by mail.
std::string DeviceFingerprint() { return Crypto::ToHex(Crypto::Sha256(Device::UniqueIdentifier())); }

}  // namespace

void OpenURLButton::Bind(Refs& refs) {
    std::string setting;
    refs("url", _url);
    refs("urlSetting", setting);
    // A named setting wins over `url`. It is read once here, so a later change of the setting does
    // not reach this button.
    if (!setting.empty()) _url = Settings::GetString(setting);
}

void OpenURLButton::Start() {
    // The lambda calls the virtual Click, so a subclass's override runs without subscribing again.
    // On a node with no Button nothing is subscribed, but Click can still be called directly.
    if (const Ref<Button> button = GetComponent<Button>()) button->OnClick().Subscribe(this, [this] { Click(); });
}

void OpenURLButton::Click() {
    CountClickInCity(LobbyHUDButtonCategory::ETC);
    GameSoundController::PlayClick();
    OpenOrTell(_url);
}

/// Also reports which community, the template's `platform`, was opened.
class CommunityButton final : public OpenURLButton {
    void Bind(Refs& refs) override {
        // Without the base call `_url` would stay empty.
        OpenURLButton::Bind(refs);
        refs("platform", _platform);
    }

    void Click() override {
        OpenURLButton::Click();
        AnalyticsController::LogEvent_Community_Jump(_platform);
    }

    std::string _platform;
};

class StorePageButton final : public Component {
    void Start() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>())
            .Subscribe(this, &GameStoreUtils::MoveToStore);
    }
};

// Listens on the node itself, so no Button is needed, and the tap is neither counted nor given a
// sound here.
void HelpMail::Start() { GetNode()->OnPointerClick().Subscribe(this, &SendMail); }

namespace {

/// The subject in the player's language; the build's own subject where the texts have none.
std::string MailSubject() {
    return AppUtils::CheckLocKey("Settings_MailSubject") ? AppUtils::LocFormat("Settings_MailSubject")
                                                         : Settings::GetString("supportMailSubject");
}

}  // namespace

// Subject and body are escaped because a raw `&` or line break in them would break up the link's
// query. The address goes in as the setting has it.
void HelpMail::SendMail() {
    // The player writes above, in their own language; the lines below keep their labels, which support reads.
    const std::string body =
        AppUtils::LocFormat("Settings_MailFillIn") + "\n\n\n\n\n\n\n" + AppUtils::LocFormat("Settings_MailSystemInfo") +
        "\n" +
        Format("Ver.{0} \nOs.{1}\nApp.{2}\nDevice:{3} {4}\nLanguage:{5} \nDeviceID:{6} \nUserID:{7}\n\n\n",
               GlobalVars::Version(), Device::PlatformName(), ProductName, Device::Model(), Device::Name(),
               Localization::CurrentLanguage(), DeviceFingerprint(), UidController::Instance().Id());
    // Kept in a local because the toast repeats it, which lets the player write by hand when no
    // mail program opens.
    const std::string address = Settings::GetString("supportMailAddress");
    OpenUrl("mailto:" + address + "?subject=" + EscapeURL(MailSubject()) + "&body=" + EscapeURL(body),
            [address](bool taken) {
                if (!taken) BubbleupNoticeView::Toast(AppUtils::LocFormat("Settings_MailNotOpened", address));
            });
}

// Percent-encodes byte by byte, so a UTF-8 letter of several bytes becomes several groups: the
// bytes C3 A9 give %C3%A9. A space becomes %20, not a plus sign.
std::string HelpMail::EscapeURL(std::string_view text) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    constexpr std::string_view Unreserved = "-_.~";
    std::string escaped;
    for (const char letter : text) {
        // A plain char may be signed. Bytes from 128 up would then be negative, which std::isalnum
        // does not accept and which would spoil the digit lookups below.
        const auto byte = static_cast<unsigned char>(letter);
        // The limit of 128 comes first because std::isalnum follows the locale and might accept
        // higher bytes. A line break, byte 10, fails both tests and becomes %0A: 10 / 16 is 0 and
        // 10 % 16 is 10, the digit A.
        if (byte < 128 && (std::isalnum(byte) || Unreserved.find(letter) != std::string_view::npos)) escaped += letter;
        else escaped += {'%', Digits[byte / 16], Digits[byte % 16]};
    }
    return escaped;
}

class HelpMailButton final : public Component {
    void Start() override {
        if (const Ref<Button> button = GetComponent<Button>()) button->OnClick().Subscribe(this, &Click);
    }

    static void Click() {
        CountClickInCity(LobbyHUDButtonCategory::Question);
        GameSoundController::PlayClick();
        HelpMail::SendMail();
    }
};

/// Leads to the posts of the fan-art contest.
class FirstFanArtContestPopup final : public BasePopup {
    void Bind(Refs& refs) override {
        Link(refs, "btnFacebook", "urlFacebook");
        Link(refs, "btnInstagram", "urlInstagram");
    }

    // The setting is read at the tap, not at binding. Its name is captured as a bare pointer, so
    // pass a string literal or something else that outlives the popup.
    void Link(Refs& refs, std::string_view id, const char* setting) {
        Ref<Button> button;
        refs(id, button);
        ReactiveAssistant::OnClickSoundAsObservable(button).Subscribe(
            this, [setting] { OpenOrTell(Settings::GetString(setting)); });
    }
};

ORVALE_COMPONENT(OpenURLButton)
ORVALE_COMPONENT(CommunityButton)
ORVALE_COMPONENT(StorePageButton)
ORVALE_COMPONENT(HelpMail)
ORVALE_COMPONENT(HelpMailButton)
ORVALE_COMPONENT(FirstFanArtContestPopup)

}  // namespace orvale
