/*
 * Each action is drawn by weight from a seeded dice, carried out through the Driver, and followed
 * by checks for logged faults and negative balances. Points to press come from the live node tree,
 * with a random pixel as the fallback. Every choice uses the same dice, so one draw more or less,
 * or in another order, changes all the play that follows for a seed. The text of the current
 * action grows as its targets are picked, and ends up in the exception.
 */
#include "driver/Monkey.h"

#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/world/Collider.h"
#include "game/board_view/item/ItemFacade.h"
#include "game/data/UserData.h"

namespace orvale {
namespace {

Vec2 CentreOf(const Node& node) { return Targets::ScreenRect(node).Center(); }

// A Selectable decides alone: one that is not interactable is refused even if its node also has a
// collider.
bool IsTouchable(const Node& node) {
    const auto control = node.GetComponent<Selectable>();
    return control ? control->Interactable() : node.GetComponent<ItemFacade>() || node.GetComponent<Collider>();
}

void CollectTouchable(Node& node, std::vector<Node*>& found) {
    // An inactive node takes its whole subtree out of the search.
    if (!node.ActiveSelf()) return;
    if (IsTouchable(node)) found.push_back(&node);
    for (const Ref<Node>& child : node.Children()) CollectTouchable(*child, found);
}

// The centre must lie on the canvas. A node in the world also needs the raycast there to hit
// nothing, while any other node needs the hit to belong to it, so a covered control is refused.
bool IsWithinReach(Node& node) {
    const Vec2 centre = CentreOf(node);
    const Ref<Node> hit = Input::Raycast(centre);
    return Rect{{}, Canvas::Size()}.Contains(centre) && (node.InWorld() ? !hit : hit && hit->IsChildOf(node));
}

}  // namespace

void Monkey::Play(int actions) {
    std::string error;
    const Lifetime listening;
    Log::Listen(listening, [&](LogLevel level, const std::string& line) {
        // Only the first fault is kept, as later ones may merely follow from it.
        if (Driver::IsFault(level, line) && error.empty()) error = line;
    });
    for (int action = 1; action <= actions; ++action) {
        _doing.clear();
        Act();
        // An action may have asked the game to quit. Relaunching comes before the error check, so
        // a fault logged while starting again is reported under this action.
        if (Application::QuitRequested()) _game.Relaunch();
        if (!error.empty()) throw std::runtime_error(Format("Action {0} ({1}) logged: {2}", action, _doing, error));
        CheckBalances();
    }
}

void Monkey::Act() {
    // In seconds. The absence is this number to a random power from 0 to 1: power 0 gives one
    // second, 0.5 about five and a half minutes, and 1 the full 30 hours.
    constexpr float LongestAbsence = 30 * 3600;
    const struct {
        int weight;
        const char* name;
        std::function<void()> run;
    } actions[] = {
        {520, "tap", [&] { _game.Press(Somewhere()); }},
        {200, "drag",
         [&] {
             const Vec2 from = Somewhere();
             // Half the drags look for a partner, the others end at a second random target.
             _game.Drag(from, _dice.Range(0, 2) ? PartnerOf(from) : Somewhere());
         }},
        {20, "hold", [&] { _game.Press(Somewhere(), _dice.Range(0.1f, 1.2f)); }},
        {190, "wait", [&] { _game.Pass(_dice.Range(0.1f, 1.5f)); }},
        {45, "back", [&] { _game.Back(); }},
        {15, "zoom", [&] { _game.Zoom(_dice.Range(-4, 5)); }},
        // Minutes as often as hours.
        {_bias.absences ? 8 : 0, "away", [&] { _game.Away(std::pow(LongestAbsence, _dice.Range(0.f, 1.f))); }},
        {1, "restart", [&] { _game.Relaunch(); }},
        {1, "kill", [&] { _game.Kill(); }},
        {_bias.favoured.empty() ? 0 : 60, "favoured",
         [&] {
             const std::string& target = _bias.favoured[_dice.Range(0, static_cast<int>(_bias.favoured.size()))];
             _doing += " " + target;
             if (_game.Shown(target)) _game.Tap(target);
         }},
    };
    int total = 0;
    for (const auto& action : actions) total += action.weight;
    // The draw is below the total, and the weights are taken off it until it turns negative. A
    // draw of 600 leaves 80 after tap's 520, then -120 after drag's 200, so drag runs. A weight of
    // 0 can never turn it negative, which keeps an empty favoured list from being indexed.
    int draw = _dice.Range(0, total);
    for (const auto& action : actions) {
        if ((draw -= action.weight) >= 0) continue;
        _doing = action.name;
        return action.run();
    }
}

Vec2 Monkey::Anywhere() {
    constexpr int Tries = 20;
    Vec2 pixel;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        pixel = _game.App().WindowSize() * Vec2{_dice.Range(0.f, 1.f), _dice.Range(0.f, 1.f)};
        if (_bias.avoided.empty() || !IsAvoided(Input::Raycast(Canvas::FromWindow(pixel)).Get())) break;
    }
    return pixel;
}

bool Monkey::IsAvoided(const Node* node) const {
    // Starts at the node itself and climbs, so a name on the list covers all that is inside it.
    // Null, as when a raycast hits nothing, is not avoided.
    for (; node; node = node->Parent()) {
        if (std::ranges::count(_bias.avoided, node->Name()) > 0) return true;
    }
    return false;
}

Vec2 Monkey::Somewhere() {
    constexpr int OneInSoManyAnywhere = 10;
    std::vector<Node*> candidates;
    // One time in ten the list stays empty and the point falls to Anywhere.
    if (_dice.Range(0, OneInSoManyAnywhere) > 0) CollectTouchable(*Canvas::Root(), candidates);
    while (!candidates.empty()) {
        // The pick is moved to the end and popped, so no candidate is tried twice and the loop
        // ends. Reach is tested only for those picked, sparing a raycast for every node.
        std::swap(candidates[_dice.Range(0, static_cast<int>(candidates.size()))], candidates.back());
        Node& node = *candidates.back();
        candidates.pop_back();
        if (!IsWithinReach(node) || IsAvoided(&node)) continue;
        _doing += " " + node.Path();
        return Canvas::ToWindow(CentreOf(node));
    }
    return Anywhere();
}

Vec2 Monkey::PartnerOf(Vec2 from) {
    const auto item = Input::Raycast<ItemFacade>(Canvas::FromWindow(from));
    for (const Ref<Node>& other : item ? Targets::FindAll(item->Name()) : std::vector<Ref<Node>>()) {
        if (other != item->GetNode()) return Canvas::ToWindow(CentreOf(*other));
    }
    return Anywhere();
}

void Monkey::CheckBalances() const {
    // A scene without user data has no balances to check.
    const auto* user = Scenes::CurrentContainer().TryResolve<UserData>();
    if (!user) return;
    for (const ReactiveInt* balance :
         {&user->Gold, &user->Jewel, &user->Energy, &user->EventCoin, &user->VipPoint, &user->Exp}) {
        if (balance->Value() < 0) throw std::runtime_error("A balance went below zero after: " + _doing);
    }
}

}  // namespace orvale
