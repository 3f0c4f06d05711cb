/*
 * Drives the sign-in sheet through a running application as a player would, and checks the account
 * or the refusal that comes out. Answer starts the log-in, lets frames pass around the typing and
 * the cancelling, and reads the result once the sheet is gone. The cases differ in what is typed
 * and in whether the network is at fault.
 */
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

TEST_F(SignInSheet, CancellingOrFailingSignsNobodyInAndOnlyACancelSaysSo) {
    // The first lacks the newline that submits, and the second submits only blanks: both leave the
    // sheet up for Answer to cancel.
    for (const char* cancelled : {"Ada", "  \n"}) {
        const SignInResult result = Answer(cancelled);
        EXPECT_EQ(result.id, "");
        EXPECT_TRUE(result.cancelled) << cancelled;
    }
    Network::SimulateFault(BackendFault::Garbage);
    const SignInResult failed = Answer("Ada\n");
    EXPECT_EQ(failed.id, "");
    EXPECT_FALSE(failed.cancelled);
    EXPECT_FALSE(SignIn::Instance().IsSignedIn());
}

}  // namespace
}  // namespace orvale
