#pragma once

#include "engine/core/Object.h"
#include "game/economy/RewardData.h"

namespace orvale {

class EnergyController;
class FundController;
class LevelController;
class UserData;
struct MergeBoardLocal;
struct MergeItemLocal;

/// Turns every reward into game state: balances, experience, decorations, or items in a board's reward
/// stack. It shows nothing; callers grant first and then start the flight or the popup.
class RewardController final : public Object {
public:
    static inline Ref<RewardController> Instance;

    RewardController(UserData& user, LevelController& level, EnergyController& energy, FundController& fund);

    void GetReward(const RewardData& reward, EarnedBy earnedBy = EarnedBy::ETC);
    void GetReward(Currencies currency, int count, EarnedBy earnedBy = EarnedBy::ETC);
    void GetReward(ItemType item, int count = 1);
    /// A currency item is cashed at once. Any other joins the stack of its own board, or with
    /// `isCurrentBoardItemForce` that of the open one; with `toLastStack` it comes out next.
    void GetReward(ItemType item, bool isCurrentBoardItemForce, bool toLastStack, EarnedBy earnedBy = EarnedBy::ETC);
    /// What `count` of the item come to as GetReward grants them: the coins, diamonds, energy or experience of a
    /// currency item, which is cashed at once, or `count` of any item that is given as itself. What a reward shows.
    static int AmountGiven(ItemType item, int count);

    /// Stacks the item, even a currency item.
    void GetStackReward(ItemType item) { GetStackItem(item, false, false); }
    /// Puts an item that already exists back into the stack of its own board.
    void GetRecycleStackItem(std::shared_ptr<MergeItemLocal> item, bool toLastStack = false);

    /// The saved board of the running local event, if there is one.
    std::shared_ptr<MergeBoardLocal> EventBoard() const;

private:
    void AddJewelItem(int amount, EarnedBy earnedBy);
    void AddLobbyEventPoints(int points);
    void GetStackItem(ItemType item, bool isCurrentBoard, bool toLastStack);
    void PutInStack(MergeBoardIdent board, std::shared_ptr<MergeItemLocal> item, bool toLastStack);

    UserData& _user;
    LevelController& _level;
    EnergyController& _energy;
    FundController& _fund;
};

}  // namespace orvale
