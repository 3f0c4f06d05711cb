// The game played by touch and at the pace of the wall clock, for play_kill_test.py to kill: merges, taps on
// generators and moves on the board, now and then the promoted game's gift under the Tasks panel and a daily deal of
// the shop. It prints one line for each thing seen, with the seconds of the system's steady clock:
//     file DIGEST LEDGER         what the save file held at launch, or "none"
//     started T                  the game is in the city, and play begins
//     state T DIGEST LEDGER      the record changed: seen at the end of a frame
//     wrote T DIGEST             the save file changed: seen at the end of the frame that wrote it
//     did T WHAT                 a touch
// A digest stands for the whole record, but for the stamp of the time it was written and what follows a board's clock.
//
// usage: play_loop SEED

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "driver/CarelessPlanner.h"
#include "driver/Driver.h"
#include "driver/Saves.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/core/Clock.h"
#include "engine/net/System.h"
#include "game/ads/HarboController.h"
#include "game/ads/HarboDataLocal.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/CryptoUtil.h"
#include "game/data/SaveFile.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/shop/ShopLocal.h"

using namespace orvale;

namespace {

/// Enough to buy every daily deal several times over.
constexpr int StartingCoins = 20000;
constexpr int DailyDeals = 3;
/// One turn in this many leaves the board for the town, the fifth the first time.
constexpr int TurnsPerErrand = 8;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

/// Of the record as a launch would read it back: a float can come back in other digits.
std::string Digest(std::string_view text) {
    if (text.empty()) return "none";
    const auto user = UserData::Parse(text);
    user->DateTimeSave = {};
    char digest[17];
    // Nor for the seconds that a running board's items count, which a launch catches up on.
    std::snprintf(digest, sizeof digest, "%016zx",
                  std::hash<std::string>()(UserProfileSaveController::WithoutTheClock(user->Text())));
    return digest;
}

std::string Digest(const UserData& user) { return Digest(user.Text()); }

std::string OnDisk() { return KeyValueStore(SaveFile().Path(), CryptoUtil::Key()).GetString("UserData"); }

void Say(const std::string& what, const std::string& rest = {}) {
    std::printf("%s %.3f%s%s\n", what.c_str(), Now(), rest.empty() ? "" : " ", rest.c_str());
    std::fflush(stdout);
}

Json Ledger(UserData& user) {
    const auto board = user.GetBoard(MergeBoardIdent::Main);
    int items = 0;
    for (const auto& item : board->BoardItems)
        if (item) ++items;
    int deals = 0;
    for (int deal = 0; deal < DailyDeals; ++deal) deals += user.Shop->GetPurchaseCount(Format("DailyDeals_{0}", deal));
    return Json::Object({{"energy", user.Energy.Value()},
                         {"coins", user.Gold.Value()},
                         {"diamonds", user.Jewel.Value()},
                         {"exp", user.Exp.Value()},
                         {"items", items},
                         {"gift", static_cast<int>(user.HarboData->ShownUrls.size())},
                         {"deals", deals}});
}

/// Looks at the record and at the file at the end of every frame, and says what changed.
class Watch {
public:
    explicit Watch(Driver& game) : _game(game) {
        _state = Digest(User());
        Say("started");
        Say("state", _state + " " + Ledger(User()).Dump());
        _file = Stat();
        Say("wrote", Digest(OnDisk()));
        Clock::Every(Phase::CleanUp).Subscribe(_looking, [this] { Look(); });
    }

private:
    UserData& User() { return _game.Get<UserData>(); }

    std::tuple<ino_t, int64_t, off_t> Stat() const {
        struct stat file{};
        stat(SaveFile().Path().c_str(), &file);
        return {file.st_ino, file.st_mtim.tv_sec * 1'000'000'000 + file.st_mtim.tv_nsec, file.st_size};
    }

    void Look() {
        if (std::string state = Digest(User()); state != _state) {
            _state = std::move(state);
            Say("state", _state + " " + Ledger(User()).Dump());
        }
        if (const auto file = Stat(); file != _file) {
            _file = file;
            Say("wrote", Digest(OnDisk()));
        }
    }

    Driver& _game;
    std::string _state;
    std::tuple<ino_t, int64_t, off_t> _file;
    Lifetime _looking;
};

/// Plays on, and keeps the game's time from running ahead of the wall clock, as a window's frames would.
class Player {
public:
    Player(Driver& game, uint64_t seed) : _game(game), _dice(seed), _began(Now() - Clock::RealTime()) {}

    [[noreturn]] void Play() {
        for (int turn = 1;; ++turn) {
            if (turn % TurnsPerErrand == 5) Errand();
            else OnBoard();
            Rest(_dice.Range(5, 40) / 100.0);
        }
    }

private:
    UserData& User() { return _game.Get<UserData>(); }

