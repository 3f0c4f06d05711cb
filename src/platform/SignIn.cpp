#include "platform/SignIn.h"

#include "engine/base/Json.h"
#include "engine/base/RunInstance.h"
#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TextField.h"
#include "platform/Network.h"

namespace orvale {

SignIn& SignIn::Instance() { return RunInstance<SignIn>(); }

Task<SignInResult> SignIn::LogIn(std::string provider) {
    // TODO(platform): ask for the name on the sheet.
    return LogInAs(provider, "tester");
}

Task<SignInResult> SignIn::LogInAs(std::string provider, std::string name) {
    const HttpRequest request{.method = "POST",
                              .url = Network::ServerUrl() + "/sign-in",
                              .body = Json::Object({{"provider", provider}, {"name", name}}).Dump()};
    const HttpResponse response = co_await Network::Send(request);
    const Json reply = Json::TryParse(response.body).value_or(Json());
    if (!response.Ok() || !reply["id"].IsString() || !reply["token"].IsString()) co_return SignInResult();
    co_return _current = {reply["id"].AsString(), reply["token"].AsString()};
}

}  // namespace orvale
