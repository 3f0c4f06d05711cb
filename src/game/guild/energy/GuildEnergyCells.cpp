/*
 * Fills the two guild chat cells that show an energy request, and carries out the help that the
 * player gives from one of them. Both SetView methods keep the shared request record, clear the
 * removal started for the previous record and draw through the same local helpers. A request at
 * the help limit then gets a delayed removal from the guild's requests. A click on the help button
 * runs OnHelp, which sends a chat message, waits for the outcome and only then changes the shared
 * record, the saved helps and the gold. A cell may be given another request during that wait, so
 * OnHelp works on its own pointer to the record.
 */
#include "game/guild/energy/GuildEnergyCells.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/base/Format.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/GuildMessages.h"
#include "game/net/UidController.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

/// The member's level, badge and role marks, as both request cells show them.
void ShowSender(const IGuildChatData& data, const Ref<Label>& level, const Ref<Node>& levelBadge,
                const Ref<Node>& leader, const Ref<Node>& subLeader) {
    // Without a guild controller the level is 0 and the role is Member, so the level badge and
    // both role marks are hidden.
    const GuildController* guild = GuildController::Instance ? GuildController::Instance.Get() : nullptr;
    const int memberLevel = guild ? guild->FindMemberLevel(data.SenderUID) : 0;
    levelBadge->SetActive(memberLevel > 0);
    if (memberLevel > 0) level->SetText(memberLevel);
    const GuildMemberType role = guild ? guild->FindMemberType(data.SenderUID) : GuildMemberType::Member;
    leader->SetActive(role == GuildMemberType::Leader);
    subLeader->SetActive(role == GuildMemberType::SubLeader);
}

void ShowCount(const GuildChatEnergyData& data, const Ref<Label>& counter, const Ref<Slider>& slider) {
    // The text prints the count as it is while the slider is capped: 7 helps read "7/5" with the
    // slider at 5.
    counter->SetText(Format("{0}/{1}", data.HelpCnt, GuildChatReqEnergyItemView::MAX_HELP));
    slider->SetRange(0, GuildChatReqEnergyItemView::MAX_HELP);
    slider->SetValueWithoutNotify(static_cast<float>(std::min(data.HelpCnt, GuildChatReqEnergyItemView::MAX_HELP)));
}

/// A full request leaves the chat a moment after a cell has shown it.
Task<> RemoveFullRequest(Owner, std::string senderUid) {
    // The wait belongs to the Owner passed in, which is the cell's _removal. The uid is taken by
    // value because the coroutine still needs it after the calling SetView has returned.
    co_await Delay(GuildChatReqEnergyItemView::RemoveDelaySec, TimeKind::Real);
    // The controller is looked up again because it may have gone during the delay.
    if (!GuildController::Instance) co_return;
    GuildController::Instance->RemoveEnergyReq(senderUid);
    if (UIViewController::CheckView(ViewDB::Guild)) MessageBus::Publish(GuildChatChanged{true});
}

void SetProfile(const Ref<Sprite>& profile, int picture) {
    // Both Bind methods treat the profile sprite as optional, so null is a normal case here.
    if (profile) profile->SetSprite(AtlasConfig::GetProfileIcon(picture));
}

}  // namespace

// Only addresses are kept, so the user data and the fund must outlive the cell.
void GuildChatReqEnergyItemView::Construct(UserData& userData, IIndicator&, FundController& fund) {
    _userData = &userData;
    _fund = &fund;
}

void GuildChatReqEnergyItemView::Bind(Refs& refs) {
    refs("sender", _sender);
    refs("counter", _counter);
    refs("buttonArea", _buttonArea);
    refs("slider", _slider);
    refs("help", _help);
    refs("helpDisabled", _helpDisabled);
    refs("leaderBadge", _leaderBadge);
    refs("subLeaderBadge", _subLeaderBadge);
    refs("particle", _particle);
    refs.Optional("profile", _profile);
    refs("levelBadge", _levelBadge);
    refs("level", _level);
}

void GuildChatReqEnergyItemView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_help).Subscribe(this, [this] {
        // Switched off before the message is sent, or a second click during the wait could record
        // the help and pay the gold twice.
        _help->SetInteractable(false);
        OnHelp();
    });
    ReactiveAssistant::OnClickSoundAsObservable(_helpDisabled).Subscribe(this, [] {
        BubbleupNoticeView::Toast(AppUtils::LocFormat("GuildErrorMessage_MaxReceiveCount"));
    });
}