    void Did(const std::string& what) { Say("did", what); }

    static std::string NameOf(Coord cell) { return Format("{0},{1}", cell.x, cell.y); }

    void OnBoard() {
        if (!MergeBoardController::Instance || !_game.Shown("0,0")) {
            Did("open the board");
            _game.OpenBoard();
            return KeepPace();
        }
        MergeBoardContent& board = *MergeBoardController::Instance->Board();
        if (_dice.Range(0, 4) == 0 && MoveSomething(board)) return KeepPace();
        const auto move = CarelessPlanner(board, User().Energy.Value() > 0, _dice).Choose();
        if (!move) return;
        using Action = BoardPlanner::Action;
        if (move->action == Action::Merge) {
            Did("merge " + NameOf(move->cell) + " onto " + NameOf(move->onto));
            _game.Drag(NameOf(move->cell), NameOf(move->onto));
        } else if (move->action == Action::Tap || move->action == Action::OpenChest) {
            Did("tap " + NameOf(move->cell));
            _game.Tap(NameOf(move->cell));
            _game.Tap(NameOf(move->cell));
        } else if (move->action == Action::TakeFromStack) {
            Did("take from the stack");
            _game.Tap("stackButton");
        }
        KeepPace();
    }

    /// An item to a free cell.
    bool MoveSomething(MergeBoardContent& board) {
        std::vector<Coord> items, free;
        for (int y = 0; y < board.GetRow(); ++y) {
            for (int x = 0; x < Define::BoardCol; ++x) {
                if (board.IsDisabledCell({x, y})) continue;
                const Ref<IItemContent> item = board.ItemContentManager().Get(Coord{x, y});
                if (!item) free.push_back({x, y});
                else if (item->ItemLocal()->IsUsable()) items.push_back({x, y});
            }
        }
        if (items.empty() || free.empty()) return false;
        const Coord from = items[_dice.Range(0, static_cast<int>(items.size()))];
        const Coord to = free[_dice.Range(0, static_cast<int>(free.size()))];
        Did("move " + NameOf(from) + " to " + NameOf(to));
        _game.Drag(NameOf(from), NameOf(to));
        return true;
    }

    /// To the town, for the promoted game's gift while it is offered, and otherwise a daily deal.
    void Errand() {
        if (_game.Shown("exitButton")) {
            Did("leave the board");
            _game.Tap("exitButton");
            _game.Wait(2);
        }
        if (_game.Get<HarboController>().RewardAvailable()) {
            _game.Tap("questButton");
            _game.Until("harbo");
            Did("claim the gift of the promoted game");
            // A browser takes the page.
            ReplaceUrlOpener([](const std::string&) { return true; });
            _game.Tap("harbo");
            _game.Until("ViewGetReward");
        } else {
            _game.Tap("lobbyShopButton");
            const std::string deal = Format("DailyDeals_{0}/buy", _dice.Range(0, DailyDeals));
            _game.Wait(1);
            if (_game.Shown(deal)) {
                Did("buy " + deal);
                _game.Tap(deal);
                _game.Wait(0.5f);
            }
        }
        _game.CloseViews();
        KeepPace();
    }

    /// The game's clock may run ahead while the driver waits on it: the player waits for it to be so late.
    void KeepPace() {
        if (const double ahead = _began + Clock::RealTime() - Now(); ahead > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    }

    /// Frames as a window runs them, each as long as the time that passed.
    void Rest(double seconds) {
        constexpr double Frame = 1 / 60.0;
        for (const double end = Now() + seconds; Now() < end;) {
            std::this_thread::sleep_for(std::chrono::duration<double>(Frame));
            const double behind = Now() - (_began + Clock::RealTime());
            _game.App().Step(static_cast<float>(std::clamp(behind, Frame / 4, 1 / 3.0)));
        }
    }

    Driver& _game;
    Random _dice;
    double _began;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: play_loop SEED\n");
        return 2;
    }
    Calendar::UseVirtual(DateTime::Now());
    Driver game;
    const std::string file = OnDisk();
    const std::shared_ptr<UserData> found = file.empty() ? nullptr : UserData::Parse(file);
    std::printf("file %s\n", found ? (Digest(file) + " " + Ledger(*found).Dump()).c_str() : "none");
    std::fflush(stdout);
    if (file.empty()) {
        const auto save = Saves::After();
        save->Gold = StartingCoins;
        game.StartOn(*save);
    } else {
        game.Start();
        game.Settle();
    }
    Watch watch(game);
    Player(game, std::stoull(argv[1])).Play();
}
