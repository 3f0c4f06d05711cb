// The game, saving without end, for kill_test.py to kill. Between saves it claims, buys and collects in turn, in every
// record that the save holds: passes, event shops, local events, the guild and its bingo, mail, presents, the farm
// and the garden. Each claim pays diamonds, a different number for each kind, and every save adds a coin.
//
// It prints ledgers, one JSON line each, read from the save record: the ledger of the file found at launch, the one
// that the game started with, the one that the next save is about to write, and the one of each finished save.
//     file {...}, started {...}, pending {...}, saved {...}

#include <cstdio>
#include <functional>

#include "driver/Driver.h"
#include "engine/base/Calendar.h"
#include "engine/base/Json.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/economy/RewardController.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/farm_garden/storage/BoardStorageController.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/guild/GuildLocal.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/local_event/EventDataLocal.h"
#include "game/profile_mail/MailBoxController.h"
#include "game/profile_mail/MailDataLocal.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/season/SeasonPassLocal.h"

using namespace orvale;

namespace {

constexpr int SavesPerUpload = 5;
constexpr const char* LobbyEvent = "Halloween_0";
constexpr const char* LobbyShopRow = "Halloween_0_Energy";
constexpr const char* LocalEventKey = "Lemon";
constexpr int EventPointPrice = 3;

int Size(const auto& list) { return static_cast<int>(list.size()); }

template <class Storage, class Quest>
int Stored(const GrowingBoardLocal<Storage, Quest>& board) {
    int count = 0;
    for (const auto& slot : board.Inventory.Slots)
        if (slot) count += slot->Count.Value();
    return count;
}

int Plants(const FarmLocal& farm) {
    int count = 0;
    for (const auto& plant : farm.Inventory.PlantSlots)
        if (plant) count += plant->Count.Value();
    return count;
}

/// What the claims have recorded, and what they have paid.
Json Ledger(const UserData& user) {
    Json ledger = Json::Object({{"coins", user.Gold.Value()}, {"diamonds", user.Jewel.Value()}});
    ledger.Set("season", user.SeasonPass ? Size(user.SeasonPass->GetRewardStep) : -1);
    int weekly = 0;
    if (user.PeriodicalEventLocal)
        for (const auto& [index, pass] : user.PeriodicalEventLocal->PassData)
            if (pass) weekly += Size(pass->GetRewardStep);
    ledger.Set("weekly", weekly);
    const auto event = user.LobbyEventLocal ? user.LobbyEventLocal->GetLobbyEventData(LobbyEvent) : nullptr;
    ledger.Set("points", event ? event->EventPoint.Value() : 0);
    const auto row = event ? event->LobbyEventShopDatas.GetOr(LobbyShopRow) : nullptr;
    ledger.Set("bought", row ? row->PurchaseCount : 0);
    ledger.Set("eventPass", event && event->GetRewardStep ? Size(*event->GetRewardStep) : 0);
    int prizes = 0;
    if (user.EventDataLocal)
        if (const auto detail = user.EventDataLocal->DetailLocals.Find(LocalEventKey))
            prizes = (*detail)->PastCompleteCount;
    ledger.Set("localPrizes", prizes);
    ledger.Set("helps", user.Guild ? Size(user.Guild->ReceivedHelps) : 0);
    ledger.Set("bingoLines", user.Guild ? Size(user.Guild->BingoData.clearedBingos) : 0);
    ledger.Set("mails", user.MailDataLocal ? Size(user.MailDataLocal->Mid) : 0);
    ledger.Set("presentsWaiting", user.FriendsData ? Size(user.FriendsData->PresentList) : 0);
    ledger.Set("presentsTaken", user.FriendsData ? user.FriendsData->AppEventData.RewardReceiveCount : 0);
    if (user.FarmLocal) ledger.Set("farm", Json::Array({Stored(*user.FarmLocal), Plants(*user.FarmLocal)}));
    if (user.FlowerGardenLocal) ledger.Set("garden", Stored(*user.FlowerGardenLocal));
    return ledger;
}

void Report(const char* what, const UserData& user) {
    std::printf("%s %s\n", what, Ledger(user).Dump().c_str());
    std::fflush(stdout);
}

void Pay(int diamonds) { RewardController::Instance->GetReward(Currencies::Diamond, diamonds); }

/// A piece goes into the storage beside a side board, or comes out of a full one.
void Store(BoardStorageController& storage, ItemType piece) {
    if (!storage.AddItem(piece) && !storage.RemoveItem(piece)) throw std::logic_error("the storage took nothing");
}

/// One claim of each kind, in turn. Each marks its record and pays, as the feature's own claim does.
std::vector<std::function<void(UserData&, int)>> Claims() {
    return {
        [](UserData& user, int n) {
            user.SeasonPass->GetRewardStep.Add(n);
            Pay(1);
        },
        [](UserData& user, int n) {
            user.PeriodicalEventLocal->GetPassInitialize().GetRewardStep.Add(n);
            Pay(2);
        },
        [](UserData& user, int) { user.LobbyEventLocal->AddEventPoint(LobbyEvent, EventPointPrice); },
        [](UserData& user, int) {
            // The event shop's purchase: the points go, the row counts one more, the goods arrive.
            user.LobbyEventLocal->UseEventPoint(LobbyEvent, EventPointPrice);
            user.LobbyEventLocal->GetOrAddData(LobbyEvent).AddPurchaseCount(LobbyShopRow);
            Pay(3);
        },
        [](UserData& user, int n) {
            if (user.LobbyEventLocal->GetOrAddData(LobbyEvent).AddGetRewardStep(n, false)) Pay(4);
        },
        [](UserData& user, int) {
            user.EventDataLocal->AddPastCompleteCount(LocalEventKey);
            Pay(5);
        },
        [](UserData& user, int n) {
            user.Guild->AddReceivedHelp("help-" + std::to_string(n), "resident-02");
            Pay(6);
        },
        [](UserData& user, int n) {
            // The server keeps which bingo lines were paid; the save keeps the lines that the player saw cleared.
            user.Guild->BingoData.clearedBingos.push_back(n);
            Pay(7);
        },
        [](UserData& user, int n) {
            // A mail of the server's, claimed through the mailbox.
            MailBoxData mail;
            mail.UniqueID = mail.UniqueServerID = n;
            mail.ExpiredDateTicks = (DateTime::Now() + TimeSpan::FromDays(7)).Ticks();
            mail.SetRewardInfos(std::vector<std::pair<std::string, int64_t>>{{"Diamond", 8}});
            if (!MailBoxController::Claim(mail, *user.MailDataLocal, {}))
                throw std::logic_error("the mail paid nothing");
        },
        [](UserData& user, int n) {
            // A present arrives; the next time round it is taken.
            const std::string key = "present-" + std::to_string(n);
            auto present = std::make_shared<FriendsPresent>();
            present->requestKey = key;
            present->senderId = "resident-03";
            user.FriendsData->PresentList.Set(key, present);
        },
        [](UserData& user, int) {
            const std::vector<std::string> waiting = user.FriendsData->PresentList.Keys();
            if (waiting.empty()) return;
            user.FriendsData->PresentList.Remove(waiting.front());
            ++user.FriendsData->AppEventData.RewardReceiveCount;
            Pay(9);
        },
        [](UserData&, int n) {
            // A farm quest's plant goes to the barn, or a product to the shed.
            if (n % 2) FarmInventoryController::Instance->AddPlantItem(ItemType::zuowu_shui_03, 1);
            else Store(*FarmInventoryController::Instance, ItemType::zuowu_shui_07);
        },
        [](UserData&, int) { Store(*FlowerGardenInventoryController::Instance, ItemType::hua_yujinxiang_04); },
    };
}

}  // namespace

int main() {
    Calendar::UseVirtual(DateTime::Now());
    Driver game;
    // Asked apart from the start, at which the server's copy could stand in for a lost file.
    const auto stored = UserProfileSaveController::Load(false);
    if (stored) Report("file", *stored);
    else std::printf("file null\n");
    game.Start();
    UserData& user = game.Get<UserData>();
    // Made with the side boards' scenes, which the loop never opens.
    game.Get<FarmInventoryController>();
    game.Get<FlowerGardenInventoryController>();
    Report("started", user);

    const auto claims = Claims();
    for (int turn = user.Gold.Value();; ++turn) {
        claims[turn % claims.size()](user, turn);
        user.Gold = user.Gold.Value() + 1;
        Report("pending", user);
        if (!UserProfileSaveController::Instance->Save(true)) return 1;
        Report("saved", user);
        if (user.Gold.Value() % SavesPerUpload == 0) UserProfileSaveServerController::Instance->SendToServer();
        game.App().Step();
    }
}
