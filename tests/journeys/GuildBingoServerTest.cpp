#include "engine/base/Calendar.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/UIViewController.h"
#include "support/BoardJourney.h"
#include "support/FoundGuild.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <optional>

namespace orvale {
namespace {

const DateTime Tuesday(2026, 3, 3, 12, 0, 0);
const DateTime Sunday(2026, 3, 8, 12, 0, 0);

/// The server's clock, standing at that time.
std::string At(DateTime time) { return "--now " + time.ToString("yyyy-MM-ddTHH:mm:ss"); }

/// A player who founds a guild on a shared server on a Tuesday, and plays its bingo over the wire.
struct GuildBingoOverTheWire : testing::Test {
    GuildBingoOverTheWire() {
        Calendar::UseVirtual(Tuesday);
        FoundGuild(game, "Bingo Fan", "Wire Pals");
        game.CloseViews();
    }
    ~GuildBingoOverTheWire() override { Settings::Override("offline", false); }

    UserData& Save() { return game.Get<UserData>(); }
    /// Puts `count` items of the type on empty cells of the main board.
    void Give(ItemType type, int count) { GiveOnEmptyCells(*Save().FindBoard(MergeBoardIdent::Main), type, count); }
    static const GuildBingoData::MissionInfo& Cell(int mid) { return GuildBingoPopup::BingoData->missionInfo->at(mid); }
    /// Selects the square afresh, so that its panel counts the items on the board now; a tap on the selected
    /// square puts it down.
    void Select(int mid) {
        const auto popup = UIViewController::CheckView<GuildBingoPopup>("GuildBingo");
        for (int taps = 0; taps < 2; ++taps) {
            if (!popup->SelectedMission() || popup->SelectedMission()->mid != mid) {
                game.Tap(Format("bingoCell{0}", mid));
                game.Wait(0.5f);
                break;
            }
            game.Tap(Format("bingoCell{0}", mid));
            game.Wait(0.5f);
        }
    }
    /// Delivers to the square by touch, bringing the items it asks for.
    void Deliver(int mid) {
        Give(*EnumFromName<ItemType>(Cell(mid).goal_id), Cell(mid).goal_cnt);
        Select(mid);
        game.Tap("bingoSend");
        game.Wait(1);
    }

    std::optional<ServerProcess> server{std::in_place, At(Tuesday)};
    Driver game;
};

TEST_F(GuildBingoOverTheWire, DeliveriesPointsAndALinePayOnceAndTheEndIsSettledOnTheNextStart) {
    game.Until("guildBingoButton");
    game.Tap("guildBingoButton");
    game.Wait(2);
    ASSERT_TRUE(game.Shown("ViewGuildBingo"));
    ASSERT_TRUE(GuildBingoPopup::BingoData && GuildBingoPopup::BingoData->missionInfo);

    // Two more than the square asks for: offline nothing goes, online its count goes and two remain.
    const auto type = *EnumFromName<ItemType>(Cell(0).goal_id);
    const int need = Cell(0).goal_cnt;
    Give(type, need + 2 - GuildBingoPopup::GetMainBoardItemCount(type));
    game.Tap("bingoCell0");
    game.Wait(0.5f);
    Settings::Override("offline", true);
    game.Tap("bingoSend");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("ViewDialog")) << "the network dialog";
    EXPECT_EQ(GuildBingoPopup::GetMainBoardItemCount(type), need + 2);
    game.Tap("ViewDialog/buttonOK");
    game.Wait(0.5f);
    Settings::Override("offline", false);
    Select(0);
    game.Tap("bingoSend");
    game.Wait(0.3f);
    EXPECT_EQ(GuildBingoPopup::GetMainBoardItemCount(type), 2);
    EXPECT_EQ(game.Text("bingoCell0/textSubmitPoint"), "+10");
    EXPECT_EQ(Cell(0).progress, 1);
    game.Wait(1);

    // The first row, filled: its reward pays once.
    for (int mid = 0; mid < 4; ++mid) {
        for (int tries = 0; tries < 8 && Cell(mid).progress < Cell(mid).goal_progress; ++tries) Deliver(mid);
        ASSERT_EQ(Cell(mid).progress, Cell(mid).goal_progress) << "square " << mid;
    }
    const int coins = Save().Gold.Value();
    game.Tap("bingoReward0");
    game.Wait(1.5f);
    EXPECT_EQ(Save().Gold.Value(), coins + 300);
    game.Tap("bingoReward0");
    game.Wait(1.5f);
    EXPECT_EQ(Save().Gold.Value(), coins + 300) << "paid once";
    // The second row is left unclaimed.
    for (int mid = 4; mid < 8; ++mid) {
        for (int tries = 0; tries < 8 && Cell(mid).progress < Cell(mid).goal_progress; ++tries) Deliver(mid);
    }
    ASSERT_TRUE(GuildBingoPopup::IsBingoCleared(1));
    game.CloseViews();
    const int before = Save().Gold.Value();

    // On Sunday the card is over; the next start offers what is left, once.
    server.reset();
    server.emplace(At(Sunday));
    Calendar::UseVirtual(Sunday);
    game.Restart();
    game.UntilPast("ViewGuildBingoOver");
    ASSERT_TRUE(game.Shown("bingoOverClaim"));
    game.Tap("bingoOverClaim");
    game.UntilGone("ViewGuildBingoOver");
    EXPECT_TRUE(Save().Guild->BingoData.isEndPopupShowed);
    const int after = Save().Gold.Value();
    EXPECT_GE(after, before + 300) << "the unclaimed row";
    game.Restart();
    game.Wait(5);
    EXPECT_FALSE(game.Shown("ViewGuildBingoOver")) << "offered once";
    EXPECT_EQ(Save().Gold.Value(), after);
}

}  // namespace
}  // namespace orvale
