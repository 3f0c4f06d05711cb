#include "driver/Driver.h"

#include "driver/Targets.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/ResumeController.h"
#include "game/board/MergeBoardController.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/camera/CameraRig.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/SaveFile.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/InjectId.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"

namespace orvale {

bool Driver::IsFault(LogLevel level, const std::string& line) {
    return level == LogLevel::Error && !(Settings::GetBool("offline") && line.starts_with("[Network|"));
}
namespace {

constexpr const char* SaveKey = "UserData";
constexpr float LongFrame = 0.1f;
constexpr int DragFrames = 10;
/// Long enough for what was dragged to catch up, and for a list not to be flung.
constexpr float RestBeforeRelease = 0.15f;

Json WithValue(Json object, std::span<const std::string> path, Json value) {
    if (path.empty()) return value;
    object.Set(path.front(), WithValue(object[path.front()], path.subspan(1), std::move(value)));
    return object;
}

}  // namespace

Driver::Driver(GameOptions options, Window window) : _options(std::move(options)) {
    _options.offscreen = window == Window::Offscreen;
    Launch();
}

void Driver::Launch() {
    _game = std::make_unique<Game>(_options);
    App().Step();
}

void Driver::Start() {
    ReachGame();
    if (!Get<IContentPossible>().PossibleShopSale()) return;
    // The VIP page greets a player who is not a member at the day's first start, once the player has taken in the
    // town and left it alone for a moment; at the starts after it that day the new pictures greet in its place, if
    // there are any. One press of the back key closes the one that came.
    const auto greeted = [] {
        return UIViewController::CheckLastView(ViewDB::Subscribe) ||
               UIViewController::CheckLastView(ViewDB::NewProfile);
    };
    // The town has just been seen, and not yet touched: the greeting lets the player look at it first.
    const double patience = std::max({UIViewController::RestSeconds, UIViewController::AfterPlaySeconds,
                                      UIViewController::UnplayedSeconds}) +
                            2;
    for (double waited = 0; waited < patience && !greeted(); waited += 0.1) Wait(0.1f);
    if (!greeted()) return;
    const std::string greeting = UIViewController::Instance->Top()->ViewName();
    // A glance at it first: in its first moment a press would go through to the town, and the town's buttons stay.
    Wait(static_cast<float>(UIViewController::FreshSeconds) + 0.3f);
    Back();
    UntilGone("View" + greeting);
}

void Driver::ReachGame() {
    const auto inGame = [this] {
        if (Shown("skipPrelude")) Tap("skipPrelude");
        return Scenes::CurrentName() == SceneName::GameScene && !Shown("TitleCanvas");
    };
    Until(inGame, "the game scene");
    // A start goes back to the board that the player was on; a scene that plays keeps the town.
    Until(
        [] {
            return !ResumeController::Instance || ResumeController::Instance->HasSettled() ||
                   DialogueController::IsProgress();
        },
        "the place where the game stopped");
    App().Step();
}

void Driver::StartOn(UserData& save) {
    Load(Json::Parse(save.Serialize()));
    Settle();
}

void Driver::Settle() {
    // Long enough for what waits for the player to rest to come, and be closed; while something still waits, long
    // enough besides for the taps that closed things, which it lets play out first. After a scene or a task's change
    // of the town, what waits lets the player take in what it left first.
    constexpr float Rest = static_cast<float>(UIViewController::RestSeconds) + 1, Glance = 0.25f;
    constexpr float AfterTaps =
        static_cast<float>(std::max(UIViewController::RestSeconds, UIViewController::AfterPlaySeconds)) + 1;
    constexpr float AfterScene = static_cast<float>(UIViewController::UnplayedSeconds) + 1;
    // A start is a screen come in: what waits lets the player take in the town first, as after a scene.
    float quietFor = 0, quiet = AfterScene;
    const auto settled = [&] {
        const auto& city = SceneGame::Instance;
        if (DialogueController::IsProgress() || (city && (city->DoingQuest() || city->ShowingQuest())))
            quiet = AfterScene;
        quietFor = UIView::VisibleViews().empty() ? quietFor + Glance : 0;
        const bool waits = UIViewController::Waiting() > 0;
        // Only what still waits to open needs the longer quiet.
        if (quietFor >= Rest && !waits) quiet = Rest;
        if (Shown("ViewDownloadAssets/btnBack")) Tap("ViewDownloadAssets/btnBack");
        // A player closes what they have seen: a key pressed as a popup opens by itself was meant for the town.
        else if (const auto& views = Get<UIViewController>(); !views.IsEmpty() && !views.Unseen(views.Top())) Back();
        else if (Shown("answerButton")) Tap("answerButton");
        else if (Shown("ViewFullDialogue")) Tap("ViewFullDialogue");
        Wait(Glance);
        return quietFor >= (waits ? std::max(quiet, AfterTaps) : quiet);
    };
    Until(settled, "the start-up popups to end");
}

void Driver::CloseViews(int most) {
    constexpr float BackSeconds = 0.5f;
    for (int i = 0; i < most && !Get<UIViewController>().IsEmpty(); ++i) {
        Back();
        Wait(BackSeconds);
    }
}

void Driver::OpenBoard() {
    constexpr float CoverSeconds = 2;
    // A start may have gone back to it already.
    if (ScreenController::Instance && ScreenController::Instance->ScreenState().Value() == ScreenState::MissionGame &&
        MergeBoardController::Instance &&
        MergeBoardController::Instance->BoardIdent().Value() == MergeBoardIdent::Main) {
        Require("0,0");
        return;
    }
    Press(WhenTaken(FindInjected(InjectId::RectTransformMainBoardButton)));
    Wait(CoverSeconds);
    Require("0,0");
}

void Driver::Wait(float seconds) { App().Advance(seconds); }

void Driver::Pass(float seconds) { App().Advance(seconds, LongFrame); }

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float patience) {
    constexpr float Glance = 0.05f;
    for (float waited = 0; !condition(); waited += Glance) {
        if (waited > patience) throw std::runtime_error("Waited in vain for " + std::string(what));
        Wait(Glance);
    }
}

