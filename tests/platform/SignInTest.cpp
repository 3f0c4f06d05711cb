#include "platform/SignIn.h"

#include "engine/qt/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "platform/Network.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct SignInSheet : testing::Test {
    /// Types on the sheet and, if it is still up, cancels it.
    SignInResult Answer(const std::string& typed) {
        const Task<SignInResult> result = SignIn::Instance().LogIn("facebook");
        application.Advance(0.1f);
        application.Type(typed);
        application.Advance(0.1f);
        if (const auto cancel = Scenes::Overlay()->FindDeep("cancelSignIn")) cancel->GetComponent<Button>()->Click();
        application.Advance(0.1f);
        EXPECT_FALSE(Scenes::Overlay()->FindDeep("SignInSheet"));
        return result.Result();
    }

    Application application;
};

TEST_F(SignInSheet, SameNameIsTheSameAccount) {
    const SignInResult ada = Answer("Ada\n");
    EXPECT_FALSE(ada.id.empty() || ada.token.empty());
    EXPECT_EQ(Answer(" ada \n").id, ada.id);
    EXPECT_NE(Answer("Bob\n").id, ada.id);
}

TEST_F(SignInSheet, CancellingOrFailingSignsNobodyIn) {
    EXPECT_EQ(Answer("Ada").id, "");
    EXPECT_EQ(Answer("  \n").id, "");
    Network::SimulateFault(BackendFault::Garbage);
    EXPECT_EQ(Answer("Ada\n").id, "");
    EXPECT_FALSE(SignIn::Instance().IsSignedIn());
}

}  // namespace
}  // namespace orvale
