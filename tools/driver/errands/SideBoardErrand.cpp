#include "driver/errands/BoardHand.h"
#include "engine/base/Format.h"
#include "game/data/UserData.h"
#include "game/farm_garden/FarmBoardQuestLocal.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/foundation/AppUtils.h"

namespace orvale {
namespace {

/// What tells the farm from the garden.
struct Side {
    const char* name;
    MergeBoardIdent board;
    /// The town's button to the board, and the board's to its order board.
    const char* entry;
    const char* orders;
    const QuestBoardKind& kind;
    std::vector<std::shared_ptr<FarmFactoryLocal>>& (*workshops)(UserData&);
};

const Side Farm{"Farm",
                MergeBoardIdent::Farm,
                "farmBoardButton",
                "farmQuestBoardButton",
                QuestBoardKind::Farm,
                [](UserData& user) -> auto& { return user.FarmLocal->Factories; }};
const Side Garden{"Garden",
                  MergeBoardIdent::FlowerGarden,
                  "flowerBoardButton",
                  "flowerQuestBoardButton",
                  QuestBoardKind::Flower,
                  [](UserData& user) -> auto& { return user.FlowerGardenLocal->Factories; }};

constexpr int Workshops = 3;

/// A side board, visited now and then between the story's quests: the workshops' requests are made and handed in,
/// what they made is collected, and whatever the order board asks for that the board holds is delivered.
class SideBoardErrand final : public Errand {
public:
    explicit SideBoardErrand(const Side& side) : _side(side) {}

    bool Attend(Autoplayer& player) override {
        if (!_ordering) return false;
        const std::string view = "View" + std::string(_side.kind.ViewName);
        // The reward of a delivery is the story's to take.
        if (player.Game().Shown("ViewGetReward")) return false;
        if (player.Game().Shown(view) && player.Tap(view + "/btnReceive", 1.5f)) {
            ++_delivered;
            player.Progressed();
            return true;
        }
        _ordering = false;
        if (!player.Game().Shown(view)) return false;
        player.Game().Back();
        player.Game().Pass(1);
        return true;
    }

    bool Step(Autoplayer& player) override {
        if (!_visiting) return Visit(player);
        if (!BoardHand::IsOn(player, _side.board)) {
            _visiting = false;
            return false;
        }
        for (int index = 0; index < Workshops; ++index) {
            if (player.Tap(Format("workshop{0}/collect", index), 0.8f)) {
                ++_collected;
                player.Progressed();
                return true;
            }
            if (player.Tap(Format("workshop{0}/handIn", index), 1.5f)) {
                ++_handedIn;
                player.Progressed();
                return true;
            }
        }
        // The order board draws its orders when it is first opened, and deals new ones to delivered slots as they
        // come due: it is looked at once a visit, and again whenever an order can be delivered.
        if ((!_lookedAtOrders || CanDeliver(player)) && player.Tap(_side.orders, 1.5f)) {
            _lookedAtOrders = true;
            _ordering = true;
            return true;
        }
        constexpr int MovesAVisit = 40;
        const bool mayProduce = player.User().Energy.Value() > BoardHand::StoryEnergy;
        if (_moves < MovesAVisit && BoardHand::Move(player, Tasks(player), mayProduce)) {
            ++_moves;
            return true;
        }
        return Leave(player);
    }

private:
    bool Visit(Autoplayer& player) {
        if (player.IsOnBoard() || !player.Game().Shown(_side.entry)) return false;
        const bool ready = player.Game().Shown(std::string(_side.entry) + "/workshopReady");
        if (!ready && AppUtils::GetGameTime() < _nextVisit) return false;
        if (!player.Tap(_side.entry, 2)) return false;
        player.Met(_side.name);
        _visiting = BoardHand::IsOn(player, _side.board);
        _lookedAtOrders = false;
        _moves = 0;
        if (!_visiting) _nextVisit = AppUtils::GetGameTime().AddHours(1);
        return true;
    }

    bool Leave(Autoplayer& player) {
        constexpr int HoursBetweenVisits = 6;
        _visiting = false;
        _nextVisit = AppUtils::GetGameTime().AddHours(HoursBetweenVisits);
        const std::string counts = Format("{0} requests handed in, {1} products collected, {2} orders delivered",
                                          _handedIn, _collected, _delivered);
        if (_collected > 0 && _delivered > 0) player.Finished(_side.name, counts);
        else player.Progress(_side.name, counts);
        player.Tap("exitButton", 2);
        return true;
    }

    bool CanDeliver(Autoplayer& player) const {
        const auto& slots = _side.kind.Record(player.User()).Opened;
        return std::ranges::any_of(slots, [this](const auto& slot) {
            return slot && slot->HasData(_side.kind) && slot->IsOpen() && slot->CanComplete(_side.kind);
        });
    }

    /// The workshops' requests first, as they pay the most, then the orders, the smallest first.
    std::vector<QuestNeeds> Tasks(Autoplayer& player) const {
        std::vector<QuestNeeds> tasks;
        int id = 0;
        for (const auto& workshop : _side.workshops(player.User())) {
            ++id;
            const bool asking = workshop && workshop->IsOpen.Value() && workshop->ProductAmount.Value() == 0 &&
                                workshop->Start.Value() == DateTime::MinValue();
            if (!asking) continue;
            std::vector<std::pair<ItemType, int>> wanted;
            for (const ItemType type : workshop->QuestItems) wanted.emplace_back(type, 1);
            tasks.push_back(BoardHand::Needs(id, wanted));
        }
        std::vector<std::pair<int, QuestNeeds>> orders;
        for (const auto& slot : _side.kind.Record(player.User()).Opened) {
            if (!slot || !slot->HasData(_side.kind) || !slot->IsOpen()) continue;
            const int count = slot->NeedItemCount(_side.kind);
            orders.emplace_back(count, BoardHand::Needs(slot->QuestID, {{slot->NeedItemType(_side.kind), count}}));
        }
        std::ranges::stable_sort(orders, {}, &std::pair<int, QuestNeeds>::first);
        for (auto& order : orders) tasks.push_back(std::move(order.second));
        return tasks;
    }

    const Side& _side;
    bool _visiting = false;
    bool _ordering = false;
    bool _lookedAtOrders = false;
    int _moves = 0;
    int _handedIn = 0, _collected = 0, _delivered = 0;
    DateTime _nextVisit;
};

constexpr int Rank = 40;
const bool enrolled = Errand::Enrol(Rank, [] { return std::make_unique<SideBoardErrand>(Farm); }) &&
                      Errand::Enrol(Rank + 1, [] { return std::make_unique<SideBoardErrand>(Garden); });

}  // namespace
}  // namespace orvale