void Driver::Until(std::string_view target) {
    Until([&] { return Shown(target); }, target);
}

void Driver::UntilPast(std::string_view target) {
    Until(
        [&] {
            if (Shown(target)) return true;
            const Ref<UIView> top = Get<UIViewController>().Top();
            if (top && top->IsVisible() && !std::string(target).starts_with("View" + top->ViewName())) {
                Back();
                Wait(0.5f);
            }
            return Shown(target);
        },
        target);
}

void Driver::UntilGone(std::string_view target) {
    Until([&] { return !Shown(target); }, std::string(target) + " to go");
}

bool Driver::Shown(std::string_view target) const { return static_cast<bool>(Targets::Find(target)); }
std::string Driver::Text(std::string_view target) { return Targets::TextOf(*Require(target)); }

Ref<Node> Driver::Require(std::string_view target) {
    // A view is drawn wholly transparent in the frame that shows it, and fades in from the next.
    constexpr int FramesToAppear = 2;
    for (int frame = 0;; ++frame) {
        if (const Ref<Node> node = Targets::Find(target)) return node;
        if (frame == FramesToAppear) break;
        App().Step();
    }
    throw std::runtime_error("Nothing on screen is called " + std::string(target));
}

void Driver::ScrollTo(Ref<Node> node) {
    constexpr int MostNotches = 60;
    const auto list = node->Parent() ? node->Parent()->GetComponentInParent<ScrollView>() : nullptr;
    for (int notch = 0; list && notch < MostNotches; ++notch) {
        const Rect view = list->GetNode()->WorldRect();
        const Vec2 centre = node->WorldRect().Center();
        if (view.Contains(centre)) return;
        const bool earlier = list->Horizontal() ? centre.x < view.min.x : centre.y > view.max.y;
        App().Wheel(Canvas::ToWindow(view.Center()), earlier ? 1 : -1);
        Until([&] { return !list->IsMoving(); }, "the list to rest");
        App().Step();
    }
}

Vec2 Driver::Locate(std::string_view target) {
    if (target.starts_with('@')) {
        const auto parts = Strings::Split(target.substr(1), ',');
        return {std::stof(parts.at(0)), std::stof(parts.at(1))};
    }
    const Ref<Node> node = Require(target);
    ScrollTo(node);
    // As a player, who taps a button once it has come into sight.
    constexpr float Glance = 0.05f, MostSettling = 2;
    if (const Ref<Selectable> control = node->GetComponent<Selectable>())
        for (float waited = 0; !control->Settled() && waited < MostSettling; waited += Glance) Wait(Glance);
    return WhenTaken(node);
}

Vec2 Driver::WhenTaken(const Ref<Node>& node) {
    // Not while a view over it closes, nor in the moment after a tap that went to something else at the same place.
    constexpr float Glance = 0.05f, MostWaiting = 2;
    Vec2 centre = Targets::ScreenRect(*node).Center();
    for (float waited = 0; !Input::TakesPressAt(centre) && waited < MostWaiting; waited += Glance) {
        Wait(Glance);
        if (!node) break;
        centre = Targets::ScreenRect(*node).Center();
    }
    return Canvas::ToWindow(centre);
}

