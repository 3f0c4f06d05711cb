#pragma once

#include "driver/Driver.h"
#include "game/data/SaveFile.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/net/NakamaStorageApi.h"
#include "support/Await.h"

namespace orvale {

/// A player past the tutorial, whose progress the tests try to lose. Experience stands for the progress.
class Sabotage : public testing::Test {
protected:
    Sabotage() { game.StartPastTutorial(); }

    UserData& User() { return game.Get<UserData>(); }
    int Progress() { return User().Exp.Value(); }

    /// The live record as another device, or another moment, has it.
    std::shared_ptr<UserData> CopyWith(int progress) {
        const auto copy = UserData::Parse(User().Serialize());
        copy->Exp = progress;
        return copy;
    }

    void PutOnServer(UserData& save) { ASSERT_TRUE(Await(NakamaStorageApi::Instance().SaveUserData(save))); }

    int ProgressOnServer() {
        Await(NakamaSessionApi::Instance().Authenticate());
        const ServerCopy copy = Await(NakamaStorageApi::Instance().LoadUserData());
        return copy.data ? copy.data->Exp.Value() : -1;
    }

    void Upload() {
        game.Get<UserProfileSaveServerController>().SendToServer();
        game.Pass(1);
    }

    Driver game;
};

}  // namespace orvale
