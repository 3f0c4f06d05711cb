#include "game/profile_mail/MailBoxController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/AppUtils.h"
#include "game/net/NetWorkController.h"
#include "game/profile_mail/MailDataLocal.h"

#include <algorithm>

namespace orvale {
namespace {

const bool resetRegistered = OnEngineReset([] { MailBoxController::CleanUp(); });

int64_t Now() { return AppUtils::GetGameTime().Ticks(); }

}  // namespace

MailBoxController::MailBoxController(UserData& userData) : _userData(userData) {
    Instance = this;
    ApplySaved();
    // A start during an outage found no mail: it comes once the server answers.
    if (_listFailed) NetWorkController::RetryUntilDone(this, [this] { return FetchAgain(); });
}

Task<bool> MailBoxController::FetchAgain() {
    const GetMailsResponse reply = co_await NetWorkController::AsyncPost<GetMailsResponse>(GetMailsRequest());
    if (!reply.result()) co_return false;
    std::vector<MailBoxData> own;
    if (MailDatas)
        std::ranges::copy_if(*MailDatas, std::back_inserter(own),
                             [](const MailBoxData& mail) { return mail.DummyType != DummyType::Normal; });
    SetMailList(&reply);
    if (MailDatas) std::ranges::move(own, std::back_inserter(*MailDatas));
    ApplySaved();
    co_return true;
}

void MailBoxController::ApplySaved() {
    if (!MailDatas) return;
    MailDataLocal& saved = *_userData.MailDataLocal;
    for (MailBoxData& mail : *MailDatas) {
        if (!mail.IsReceived && saved.ContainsMid(mail.UniqueServerID)) mail.IsReceived = true;
        const auto info = std::ranges::find(saved.MailInfo, mail.UniqueID, &SimpleMailInfo::Id);
        if (info != saved.MailInfo.end()) {
            mail.ExpiredDateTicks = info->EndDataTicks;
        } else {
            saved.MailInfo.push_back({mail.UniqueID, mail.ExpiredDateTicks});
        }
    }
    CheckMailCount();
}

void MailBoxController::SetMailList(const GetMailsResponse* reply, bool asked) {
    _listFailed = !reply || !reply->result();
    if (_listFailed) {
        // Offline the list is empty as a matter of course, and the network has said so once; only a server that
        // fails is a fault.
        if (asked && NetWorkController::IsNetworkAvailable()) Log::Error("登录邮件数据加载错误");
        MailDatas.emplace();
        return;
    }
    std::vector<MailBoxData> mails;
    for (const orvale::Message& message : reply->ParseMessageList()) mails.emplace_back(message);
    std::ranges::stable_sort(mails, std::greater{}, &MailBoxData::UniqueID);
    MailDatas = std::move(mails);
    CheckMailCount();
}

void MailBoxController::SetMail(const MailBoxData& mail) {
    if (MailDatas) {
        const auto found = std::ranges::find(*MailDatas, mail.UniqueID, &MailBoxData::UniqueID);
        if (found != MailDatas->end()) *found = mail;
    }
    CheckMailCount();
}

void MailBoxController::CheckMailCount() {
    if (!MailCount) MailCount = std::make_shared<ReactiveProperty<int>>(0);
    const int64_t now = Now();
    int count = 0;
    bool welcomeListed = false;
    static std::vector<MailBoxData> none;
    for (MailBoxData& mail : MailDatas ? *MailDatas : none) {
        if (!mail.IsReceived && mail.ExpiredDateTicks != 0 && mail.ExpiredDateTicks <= now) mail.IsReceived = true;
        if (!mail.IsReceived) ++count;
        welcomeListed = welcomeListed || mail.DummyType == DummyType::Firstmail;
    }
    // The town's welcome joins the list only when the mailbox first opens; until then it is counted here, once.
    if (!welcomeListed && Instance && !Instance->_userData.MailDataLocal->FirstMail) ++count;
    MailCount->SetValue(count);
}

void MailBoxController::AddUpdateData() {
    FakeMessage message;
    message.SetUpdateData();
    MailBoxData mail(message);
    mail.DummyType = DummyType::Firstmail;
    if (!MailDatas) MailDatas.emplace();
    // A mailbox opened again before the welcome was taken lists it once.
    if (std::ranges::none_of(*MailDatas,
                             [](const MailBoxData& listed) { return listed.DummyType == DummyType::Firstmail; }))
        MailDatas->push_back(std::move(mail));
    CheckMailCount();
}

void MailBoxController::AddDummyData() {
    using Setter = void (FakeMessage::*)();
    constexpr Setter setters[] = {&FakeMessage::SetDummyData,  &FakeMessage::SetDummyData2, &FakeMessage::SetDummyData3,
                                  &FakeMessage::SetDummyData4, &FakeMessage::SetDummyData5, &FakeMessage::SetDummyData6,
                                  &FakeMessage::SetDummyData7};
    if (!MailDatas) MailDatas.emplace();
    for (Setter setter : setters) {
        FakeMessage message;
        (message.*setter)();
        MailDatas->emplace_back(message);
    }
}

void MailBoxController::CleanUp() {
    _listFailed = false;
    MailDatas.reset();
    MailCount.reset();
}

bool MailBoxController::Claim(MailBoxData& mail, MailDataLocal& saved, Vec2 position) {
    if (mail.IsReceived) return false;
    switch (mail.DummyType) {
        case DummyType::Normal: saved.AddMid(mail.UniqueServerID, mail.ExpiredDateTicks); break;
        case DummyType::Firstmail: saved.FirstMail = true; break;
        case DummyType::Dummy: break;
    }
    mail.IsReceived = true;
    SetMail(mail);
    if (mail.CheckHasItem()) mail.GetReward(position);
    // The claim is kept in the save alone: the server's copy takes it soon after, not at the save's next turn minutes
    // later, so that a letter taken here is taken everywhere, and one taken while the server was away goes up as soon
    // as it answers again. The upload writes the save first; until then the looks for changes keep it on the disk.
    if (const auto server = UserProfileSaveServerController::Instance) server->RequestAsync();
    return true;
}

}  // namespace orvale
