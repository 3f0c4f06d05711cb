/*
 * Draws the guild chat as a recycling list of rows, along with its emoticon picker and bingo
 * banner. SetViewAsync copies the entries from GuildController, sorts them into _datas and reloads
 * the list, whose callbacks then choose a prefab, a height and a cell by row index. Cells are
 * reused, so SetEntry has to rewrite what an earlier row left behind. The entries are shared
 * pointers, so a state that a cell changes is seen wherever the same entry is shown. Join and
 * package cells also talk to the server and keep their own hold on the entry while they wait.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/guild/energy/GuildEnergyCells.h"
#include "game/guild/views/GuildChatCells.h"
#include "game/guild/views/GuildViewRules.h"
#include "game/guild/views/GuildViews.h"
#include "game/net/UidController.h"
#include "game/net/views/ServerWait.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopDataUtils.h"
#include "game/shop/ShopDesign.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>

#include <set>

namespace orvale {
namespace {

// The whole height of an emoticon row; its text is not measured.
constexpr float EmoticonRowHeight = 370;
// Added to the measured height of a line's text, for the parts of the cell around it.
constexpr float TextRowPadding = 180;

// Emoticons travel as the text of these same types, so PrefabOf looks for an emoticon only in
// them.
bool IsTextLine(ChatType type) {
    return type == ChatType::Left || type == ChatType::Right || type == ChatType::LeftLeader ||
           type == ChatType::LeftSubLeader;
}

// Level 0 hides the badge. It is also the level used while there is no GuildController.
void ShowLevel(const Ref<Node>& badge, const Ref<Label>& text, const std::string& uid) {
    const int level = GuildController::Instance ? GuildController::Instance->FindMemberLevel(uid) : 0;
    if (text) text->SetText(level);
    if (badge) badge->SetActive(level > 0);
}

// Either badge may be null, as the emoticon cell binds them as optional.
void ShowRole(const Ref<Node>& leader, const Ref<Node>& subLeader, bool isLeader, bool isSubLeader) {
    if (leader) leader->SetActive(isLeader);
    if (subLeader) subLeader->SetActive(isSubLeader);
}

/// The sender's picture as the member list has it now, or as the line carried it.
template <class Entry>
void ShowSenderPicture(const Ref<Sprite>& picture, const Entry& data) {
    const int carried = data.ProfileImage;
    GuildViews::ShowProfile(picture, GuildController::Instance
                                         ? GuildController::Instance->MemberPicture(data.SenderUID, carried)
                                         : carried);
}

/// The line's age, written only when its text has changed.
void ShowTime(const Ref<Label>& label, const GuildChatData& data) {
    if (!label) return;
    const std::string age = data.GetChatTime();
    if (label->Text() != age) label->SetText(age);
}

// The role in the member list now, not the one a line carried. Without a GuildController everybody
// is a plain member, which shows no badge.
GuildMemberType CurrentRole(const std::string& uid) {
    return GuildController::Instance ? GuildController::Instance->FindMemberType(uid) : GuildMemberType::Member;
}

}  // namespace

// ---- Text lines

/// A line of another member's (on the left) or of the player's (on the right).
class GuildChatTextItemView : public GuildChatBaseItemView {
public:
    void SetEntry(const GuildChatEntry& entry) override {
        // An entry of another kind leaves _data null. The cell then writes nothing, and ShowAge
        // does nothing either.
        _data = std::dynamic_pointer_cast<GuildChatData>(entry);
        if (!_data) return;
        txtSender->SetPlainText(_data->Sender);
        txtChat->SetPlainText(_data->Chat);
        ShowTime(txtTime, *_data);
        ShowSenderPicture(profileImage, *_data);
        // Must come after _data is set, since the overrides read it without a test.
        ShowBadges();
        ShowLevel(goLevel, txtLevel, _data->SenderUID);
    }
    void ShowAge() override {
        if (_data) ShowTime(txtTime, *_data);
    }

protected:
    void Bind(Refs& refs) override {
        refs("txtSender", txtSender);
        refs("txtChat", txtChat);
        refs("txtTime", txtTime);
        refs("goLeader", goLeader);
        refs("goSubLeader", goSubLeader);
        refs("profileImage", profileImage);
        refs("goLevel", goLevel);
        refs("txtLevel", txtLevel);
    }
    virtual void ShowBadges() = 0;

    Ref<Label> txtSender, txtChat, txtTime, txtLevel;
    Ref<Node> goLeader, goSubLeader, goLevel;
    Ref<Sprite> profileImage;
    std::shared_ptr<GuildChatData> _data;
};

/// Badges by the role the sender had when the line arrived.
class GuildChatLeftItemView final : public GuildChatTextItemView {
    void ShowBadges() override {
        ShowRole(goLeader, goSubLeader, _data->Type == ChatType::LeftLeader, _data->Type == ChatType::LeftSubLeader);
    }
};

/// Badges by the player's present role.
class GuildChatRightItemView final : public GuildChatTextItemView {
    void ShowBadges() override {
        const GuildMemberType role = CurrentRole(_data->SenderUID);
        ShowRole(goLeader, goSubLeader, role == GuildMemberType::Leader, role == GuildMemberType::SubLeader);
    }
};

// ---- Emoticons

/// One emoticon's picture; a trigger plays its little animation.
class EmoticonItemView final : public Component {
public:
    // Plays at once when the picture is in view. Otherwise the index is kept and OnEnable plays it
    // as soon as the picture appears.
    void SetTrigger(int index) {
        _index = index;
        if (GetNode()->ActiveInHierarchy()) Fire();
    }

private:
    void OnEnable() override {
        if (_index >= 0) Fire();
    }
    // Forgets the emoticon, so a picture that comes back into view stays still until it is given a
    // new trigger.
    void OnDisable() override { _index = -1; }
    // The counter gives every firing a new value, so the same emoticon played twice in a row still
    // changes the property.
    void Fire() { GetNode()->Set("trigger", ++_fired); }

    // Below 0 there is nothing to play when the picture is enabled.
    int _index = -1;
    int _fired = 0;
};

// Holds one pooled picture and swaps it only when the row calls for another emoticon.
class GuildChatEmoticonItemView final : public GuildChatBaseItemView {
public:
    void SetEntry(const GuildChatEntry& entry) override {
        _data = std::dynamic_pointer_cast<GuildChatData>(entry);
        if (!_data) return;
        ShowSenderPicture(profileImage, *_data);
        // Same rule as the text cells: the player's own line shows the present role, another
        // member's line the role it arrived with.
        if (_data->Type == ChatType::Right) {
            const GuildMemberType role = CurrentRole(_data->SenderUID);
            ShowRole(goLeader, goSubLeader, role == GuildMemberType::Leader, role == GuildMemberType::SubLeader);
        } else {
            ShowRole(goLeader, goSubLeader, _data->Type == ChatType::LeftLeader,
                     _data->Type == ChatType::LeftSubLeader);
        }
        ShowLevel(goLevel, txtLevel, _data->SenderUID);
        const int number = GuildViewRules::EmoticonNumber(_data->Chat);
        // A picture of the same number is kept and only played again. Going from 3 to 5 gives box
        // 3 back to the pool and spawns Emoticon/EmojiBox_5.
        if (!_uiItemEmoticon || number != _index) {
            // The old picture has to go back before the reference to it is overwritten; otherwise
            // it would stay under _parent with nothing pointing to it.
            if (_uiItemEmoticon && UIPoolsManager::Instance)
                UIPoolsManager::Instance->Despawn(_uiItemEmoticon->GetNode());
            // Without a pool the reference is null, and the null test above makes the next
            // SetEntry try again, even for the same number.
            _uiItemEmoticon = UIPoolsManager::Instance ? UIPoolsManager::Instance->Spawn<EmoticonItemView>(
                                                             Format("Emoticon/EmojiBox_{0}", number), true, _parent)
                                                       : nullptr;
        }
        _index = number;
        if (_uiItemEmoticon) _uiItemEmoticon->SetTrigger(number);
        if (txtName) txtName->SetPlainText(_data->Sender);
        ShowTime(txtTime, *_data);
    }
    void ShowAge() override {
        if (_data) ShowTime(txtTime, *_data);
    }

private:
    void Bind(Refs& refs) override {
        refs.Optional("goLeader", goLeader);
        refs.Optional("goSubLeader", goSubLeader);
        refs("profileImage", profileImage);
        refs("goLevel", goLevel);
        refs("txtLevel", txtLevel);
        refs.Optional("txtName", txtName);
        refs("txtTime", txtTime);
        refs("emoticonParent", _parent);
    }

    Ref<Node> goLeader, goSubLeader, goLevel, _parent;
    Ref<Sprite> profileImage;
    Ref<Label> txtLevel, txtName, txtTime;
    // The number of the picture now held. Its first value does not matter, since a missing picture
    // is spawned whatever the number is.
    int _index = 0;
    Ref<EmoticonItemView> _uiItemEmoticon;
    std::shared_ptr<GuildChatData> _data;
};

// ---- Notices

class GuildChatNoticeItemView final : public GuildChatBaseItemView {
public:
    void SetEntry(const GuildChatEntry& entry) override {
        _data = std::dynamic_pointer_cast<GuildChatNoticeData>(entry);
        if (!_data) return;
        const ChatMessageType type = _data->NoticeType;
        // Each text is switched by the type, on or off, so nothing of an earlier row remains. JOIN
        // and ADDED_TO_GROUP share one text, LEAVE and KICKED_FROM_GROUP another; a type outside
        // these lists shows none.
        goReqJoin->SetActive(type == ChatMessageType::REQ_JOIN);
        goJoin->SetActive(type == ChatMessageType::JOIN || type == ChatMessageType::ADDED_TO_GROUP);
        goReqHeart->SetActive(type == ChatMessageType::REQ_ENERGY);
        goLeave->SetActive(type == ChatMessageType::LEAVE || type == ChatMessageType::KICKED_FROM_GROUP);
        goBan->SetActive(type == ChatMessageType::BAN);
        goRejcet->SetActive(type == ChatMessageType::JOIN_REJECT);
        const GuildMemberType role = CurrentRole(_data->SenderUID);
        const bool energy = type == ChatMessageType::REQ_ENERGY;
        // Only an energy request shows the sender's role. For other notices both flags are false,
        // which also clears the badges of a reused cell.
        ShowRole(goLeader, goSubLeader, energy && role == GuildMemberType::Leader,
                 energy && role == GuildMemberType::SubLeader);
        txtUser->SetPlainText(_data->Sender);
        // Read from the nodes switched above, so it has to follow them. Requests to join and joins
        // are green, energy requests blue, and what remains is pink.
        const bool green = goReqJoin->ActiveSelf() || goJoin->ActiveSelf();
        BGIcon->SetSprite(green ? "UI_dialogue_green" : energy ? "UI_dialogue_blue" : "UI_dialogue_pink");
    }

private:
    void Bind(Refs& refs) override {
        refs("goReqJoin", goReqJoin);
        refs("goJoin", goJoin);
        refs("goReqHeart", goReqHeart);
        refs("goLeave", goLeave);
        refs("goBan", goBan);
        refs("goRejcet", goRejcet);
        refs("goLeader", goLeader);
        refs("goSubLeader", goSubLeader);
        refs("txtUser", txtUser);
        refs("BGIcon", BGIcon);
    }

    Ref<Node> goReqJoin, goJoin, goReqHeart, goLeave, goBan, goRejcet, goLeader, goSubLeader;
    Ref<Label> txtUser;
    Ref<Sprite> BGIcon;
    std::shared_ptr<GuildChatNoticeData> _data;
};

// ---- Join requests

class GuildChatJoinItemView final : public GuildChatBaseItemView {
public:
    void SetEntry(const GuildChatEntry& entry) override {
        _data = std::dynamic_pointer_cast<GuildChatJoinRequestData>(entry);
        if (!_data) return;
        txtSender->SetPlainText(_data->Sender);
        ShowSenderPicture(profileImage, *_data);
        // The level label is optional in this cell; without it the badge is left alone as well.
        if (txtLevel) ShowLevel(goLevel, txtLevel, _data->SenderUID);
    }

    // Accepting takes two server calls, first whether the player can still join, then the
    // acceptance itself. If either fails the method ends there, and the request stays in the list
    // to be answered again.
    Task<> OnYes() {
        // The cell may be given another row during the waits below. This copy keeps the request
        // that was tapped.
        const auto data = _data;
        if (!data || !GuildController::Instance) co_return;
        // Lives until the coroutine ends, so every way out, a failed call included, frees the
        // button and the request.
        const auto answering = Answer(*data, btnYes);
        if (!answering) co_return;
        GuildController& guilds = *GuildController::Instance;
        if (!co_await guilds.ReqCheckUserCanJoin(data->SenderUID)) co_return;
        if (!co_await guilds.ReqAcceptJoinUser(data->SenderUID, data->NotificationId)) co_return;
        // Only after the server has accepted; the row must not vanish for a request that is still
        // open.
        Remove(*data);
        AnalyticsController::LogEvent_GUILD_JOIN_ACCEPT(guilds.guildInfoData.guild.get(), data->UID, 0);
        // The newcomer is on the guild's page and in its count at once, not only once the popup opens again.
        if (const auto popup = UIViewController::CheckView<GuildPopup>(ViewDB::Guild))
            co_await popup->ReloadGuildInfo();
    }

    // Works as OnYes does, with a single server call. No member is added, so the guild's page is
    // not loaded again.
    Task<> OnNo() {
        const auto data = _data;
        if (!data || !GuildController::Instance) co_return;
        const auto answering = Answer(*data, btnNo);
        if (!answering) co_return;
        const RejectJoinUserRequest request{GuildIdController::Instance().Id, UidController::Instance().Id(),
                                            data->SenderUID};
        if (!co_await GuildController::Instance->ReqRejectJoinUser(request, data->NotificationId)) co_return;
        Remove(*data);
        AnalyticsController::LogEvent_GUILD_JOIN_REJECT(GuildController::Instance->guildInfoData.guild.get(), data->UID,
                                                        0);
    }

private:
    /// While the server is asked, the tapped button waits and the request takes no other answer, from this cell or
    /// another that shows it meanwhile.
    static std::optional<std::pair<Finally, Finally>> Answer(const GuildChatJoinRequestData& data,
                                                             const Ref<Button>& button) {
        // Static, so all cells share it. A second tap on the same request, on either button, finds
        // its NotificationId already here and gets nullopt.
        static std::set<std::string> answering;
        if (!answering.insert(data.NotificationId).second) return std::nullopt;
        // Takes the id out again when the returned pair is destroyed. The id is captured by value,
        // since this may run long after the call that made it.
        Finally asked([id = data.NotificationId] { answering.erase(id); });
        auto waiting = ServerWait::Hold(button);
        // Hold may give nothing. An empty Finally then fills its place, and the request is still
        // guarded by its id.
        return std::pair{std::move(asked), waiting ? std::move(*waiting) : Finally()};
    }

    void Bind(Refs& refs) override {
        refs("txtSender", txtSender);
        refs("btnYes", btnYes);
        refs("btnNo", btnNo);
        refs.Optional("profileImage", profileImage);
        refs.Optional("goLevel", goLevel);
        refs.Optional("txtLevel", txtLevel);
    }
    void Awake() override {
        // Subscribed once per cell, not per row: a tap answers whichever request the cell holds at
        // that moment.
        btnYes->OnClick().Subscribe(this, [this] { OnYes(); });
        btnNo->OnClick().Subscribe(this, [this] { OnNo(); });
    }
    // Drops the request from the controller by its sender and, if the guild popup is there, from
    // the shown list by its entry.
    static void Remove(const GuildChatJoinRequestData& data) {
        GuildController::Instance->RemoveJoinReq(data.SenderUID);
        if (const auto popup = UIViewController::CheckView<GuildPopup>(ViewDB::Guild)) popup->RemoveChatData(data);
    }

    Ref<Label> txtSender, txtLevel;
    Ref<Button> btnYes, btnNo;
    Ref<Sprite> profileImage;
    Ref<Node> goLevel;
    std::shared_ptr<GuildChatJoinRequestData> _data;
};

// ---- Guild packages

class GuildChatPackageItemView final : public GuildChatBaseItemView {
public:
    void SetEntry(const GuildChatEntry& entry) override {
        _data = std::dynamic_pointer_cast<GuildChatPackageData>(entry);
        if (!_data) return;
        txtSender->SetPlainText(_data->Sender);
        // Recieve says the package has been claimed, Reward that its gift is due now. Only with
        // neither set can the player ask for it.
        const bool claimable = !_data->Recieve && !_data->Reward;
        goRecieve->SetActive(claimable);
        BtnRecieve->SetInteractable(claimable);
        // The fallback is written into the entry itself, so the claim that OnRecieve sends carries
        // the same key that the cell shows.
        if (_data->DataKey.empty()) _data->DataKey = "Guild_Offer_1";
        for (size_t i = 0; i < BGList.size() && i < 3; ++i)
            if (_data->DataKey == Format("Guild_Offer_{0}", i + 1)) BGLeft->SetSprite(BGList[i]);
        // Ribbons count from 1: package number 2 lights goRibbon[1] and darkens the others.
        const int ribbon = GuildViewRules::PackageNumber(_data->DataKey);
        for (size_t i = 0; i < goRibbon.size(); ++i) goRibbon[i]->SetActive(static_cast<int>(i) + 1 == ribbon);
        // Hidden first, as a reused cell may still show the time of another package. It comes back
        // below once there is a gift to show.
        txtInfinityTime->SetActive(false);
        // A key that a peer wrote and the tables lack gives a plain cell that grants nothing.
        const auto* design = Design::Find<Shop_GuildDesign>(_data->DataKey);
        // Two tables serve one key: the Shop_GuildDesign row holds the gift for the guild mates,
        // the shop data the diamonds whose amount picks the picture.
        const ShopData shop = DataShop::GetData(_data->DataKey);
        const int diamonds = DiamondsOf(shop);
        for (const auto& image : imgJewel) {
            image->SetActive(diamonds > 0);
            if (diamonds > 0) image->SetSprite(ShopDataUtils::TryGetSprite_Shop("Diamond", diamonds));
        }
        if (!design || design->ItemCount.empty()) {
            // Nothing to grant: the claim is dropped once, with a word in the log.
            if (_data->Reward) Log::Error(Format("Guild package \"{0}\" has no Shop_GuildDesign row", _data->DataKey));
            // Written to the shared entry, so drawing the row again neither logs nor tries the
            // grant a second time.
            _data->Reward = false;
            goRecieve->SetActive(false);
            BtnRecieve->SetInteractable(false);
            return;
        }
        txtInfinityTime->SetActive(true);
        // The first count of the gift is read as minutes.
        txtInfinityTime->SetText(AppUtils::GetTwoDuration_Min(static_cast<float>(design->ItemCount.front())));
        // The grant happens while the row is drawn: an entry whose Reward is set pays out the next
        // time a cell shows it.
        if (_data->Reward) OnRewardItems(*design);
    }

    // Only sends the claim and grants nothing. The gift follows when the entry has Reward set and
    // SetEntry draws it, which leads to OnRewardItems.
    Task<> OnRecieve() {
        const auto data = _data;
        if (!data || !ChatController::Instance) co_return;
        // Switched off before the wait, so a second tap cannot send the claim twice.
        BtnRecieve->SetInteractable(false);
        goRecieve->SetActive(false);
        // A reference of its own, tested again after the wait, because the controller may be gone
        // by then.
        const Ref<ChatController> chat = ChatController::Instance;
        const bool sent = co_await chat->SendCustomMessage(
            ChatMessageType::BENEFIT_PACKAGE,
            PackageGetVerifyor(data->DataKey, data->SenderUID, data->RequestMessageKey));
        // The share is the player's once the server has the claim, which waits for it while it is away.
        if (!sent && chat && chat->LastKept()) GuildViews::Toast("UIGuildChat_WillSend");
    }

    /// Grants the guild gift and records the claim with it, before any effect flies, so that a cell shown again
    /// meanwhile finds the package claimed.
    void OnRewardItems(const Shop_GuildDesign& design) {
        const auto data = _data;
        // Cleared before anything is granted, so a redraw during the steps below does not enter
        // here again.
        data->Reward = false;
        GuildLocal& guild = *_userData->Guild;
        // The player's data lists the packages already granted by entry key. An entry that comes
        // again with Reward set is marked as claimed below but pays nothing more.
        const bool claimed =
            std::ranges::any_of(guild.GetPackages, [&](const GetRewardPacks& pack) { return pack.key == data->Key; });
        data->Recieve = true;
        goRecieve->SetActive(false);
        BtnRecieve->SetInteractable(false);
        if (claimed) return;
        guild.GetPackages.push_back(GetRewardPacks{data->Key});
        // Adds up the huoli_wuqiong items alone, as far as both lists reach. Keys huoli_wuqiong
        // and Coin with counts 30 and 100 give 30 minutes.
        int minutes = 0;
        for (size_t i = 0; i < design.ItemKey.size() && i < design.ItemCount.size(); ++i)
            if (design.ItemKey[i] == "huoli_wuqiong") minutes += design.ItemCount[i];
        if (minutes > 0 && EnergyController::Instance) EnergyController::Instance->Addhuoli_wuqiongTime(minutes);
        // The effect needs a place to start from, and goEnergy is optional; the time has been
        // added either way.
        if (minutes > 0 && goEnergy) GetEffectController::Get(ItemType::huoli_01, goEnergy->Position());
        if (const auto& guild = GuildController::Instance ? GuildController::Instance->guildInfoData.guild : nullptr)
            AnalyticsController::LogEvent_GUILD_ENERGY_PRODUCT_BONUS(guild.get());
    }

private:
    // The two lists run in parallel: keys Coin and Diamond with counts 500 and 80 find Diamond at
    // 1 and give 80. No row, no Diamond or a count list that is too short gives 0, which hides the
    // pictures.
    static int DiamondsOf(const ShopData& shop) {
        if (!shop) return 0;
        const auto found = std::ranges::find(shop->ItemKey, std::string("Diamond"));
        const auto at = static_cast<size_t>(found - shop->ItemKey.begin());
        return found != shop->ItemKey.end() && at < shop->ItemCount.size() ? shop->ItemCount[at] : 0;
    }
    void Bind(Refs& refs) override {
        refs("BGLeft", BGLeft);
        refs("txtSender", txtSender);
        refs("BtnRecieve", BtnRecieve);
        refs("goRecieve", goRecieve);
        refs.Optional("goEnergy", goEnergy);
        refs("txtInfinityTime", txtInfinityTime);
        refs("imgJewel", imgJewel);
        refs("goRibbon", goRibbon);
        refs("BGList", BGList);
    }
    void Awake() override {
        BtnRecieve->OnClick().Subscribe(this, [this] { OnRecieve(); });
    }

    Ref<Sprite> BGLeft;
    Ref<Label> txtSender, txtInfinityTime;
    Ref<Button> BtnRecieve;
    Ref<Node> goRecieve, goEnergy;
    std::vector<Ref<Sprite>> imgJewel;
    std::vector<Ref<Node>> goRibbon;
    // Sprite names for the backgrounds, in the order of the offers: the first belongs to
    // Guild_Offer_1.
    std::vector<std::string> BGList;
    std::shared_ptr<GuildChatPackageData> _data;
};

// ---- Bingo line notices

class GuildChatBingoNoticeItemView final : public GuildChatBaseItemView {
public:
    void SetEntry(const GuildChatEntry& entry) override {
        _data = std::dynamic_pointer_cast<GuildChatBingoNoticeData>(entry);
        if (!_data) return;
        // The cell has two layouts. RewardType 0 uses the first and any other value the second,
        // and only the chosen one is filled.
        const bool second = _data->RewardType != 0;
        _goType0->SetActive(!second);
        _goType1->SetActive(second);
        const Ref<Label>& text = second ? _textReward1 : _textReward0;
        const Ref<Sprite>& image = second ? _imgReward1 : _imgReward0;
        const std::string& name = _data->RewardItemType;
        // Below 2 no number is written. Otherwise 5 Energy reads +5, 200 Coin reads x200, and 30
        // of huoli_wuqiong is written as a duration of 30 minutes.
        const int count = _data->RewardItemCount;
        // As every other reward writes it: energy is added, everything else counted.
        if (count < 2) text->SetText("");
        else if (name == "huoli_wuqiong") text->SetText(AppUtils::GetTwoDuration_Min(static_cast<float>(count)));
        else text->SetText(Format(name == "Energy" ? "+{0}" : "x{0}", count));
        // The currencies choose their icon by the amount, other rewards by their ItemType. A name
        // that is no ItemType leaves the picture untouched.
        if (name == "Coin") image->SetSprite(CurrenciesData::GetCoinIcon(count));
        else if (name == "Diamond") image->SetSprite(CurrenciesData::GetDiamondIcon(count));
        else if (name == "Energy") image->SetSprite(CurrenciesData::GetEnergyIcon(count));
        else if (name == "huoli_wuqiong") image->SetSprite("huoli_wuqiong");
        else if (const auto item = EnumFromName<ItemType>(name)) image->SetSprite(AtlasConfig::GetItemIcon(*item));
        FollowEvent();
    }

    void Go() {
        // A notice can still be on screen after the bingo has ended; a tap then does nothing.
        if (!GuildBingoPopup::IsBingoEnabled()) return;
        if (const auto bingo = UIViewController::GetView<GuildBingoPopup>("GuildBingo")) bingo->SetBingoView(false);
    }

private:
    void Bind(Refs& refs) override {
        refs("btnGo", _btnGo);
        refs("btnGo1", _btnGo1);
        refs("btnGo2", _btnGo2);
        refs("goType0", _goType0);
        refs("goType1", _goType1);
        refs("imgReward0", _imgReward0);
        refs("imgReward1", _imgReward1);
        refs("textReward0", _textReward0);
        refs("textReward1", _textReward1);
        refs.Optional("hideOnEventDisabledTargets", _hideOnEventDisabledTargets);
        refs("goComplete", _goComplete);
    }
    void Awake() override {
        for (const auto& button : {_btnGo, _btnGo1, _btnGo2}) button->OnClick().Subscribe(this, [this] { Go(); });
    }
    /// A notice of the running card keeps its buttons; one of an earlier card shows that it is over.
    void FollowEvent() {
        const auto& card = GuildBingoPopup::BingoData;
        // With no card loaded, no notice counts as current. This is compared when the row is
        // drawn, so a change of card shows at the next refresh of the cell.
        const bool current = card && _data && card->bid == _data->Bid;
        // Only targets whose state differs are switched.
        for (const auto& target : _hideOnEventDisabledTargets)
            if (target->ActiveSelf() != current) target->SetActive(current);
        _goComplete->SetActive(!current);
    }

    Ref<Button> _btnGo, _btnGo1, _btnGo2;
    Ref<Node> _goType0, _goType1, _goComplete;
    Ref<Sprite> _imgReward0, _imgReward1;
    Ref<Label> _textReward0, _textReward1;
    std::vector<Ref<Node>> _hideOnEventDisabledTargets;
    std::shared_ptr<GuildChatBingoNoticeData> _data;
};

// ---- The list

void Guild_ChatListView::Bind(Refs& refs) {
    refs("chatEnergyPrefab", chatEnergyPrefab);
    refs("chatReqEnergyPrefab", chatReqEnergyPrefab);
    refs("chatJoinPrefab", chatJoinPrefab);
    refs("chatLeftPrefab", chatLeftPrefab);
    refs("chatNoticePrefab", chatNoticePrefab);
    refs("chatRightPrefab", chatRightPrefab);
    refs("chatPackagePrefab", chatPackagePrefab);
    refs("emoticonLeftPrefab", emoticonLeftPrefab);
    refs("emoticonRightPrefab", emoticonRightPrefab);
    refs("chatBingoNoticePrefab", chatBingoNoticePrefab);
    refs("Btn_ChatUp", Btn_ChatUp);
    // A label used for measuring alone: GetCellViewSize writes a line into it and reads the height
    // that the text needs.
    refs("measure", _measure);
}

void Guild_ChatListView::Construct(UserData&, GuildController& guildManager, IIndicator& indicator) {
    _guildManager = &guildManager;
    _indicator = &indicator;
}

void Guild_ChatListView::Awake() {
    SetUp();
    Btn_ChatUp->OnClick().Subscribe(this, [this] { OnBtnChatUp(); });
}

// Called from Awake and from ReloadData, whichever comes first; the flag makes the second call do
// nothing.
void Guild_ChatListView::SetUp() {
    if (_initialized) return;
    // Each kind of row is measured when the first row of it is, not all at once: a player in no guild has no chat.
    _scroller = GetComponent<RecycleList>();
    // The callbacks read _datas at the time they are called and trust the index. After any change
    // of _datas the list must be reloaded, or it would ask for rows by an old count.
    _scroller->SetSource({
        .count = [this] { return GetNumberOfCells(); },
        .prefab = [this](int index) { return PrefabOf(_datas[static_cast<size_t>(index)].get()); },
        .size = [this](int index) { return GetCellViewSize(index); },
        .bind = [this](Node& cell, int index) { BindCell(cell, index); },
    });
    _initialized = true;
}

// Chooses the cell for a row. GetCellViewSize goes through the same types, so a new ChatType needs
// a case in both.
Prefab Guild_ChatListView::PrefabOf(const IGuildChatData* row) const {
    if (!row) return chatNoticePrefab;
    // The text is looked at only for the text types; for the others the test stops before the
    // cast.
    const bool emoticon = IsTextLine(row->Type) && [&] {
        const auto* line = dynamic_cast<const GuildChatData*>(row);
        return line && GuildController::IsEmoticon(line->Chat);
    }();
    switch (row->Type) {
        case ChatType::Notice: return chatNoticePrefab;
        case ChatType::Energy: return chatEnergyPrefab;
        case ChatType::EnergyRequest: return chatReqEnergyPrefab;
        case ChatType::JoinRequest: return chatJoinPrefab;
        case ChatType::Left:
        case ChatType::LeftLeader:
        case ChatType::LeftSubLeader: return emoticon ? emoticonLeftPrefab : chatLeftPrefab;
        case ChatType::Right: return emoticon ? emoticonRightPrefab : chatRightPrefab;
        case ChatType::Package: return chatPackagePrefab;
        case ChatType::BingoNotice: return chatBingoNoticePrefab;
    }
    // Reached by a type value outside the cases above, which is given the notice prefab, as a null
    // row is.
    return chatNoticePrefab;
}

void Guild_ChatListView::BindCell(Node& cell, int index) {
    cell.SetName(Format("GuildItemView_Chat_{0}", index));
    const GuildChatEntry& row = _datas[static_cast<size_t>(index)];
    // The energy requests have cells of their own.
    if (const auto energy = std::dynamic_pointer_cast<GuildChatEnergyData>(row)) {
        // The prefab decides which of the two energy cells is found. Either takes the row and ends
        // the method, as these cells are filled by SetView, not SetEntry.
        if (const auto mine = cell.GetComponent<GuildChatEnergyItemView>()) return mine->SetView(energy);
        if (const auto other = cell.GetComponent<GuildChatReqEnergyItemView>()) return other->SetView(energy);
    }
    const auto view = cell.GetComponent<GuildChatBaseItemView>();
    // A row of a kind this game does not know stays an empty line.
    cell.SetActive(row && view);
    if (row && view) view->SetEntry(row);
}

// The height a row needs, asked for by index. Both energy types take the height of
// chatEnergyPrefab, so the two energy prefabs have to be equally high.
float Guild_ChatListView::GetCellViewSize(int dataIndex) const {
    const IGuildChatData* row = _datas[static_cast<size_t>(dataIndex)].get();
    const auto chatHeight = [this] { return _scroller->PrefabSize(chatLeftPrefab); };
    if (!row) return chatHeight();
    switch (row->Type) {
        case ChatType::Notice: return _scroller->PrefabSize(chatNoticePrefab);
        case ChatType::Energy:
        case ChatType::EnergyRequest: return _scroller->PrefabSize(chatEnergyPrefab);
        case ChatType::JoinRequest: return _scroller->PrefabSize(chatJoinPrefab);
        case ChatType::Package: return _scroller->PrefabSize(chatPackagePrefab);
        case ChatType::BingoNotice: return _scroller->PrefabSize(chatBingoNoticePrefab);
        case ChatType::Left:
        case ChatType::Right:
        case ChatType::LeftLeader:
        case ChatType::LeftSubLeader: {
            const auto* line = dynamic_cast<const GuildChatData*>(row);
            if (!line) return chatHeight();
            // Tested before measuring, since the text of an emoticon only names the picture.
            if (GuildController::IsEmoticon(line->Chat)) return EmoticonRowHeight;
            _measure->SetPlainText(line->Chat);
            // A text 120 high gives 300. A short one of 40 gives 220 and is raised to the height
            // of chatLeftPrefab if that is larger.
            return std::max(_measure->PreferredSize().y + TextRowPadding, chatHeight());
        }
    }
    return chatHeight();
}

// Nothing is awaited in here, and AddChatHistory counts on it: it reads the new scroll size
// straight after the call.
Task<> Guild_ChatListView::SetViewAsync() {
    std::vector<GuildChatEntry> rows;
    // Copies the pointers, not the entries, so the rows stay the same objects the controller
    // holds.
    for (const auto& [key, entry] : _guildManager->DicGuildChatList()) rows.push_back(entry);
    // Sorted before the rows are handed over, because the list shows _datas in its own order.
    GuildViewRules::SortChat(rows);
    _datas = std::move(rows);
    ReloadData();
    co_return;
}

void Guild_ChatListView::ReloadData() {
    // A reload may be asked for before Awake has run, and the list needs its source first.
    SetUp();
    _scroller->ReloadKeepingPosition();
}

// Draws the visible cells again from the present _datas without fetching rows. With keep false the
// list also goes to its newest line.
void Guild_ChatListView::RefreshActiveCellViews(bool keep) {
    if (!_initialized || !_scroller) return;
    _scroller->RefreshActiveCells();
    if (!keep) _scroller->SetScrollPosition(_scroller->ScrollSize());
}

bool Guild_ChatListView::IsShowLastMessage() const {
    // A list not yet set up counts as being at its end, and so does one that is about to be moved
    // there.
    if (!_initialized || !_scroller || _keepEnd) return true;
    // Within one unit is close enough: of a scroll size of 900, position 899.5 counts as the end
    // and 850 does not.
    return std::abs(_scroller->ScrollPosition() - _scroller->ScrollSize()) < 1;
}

// The order matters: a move to the end left from the last frame is done first, then the height is
// compared, and only then is _wasAtEnd renewed for the next frame.
void Guild_ChatListView::LateUpdate() {
    if (!_scroller) return;
    // The shown lines age while the chat stays open; once a second is as often as a minute's label can change.
    _sinceAges += Clock::UnscaledDeltaTime();
    if (_sinceAges >= 1) {
        _sinceAges = 0;
        ShowAges();
    }
    // The lines' window grows when the energy lesson's hint goes, as a request is made: a list that was at its
    // newest line stays there, with the request under it in sight. The list fills its new length in this frame, so
    // the end is taken in the next.
    if (std::exchange(_keepEnd, false)) _scroller->SetScrollPosition(_scroller->ScrollSize());
    const float height = _scroller->GetNode()->Height();
    // The exchange stands first so that the new height is stored in every frame. _wasAtEnd is
    // still last frame's answer, from before the window changed: growing from 600 to 760 at the
    // newest line sets _keepEnd, and the next frame scrolls.
    if (std::exchange(_viewHeight, height) != height && _wasAtEnd) _keepEnd = true;
    // While _keepEnd is set this is true, so the list counts as at its end through the frame of
    // the resize.
    _wasAtEnd = IsShowLastMessage();
    const bool moving = _scroller->IsMoving();
    // Acts only when movement starts or stops, not in every frame of a scroll.
    if (moving != _wasMoving) {
        _wasMoving = moving;
        if (!moving) OnScrollStopped();
        // After older lines were added, the next start or stop of movement takes the button up
        // away, once.
        if (_addHistory) {
            _addHistory = false;
            Btn_ChatUp->SetActive(false);
        }
    }
}

void Guild_ChatListView::ShowAges() {
    for (const auto& cell : _scroller->ActiveCells()) {
        if (!cell || !cell->ActiveSelf()) continue;
        // Only cells built on GuildChatBaseItemView are asked; the others are passed over.
        if (const auto view = cell->GetComponent<GuildChatBaseItemView>()) view->ShowAge();
    }
}

void Guild_ChatListView::OnScrollStopped() {
    IsScrollEnd = IsShowLastMessage();
    // Coming to rest at the very top asks the chat for older lines.
    if (_scroller->ScrollPosition() == 0 && ChatController::Instance)
        ChatController::Instance->RequestHistory(ChatController::HistoryLimit);
}

void Guild_ChatListView::AddChatHistory() {
    // Older lines come above: the lines in view keep their distance from the newest one, so a list read while the
    // player was at its end (as every opening is) stays there.
    const float fromEnd = std::max(0.0f, _scroller->ScrollSize() - _scroller->ScrollPosition());
    // The distance from the end is taken before this call, because the reload changes the scroll
    // size.
    SetViewAsync();
    _scroller->RefreshActiveCells();
    // With a size of 1000 and position 700 the distance is 300. If older lines raise the size to
    // 1600, the list goes to 1300 and shows the same lines as before.
    _scroller->SetScrollPosition(std::max(0.0f, _scroller->ScrollSize() - fromEnd));
    // Tells LateUpdate that the button up is out and should go with the next movement.
    _addHistory = true;
    // Up to the oldest line, when there is anywhere to go.
    Btn_ChatUp->SetActive(_scroller->ScrollSize() > 0);
}

// Finds the row by its Key, so a different object with the same key will do; an unknown key
// changes nothing. Only _datas is changed here, and SetViewAsync fills it again from the
// controller.
void Guild_ChatListView::RemoveData(const IGuildChatData& data) {
    const auto found =
        std::ranges::find_if(_datas, [&](const GuildChatEntry& row) { return row && row->Key == data.Key; });
    if (found == _datas.end()) return;
    _datas.erase(found);
    ReloadData();
}

void Guild_ChatListView::RemoveAllData() {
    _datas.clear();
    // The list may be cleared before SetUp has found the scroller.
    if (_scroller) _scroller->Reload();
}

void Guild_ChatListView::ScrollMoveToFirst() {
    _scroller->SetScrollPosition(0);
    _scroller->RefreshActiveCells();
}

void Guild_ChatListView::OnBtnChatUp() {
    ScrollMoveToFirst();
    Btn_ChatUp->SetActive(false);
}

// The button up starts hidden at each showing; AddChatHistory brings it out.
void Guild_ChatListView::Show() { Btn_ChatUp->SetActive(false); }

// ---- The emoticon picker

/// One emoticon of the picker.
class GuildEmoticonItemView final : public Component {
public:
    // Called at each opening of the picker, so every emoticon plays its animation again.
    void SetView(Guild_EmoticonViewView& picker) {
        _picker = &picker;
        if (_uiItemEmoticon) _uiItemEmoticon->SetTrigger(_index + 1);
    }

private:
    void Bind(Refs& refs) override {
        refs("emoticonIndex", _index);
        refs("button", _button);
        refs("emoticon", _uiItemEmoticon);
    }
    void Awake() override {
        _button->OnClick().Subscribe(this, [this] {
            if (_picker) _picker->OnClicked(_index);
        });
    }

    // Counts from 0 and is set in the prefab, while emoticon numbers start at 1: index 0 is
    // emoticon 1.
    int _index = 0;
    Ref<Button> _button;
    Ref<EmoticonItemView> _uiItemEmoticon;
    // Null until SetView has run; a tap before that does nothing.
    Guild_EmoticonViewView* _picker = nullptr;
};

void Guild_EmoticonViewView::Bind(Refs& refs) {
    refs("btnHide", _btnHide);
    refs("btnBackHide", _btnBackHide);
    refs("items", _parent);
}

void Guild_EmoticonViewView::Construct() {
    _btnHide->OnClick().Subscribe(this, [this] { Hide(); });
    _btnBackHide->OnClick().Subscribe(this, [this] { Hide(); });
}

void Guild_EmoticonViewView::SetView() {
    GetNode()->SetActive(true);
    // Switched apart from the picker's own node, here and in Hide; the two have to go on and off
    // together.
    _btnBackHide->SetActive(true);
    for (const auto& item : _parent->GetComponentsInChildren<GuildEmoticonItemView>()) item->SetView(*this);
}

void Guild_EmoticonViewView::Hide() {
    GetNode()->SetActive(false);
    _btnBackHide->SetActive(false);
}

// Turns the index into the emoticon's number, so 0 sends 1, and closes the picker after a single
// choice.
void Guild_EmoticonViewView::OnClicked(int index) {
    GuildPopup::SendEmoticon(this, index + 1);
    Hide();
}

// ---- The bingo banner over the chat

class Guild_AnnouncementView final : public Component {
public:
    void TestOn() { SetActive(true); }
    void TestOff() { SetActive(false); }
    void Go() {
        if (const auto bingo = UIViewController::GetView<GuildBingoPopup>("GuildBingo")) bingo->SetBingoView(false);
    }

private:
    void Bind(Refs& refs) override { refs("btnGo", _btnGo); }
    void Awake() override {
        _btnGo->OnClick().Subscribe(this, [this] { Go(); });
        // The banner shows while the guild's card runs.
        GuildBingoPopup::IsEventEnabled().Subscribe(this, [this](bool on) { SetActive(on); });
    }

    Ref<Button> _btnGo;
};

ORVALE_COMPONENT(GuildChatLeftItemView)
ORVALE_COMPONENT(GuildChatRightItemView)
ORVALE_COMPONENT(EmoticonItemView)
ORVALE_COMPONENT(GuildChatEmoticonItemView)
ORVALE_COMPONENT(GuildChatNoticeItemView)
ORVALE_COMPONENT(GuildChatJoinItemView)
ORVALE_COMPONENT(GuildChatPackageItemView)
ORVALE_COMPONENT(GuildChatBingoNoticeItemView)
ORVALE_COMPONENT(Guild_ChatListView)
ORVALE_COMPONENT(GuildEmoticonItemView)
ORVALE_COMPONENT(Guild_EmoticonViewView)
ORVALE_COMPONENT(Guild_AnnouncementView)

}  // namespace orvale
