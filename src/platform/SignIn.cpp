/*
 * Asks for an account name on a sheet, posts it to the server and keeps the id and token that come
 * back. LogIn waits for the sheet's answer, removes the sheet and passes the name to LogInAs,
 * which can also be called without a sheet and is the one place that sets the current sign-in.
 */
#include "platform/SignIn.h"

#include "engine/base/Json.h"
#include "engine/base/RunInstance.h"
#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TextField.h"
#include "platform/Network.h"

namespace orvale {
namespace {

/// An account's id and token.
constexpr int64_t SignInReply = 64 << 10;

}  // namespace

/// Asks for a test account's name.
class SignInSheet final : public Component {
public:
    /// The name, or the empty text when the sheet is cancelled.
    Task<std::string> Ask() const { return _answer.GetTask(); }

private:
    void Bind(Refs& refs) override {
        refs("accountName", _name);
        refs("confirm", _confirm);
        refs("cancel", _cancel);
    }

    void Awake() override {
        _name->OnValueChanged().StartWith().Subscribe(this,
                                                      [this] { _confirm->SetInteractable(!TypedName().empty()); });
        AnyOf(_confirm->OnClick(), _name->OnSubmit()).Subscribe(this, [this] {
            // Submitting from the text field does not go through the confirm button, so the name
            // is checked again here. Blanks alone count as no name.
            if (!TypedName().empty()) _answer.SetResult(TypedName());
        });
        // A frame late, so that the game still sees the sheet up and leaves this key press alone.
        AnyOf(_cancel->OnClick(), Input::OnBack().DelayFrame(1)).Subscribe(this, [this] { _answer.SetResult(); });
    }

    void Start() override { _name->Focus(); }

    std::string TypedName() const { return std::string(Strings::Trim(_name->Text())); }

    Ref<TextField> _name;
    Ref<Button> _confirm;
    Ref<Button> _cancel;
    TaskSource<std::string> _answer;
};

ORVALE_COMPONENT(SignInSheet)

SignIn& SignIn::Instance() { return RunInstance<SignIn>(); }

Task<SignInResult> SignIn::LogIn(std::string provider) {
    const Ref<SignInSheet> sheet = Instantiate<SignInSheet>("SignInSheet", Scenes::Overlay());
    _sheet = sheet;
    // Noted before the wait, because the sheet may be gone after it. An empty name is a cancel
    // only if a sheet was shown; without one the result is a plain failure.
    const bool shown = static_cast<bool>(sheet);
    const std::string name = shown ? co_await sheet->Ask() : "";
    if (sheet) sheet->GetNode()->Destroy();
    if (name.empty()) co_return SignInResult{.cancelled = shown};
    co_return co_await LogInAs(provider, name);
}

Task<SignInResult> SignIn::LogInAs(std::string provider, std::string name) {
    const HttpRequest request{.method = "POST",
                              .url = Network::ServerUrl() + "/sign-in",
                              .body = Json::Object({{"provider", provider}, {"name", name}}).Dump(),
                              .largestReply = SignInReply};
    const HttpResponse response = co_await Network::Send(request);
    // A body that is not JSON becomes a null value, which then fails the checks for id and token.
    const Json reply = Json::TryParse(response.body).value_or(Json());
    if (!response.Ok() || !reply["id"].IsString() || !reply["token"].IsString()) co_return SignInResult();
    // Reached only with a complete reply, so a failed attempt leaves an earlier sign-in in place.
    co_return _current = {.id = reply["id"].AsString(), .token = reply["token"].AsString(), .test = true};
}

}  // namespace orvale
