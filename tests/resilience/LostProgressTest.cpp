#include <sys/resource.h>

#include <csignal>

#include "engine/base/Calendar.h"
#include "game/data/CryptoUtil.h"
#include "game/data/UserProfileSaveController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/ui/BubbleupNoticeView.h"
#include "resilience/Sabotage.h"

namespace orvale {
namespace {

/// Until the guard goes, every write stops a kilobyte into its file.
Finally FillTheDisk() {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{1024, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    return Finally([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

/// What the game saved before the disk filled, and the guard that frees the disk again.
struct FullDisk {
    int saved;
    Finally guard;
};

/// The game saves, then the disk fills: the errors that the game then logs are what the tests look for.
FullDisk SaveThenFillTheDisk(Driver& game) {
    AllowErrors();
    game.Save();
    return {game.Get<UserData>().Exp.Value(), FillTheDisk()};
}

TEST_F(Sabotage, AFullDiskKeepsTheLastSaveAndThePlayerIsTold) {
    auto [saved, full] = SaveThenFillTheDisk(game);
    User().Exp = saved + 1;
    game.Save();
    const std::vector warning{AppUtils::LocFormat("Text_NotEnoughStorage")};
    EXPECT_EQ(BubbleupNoticeView::Instance->LiveTexts(), warning);

    game.Restart();
    EXPECT_EQ(Progress(), saved);

    User().Exp = saved + 2;
    game.Save();
    full.Run();
    game.Restart();
    EXPECT_EQ(Progress(), saved + 2) << "there was room again by the end";
}

TEST_F(Sabotage, AFullDiskFoundByTheWriteThatAChangeMadeIsToldAndTriedAgain) {
    // A player's half second, however fast the frames go.
    UserProfileSaveController::WallFollowsTheGame = true;
    const Finally atAPlayersPace([] { UserProfileSaveController::WallFollowsTheGame = false; });
    auto [saved, full] = SaveThenFillTheDisk(game);
    User().Exp = saved + 1;
    // The change is written within half a second, on a thread of its own, and the frame after tells how it went.
    game.Wait(0.6f);
    const std::vector warning{AppUtils::LocFormat("Text_NotEnoughStorage")};
    EXPECT_EQ(BubbleupNoticeView::Instance->LiveTexts(), warning);
    EXPECT_EQ(UserData::Parse(KeyValueStore(SaveFile().Path(), CryptoUtil::Key()).GetString("UserData"))->Exp.Value(),
              saved);

    full.Run();
    game.Wait(11);
    EXPECT_EQ(UserData::Parse(KeyValueStore(SaveFile().Path(), CryptoUtil::Key()).GetString("UserData"))->Exp.Value(),
              saved + 1)
        << "written again once there was room, with nothing else changed";
}

TEST_F(Sabotage, AWrongClockLosesNothing) {
    for (const int days : {-400, 800, -400}) {
        const int progress = Progress() + 1;
        User().Exp = progress;
        const int energy = User().Energy.Value();
        Calendar::Jump(TimeSpan::FromDays(days));
        game.Pass(2);
        game.Restart();
        Upload();
        EXPECT_EQ(Progress(), progress);
        EXPECT_EQ(ProgressOnServer(), progress);
        EXPECT_GE(User().Energy.Value(), energy);
    }
}

TEST_F(Sabotage, AGameLeftOpenDoesNotOverwriteAnotherDevicesProgress) {
    Upload();
    const int elsewhere = Progress() + 1;
    PutOnServer(*CopyWith(elsewhere));
    game.App().Step(120);
    Upload();
    EXPECT_EQ(ProgressOnServer(), elsewhere);
    game.Restart();
    EXPECT_EQ(Progress(), elsewhere);
}

TEST_F(Sabotage, ANewerVersionsServerCopyIsNotRewrittenByThisOne) {
    Upload();
    const int here = Progress();
    const auto newer = CopyWith(here + 1);
    newer->GameVersion = GlobalVars::VersionNumber() + 1;
    PutOnServer(*newer);
    game.Relaunch();
    game.Until("updatePopup");
    // A copy made here would lack what this version does not know, and would later win by its time.
    EXPECT_EQ(UserData::Parse(SaveFile().GetString("UserData"))->Exp.Value(), here);
}

TEST_F(Sabotage, AServerCopyThatThisVersionCannotReadIsLeftAlone) {
    ExpectError("UserData Json Load Error");
    Upload();
    const std::string future = GzipUtil::Compress(R"({"Gold":{"Purse":1,"Bank":2}})");
    NakamaStorageApi::Entries entries{{NakamaStorageApi::SAVE_UPLOAD_KEY, future}};
    ASSERT_TRUE(Await(NakamaStorageApi::Instance().Upload(entries)));
    game.Restart();
    Upload();
    EXPECT_TRUE(Await(NakamaStorageApi::Instance().Download())->GetOr(NakamaStorageApi::SAVE_UPLOAD_KEY) == future);
}

}  // namespace
}  // namespace orvale
