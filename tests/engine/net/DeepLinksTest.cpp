/*
 * Plays both sides of a link's handover in one process: a listener opens a channel named after a
 * data folder, and links sent to it arrive as an event while the application steps.
 */
#include "engine/base/Paths.h"
#include "engine/net/DeepLinks.h"
#include "engine/qt/Application.h"
#include "support/Testing.h"

namespace orvale {
namespace {

TEST(DeepLinksTest, ASecondStartHandsItsLinkToTheListeningCopy) {
    Application app;
    const std::string channel = DeepLinks::ChannelFor(Paths::Data("links-test"));
    DeepLinks::Listen(channel);
    std::vector<std::string> received;
    // Declared after the list that the callback fills, so it ends first.
    Lifetime scope;
    DeepLinks::OnActivated().Subscribe(scope, [&](const std::string& url) { received.push_back(url); });

    EXPECT_TRUE(DeepLinks::HandOver(channel, "orvale://gift?dldata=QUJD"));
    EXPECT_TRUE(DeepLinks::HandOver(channel, "orvale://gift?dldata=REVG"));
    // Arrival takes steps of the application. The limit of 50 makes a lost link fail the
    // comparison below instead of hanging the test.
    for (int i = 0; i < 50 && received.size() < 2; ++i) app.Step();
    EXPECT_EQ(received, (std::vector<std::string>{"orvale://gift?dldata=QUJD", "orvale://gift?dldata=REVG"}));
}

TEST(DeepLinksTest, NobodyListeningMeansTheLinkIsNotHandedOver) {
    Application app;
    EXPECT_FALSE(DeepLinks::HandOver(DeepLinks::ChannelFor(Paths::Data("nobody-here")), "orvale://gift"));
}

TEST(DeepLinksTest, TheChannelIsTheSameForTheSameFolderAndPlainText) {
    EXPECT_EQ(DeepLinks::ChannelFor("/home/a/orvale"), DeepLinks::ChannelFor("/home/a/orvale"));
    EXPECT_NE(DeepLinks::ChannelFor("/home/a/orvale"), DeepLinks::ChannelFor("/home/b/orvale"));
    // The argument is a set of allowed characters, not a prefix.
    EXPECT_EQ(DeepLinks::ChannelFor("/x").find_first_not_of("orvale-0123456789abcdef"), std::string::npos);
}

}  // namespace
}  // namespace orvale
