#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Strings.h"
#include "engine/qt/Application.h"
#include "game/ads/HarboDataLocal.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/CryptoUtil.h"
#include "game/data/SaveFile.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/foundation/Disposables.h"
#include "support/Testing.h"

#include <chrono>

namespace orvale {
namespace {

using Saves = UserProfileSaveController;

/// What a process that started now would find under the key.
std::string OnDisk(const std::string& path = SaveFile().Path()) {
    return KeyValueStore(path, CryptoUtil::Key()).GetString("UserData");
}

int GoldOnDisk() { return OnDisk().empty() ? -1 : UserData::Parse(OnDisk())->Gold.Value(); }

/// The game's seconds pass as the wall's would in a real game.
struct LocalSave : testing::Test {
    LocalSave() {
        Saves::WallFollowsTheGame = true;
        controller.Initialize();
    }
    ~LocalSave() override { Saves::WallFollowsTheGame = false; }

    Application application;
    std::shared_ptr<UserData> save = Saves::Load(true);
    SceneDisposable scene;
    Saves controller{*save, scene};
};

TEST_F(LocalSave, ATransactionReachesTheDiskOnlyWhole) {
    controller.Save(true);
    {
        const Finally whole = Saves::Transaction();
        save->Gold = 5;
        controller.Save(true);
        Saves::Transaction().Run();
        EXPECT_EQ(GoldOnDisk(), 0);
        save->Gold = 7;
    }
    EXPECT_EQ(GoldOnDisk(), 7);
}

TEST_F(LocalSave, LeavingTheGameInAnyWaySaves) {
    const std::function<void()> ways[] = {[&] { application.InjectPause(true); },
                                          [&] { application.InjectFocus(false); }, [&] { application.InjectQuit(); }};
    for (const auto& leave : ways) {
        RunFrames(2);
        save->Gold = save->Gold.Value() + 1;
        leave();
        EXPECT_EQ(GoldOnDisk(), save->Gold.Value());
    }
    EXPECT_FALSE(Strings::Contains(Files::Read(SaveFile().Path()).value(), "Gold"));
}

/// Runs frames, and counts the times that the file changed between two of them.
int WritesDuring(double seconds, const std::function<void()>& eachFrame = [] {}) {
    int writes = 0;
    std::string last = Files::Read(SaveFile().Path()).value_or("");
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
        eachFrame();
        RunFrames(1);
        std::string now = Files::Read(SaveFile().Path()).value_or("");
        writes += now != last;
        last = std::move(now);
    }
    return writes;
}

TEST_F(LocalSave, EveryChangeReachesTheDiskWithinAFifthOfASecondAndTapsAreWrittenTogether) {
    controller.Save(true);
    EXPECT_EQ(WritesDuring(3), 0) << "nothing changed";

    // A change to a plain member, which nothing announces, as a claim of the promoted game's gift makes.
    save->HarboData->ShownUrls.push_back("https://games.example/pond");
    EXPECT_EQ(WritesDuring(0.2), 1);
    EXPECT_EQ(UserData::Parse(OnDisk())->HarboData->ShownUrls.size(), 1);

    // A merge in every frame for ten seconds.
    const int writes = WritesDuring(10, [&] { save->Exp = save->Exp.Value() + 1; });
    EXPECT_GE(writes, 59);
    EXPECT_LE(writes, 67) << "some six writes a second";
    RunSeconds(0.2);
    EXPECT_EQ(UserData::Parse(OnDisk())->Exp.Value(), save->Exp.Value());

    save->Gold = 2;
    controller.EnableAutoSave = false;
    EXPECT_EQ(WritesDuring(601), 0) << "while the game is away";
    controller.EnableAutoSave = true;
    EXPECT_EQ(WritesDuring(0.2), 1);
}

TEST_F(LocalSave, ChangesByHandInAGameAheadOfTheWallAreWrittenAtTheWallsPaceAndNoneIsLostToAKill) {
    // The game's clock many times faster than the wall's, as the bot's and the tests' run: a finger's change in every
    // frame of ten of the game's seconds.
    Saves::WallFollowsTheGame = false;
    controller.Save(true);
    const auto began = std::chrono::steady_clock::now();
    const int writes = WritesDuring(10, [&] {
        save->Exp = save->Exp.Value() + 1;
        Saves::LookAtTheEndOfThisFrame();
    });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    ASSERT_LT(wall, 5) << "the game's clock must run ahead of the wall for this to tell";
    EXPECT_GE(writes, 1);
    EXPECT_LE(writes, std::lround(wall / 0.1) + 2)
        << "at most one write in a tenth of a second of the wall, in " << wall << " s";
    // A kill of such a game first makes the look that the wall held back.
    controller.LookHeldBackByTheWall();
    EXPECT_EQ(UserData::Parse(OnDisk())->Exp.Value(), save->Exp.Value());
}

TEST_F(LocalSave, AChangeUndoneAfterASaveOnRequestReachesTheDiskToo) {
    controller.Save(true);
    RunSeconds(0.2);
    // The record goes back to what the last look saw, but the disk holds what the save on request wrote.
    save->Gold = 3;
    controller.Save(true);
    ASSERT_EQ(GoldOnDisk(), 3);
    save->Gold = 0;
    EXPECT_EQ(WritesDuring(0.2), 1);
    EXPECT_EQ(GoldOnDisk(), 0);
}

TEST_F(LocalSave, WhatMovesOnWithTheClockAloneWaitsForTheNextChange) {
    // A running board: its generator charges, its chest opens, its booster works and its clock moves on every step.
    const auto board = MergeBoardLocal::DefaultBoard();
    const auto item = [](auto&& give) {
        auto made = std::make_shared<MergeItemLocal>();
        give(*made);
        return made;
    };
    board->BoardItems(0, 0) = item([](MergeItemLocal& it) { it.ReachingItemProduct.emplace(); });
    board->BoardItems(1, 0) = item([](MergeItemLocal& it) { it.Chest.emplace(); });
    board->BoardItems(2, 0) = item([](MergeItemLocal& it) { it.Booster.emplace(); });
    board->BoardItems(3, 0) = item([](MergeItemLocal& it) { it.TimerChange.emplace(); });
    save->DictBoardLocals.Set(MergeBoardIdent::Main, board);
    controller.Save(true);
    const auto step = [&] {
        for (const ItemLocalPtr& cell : board->BoardItems) {
            if (!cell) continue;
            if (cell->ReachingItemProduct) cell->ReachingItemProduct->CumulativeTime += 0.02;
            if (cell->Chest) cell->Chest->CumulativeTime += 0.02;
            if (cell->Booster) cell->Booster->LastProcess = DateTime::Now();
            if (cell->TimerChange) cell->TimerChange->CumulativeTime += 0.02;
        }
        board->LastProcessingTime = DateTime::Now();
    };
    EXPECT_EQ(WritesDuring(3, step), 0);

    // Anything else that changes is written with them, within a fifth of a second.
    const int writes = WritesDuring(3, [&] {
        step();
        save->Exp = save->Exp.Value() + 1;
    });
    EXPECT_GE(writes, 17);
    EXPECT_LE(writes, 21);
    RunSeconds(0.2);
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { board->BoardItems(0, 0)->ReachingItemProduct->NumberGenerations++; },
             [&] { board->BoardItems(1, 0)->Chest->ProductAmount = 3; },
             [&] { board->BoardItems(4, 0) = item([](MergeItemLocal& it) { it.Chest.emplace(); }); },
             [&] { board->BoardItems(3, 0) = nullptr; },
         }) {
        EXPECT_EQ(WritesDuring(0.2, step), 0);
        change();
        EXPECT_EQ(WritesDuring(0.2, step), 1);
    }
    // Leaving the game writes the clock too.
    application.InjectFocus(false);
    const auto stored = UserData::Parse(OnDisk())->DictBoardLocals.GetOr(MergeBoardIdent::Main);
    EXPECT_NEAR(stored->BoardItems(0, 0)->ReachingItemProduct->CumulativeTime,
                board->BoardItems(0, 0)->ReachingItemProduct->CumulativeTime, 1e-9);
}