void GuildChatReqEnergyItemView::SetView(std::shared_ptr<GuildChatEnergyData> data) {
    _data = std::move(data);
    // Cleared before the null check, so that a cell given no data also drops the removal of its
    // earlier request.
    _removal.Clear();
    if (!_data) return;
    _sender->SetPlainText(_data->Sender);
    ShowCount(*_data, _counter, _slider);
    _help->GetNode()->SetActive(_data->AbleHelp);
    // The click handler may have switched the button off for an earlier request, so a reused cell
    // has to switch it on again.
    _help->SetInteractable(true);
    _helpDisabled->GetNode()->SetActive(!_data->AbleHelp);
    _particle->GetNode()->SetActive(false);
    SetProfile(_profile, GuildController::Instance
                             ? GuildController::Instance->MemberPicture(_data->SenderUID, _data->ProfileImage)
                             : _data->ProfileImage);
    ShowSender(*_data, _level, _levelBadge, _leaderBadge, _subLeaderBadge);
    // With MAX_HELP at 5, a count of 4 leaves the request in place and a count of 5 starts its
    // removal.
    if (_data->HelpCnt >= MAX_HELP) RemoveFullRequest(_removal, _data->SenderUID);
    _data->HelpReward = false;
}

Task<> GuildChatReqEnergyItemView::OnHelp() {
    // This copy keeps the record alive across the wait and lets the code below tell whether the
    // cell still shows the same request.
    const auto data = _data;
    if (!data || !ChatController::Instance) co_return;
    const Ref<ChatController> chat = ChatController::Instance;
    const bool sent = co_await chat->SendCustomMessage(
        ChatMessageType::HELP_ENERGY,
        HelpVerifyor(UidController::Instance().Id(), data->SenderUID, data->RequestMessageKey));
    // A help that waits for the server is the player's as one that went: it goes to the guild once the server is back.
    const bool kept = !sent && chat && chat->LastKept();
    // A kept message goes on to the reward below just like a sent one; only a message that was
    // neither sent nor kept returns early.
    if (kept) BubbleupNoticeView::Toast(AppUtils::LocFormat("UIGuildChat_WillSend"));
    if (!sent && !kept) {
        // Nothing reached the guild, so nothing is paid and the request may be helped again.
        _help->SetInteractable(true);
        BubbleupNoticeView::Toast(AppUtils::LocFormat("MailBox_NetworkFailDescription"));
        co_return;
    }
    // Written to the shared record, so a later SetView with the same record shows the disabled
    // button instead of the help button.
    data->AbleHelp = false;
    data->HelpReward = false;
    _userData->Guild->SetHelps.push_back({data->Key, 0});
    _fund->AddGold(HELP_REWARD_COIN, CoinEarnedBy::ETC);
    // If the cell was given another request during the wait, its buttons now stand for that one
    // and must be left alone.
    if (_data == data) {
        _help->GetNode()->SetActive(false);
        _helpDisabled->GetNode()->SetActive(true);
    }
    // Not awaited, so the remaining lines do not wait for the effect to end.
    PlayHelpEffect();
    _help->SetInteractable(true);
    if (GuildController::Instance)
        AnalyticsController::LogEvent_GUILD_ENERGY_GIVE(GuildController::Instance->guildInfoData.guild.get());
}

Task<> GuildChatReqEnergyItemView::PlayHelpEffect() {
    _particle->GetNode()->SetActive(true);
    _particle->Play();
    // The particle node stays on until the gold effect has finished.
    co_await GetEffectController::Get(ItemType::Gold_01, _buttonArea->Position());
    _particle->GetNode()->SetActive(false);
}

void GuildChatEnergyItemView::Bind(Refs& refs) {
    refs("sender", _sender);
    refs("counter", _counter);
    refs("slider", _slider);
    refs("leaderBadge", _leaderBadge);
    refs("subLeaderBadge", _subLeaderBadge);
    refs.Optional("profile", _profile);
    refs("levelBadge", _levelBadge);
    refs("level", _level);
}

// Follows the same order as the other cell's SetView, but has no buttons or particle to set.
void GuildChatEnergyItemView::SetView(std::shared_ptr<GuildChatEnergyData> data) {
    _data = std::move(data);
    _removal.Clear();
    if (!_data) return;
    _sender->SetPlainText(_data->Sender);
    ShowCount(*_data, _counter, _slider);
    SetProfile(_profile, GuildController::Instance
                             ? GuildController::Instance->MemberPicture(_data->SenderUID, _data->ProfileImage)
                             : _data->ProfileImage);
    ShowSender(*_data, _level, _levelBadge, _leaderBadge, _subLeaderBadge);
    if (_data->HelpCnt >= GuildChatReqEnergyItemView::MAX_HELP) RemoveFullRequest(_removal, _data->SenderUID);
}

ORVALE_COMPONENT(GuildChatReqEnergyItemView)
ORVALE_COMPONENT(GuildChatEnergyItemView)

}  // namespace orvale
