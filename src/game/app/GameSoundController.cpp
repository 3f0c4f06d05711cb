/*
 * Chooses which background track plays and which sound effects answer the game's messages. The
 * constructor listens for board changes, merges, spawns and views that open or close; the board
 * last reported stays in _state, from which PlayBoardMusic picks the track. Board and popup music
 * both go through PlayBGM(BGM), which stops the other tracks before it starts its own. The
 * player's options are read through Instance, and a popup loop can put its track in place of the
 * board's while one of its views is open.
 */
#include "game/app/GameSoundController.h"

#include "engine/audio/Audio.h"
#include "engine/core/MessageBus.h"
#include "game/app/SettingsLocal.h"
#include "game/board/BoardMessages.h"
#include "game/board/design/DataItem.h"
#include "game/data/UserData.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/ui/UIViewController.h"
#include "platform/Haptics.h"

namespace orvale {
namespace {

// A track that is already playing is left to run on, so asking for it again does not start it
// over.
void PlayUnlessPlaying(BGM bgm) {
    const std::string name = EnumName(bgm);
    if (!Audio::IsPlaying(name)) Audio::Play(name);
}

// Counts on numbered sounds standing in sequence in the enum: an index of 2 gives the one two
// places after first.
SFX Numbered(SFX first, int index) { return static_cast<SFX>(static_cast<int>(first) + index); }

/// Rises with the level, and starts over after every eighth.
SFX MergeSound(ItemType merged) {
    constexpr int Steps = 8;
    constexpr int ExperienceSteps = 5;
    const ItemDesign* item = DataItem::GetData(merged);
    if (!item) return SFX::None;
    // Level 1 gives step 0, level 8 step 7, and level 9 step 0 again.
    const int step = (item->Level - 1) % Steps;
    const ItemCategory category = DataItem::GetCategory(merged);
    if (category != ItemCategory::XP && category != ItemCategory::shijian_jingyanzhi) {
        return Numbered(SFX::xu_hebing_1, step);
    }
    // Level 2 takes the first experience sound and level 6 the fifth; levels 1, 7 and 8, whose
    // steps are 0, 6 and 7, fall back to the fifth.
    return step >= 1 && step <= ExperienceSteps ? Numbered(SFX::xu_jingyan_hebing_1, step - 1)
                                                : SFX::xu_jingyan_hebing_5;
}

SFX SpawnSound(const ItemSpawn& spawn) {
    using enum ItemSpawn::SpawnedFrom;
    if (spawn.spawnedFrom == FromCoord || spawn.spawnedFrom == ByConsumed) return SFX::ProduceItem;
    return spawn.spawnedFrom == ByBubble ? SFX::xu_qipao_xiuxi : SFX::None;
}

// Opening and closing share one stream. A message without a view gives an empty name, which
// matches none of the popup lists below.
Stream<std::string> PushedOrPoppedViews() {
    const auto name = [](const auto& message) { return message.View ? message.View->ViewName() : std::string(); };
    return Merge(MessageBus::Receive<UIViewPush>().Select(name), MessageBus::Receive<UIViewPop>().Select(name));
}

bool ChristmasEarnsPoints() {
    return LobbyEventController::Instance && LobbyEventController::Instance->CanEarnEventPoint(LobbyEvent::Christmas_0);
}

}  // namespace

GameSoundController::GameSoundController(UserData& userData) : _settings(userData.Settings) {
    Instance = this;
    // The board is remembered as well as played, so that the music can return to it after a popup
    // or when the option is switched on.
    MessageBus::Receive<BoardChanged>().Subscribe(this, [this](const BoardChanged& message) {
        _state = message.Ident;
        PlayBoardMusic();
    });
    MessageBus::Receive<ItemMerge>().Subscribe(this, [](const ItemMerge& merge) { PlaySfx(MergeSound(merge.From)); });
    MessageBus::Receive<ItemSpawn>().Subscribe(this, [](const ItemSpawn& spawn) { PlaySfx(SpawnSound(spawn)); });
    PushedOrPoppedViews().Subscribe(this, [] { PlaySfx(SFX::xu_changjiande_tanchu); });
}

void GameSoundController::Initialize() {
    _settings->OptionBGM.Subscribe(this, [](bool on) { PlayBGM(on); });
    StartSummerBGMPopupLoop();
    StartSummerSpecificBGMPopupLoop();
}

bool GameSoundController::MusicOn() { return Instance && Instance->_settings->OptionBGM.Value(); }

bool GameSoundController::EffectsOn() { return Instance && Instance->_settings->OptionSoundEffect.Value(); }

void GameSoundController::PlayHaptic(HapticPattern pattern) {
    if (Instance && Instance->_settings->OptionHaptic.Value()) Haptics::Play(pattern);
}

void GameSoundController::PlayBGM() {
    if (Instance) Instance->PlayBoardMusic();
}

// A board without a case here gets silence. The lobby counts as None, which is also the state
// before the first BoardChanged.
void GameSoundController::PlayBoardMusic() {
    switch (_state) {
        case MergeBoardIdent::None:
            return PlayBGM(ChristmasEarnsPoints() ? BGM::vu_christmas_lobby_loop : BGM::xu_datang_huanjing);
        case MergeBoardIdent::Main: return PlayBGM(BGM::xu_zhuhebinjiemian);
        case MergeBoardIdent::LemonTree: return PlayBGM(BGM::xu_zhuhebinjiemian_nmy);
        case MergeBoardIdent::FlowerGarden:
        case MergeBoardIdent::Farm: return PlayBGM(BGM::xu_hua_keneng_bgm);
        case MergeBoardIdent::Fortress: return PlayBGM(BGM::xu_duihua_shenmi_huanxing);
        case MergeBoardIdent::Season:
            // With no points to earn, no call is made, and whatever was playing goes on.
            if (ChristmasEarnsPoints()) PlayBGM(BGM::vu_christmas_missiongame_loop);
            return;
        default: return StopAllBGM();
    }
}

// The other tracks stop even when the music option is off, since only the start that follows asks
// for it.
void GameSoundController::PlayBGM(BGM bgm) {
    if (!Instance) return;
    Stop_BGMExcept(bgm);
    PlayJustBGM(bgm);
}

void GameSoundController::PlayBGM(bool onOff) { onOff ? PlayBGM() : StopAllBGM(); }

void GameSoundController::PlayJustBGM(BGM bgm) {
    if (MusicOn()) PlayUnlessPlaying(bgm);
}

// Needs neither a controller nor its options, unlike PlayBGM(BGM).
void GameSoundController::JustPlayBGM(BGM bgm) {
    Stop_BGMExcept(bgm);
    PlayUnlessPlaying(bgm);
}

void GameSoundController::Stop_BGMExcept(BGM exceptBGM) {
    for (const BGM bgm : EnumValues<BGM>()) {
        // The wanted track is passed over, so that it is not cut off and begun again if it already
        // runs.
        if (bgm != exceptBGM) StopBGM(bgm);
    }
}

// None stands for no track to spare, so every real one is stopped.
void GameSoundController::StopAllBGM() { Stop_BGMExcept(BGM::None); }

void GameSoundController::StopBGM(BGM item) {
    const std::string name = EnumName(item);
    if (Audio::IsPlaying(name)) Audio::Stop(name);
}

void GameSoundController::PlaySfx(std::string_view name) {
    if (EffectsOn()) Audio::Play(name);
}

void GameSoundController::StopSfx(std::string_view name) {
    if (EffectsOn() && Audio::IsPlaying(name)) Audio::Stop(name);
}

void GameSoundController::StartSummerBGMPopupLoop() {
    StartPopupLoop({"SummerNotice", "TutorialSummerPoint", "SummerPack", "SummerCalendar", "ShopPackTimeLimit",
                    "ShopPackTimeLimit2", "ShopPackTimeLimit3", "LobbyEventChangeObject", "SummerBooster"},
                   BGM::xu_xiatian_tanchu_huanxing);
}

void GameSoundController::StartSummerSpecificBGMPopupLoop() {
    StartPopupLoop({"SummerPiggyBank", "TutorialSummerPiggyBank"}, BGM::xu_zhenzhu_guan_tanchu_huanxing);
}

void GameSoundController::StartChristmasBGMPopupLoop() {
    StartPopupLoop({"ChristmasBooster", "ChristmasCalendar", "ChristmasEnd", "ChristmasShop", "ChristmasPack",
                    "ChristmasShopPack", "ChristmasTriplePack", "TutorialChristmasBooster", "TutorialChristmasPoint",
                    "SeasonQuest", "SeasonPassPurchase", "SeasonStep", "LobbyEventChangeObject"},
                   BGM::vu_christmas_popup_loop);
}

void GameSoundController::StartSpringBGMPopupLoop() {
    StartPopupLoop({"SpringNotice", "SpringBooster", "EventPassPurchase_Spring_0", "EventPass_Spring_0",
                    "TutorialSpringPass", "TutorialSpringBooster"},
                   BGM::xu_chuntian_tanchu_huanxing);
}

// The choice is made two frames after a listed view opens or closes, from the views open by then
// and not from the name that set it off. The list is captured by value because the subscription
// outlives this call.
void GameSoundController::StartPopupLoop(std::vector<std::string> views, BGM track) {
    PushedOrPoppedViews()
        .Where([views](const std::string& name) { return std::ranges::count(views, name) > 0; })
        .DelayFrame(2)
        .Subscribe(this, [this, views, track] { ChoosePopupMusic(views, track); });
}

void GameSoundController::ChoosePopupMusic(const std::vector<std::string>& views, BGM track) {
    // Asked first, so that this view gets the track even on the season's board, which the last
    // line leaves out.
    if (UIViewController::CheckView("LobbyEventChangeObject")) return PlayBGM(track);
    const auto isOpen = [](const std::string& name) { return UIViewController::Instance->ContainsName(name); };
    // Board music returns once no view of the list is open; closing one of two keeps the popup
    // track.
    if (std::ranges::none_of(views, isOpen)) return PlayBoardMusic();
    // On the season's board the other popups leave the current music as it is.
    if (_state != MergeBoardIdent::Season) PlayBGM(track);
}

}  // namespace orvale