void Driver::Hold(std::string_view target, float seconds) { Press(Locate(target), seconds); }

void Driver::Press(Vec2 pixel, float seconds) {
    App().MouseDown(pixel);
    App().Step();
    Wait(seconds);
    App().MouseUp(pixel);
    App().Step();
}

void Driver::Drag(std::string_view from, std::string_view to) {
    const Vec2 start = Locate(from);
    Drag(start, Locate(to));
}

void Driver::Drag(Vec2 fromPixel, Vec2 toPixel) {
    App().MouseDown(fromPixel);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        App().Step();
        App().MouseMove(Lerp(fromPixel, toPixel, static_cast<float>(frame) / DragFrames));
    }
    Wait(RestBeforeRelease);
    App().MouseUp(toPixel);
    App().Step();
}

void Driver::Zoom(int steps) {
    for (int step = 0; step < std::abs(steps); ++step) {
        App().Wheel(App().WindowSize() / 2, steps > 0 ? 1 : -1);
        App().Step();
    }
}

void Driver::LookAt(std::string_view name) {
    const Ref<Node> place = SceneGame::Instance->GetNode()->FindDeep(name);
    if (!place) throw std::runtime_error("Nothing in the city is called " + std::string(name));
    SceneGame::Instance->cameraManager->Rig()->JumpTo(place->Position());
    Wait(RestBeforeRelease);
}

void Driver::ReadUntil(std::string_view target) {
    constexpr float Glance = 0.2f;
    const auto reached = [&] {
        if (Shown(target)) return true;
        if (Shown("answerButton")) Tap("answerButton");
        else if (DialogueTakesTaps()) Tap("ViewFullDialogue");
        Wait(Glance);
        return false;
    };
    Until(reached, target);
}

bool Driver::DialogueTakesTaps() const {
    // One on its way out lets a tap through to the town beneath it.
    const auto dialogue = UIViewController::CheckView<UIView>(ViewDB::FullDialogue);
    return dialogue && Shown("ViewFullDialogue") && !dialogue->IsHiding();
}

void Driver::Type(std::string_view text) {
    App().Type(text);
    App().Step();
}

void Driver::Back() {
    App().PressBack();
    App().Step();
}

void Driver::Away(float seconds) {
    App().InjectFocus(false);
    App().InjectPause(true);
    App().Step(seconds);
    App().InjectPause(false);
    App().InjectFocus(true);
    App().Step();
}

void Driver::Relaunch() {
    App().InjectQuit();
    Kill();
}

void Driver::Kill() {
    // The game's clock runs ahead of the wall here, and the save's looks for changes wait for the wall's too: the one
    // that a game whose clock ran with the wall would have made by now is made, for the kill to find what it would.
    if (const auto saves = UserProfileSaveController::Instance) saves->LookHeldBackByTheWall();
    _game.reset();
    Launch();
}

void Driver::Restart() {
    Relaunch();
    Start();
}

void Driver::Shot(const std::string& path) {
    if (!App().Screenshot(path)) throw std::runtime_error("Could not write " + path);
}

Json Driver::Save() {
    App().InjectFocus(false);
    App().Step();
    App().InjectFocus(true);
    App().Step();
    const std::string save = SaveFile().GetString(SaveKey);
    if (save.empty()) throw std::runtime_error("There is no save yet: start a game first");
    return Json::Parse(save);
}

void Driver::Load(const Json& save) {
    _game.reset();
    // A save put in place anew starts in the town, as it would on another device.
    ResumeController::Forget();
    SaveFile().SetString(SaveKey, save.Dump());
    SaveFile().Save();
    // Or start-up would prefer the built-in server's copy whenever that is further on.
    Files::Remove(Paths::Data("server"));
    ResetEngine();
    Launch();
    Start();
}

void Driver::Set(std::string_view path, Json value) {
    Load(WithValue(Save(), Strings::Split(path, '.'), std::move(value)));
}

GameOptions ResizedByThePlayer(GameOptions options) {
    const int shortest = static_cast<int>(Canvas::ShortestHeight * Canvas::SmallestDevicePixelsPerUnit);
    const int narrowest = static_cast<int>(Canvas::ReferenceWidth * Canvas::SmallestDevicePixelsPerUnit);
    if (options.screenWidth > 0 && options.width <= options.screenWidth && options.height <= options.screenHeight &&
        options.width >= narrowest && options.height >= shortest) {
        options.screenWidth = options.width;
        options.screenHeight = options.height;
    }
    return options;
}

}  // namespace orvale
