#pragma once

#include "engine/core/Stream.h"
#include "game/app/Sounds.h"
#include "game/foundation/Enums.h"
#include "platform/Haptics.h"

namespace orvale {

class UserData;
struct SettingsLocal;

/// Plays the music of the board on screen and the sounds of merges, spawns and popups, and obeys
/// the player's sound options. Playing is one call from anywhere:
///
///     GameSoundController::PlaySfx(SFX::xu_dengji_xiangshang);
///
/// Outside the game scene there are no options to obey, and only JustPlayBGM and stopping have an effect.
class GameSoundController final : public Object {
public:
    static inline Ref<GameSoundController> Instance;

    explicit GameSoundController(UserData& userData);
    void Initialize();

    /// Returns to the music of the board on screen.
    static void PlayBGM();
    /// Plays one track and stops the others.
    static void PlayBGM(BGM bgm);
    static void PlayBGM(bool onOff);
    /// Plays a track over the others.
    static void PlayJustBGM(BGM bgm);
    /// Ignores the music option: for the title scene, where no save is loaded.
    static void JustPlayBGM(BGM bgm = BGM::xu_datang_huanjing);
    static void Stop_BGMExcept(BGM exceptBGM);
    static void StopAllBGM();
    static void StopBGM(BGM item);

    static void PlaySfx(SFX fx) { PlaySfx(EnumName(fx)); }
    static void PlaySfx(LobbySFX fx) { PlaySfx(EnumName(fx)); }
    /// An unknown name is skipped.
    static void PlaySfx(std::string_view name);
    static void PlayClick() { PlaySfx(SFX::xu_changjiande_dianji); }
    static void PlayVoice(VoiceSound voice) { PlaySfx(EnumName(voice)); }
    static void PlayVoice(std::string_view voiceKey) { PlaySfx(voiceKey); }
    static void StopSfx(SFX fx) { StopSfx(EnumName(fx)); }
    static void StopSfx(LobbySFX fx) { StopSfx(EnumName(fx)); }
    static void StopSfx(std::string_view name);
    /// Obeys the haptics option.
    static void PlayHaptic(HapticPattern pattern);

    /// From the call on, a season's popups bring their own music.
    void StartSummerBGMPopupLoop();
    void StartSummerSpecificBGMPopupLoop();
    void StartChristmasBGMPopupLoop();
    void StartSpringBGMPopupLoop();

private:
    static bool MusicOn();
    static bool EffectsOn();

    void PlayBoardMusic();
    void StartPopupLoop(std::vector<std::string> views, BGM track);
    void ChoosePopupMusic(const std::vector<std::string>& views, BGM track);

    std::shared_ptr<SettingsLocal> _settings;
    MergeBoardIdent _state = MergeBoardIdent::None;
};

}  // namespace orvale