TEST_F(LocalSave, AChangeDuringATransactionWaitsForItsEnd) {
    controller.Save(true);
    {
        const Finally whole = Saves::Transaction();
        save->Gold = 3;
        EXPECT_EQ(WritesDuring(2), 0);
    }
    EXPECT_EQ(GoldOnDisk(), 3);
    EXPECT_EQ(WritesDuring(2), 0) << "the end of the transaction wrote it";
}

TEST_F(LocalSave, DeletedSaveDoesNotComeBack) {
    controller.Save(true);
    Saves::DeleteAll();
    save->Gold = 9;
    application.InjectFocus(false);
    RunSeconds(601);
    EXPECT_FALSE(controller.Save(true));
    EXPECT_FALSE(Saves::ExistSaveData());
    EXPECT_EQ(OnDisk(), "");
}

TEST(DamagedSave, UnreadableTextIsReportedAndKeptAside) {
    ExpectError("UserData Json Load Error : ");
    for (const std::string text : {"{\"Gold\":5", "[]", "{\"Gold\":\"lots\"}"}) {
        Saves::Save(text, true);
        EXPECT_TRUE(Saves::SetAsideDamagedSave());
        EXPECT_FALSE(Saves::ExistSaveData());
        Saves::Save(*Saves::Load(true), true);
        EXPECT_FALSE(Saves::SetAsideDamagedSave());
        EXPECT_EQ(std::ranges::count(Files::List(Paths::Data("player")), text,
                                     [](const std::string& name) { return OnDisk(Paths::Data("player/" + name)); }),
                  1);
    }
}

TEST(DamagedSave, FileThatWasCutShortIsReportedOnce) {
    Saves::Save("{}", true);
    const std::string path = SaveFile().Path();
    Files::Write(path, Files::Read(path)->substr(0, 60));
    ResetEngine();
    ExpectError("the save file is damaged");
    EXPECT_TRUE(Saves::SetAsideDamagedSave());
    EXPECT_FALSE(Saves::SetAsideDamagedSave());
}

}  // namespace
}  // namespace orvale
