#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"
#include "game/guild/bingo/GuildBingoRecords.h"
#include "game/ui/BasePopup.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvale {

class Animator;
class Button;
class Node;
class UserData;
class IIndicator;
class RewardItemItemView;
class Sprite;

/// "GuildBingoOver": what is left of an ended bingo event, claimed in one request.
class GuildBingoOverPopup final : public BasePopup {
public:
    enum class PostResult { Disconnected = 0, Fail = 1, AlreadyRewarded = 2, EventEnd = 3, Success = 4 };

    /// A reward as the game grants it: old names read as today's, an empty slot as none.
    static std::optional<GuildBingoRewardData> Normalised(GuildBingoRewardData reward);
    static void Grant(const std::vector<GuildBingoRewardData>& rewards);
    static int GetCurrentRank();
    /// The card, only from a successful reply.
    static Task<std::shared_ptr<GuildBingoData>> PostGuildBingoInfo(Owner owner);

    void Construct(UserData& userData, IIndicator& indicator);
    Task<> ShowAsync(std::function<void()> onSuccess);
    Task<> OnClaimButtonClicked();
    Task<bool> OnAllRewardClaimClicked(std::vector<int> steps);
    Task<PostResult> PostGuildBingoRankReward(std::vector<int> step);
    Task<> PlayGetEffect(GuildBingoRewardRankResponse::Data data);

    const std::vector<int>& RewardSteps() const { return _rewardSteps; }
    const std::vector<std::pair<std::string, int>>& Rewards() const { return _rewards; }

private:
    /// The block of the rank reward, with the badge of the guild's tier.
    void ShowRankBadge(bool show);
    /// Reads the card and the ranking where they are not known; true once both are.
    Task<bool> ReadWhatIsMissing();
    /// One more read after an outage, and what is left shown from it; true once it is known.
    Task<bool> ReadAgain();
    /// Shows what is left to claim, as the card and the ranking known now allow; true when both are known.
    bool Fill();
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnStartHide() override;
    static void ShowNetworkDialog();

    Ref<Button> Btn_Claim, Btn_Ok;
    Ref<Node> _goPanel, _goRewardPanel, _goRankRewardItem, _goRankRewardPanel;
    Ref<Node> _goRankRewardItem_[4];
    Ref<Node> _nothingLeft;
    /// The rank page's badge: the tier's.
    Ref<Sprite> _rankBadge;
    /// The rank page's growing in, and the rays that turn behind its badge once it has.
    Ref<Animator> _animationRankRewardPanel;
    Ref<Node> _animatorRankReward;
    std::vector<Ref<RewardItemItemView>> _items, _rankItems;
    /// The sparkle of each rank slot, while its reward waits to fly.
    std::vector<Ref<Node>> _rankItemFxs;
    UserData* _userData = nullptr;
    IIndicator* _indicator = nullptr;
    std::vector<int> _rewardSteps;
    std::vector<std::pair<std::string, int>> _rewards;
    std::shared_ptr<GuildBingoRewardRankResponse::Data> _rankRewardData;
    /// What the last claim granted, from this reply or from one lost before it.
    std::shared_ptr<GuildBingoRewardRankResponse::Data> _granted;
    std::function<void()> _onSuccess;
    /// The rewards flying out after a claim, for as long as the popup is open.
    Lifetime _collecting{this};
    /// The reads again after an outage, for as long as the popup is open.
    Lifetime _reading{this};
};

}  // namespace orvale
