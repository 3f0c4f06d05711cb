/*
 * Checks that each sound name has its sound and that the sound controller plays the right one for
 * boards, options and merges. Boards and merges reach the controller as bus messages and options
 * through the save, while clicks are direct static calls. The tests then ask the audio engine
 * which names are playing. A sound keeps playing until the clock moves on, so time has to pass
 * between two checks of the same kind.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Container.h"
#include "engine/core/MessageBus.h"
#include "game/app/GameSoundController.h"
#include "game/app/SettingsLocal.h"
#include "game/board/BoardMessages.h"
#include "game/data/UserData.h"
#include "support/Testing.h"

namespace orvale {
namespace {

// Asks the engine about every value of the enum, so the result is in enum order, and an unexpected
// extra sound shows up as well as a missing one.
template <class Sound>
std::vector<Sound> Playing() {
    std::vector<Sound> playing = EnumValues<Sound>();
    std::erase_if(playing, [](Sound sound) { return !Audio::IsPlaying(EnumName(sound)); });
    return playing;
}

template <class Sound>
void ExpectAllBuilt() {
    for (const Sound sound : EnumValues<Sound>()) {
        // None is the exception: it must have no sound, or "nothing" would be audible.
        EXPECT_EQ(Audio::Exists(EnumName(sound)), sound != Sound::None) << EnumName(sound);
    }
}

TEST(Sounds, EveryNameHasItsSound) {
    ExpectAllBuilt<BGM>();
    ExpectAllBuilt<SFX>();
    ExpectAllBuilt<LobbySFX>();
    ExpectAllBuilt<VoiceSound>();
}

TEST(Sounds, OutsideTheGameSceneOnlyForcedMusicPlays) {
    // No controller exists in this test. The click and the board music must be dropped, and
    // PlayBGM must not replace the title music that JustPlayBGM started.
    GameSoundController::PlayClick();
    GameSoundController::JustPlayBGM(BGM::TitleBGM);
    GameSoundController::PlayBGM(BGM::MissionGameBGM);
    EXPECT_TRUE(Playing<SFX>().empty());
    EXPECT_EQ(Playing<BGM>(), std::vector{BGM::TitleBGM});
}

struct GameSoundTest : testing::Test {
    GameSoundTest() { sound.Initialize(); }

    std::shared_ptr<UserData> save = UserData::Parse();
    // Keeps to the save above it, which therefore has to be declared first and outlives it.
    GameSoundController sound{*save};
};

TEST_F(GameSoundTest, MusicFollowsTheBoard) {
    EXPECT_EQ(Playing<BGM>(), std::vector{BGM::xu_datang_huanjing});
    // The steps run in order on one controller. Season follows Main with the same music, which
    // must go on playing; CityMan has to stop it; None brings back the music heard at the start.
    const std::pair<MergeBoardIdent, std::vector<BGM>> tour[] = {
        {MergeBoardIdent::Main, {BGM::xu_zhuhebinjiemian}},
        {MergeBoardIdent::Season, {BGM::xu_zhuhebinjiemian}},
        {MergeBoardIdent::CityMan, {}},
        {MergeBoardIdent::None, {BGM::xu_datang_huanjing}},
    };
    for (const auto& [board, music] : tour) {
        MessageBus::Publish(BoardChanged{board});
        EXPECT_EQ(Playing<BGM>(), music) << EnumName(board);
    }
}

TEST_F(GameSoundTest, OptionsSilenceTheirOwnKindAndMusicReturnsForTheBoardOnScreen) {
    save->Settings->OptionBGM = false;
    // The board changes while music is off, so nothing starts, but the controller must remember
    // it: switching music on below plays the music for Main, not the earlier one.
    MessageBus::Publish(BoardChanged{MergeBoardIdent::Main});
    GameSoundController::PlayClick();
    EXPECT_TRUE(Playing<BGM>().empty());
    EXPECT_EQ(Playing<SFX>().size(), 1u);

    // Lets the first click fade out, or it would still be counted in the last check.
    RunSeconds(1);
    save->Settings->OptionBGM = true;
    save->Settings->OptionSoundEffect = false;
    GameSoundController::PlayClick();
    EXPECT_EQ(Playing<BGM>(), std::vector{BGM::xu_zhuhebinjiemian});
    EXPECT_TRUE(Playing<SFX>().empty());
}

TEST_F(GameSoundTest, MergesRiseWithTheLevel) {
    // The level picks the sound and wraps after eight: level 3 plays 3, level 8 plays 8 and level
    // 9 plays 1 again. XP has its own sounds, and merging None plays nothing.
    const std::pair<ItemType, std::vector<SFX>> cases[] = {
        {ItemType::Gold_03, {SFX::xu_hebing_3}},
        {ItemType::shijian_tiaoguo_08, {SFX::xu_hebing_8}},
        {ItemType::shijian_tiaoguo_09, {SFX::xu_hebing_1}},
        {ItemType::XP_01, {SFX::xu_jingyan_hebing_5}},
        {ItemType::XP_02, {SFX::xu_jingyan_hebing_1}},
        {ItemType::None, {}},
    };
    for (const auto& [item, sounds] : cases) {
        MessageBus::Publish(ItemMerge{.From = item});
        EXPECT_EQ(Playing<SFX>(), sounds) << EnumName(item);
        // Five seconds let the sound end, so the next case hears only its own.
        Clock::Frame(5);
    }
}

}  // namespace
}  // namespace orvale
