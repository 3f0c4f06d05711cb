// The end of a guild bingo event: the line rewards never claimed and the guild's rank reward, claimed together.
#include "game/guild/bingo/GuildBingoOverPopup.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoClaims.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/net/NetWorkController.h"
#include "game/net/views/ServerWait.h"
#include "game/offers/views/RewardCells.h"
#include "game/shop/ShopDataUtils.h"
#include "game/ui/Indicator.h"
#include "game/ui/views/DialogPopup.h"

namespace orvale {

std::optional<GuildBingoRewardData> GuildBingoOverPopup::Normalised(GuildBingoRewardData reward) {
    // Rank tiers may name coins and energy the old way, and "0" for an empty slot.
    if (reward.id == "0" || reward.id.empty()) return std::nullopt;
    if (reward.id == "Gold") reward.id = "Coin";
    if (reward.id == "Engergy") reward.id = "Energy";
    return reward;
}

void GuildBingoOverPopup::Grant(const std::vector<GuildBingoRewardData>& rewards) {
    for (const auto& entry : rewards)
        if (const auto reward = Normalised(entry))
            ShopDataUtils::TryGetItem(reward->id, reward->cnt, EarnedBy::ETC, true);
}

void GuildBingoOverPopup::ShowNetworkDialog() {
    if (DialogPopup::Instance)
        DialogPopup::Instance->DialogForget("UIDownloadAsset_Desc_2", "Popup_title_networkerror", "Dialog_OK", true,
                                            false);
}

int GuildBingoOverPopup::GetCurrentRank() { return GuildBingoPopup::BingoRewardInfo(); }

void GuildBingoOverPopup::Construct(UserData& userData, IIndicator& indicator) {
    _userData = &userData;
    _indicator = &indicator;
}

void GuildBingoOverPopup::Bind(Refs& refs) {
    BasePopup::Bind(refs);
    refs("btn_Claim", Btn_Claim);
    refs("btn_Ok", Btn_Ok);
    refs("goPanel", _goPanel);
    refs("goRewardPanel", _goRewardPanel);
    refs("items", _items);
    refs("goRankRewardItem", _goRankRewardItem);
    refs.Numbered("goRankRewardItem_", 1, _goRankRewardItem_);
    refs("goRankRewardPanel", _goRankRewardPanel);
    refs("rankItems", _rankItems);
    refs("nothingLeft", _nothingLeft);
    refs("rankBadge", _rankBadge);
    refs("animationRankRewardPanel", _animationRankRewardPanel);
    refs("animatorRankReward", _animatorRankReward);
    refs("rankItemFxs", _rankItemFxs);
}

void GuildBingoOverPopup::Awake() {
    BasePopup::Awake();
    ReactiveAssistant::OnClickSoundAsObservable(Btn_Claim).Subscribe(this, [this] { OnClaimButtonClicked(); });
    ReactiveAssistant::OnClickSoundAsObservable(Btn_Ok).Subscribe(this, [this] { Hide(); });
}

void GuildBingoOverPopup::OnStartHide() {
    BasePopup::OnStartHide();
    // Closed by the player while the rewards fly, the popup closes once: the animation, which would close it at its
    // end, ends here. What it shows was granted with the claim.
    _collecting.Clear();
    _reading.Clear();
}

Task<std::shared_ptr<GuildBingoData>> GuildBingoOverPopup::PostGuildBingoInfo(Owner) {
    if (GuildBingoPopup::IsInternetNotReachable()) co_return nullptr;
    const auto reply = co_await NetWorkController::AsyncPost<GuildBingoInfoResponse>(GuildBingoInfoRequest());
    if (reply.code != 200 || !reply.data || !reply.data->missionInfo) co_return nullptr;
    co_return reply.data;
}

Task<GuildBingoOverPopup::PostResult> GuildBingoOverPopup::PostGuildBingoRankReward(std::vector<int> step) {
    _rankRewardData = nullptr;
    _granted = nullptr;
    if (GuildBingoPopup::IsInternetNotReachable()) co_return PostResult::Disconnected;
    // The claim is in the save before it leaves, with the line rewards it asks for beside the rank reward. Without
    // a card or a save there is nothing to keep it in, and nothing is sent.
    const auto card = GuildBingoPopup::BingoData;
    if (!card) co_return PostResult::Fail;
    std::vector<GuildBingoData::RewardInfo> lines;
    for (const int s : step) {
        const auto line = std::ranges::find_if(card->rewardInfo, [&](const auto& info) { return info.step == s; });
        lines.push_back(line != card->rewardInfo.end() ? *line : GuildBingoData::RewardInfo{.step = s});
    }
    const auto claim = GuildBingoClaims::Begin(card->bid, true, std::move(lines));
    if (!claim) co_return PostResult::Fail;
    const auto reply = co_await GuildBingoClaims::SendRank(this, *claim);
    if (reply.data) _rankRewardData = reply.data;
    _granted = GuildBingoClaims::SettleRank(claim->claimId, reply);
    if (reply.code == 8005) co_return PostResult::AlreadyRewarded;
    if (reply.code == 200) co_return PostResult::Success;
    co_return PostResult::Fail;
}

Task<> GuildBingoOverPopup::ShowAsync(std::function<void()> onSuccess) {
    _onSuccess = std::move(onSuccess);
    _reading.Clear();
    _goPanel->SetActive(true);
    _goRankRewardPanel->SetActive(false);
    co_await ReadWhatIsMissing();
    // A claim of this end that lost its answer is settled first: what it was paid is granted, not offered again.
    co_await GuildBingoClaims::Resume(this);
    const bool known = Fill();
    Show();
    Btn_Claim->SetInteractable(true);
    if (known) co_return;
    // Without the card or the ranking there is nothing to decide on: the player hears of the network, the popup
    // offers only to close, and it reads again on the network's waits for as long as it stays open, to offer what
    // is left once the server answers.
    ShowNetworkDialog();
    NetWorkController::RetryAfterWaits(this, [this] { return ReadAgain(); }).CancelWith(_reading);
}

Task<bool> GuildBingoOverPopup::ReadAgain() {
    if (!co_await ReadWhatIsMissing()) co_return false;
    co_await GuildBingoClaims::Resume(this);
    Fill();
    co_return true;
}

Task<bool> GuildBingoOverPopup::ReadWhatIsMissing() {
    if (!GuildBingoPopup::BingoData) GuildBingoPopup::SetGuildBingoData(co_await PostGuildBingoInfo(this));
    if (!GuildBingoPopup::RankData && GuildController::Instance)
        GuildBingoPopup::SetGuildBingoRankData(co_await GuildController::Instance->PostGuildBingoRank());
    co_return GuildBingoPopup::BingoData != nullptr&& GuildBingoPopup::RankData != nullptr;
}

bool GuildBingoOverPopup::Fill() {
    _rewardSteps.clear();
    _rewards.clear();
    const auto& card = GuildBingoPopup::BingoData;
    const auto& rank = GuildBingoPopup::RankData;
    if (card && card->my_point >= card->need_point) {
        for (const auto& line : card->rewardInfo) {
            if (!GuildBingoPopup::IsBingoCleared(line.step) || GuildBingoPopup::IsRewardEarned(line.step)) continue;
            _rewardSteps.push_back(line.step);
            for (const auto& entry : line.rewardInfo) {
                const auto reward = Normalised(entry);
                if (!reward) continue;
                auto found = std::ranges::find_if(_rewards, [&](const auto& pair) { return pair.first == reward->id; });
                if (found == _rewards.end()) found = _rewards.insert(_rewards.end(), {reward->id, 0});
                found->second += reward->cnt;
            }
        }
    }
    for (size_t k = 0; k < _items.size(); ++k) {
        const bool used = k < _rewards.size();
        _items[k]->GetNode()->SetActive(used);
        if (used) {
            _items[k]->SetView(RewardItemInfo(_rewards[k].first, _rewards[k].second));
            _items[k]->GetNode()->SetAlpha(1);
        }
    }
    // Until the card and the ranking are both known the event stays offered.
    const bool known = card && rank;
    const bool rewarded = rank && rank->rewarded;
    const bool claimable = known && !rewarded && (!_rewardSteps.empty() || card->my_point >= card->rank_need_point);
    _goRewardPanel->SetActive(!_rewardSteps.empty() && !rewarded);
    Btn_Claim->GetNode()->SetActive(claimable);
    Btn_Ok->GetNode()->SetActive(!claimable);
    _nothingLeft->SetActive(!claimable);
    // The rank tier's badge stands beside the line rewards while its reward waits for the claim.
    ShowRankBadge(claimable && card->my_point >= card->rank_need_point);
    if (known && !claimable) _userData->Guild->BingoData.isEndPopupShowed = true;
    return known;
}

Task<> GuildBingoOverPopup::OnClaimButtonClicked() {
    if (GuildBingoPopup::RankData && GuildBingoPopup::RankData->rewarded) {
        Hide();
        co_return;
    }
    // Only the button waits for the server, and takes no second claim meanwhile.
    auto waiting = ServerWait::Hold(Btn_Claim);
    if (!waiting) co_return;
    const bool claimed = co_await OnAllRewardClaimClicked(_rewardSteps);
    waiting.reset();
    if (claimed && Btn_Claim) Btn_Claim->SetInteractable(false);
}

Task<bool> GuildBingoOverPopup::OnAllRewardClaimClicked(std::vector<int> steps) {
    const PostResult result = co_await PostGuildBingoRankReward(std::move(steps));
    // The claim granted what the server paid for it: now, or by an earlier answer that was lost on the way.
    const auto granted = _granted;
    if (!granted && result == PostResult::AlreadyRewarded) {
        Hide();
        co_return true;
    }
    // A success that names nothing granted is no answer either.
    if (!granted) {
        ShowNetworkDialog();
        co_return false;
    }
    _userData->Guild->BingoData.isEndPopupShowed = true;
    if (UserProfileSaveController::Instance) UserProfileSaveController::Instance->Save(true);
    if (UserProfileSaveServerController::Instance) UserProfileSaveServerController::Instance->RequestAsync();
    _collecting.Clear();
    PlayGetEffect(*granted).CancelWith(_collecting);
    if (auto onSuccess = std::exchange(_onSuccess, {})) onSuccess();
    try {
        if (GuildBingoPopup::BingoData && GuildController::Instance)
            AnalyticsController::LogEvent_BINGO_END(*GuildBingoPopup::BingoData,
                                                    GuildController::Instance->guildInfoData.guild.get());
    } catch (const std::exception& error) {
        Log::Warning(std::string("the end of the bingo was not logged: ") + error.what());
    }
    co_return true;
}

void GuildBingoOverPopup::ShowRankBadge(bool show) {
    _goRankRewardItem->SetActive(show);
    const int tier = GetCurrentRank();
    for (int i = 0; i < 4; ++i) _goRankRewardItem_[i]->SetActive(i == tier);
    _rankBadge->SetSprite(Format("Ui_Ranking_rewards_0{0}", tier + 1));
}

Task<> GuildBingoOverPopup::PlayGetEffect(GuildBingoRewardRankResponse::Data data) {
    Btn_Claim->GetNode()->SetActive(false);
    _nothingLeft->SetActive(false);
    std::vector<GuildBingoRewardData> rankRewards;
    for (const auto& entry : data.rewardInfo)
        if (const auto reward = Normalised(entry)) rankRewards.push_back(*reward);
    ShowRankBadge(!rankRewards.empty());
    for (const auto& slot : _items) {
        if (!slot->GetNode()->ActiveSelf()) continue;
        slot->GetEffect();
        Tweens::Fade(slot->GetNode(), 0, 0.2f);
        co_await Clock::Timer(0.2);
    }
    if (rankRewards.empty()) {
        Hide();
        co_return;
    }
    for (size_t l = 0; l < _rankItems.size(); ++l) {
        const bool used = l < rankRewards.size();
        _rankItems[l]->GetNode()->SetActive(used);
        if (used) {
            _rankItems[l]->SetView(RewardItemInfo(rankRewards[l].id, rankRewards[l].cnt));
            _rankItems[l]->GetNode()->SetAlpha(1);
        }
        if (l < _rankItemFxs.size()) _rankItemFxs[l]->SetActive(used);
    }
    co_await Clock::Timer(0.3);
    _goPanel->SetActive(false);
    _goRankRewardPanel->SetActive(true);
    _animatorRankReward->SetActive(false);
    co_await NextFrame();
    _animationRankRewardPanel->Play("Open");
    co_await Clock::Timer(0.1666);
    _animatorRankReward->SetActive(true);
    co_await Clock::Timer(2.3333);
    for (size_t l = 0; l < _rankItems.size(); ++l) {
        const auto& slot = _rankItems[l];
        if (!slot->GetNode()->ActiveSelf()) continue;
        slot->GetEffect();
        Tweens::Fade(slot->GetNode(), 0, 0.2f);
        if (l < _rankItemFxs.size()) _rankItemFxs[l]->SetActive(false);
        co_await Clock::Timer(0.2);
    }
    Hide();
}

ORVALE_COMPONENT(GuildBingoOverPopup)

}  // namespace orvale
