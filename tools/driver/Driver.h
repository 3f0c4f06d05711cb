#pragma once

#include "driver/Saves.h"
#include "engine/base/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/app/Game.h"

namespace orvale {

/// Plays the real game offscreen through real pointer events, for `tools/drive` and the journey tests.
/// Targets are those of Targets.h, or window pixels ("@270,480"). What cannot be done throws.
class Driver {
public:
    static constexpr float Patience = 60;

    /// Whether a logged error is a fault of the game, and not what the settings asked for: with no network, failed
    /// requests are what is being tried out.
    static bool IsFault(LogLevel level, const std::string& line);

    enum class Window { Offscreen, Real };

    /// Launches the game and stops at its first frame.
    explicit Driver(GameOptions options = {}, Window window = Window::Offscreen);

    /// Goes through the title and the prelude into the game scene.
    void ReachGame();
    /// The same, and closes the VIP page that greets a player who has the shop.
    void Start();
    /// Restarts on a save (see Saves.h) and closes whatever start-up opens, to stand in a quiet city.
    void StartOn(UserData& save);
    void StartPastTutorial(int quests = Saves::TutorialQuests) { StartOn(*Saves::After(quests)); }
    /// Closes whatever start-up opens.
    void Settle();
    /// Backs out of the popups that are open, one at a time, as far as the city: at most `most` of them.
    void CloseViews(int most = 6);
    /// By its button, from the city.
    void OpenBoard();
    void Wait(float seconds);
    /// As Wait, in the long frames of a slow device, for when only the time matters.
    void Pass(float seconds);
    void Until(std::string_view target);
    void UntilGone(std::string_view target);
    /// Until the target is visible, closing with the back key whatever opens on top first, as the offers that come
    /// one after another once the player rests after a start.
    void UntilPast(std::string_view target);
    void Until(const std::function<bool()>& condition, std::string_view what, float patience = Patience);

    /// Scrolls a list to the target if need be. The tap lands on whatever is really on top there.
    void Tap(std::string_view target) { Hold(target, 0); }
    void Hold(std::string_view target, float seconds);
    void Drag(std::string_view from, std::string_view to);
    void Zoom(int steps);
    /// Puts the city's camera over the node of that name, as panning there would.
    void LookAt(std::string_view name);
    /// Taps through dialogue until the target is shown.
    void ReadUntil(std::string_view target);
    /// Whether the dialogue is up and a tap on it moves it on.
    bool DialogueTakesTaps() const;
    void Type(std::string_view text);
    void Back();
    /// The game is paused for this long.
    void Away(float seconds);
    /// Quits and launches again; Start follows unless the title is what is to be seen.
    void Relaunch();
    /// As Relaunch, but the game gets no chance to save.
    void Kill();
    void Restart();

    bool Shown(std::string_view target) const;
    std::string Text(std::string_view target);
    void Shot(const std::string& path);

    /// The save record, as the game writes it when it loses the focus.
    Json Save();
    /// Restarts on this save record.
    void Load(const Json& save);
    /// Restarts with one value of the save replaced: `Set("Quest.Completed", Json::Array({200000}))`.
    void Set(std::string_view path, Json value);

    /// A service of the current scene, to look at or to arrange a situation with.
    template <class T>
    T& Get() {
        return Scenes::CurrentContainer().Resolve<T>();
    }
    Application& App() { return _game->App(); }

    /// The window pixel at a target's centre.
    Vec2 Locate(std::string_view target);
    void Press(Vec2 pixel, float seconds = 0);
    void Drag(Vec2 fromPixel, Vec2 toPixel);

private:
    void Launch();
    Ref<Node> Require(std::string_view target);
    /// The window pixel at the node's centre, once a press there would reach what is under it.
    Vec2 WhenTaken(const Ref<Node>& node);
    void ScrollTo(Ref<Node> node);

    GameOptions _options;
    std::unique_ptr<Game> _game;
};

/// On a real screen the player may resize the window down to the shortest canvas drawn at the least density, 540 x 720
/// device pixels, and it stands at that size: a window of tests grows to the reference canvas's shape instead. A window
/// that the screen holds and that the player could have left at its size is given its own room, so that it stands at
/// it, 980 x 720 on a 1536 x 864 screen as a 1080 x 1440 canvas, or 540 x 775 on a 1280 x 800 one, as the player sees
/// it.
GameOptions ResizedByThePlayer(GameOptions options);

}  // namespace orvale
