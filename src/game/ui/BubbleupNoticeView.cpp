#include "game/ui/BubbleupNoticeView.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIView.h"
#include "engine/world/World.h"
#include "game/board/BoardToast.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/live/MergeBoardSlotController.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city_objects/QuestArrow.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/economy/TopHudController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Define.h"
#include "game/foundation/InjectId.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/ToastUtils.h"
#include "game/quests/views/BoardTaskItemInfo.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyUIController.h"
#include "platform/Screen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

namespace orvale {

/// One toast. Its node keeps its place in the column; only its body comes and goes.
class BubbleupNoticeItemView final : public Component {
public:
    void Set(std::string_view text) { _text->SetText(text); }
    /// Drawn smaller, about its middle, where its place leaves it no room at its own size.
    void SetPlate(float scale) { GetNode()->SetScale(scale); }
    float Plate() const { return GetNode()->Scale().x; }
    std::string Text() const { return _text->Text(); }

    void Fade(bool onOff, float duration) {
        _timer.Clear();
        Tweens::Kill(_body);
        if (onOff) _body->SetAlpha(0);
        _body->SetActive(true);
        Tweens::Fade(_body, onOff ? 1 : 0, duration).OnComplete([body = _body, onOff] { body->SetActive(onOff); });
    }

    void Move(Vec2 offset, float duration) {
        Tween::KillAll(GetNode());
        if (duration > 0) Tweens::AnchoredMove(this, offset, duration);
        else GetNode()->SetAnchoredPosition(offset);
    }

    /// Its body's rectangle in the column's first place, with this text: as wide as the text and its margins. With
    /// `widest`, wrapped there rather than where its words wrap now.
    Rect Where(std::string_view text, std::optional<float> widest = std::nullopt) {
        const std::string shown = _text->Text();
        const float own = Widest();
        if (widest) SetWidest(*widest);
        _text->SetText(text);
        Vec2 textSize = _text->PreferredSize();
        const Vec2 margins = _body->Size() - _text->GetNode()->Size();
        // A long text wraps at the label's widest.
        if (const float at = Widest(); at > 0) textSize.x = std::min(textSize.x, at);
        _text->SetText(shown);
        if (widest) SetWidest(own);
        const Node& node = *GetNode();
        const Vec2 home = node.WorldRect().Center() - node.Parent()->TransformPoint(node.AnchoredPosition()) +
                          node.Parent()->TransformPoint({});
        // At the plate's own size, whatever the last toast that it showed was drawn at.
        const Vec2 scale = node.Parent() ? node.Parent()->WorldScale() : Vec2{1, 1};
        return Rect::Around(home, Vec2{textSize.x + margins.x, _body->Height()} * scale);
    }

    /// Where its words wrap: the template's width, or narrower where a toast stands in a narrow gap.
    float Widest() const { return _text->GetNode()->Get("maxWidth").AsFloat(); }
    void SetWidest(float widest) {
        if (widest != Widest()) _text->GetNode()->Set("maxWidth", static_cast<double>(widest));
    }
    /// The template's width that its words wrap at.
    float Roomiest() const { return _roomiest; }
    /// The narrowest that this text stands at in two lines, at its own size: its words wrapped about the middle. As
    /// wide as ever where it is on two lines already or a word is too long for half.
    float InTwoLines(std::string_view text) { return InLines(text, 2); }
    /// The same in as many lines as `lines`.
    float InLines(std::string_view text, int lines) {
        const std::string shown = _text->Text();
        const float own = Widest();
        _text->SetText(text);
        const float natural = _text->PreferredSize().x;
        SetWidest(natural + 1);
        const float line = _text->PreferredSize().y;
        float narrow = natural / static_cast<float>(lines), wide = std::min(natural, _roomiest);
        const auto fits = [&](float widest) {
            SetWidest(widest);
            return _text->PreferredSize().y <= static_cast<float>(lines) * line + 1;
        };
        // To a unit or so: a toast is drawn at whole units.
        constexpr float Unit = 2;
        if (!fits(wide)) narrow = wide;
        while (wide - narrow > Unit) {
            const float middle = (narrow + wide) / 2;
            (fits(middle) ? wide : narrow) = middle;
        }
        _text->SetText(shown);
        SetWidest(own);
        return std::ceil(wide);
    }

    /// The size in device pixels that this text is drawn at, its words wrapped at `widest`, on its plate drawn at
    /// `plate`: a text of more lines than the plate holds at its own size is drawn smaller to fit.
    float DrawnPixels(std::string_view text, float widest, float plate) {
        const std::string shown = _text->Text();
        const float own = Widest();
        SetWidest(widest);
        _text->SetText(text);
        const float units = _text->DrawnSize();
        _text->SetText(shown);
        SetWidest(own);
        const float scale = std::abs(_text->GetNode()->WorldScale().y) / std::max(0.01f, std::abs(Plate()));
        return units * scale * plate * Canvas::DevicePixelsPerUnit();
    }

    /// Its tail, on the edge of the plate that faces `at`, level with it along that edge; none without.
    void PointAt(std::optional<Vec2> at) {
        _body->Set("tailShown", at.has_value());
        if (!at) return;
        const Rect plate = _body->WorldRect();
        const float width = std::max(1.f, plate.Size().x);
        // Along the edge, short of its rounded ends.
        const float end = _body->Height() / 2;
        const float along = std::clamp((at->x - plate.min.x) / width * _body->Width(), end, _body->Width() - end);
        _body->Set("tailX", static_cast<double>(along));
        // The canvas counts upwards: a point above the plate has the tail on its top edge.
        _body->Set("tailUp", at->y > plate.Center().y);
    }

    void SetFadeTimer(float seconds, std::function<void()> onEnd) {
        _timer.Clear();
        Clock::After(_timer, seconds, std::move(onEnd));
    }

    /// When it was last asked for.
    double shownAt = 0;

    void Kill() {
        _timer.Clear();
        Tweens::Kill(_body);
        _body->SetActive(false);
    }

private:
    void Bind(Refs& refs) override {
        refs("body", _body);
        refs("message", _text);
    }
    void Awake() override { _roomiest = Widest(); }

    Ref<Node> _body;
    Ref<Label> _text;
    float _roomiest = 0;
    Lifetime _timer{this};
};

/// Shows the term in `msg` as a toast when its button is tapped.
class ShowToastButton final : public Component {
    static constexpr float ClickInterval = 0.5f;

    void Bind(Refs& refs) override { refs("msg", _msg); }

    void Start() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>(), ClickInterval).Subscribe(this, [this] {
            BubbleupNoticeView::Toast(AppUtils::LocFormat(_msg));
        });
    }

    std::string _msg;
};

ORVALE_COMPONENT(BubbleupNoticeView)
ORVALE_COMPONENT(BubbleupNoticeItemView)
ORVALE_COMPONENT(ShowToastButton)

void BubbleupNoticeView::Bind(Refs&) {
    Instance = this;
    _toastItems = GetComponentsInChildren<BubbleupNoticeItemView>();
}

void BubbleupNoticeView::Start() {
    // A toast answers what the player did on the screen they were on: it goes with that screen, and when a view opens
    // over that screen, as it would otherwise lie over the view's words. One shown as the next screen or view comes,
    // by what brings it, stays.
    if (const Ref<ScreenController> screens = ScreenController::Instance)
        screens->ScreenState().Changes().Subscribe(this, [this] { RetireOlder(); });
    MessageBus::Receive<UIViewPush>().Subscribe(this, [this] { RetireOlder(); });
}

void BubbleupNoticeView::RetireOlder() {
    constexpr double SameMoment = 0.05;
    const double now = Clock::RealTime();
    for (const Item& item : std::vector(_liveToasts))
        if (item->shownAt < now - SameMoment) Retire(item);
}

void BubbleupNoticeView::OnDisable() {
    _liveToasts.clear();
    for (const Item& item : _toastItems) item->Kill();
}

void BubbleupNoticeView::Toast(std::string_view text, Vec2 addPos) {
    if (Instance) Instance->Inc(text, addPos, true);
}

void BubbleupNoticeView::ToastOfTheBoard(std::string_view text, Vec2 addPos) {
    if (Instance) Instance->Inc(text, addPos, true, true);
}

void BubbleupNoticeView::ToastClearOf(std::string_view text, std::vector<Rect> alsoClearOf) {
    if (Instance) Instance->Inc(text, {}, true, false, std::move(alsoClearOf));
}

void BubbleupNoticeView::ToastPlaced(std::string_view text, Vec2 addPos) {
    if (Instance) Instance->Inc(text, addPos, false);
}

bool BubbleupNoticeView::ToastOnCard(std::string_view text, const Rect& card, const std::vector<Rect>& others,
                                     const std::optional<Rect>& next, const std::vector<Rect>& clearOf) {
    const Rect home = Where(text), bounds = Bounds();
    if (!Instance || home.Size().x <= 0) return false;
    // Within the card's edge by a little, so that it reads as lying on that card and on no row beside it. The canvas
    // counts upwards: the card's lower part is by its `min.y`.
    const float inset = HintPlacement::Gap / 3;
    enum class Align { Middle, SpillBack, SpillOn };
    enum class Part { Lower, Upper, Middle };
    const auto at = [&](float scale, Part part, Align align) {
        const Vec2 size = home.Size() * scale;
        Vec2 middle{align == Align::Middle      ? card.Center().x
                    : align == Align::SpillBack ? card.max.x - inset - size.x / 2
                                                : card.min.x + inset + size.x / 2,
                    part == Part::Lower   ? card.min.y + inset + size.y / 2
                    : part == Part::Upper ? card.max.y - inset - size.y / 2
                                          : card.Center().y};
        middle.x = size.x > bounds.Size().x
                       ? bounds.Center().x
                       : std::clamp(middle.x, bounds.min.x + size.x / 2, bounds.max.x - size.x / 2);
        return Rect::Around(middle, size);
    };
    const auto over = [](const std::vector<Rect>& rects, const Rect& place) {
        float area = 0;
        for (const Rect& rect : rects) area += HintPlacement::OverlapArea(rect, place);
        return area;
    };
    // Its middle on the card, off the card read after it and off `clearOf`; then on as little of the others as it can
    // lie, and as little past the card's edges (half out of a card at the list's edge, it spoke of none), the larger
    // plate and the lower part first, then the upper, then the middle, as between a found card's number and claim.
    std::optional<std::pair<Rect, float>> chosen;
    std::pair least{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    const auto consider = [&](const Rect& place, float scale) {
        if (!card.Contains(place.Center()) || (next && HintPlacement::OverlapArea(*next, place) > 0) ||
            over(clearOf, place) > 0)
            return;
        const std::pair covered{over(others, place),
                                HintPlacement::OverlapArea(place, place) - HintPlacement::OverlapArea(card, place)};
        if (covered < least) {
            least = covered;
            chosen = {place, scale};
        }
    };
    for (const float scale : {1.f, 0.9f, SmallPlate})
        for (const Part part : {Part::Lower, Part::Upper, Part::Middle})
            for (const Align align : {Align::Middle, Align::SpillBack, Align::SpillOn})
                consider(at(scale, part, align), scale);
    // A found card whose claim fills its lower part and whose number stands at its top left leaves the bubble only
    // the band of its picture between them, which the middle misses by a hair: it is searched from the card's foot to
    // its top.
    constexpr int Steps = 16;
    for (const float scale : {1.f, 0.9f, SmallPlate}) {
        if (chosen) break;
        for (const Align align : {Align::Middle, Align::SpillBack, Align::SpillOn}) {
            const Rect lower = at(scale, Part::Lower, align), upper = at(scale, Part::Upper, align);
            for (int step = 1; step < Steps; ++step) {
                const float y = std::lerp(lower.Center().y, upper.Center().y, static_cast<float>(step) / Steps);
                consider(Rect::Around({lower.Center().x, y}, lower.Size()), scale);
            }
        }
    }
    if (!chosen) return false;
    const auto [place, scale] = *chosen;
    Instance->Inc(text, place.Center() - home.Center(), false, false, {}, scale);
    return true;
}

void BubbleupNoticeView::ToastPointing(std::string_view text, Vec2 addPos, Vec2 at, float plate) {
    if (Instance) Instance->Inc(text, addPos, false, false, {}, plate, at);
}

float BubbleupNoticeView::TailReach() {
    // The tail's square, turned on its corner, stands out of the plate by half its diagonal, its rim with it.
    constexpr float Tail = 44;
    const float scale = Instance ? std::abs(Instance->GetNode()->WorldScale().y) : 1;
    return Tail * std::numbers::sqrt2_v<float> / 2 * scale;
}

float BubbleupNoticeView::TipReach() {
    // The rounded corner and the rim take this much off the square's corner, measured on the drawn tail.
    constexpr float RoundedOff = 13;
    const float scale = Instance ? std::abs(Instance->GetNode()->WorldScale().y) : 1;
    return TailReach() - RoundedOff * scale;
}

void BubbleupNoticeView::ToastBeside(NodeArg tapped, std::string_view text) {
    if (!tapped.Get()) return Toast(text);
    // A button of the town's HUD is answered off the HUD's other buttons as well: the toast, wider than a button,
    // would lie over its neighbours in the bar, or over the board's button beside it, which the player taps next.
    // Their pictures and dots stand out of them a little.
    std::vector<Rect> hudParts;
    if (const Ref<LobbyUIController> hud = tapped.Get()->GetComponentInParent<LobbyUIController>()) {
        const Vec2 size = Canvas::Size();
        const float most = 0.1f * size.x * size.y;
        const auto keep = [&](const Node& node) {
            const Rect rect = node.WorldRect();
            if (node.ActiveInHierarchy() && rect.Size().x * rect.Size().y < most) hudParts.push_back(rect);
        };
        for (const Ref<Button>& button : hud->GetNode()->GetComponentsInChildren<Button>(false)) {
            keep(*button->GetNode());
            for (const Ref<Node>& part : button->GetNode()->Children())
                if (part->GetComponent<Sprite>()) keep(*part);
        }
    }
    ToastBeside(tapped.Get()->WorldRect(), text, std::move(hudParts));
}

Vec2 BubbleupNoticeView::Under(const Rect& at, const Rect& home, float y) {
    const Rect bounds = Bounds();
    const float half = home.Size().x / 2;
    return {std::clamp(at.Center().x, bounds.min.x + half, bounds.max.x - half), y};
}

void BubbleupNoticeView::ToastBesideInPopup(NodeArg part, std::string_view text) {
    constexpr float Gap = 16;
    const Rect home = Where(text);
    if (!part.Get() || home.Size().x <= 0) return Toast(text);
    const Rect at = part.Get()->WorldRect();
    const float half = home.Size().y / 2;
    // Below the part, where the keyboard's own suggestions do not go, or above it at the bottom of the screen; off the
    // part and, as every notice over a popup, off the popup's words, buttons and bars and the counters, at the nearest
    // place clear of them. Put there as it stood, it lay over the form's next labels and their buttons.
    const float below = at.min.y - Gap - half, above = at.max.y + Gap + half;
    if (Instance)
        Instance->Inc(text, Under(at, home, below - half >= Bounds().min.y ? below : above) - home.Center(), true,
                      false, {at});
}

void BubbleupNoticeView::ToastBelow(NodeArg tapped, std::string_view text) {
    constexpr float Gap = 16;
    const Rect home = Where(text);
    if (!tapped.Get() || home.Size().x <= 0) return Toast(text);
    const Rect at = tapped.Get()->WorldRect();
    // Off what was tapped wherever it goes, as a customer's answer, which speaks of their own tray, by a gap where it
    // has barely room: the customer's figure stands out to the card's edge.
    const Vec2 apart{HintPlacement::Gap, HintPlacement::Gap};
    if (Instance)
        Instance->Inc(text, Under(at, home, at.min.y - Gap - home.Size().y / 2) - home.Center(), true, false,
                      {{at.min - apart, at.max + apart}});
}

void BubbleupNoticeView::ToastBeside(const Rect& tapped, std::string_view text) { ToastBeside(tapped, text, {}); }

void BubbleupNoticeView::ToastBeside(const Rect& tapped, std::string_view text, std::vector<Rect> alsoClearOf) {
    constexpr float Gap = 16;
    // A button of the bars along the top and the bottom is answered over the town, below or above the bar; one of
    // the side columns on its inner side, rather than over its neighbours in the column.
    constexpr float Band = 0.15f, SideColumn = 0.2f;
    const Rect home = Where(text);
    if (home.Size().x <= 0) return Toast(text);
    const Rect bounds = Bounds();
    const Vec2 half = home.Size() / 2, centre = tapped.Center(), size = bounds.Size();
    const float above = tapped.max.y + Gap + half.y, below = tapped.min.y - Gap - half.y;
    Vec2 wanted{centre.x, above + half.y <= bounds.max.y ? above : below};
    if (centre.y > bounds.max.y - Band * size.y) wanted.y = below;
    else if (centre.y < bounds.min.y + Band * size.y) wanted.y = above;
    else if (centre.x < bounds.min.x + SideColumn * size.x) wanted = {tapped.max.x + Gap + half.x, centre.y};
    else if (centre.x > bounds.max.x - SideColumn * size.x) wanted = {tapped.min.x - Gap - half.x, centre.y};
    if (Instance) Instance->Inc(text, wanted - home.Center(), true, false, std::move(alsoClearOf), 1, {}, tapped);
}

float BubbleupNoticeView::ShowSeconds(std::string_view text) { return ToastUtils::ShowSeconds(text); }

Rect BubbleupNoticeView::Bounds() {
    constexpr float Margin = 12;
    const Vec2 screen = Screen::Size();
    Rect area{{}, Canvas::Size()};
    if (screen.x > 0 && screen.y > 0) {
        // The safe area counts pixels from the bottom, the canvas's window pixels from the top.
        const Rect safe = Screen::SafeArea();
        const Vec2 a = Canvas::FromWindow({safe.min.x, screen.y - safe.min.y});
        const Vec2 b = Canvas::FromWindow({safe.max.x, screen.y - safe.max.y});
        area = {{std::max(0.f, std::min(a.x, b.x)), std::max(0.f, std::min(a.y, b.y))},
                {std::min(area.max.x, std::max(a.x, b.x)), std::min(area.max.y, std::max(a.y, b.y))}};
    }
    return {area.min + Vec2{Margin, Margin}, area.max - Vec2{Margin, Margin}};
}

Vec2 BubbleupNoticeView::KeptInside(std::string_view text, Vec2 addPos, float plate) {
    const Rect home = Where(text);
    if (home.Size().x <= 0) return addPos;
    const Rect bounds = Bounds();
    const Rect shown = Rect::Around(home.Center() + addPos, home.Size() * plate);
    const auto into = [](float low, float high, float min, float max) {
        if (high - low > max - min) return (min + max) / 2 - (low + high) / 2;
        return low < min ? min - low : high > max ? max - high : 0.f;
    };
    return addPos + Vec2{into(shown.min.x, shown.max.x, bounds.min.x, bounds.max.x),
                         into(shown.min.y, shown.max.y, bounds.min.y, bounds.max.y)};
}

std::vector<Rect> BubbleupNoticeView::BoardParts(bool wholeBar, PanelPart panelPart, bool buttonsAsDrawn,
                                                 bool shutRowWords, bool wholeOrders) {
    std::vector<Rect> parts;
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    if (!board || !board->ActiveInHierarchy()) return parts;
    if (const Ref<Node> buttons = board->FindDeep("buttonRow"); buttons && buttons->ActiveInHierarchy()) {
        if (!buttonsAsDrawn) parts.push_back(buttons->WorldRect());
        else
            for (const Ref<Button>& button : buttons->GetComponentsInChildren<Button>(false))
                if (button->GetNode()->ActiveInHierarchy())
                    for (const Rect& picture : HintPlacement::Pictures(*button->GetNode())) parts.push_back(picture);
    }
    if (const Ref<Node> panel = board->FindDeep("itemPanel"); panel && panel->ActiveInHierarchy()) {
        if (panelPart == PanelPart::Whole) parts.push_back(panel->WorldRect());
        else {
            for (const Ref<Button>& button : panel->GetComponentsInChildren<Button>(false))
                if (button->GetNode()->ActiveInHierarchy()) parts.push_back(button->GetNode()->WorldRect());
            // The name of the item described, which the notice may speak of, as the resting toolbox's does.
            if (const Ref<Node> name = panel->FindDeep("itemName");
                panelPart != PanelPart::Buttons && name && name->ActiveInHierarchy())
                if (const Ref<Label> label = name->GetComponent<Label>(); label && !label->Text().empty())
                    parts.push_back(HintPlacement::TextOf(*label));
            // Where Sell or Toss comes at the panel's end once the item that the notice names is chosen.
            if (panelPart == PanelPart::NameButtonsAndSale) {
                constexpr float ButtonWidth = 196, Margin = 16;
                const Rect whole = panel->WorldRect();
                const float unit = whole.Size().x / std::max(1.f, panel->Width());
                parts.push_back({{whole.max.x - (ButtonWidth + 2 * Margin) * unit, whole.min.y}, whole.max});
            }
        }
    }
    // The customers, what they ask for, pay and give as a bonus, their Give and their skip: the player reads them
    // while making room for what they ask.
    if (const Ref<Node> orders = board->FindDeep("taskRow"); orders && orders->ActiveInHierarchy()) {
        if (wholeOrders) parts.push_back(OrdersDrawn(*orders));
        else
            for (const Rect& tray : OrdersTrays(*orders)) parts.push_back(tray);
    }
    if (const std::optional<Rect> rows = OpenRows()) parts.push_back(*rows);
    // The lock of a row still shut and the level that opens it, which the player reads as they look for room: a notice
    // may lie over that row's shading, never over its lock or its words.
    if (const Ref<Node> words = board->FindDeep("closedRowText"); shutRowWords && words && words->ActiveInHierarchy())
        if (const Ref<Label> label = words->GetComponent<Label>(); label && !label->Text().empty()) {
            parts.push_back(HintPlacement::TextOf(*label));
            for (const Ref<Node>& lock : words->Parent()->Children())
                if (lock != words && lock->ActiveInHierarchy()) parts.push_back(lock->WorldRect());
        }
    // The offer of a row still to be bought, "Open this row", is the very room that a full board's notice asks for,
    // which the player may take next: no notice lies on it, its lock or what buying it earns, in any window.
    if (const Ref<Node> frame = board->FindDeep("frame"); frame && frame->ActiveInHierarchy())
        if (const Ref<Node> button = frame->FindDeep("btnBuy"); button && button->ActiveInHierarchy()) {
            parts.push_back(button->WorldRect());
            for (const Rect& picture : HintPlacement::Pictures(*button)) parts.push_back(picture);
            if (const Ref<Node> badges = button->Parent()->FindDeep("canEarnEventPointsObjView");
                badges && badges->ActiveInHierarchy())
                for (const Ref<Node>& badge : badges->Children())
                    if (badge->ActiveInHierarchy()) parts.push_back(badge->WorldRect());
        }
    if (const std::optional<Rect> bar = TopHudController::ShownBar(); bar && wholeBar) parts.push_back(*bar);
    return parts;
}

std::vector<Rect> BubbleupNoticeView::PanelButtons() {
    std::vector<Rect> buttons;
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    const Ref<Node> panel = board && board->ActiveInHierarchy() ? board->FindDeep("itemPanel") : nullptr;
    if (!panel || !panel->ActiveInHierarchy()) return buttons;
    for (const Ref<Button>& button : panel->GetComponentsInChildren<Button>(false))
        if (button->GetNode()->ActiveInHierarchy()) buttons.push_back(button->GetNode()->WorldRect());
    return buttons;
}

std::vector<Rect> BubbleupNoticeView::BoardInUse(bool panelWords) {
    if (!OverTheBoard()) return {};
    return BoardParts(true, panelWords ? PanelPart::Whole : PanelPart::NameAndButtons);
}

std::vector<Rect> BubbleupNoticeView::PopupInUse() { return PopupParts(); }

std::vector<Rect> BubbleupNoticeView::TownInUse() {
    std::vector<Rect> parts;
    const bool inTown =
        ScreenController::Instance && ScreenController::Instance->ScreenState().Value() == ScreenState::Lobby;
    const Ref<World> world = CameraController::Main();
    if (!inTown || !world || !SceneGame::Instance || ForemostPopup()) return parts;
    const auto onScreen = [&](const Rect& rect) {
        const Vec2 a = world->WorldToScreen(rect.min), b = world->WorldToScreen(rect.max);
        return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    const Rect canvas{{}, Canvas::Size()};
    const auto keep = [&](const Rect& rect) {
        if (HintPlacement::OverlapArea(rect, canvas) > 0) parts.push_back(rect);
    };
    if (const Ref<CharacterManager> characters = SceneGame::Instance->characterManager)
        for (const auto& [key, character] : characters->GetCharacters())
            if (character && character->GetNode()->ActiveInHierarchy() && character->finalPos != Vec2{})
                keep(onScreen(CharacterManager::FigureAt(character->GetNode()->Position())));
    for (const Ref<QuestArrow>& marker : SceneGame::Instance->GetNode()->GetComponentsInChildren<QuestArrow>(false))
        if (marker->GetNode()->ActiveInHierarchy()) keep(onScreen(marker->WorldBounds()));
    return parts;
}

bool BubbleupNoticeView::OverTheBoard() {
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    if (!board || !board->ActiveInHierarchy()) return false;
    const Ref<UIViewController> views = UIViewController::Instance;
    const Ref<UIView> top = views ? views->Foremost() : nullptr;
    return !top || !top->GetNode()->ActiveInHierarchy();
}

std::vector<Rect> BubbleupNoticeView::OrdersTrays(const Node& orders) {
    std::vector<Rect> trays;
    for (const Ref<BoardTaskItemInfo>& card : orders.GetComponentsInChildren<BoardTaskItemInfo>(false)) {
        const Node& node = *card->GetNode();
        if (!node.ActiveInHierarchy()) continue;
        for (const char* part : {"items", "btnComplete", "btnCompleteVideo"})
            if (const Ref<Node> found = node.FindDeep(part); found && found->ActiveInHierarchy())
                trays.push_back(found->WorldRect());
    }
    return trays;
}

Rect BubbleupNoticeView::OrdersDrawn(const Node& orders) {
    Rect row = orders.WorldRect();
    float top = row.min.y;
    bool any = false;
    for (const Ref<BoardTaskItemInfo>& card : orders.GetComponentsInChildren<BoardTaskItemInfo>(false)) {
        if (!card->GetNode()->ActiveInHierarchy()) continue;
        top = std::max(top, card->GetNode()->WorldRect().max.y);
        // The pay, drawn larger on a short screen, stands out over the card's top.
        if (const Ref<Node> pay = card->GetNode()->FindDeep("pay"); pay && pay->ActiveInHierarchy())
            top = std::max(top, pay->WorldRect().max.y);
        any = true;
    }
    if (any) row.max.y = std::min(row.max.y, top);
    return row;
}

std::vector<Rect> BubbleupNoticeView::BoardRims() {
    std::vector<Rect> rims;
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    if (!board || !board->ActiveInHierarchy()) return rims;
    for (const char* part : {"frame", "itemPanel"})
        if (const Ref<Node> found = board->FindDeep(part); found && found->ActiveInHierarchy())
            rims.push_back(found->WorldRect());
    return rims;
}

std::optional<Rect> BubbleupNoticeView::OpenRows() {
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    const Ref<Node> frame = board && board->ActiveInHierarchy() ? board->FindDeep("frame") : nullptr;
    if (!frame || !frame->ActiveInHierarchy()) return std::nullopt;
    Rect open = frame->WorldRect();
    const Ref<Node> grid = frame->FindDeep("grid");
    const Ref<MergeBoardController> boards = MergeBoardController::Instance;
    const Ref<MergeBoardContent> content = boards ? boards->Board() : nullptr;
    if (!grid || !content) return open;
    // The rows below the last that the player can play, such as the main board's last row before it is bought, or
    // before level 4 the closed row that the frame is drawn with, hold nothing that a tap can make or move: from the
    // top of the frame down to the foot of that row.
    int played = content->GetRow();
    while (played > 0 && (!content->AreaLock().IsUnlock(played - 1) || content->IsDisabledCell({0, played - 1})))
        --played;
    if (played >= MergeBoardContent::MostRows(content->BoardIdent())) return open;
    const Rect cells = grid->WorldRect();
    const float side = cells.Size().x / Define::BoardCol;
    open.min.y = std::max(open.min.y, cells.max.y - static_cast<float>(played) * side);
    return open;
}

Ref<Node> BubbleupNoticeView::ForemostPopup() {
    const Ref<UIViewController> views = UIViewController::Instance;
    const Ref<UIView> top = views ? views->Foremost() : nullptr;
    return top && top->GetNode()->ActiveInHierarchy() ? top->GetNode() : nullptr;
}

namespace {

/// The part of `rect`, drawn by `node`, that the scroll views round it leave in sight: a page scrolled past a line has
/// it under its heading or its tabs, where the player does not see it. Empty where they hide all of it.
std::optional<Rect> InSight(const Node& node, Rect rect) {
    for (const Node* at = &node; at;) {
        const Ref<ScrollView> scroll = at->GetComponentInParent<ScrollView>();
        if (!scroll) break;
        const Rect window = scroll->GetNode()->WorldRect();
        rect = {{std::max(rect.min.x, window.min.x), std::max(rect.min.y, window.min.y)},
                {std::min(rect.max.x, window.max.x), std::min(rect.max.y, window.max.y)}};
        if (rect.min.x >= rect.max.x || rect.min.y >= rect.max.y) return std::nullopt;
        at = scroll->GetNode()->Parent();
    }
    return rect;
}

}  // namespace

std::optional<Rect> BubbleupNoticeView::PanelOf(const Node& popup) {
    if (const Ref<Node> named = popup.FindDeep("panel"); named && named->ActiveInHierarchy()) return named->WorldRect();
    // A page laid out freely on the cream panel names none: the largest that it is drawn on.
    constexpr std::string_view Cream = "ui_panel";
    std::optional<Rect> largest;
    for (const Ref<Sprite>& sprite : popup.GetComponentsInChildren<Sprite>(false))
        if (sprite->SpriteName() == Cream && sprite->GetNode()->ActiveInHierarchy()) {
            const Rect rect = sprite->GetNode()->WorldRect();
            if (!largest || rect.Size().x * rect.Size().y > largest->Size().x * largest->Size().y) largest = rect;
        }
    return largest;
}

std::vector<Rect> BubbleupNoticeView::PopupParts(std::optional<Rect>* panel) {
    std::vector<Rect> parts;
    const Ref<Node> top = ForemostPopup();
    if (!top) return parts;
    const auto keep = [&](const Node& node, const Rect& rect) {
        if (const std::optional<Rect> seen = InSight(node, rect)) parts.push_back(*seen);
    };
    if (panel) *panel = PanelOf(*top);
    // A popup's backdrop, which closes it on a tap round it, is no button the player looks at. The popup stands in the
    // upright middle of a wide window, its backdrop as wide as that middle.
    const Vec2 size = Canvas::Size();
    const float most = 0.5f * Canvas::PortraitWidth(size) * size.y;
    // A text's plate with it, the sign or the ribbon that it is written on, as the shop's sign: beside the words
    // alone, the VIP points notice lay over the sign's end and read as a part of the title.
    const auto plateOf = [&](const Node& label) -> const Node* {
        constexpr int Steps = 2;
        constexpr float AsTallAsTheWords = 2.2f;
        const float tall = label.WorldRect().Size().y;
        const Node* up = label.Parent();
        for (int step = 0; step < Steps && up && up != &*top; ++step, up = up->Parent()) {
            if (!up->GetComponent<Sprite>()) continue;
            const Rect rect = up->WorldRect();
            return rect.Size().y <= AsTallAsTheWords * tall && rect.Size().x * rect.Size().y < most ? up : nullptr;
        }
        return nullptr;
    };
    for (const Ref<Label>& label : top->GetComponentsInChildren<Label>(false))
        if (label->GetNode()->ActiveInHierarchy() && !label->Text().empty()) {
            keep(*label->GetNode(), HintPlacement::TextOf(*label));
            if (const Node* plate = plateOf(*label->GetNode())) keep(*plate, plate->WorldRect());
        }
    for (const Ref<Button>& button : top->GetComponentsInChildren<Button>(false)) {
        const Rect rect = button->GetNode()->WorldRect();
        if (button->GetNode()->ActiveInHierarchy() && rect.Size().x * rect.Size().y < most)
            keep(*button->GetNode(), rect);
    }
    // Its bars as well, which it shows as it shows its texts: over the VIP page's points, the notice that a level is
    // out of reach hid what it speaks of.
    for (const Ref<Slider>& bar : top->GetComponentsInChildren<Slider>(false)) {
        const Rect rect = bar->GetNode()->WorldRect();
        if (bar->GetNode()->ActiveInHierarchy() && rect.Size().x * rect.Size().y < most) keep(*bar->GetNode(), rect);
    }
    return parts;
}

/// The popup on top has just shown the player its rewards, texts and buttons, and the lesson its hand, what the hand
/// points at and Hob's box: the toast goes to the nearest place clear of them, as a hint does, or where it covers
/// least.
Vec2 BubbleupNoticeView::ClearOfThePopup(std::string_view text, Vec2 addPos, bool ofTheBoard,
                                         const std::vector<Rect>& also, float* plate, std::optional<Rect> column,
                                         const Town& town, float* widest) {
    if (plate) *plate = 1;
    if (widest) *widest = 0;
    const Rect home = column && !ofTheBoard ? *column : Where(text);
    if (home.Size().x <= 0) return addPos;
    const Rect bounds = Bounds();
    std::vector<Rect> keepClear;
    const auto keep = [&](const Rect& rect) {
        if (HintPlacement::OverlapArea(rect, bounds) > 0) keepClear.push_back(rect);
    };
    for (const Rect& taught : GuideHands::Shown()) keep(taught);
    for (const Rect& counter : TopHudController::ShownCounters()) keep(counter);
    for (const Rect& rect : also) keep(rect);
    // The popup's panel: a toast that would lie across its edge stands off it where there is room round it. Over the
    // edge, it lay on the panel's last line, as the purse under the task's diamond button.
    std::optional<Rect> panel;
    for (const Rect& part : PopupParts(&panel)) keep(part);
    const Rect shown{home.min + addPos, home.max + addPos};
    const auto beside = [&](const std::vector<Rect>& clearOf) {
        return clearOf.empty() ? shown : HintPlacement::Beside(shown, clearOf, bounds);
    };
    const auto clear = [](const Rect& rect, const std::vector<Rect>& of) {
        return std::ranges::none_of(of, [&](const Rect& part) { return HintPlacement::OverlapArea(part, rect) > 0; });
    };
    if (!ofTheBoard) {
        // A toast lies wholly on the panel or wholly off it: across its edge, half over what lies round the popup, it
        // read as a part of neither.
        const auto across = [&](const Rect& rect) {
            const float on = panel ? HintPlacement::OverlapArea(*panel, rect) : 0;
            return on > 0 && on < HintPlacement::OverlapArea(rect, rect) - 1;
        };
        const auto offThePanel = [&]() -> std::optional<Rect> {
            std::vector<Rect> clearOf = keepClear;
            clearOf.push_back(*panel);
            if (const Rect off = beside(clearOf); clear(off, clearOf)) return off;
            return std::nullopt;
        };
        // Over the town it keeps off the residents and the pins as well, the player looks at them and taps them
        // next, wherever that leaves it near what it answers: beside the spot that was tapped, on whichever side of
        // it the figures leave free. Where every such place lies on them, it stands as if they were not there, by
        // what it speaks of, rather than far off.
        // A window whose residents stand close round the spot, one over it and one under it, has no room at the
        // toast's width: its words in two lines, narrower, find room beside it.
        if (!town.parts.empty()) {
            const Rect by = town.answers.value_or(shown);
            std::vector<Rect> clearOf = keepClear;
            clearOf.insert(clearOf.end(), town.parts.begin(), town.parts.end());
            if (town.answers) clearOf.push_back(*town.answers);
            const auto within = [&](const Rect& from) -> std::optional<Rect> {
                const Rect spot = HintPlacement::Beside(from, clearOf, bounds, by);
                const float apart = std::max(
                    {spot.min.y - by.max.y, by.min.y - spot.max.y, spot.min.x - by.max.x, by.min.x - spot.max.x});
                if (clear(spot, clearOf) && !across(spot) && apart <= TownReach) return spot;
                return std::nullopt;
            };
            if (const std::optional<Rect> spot = within(shown)) return addPos + (spot->min - shown.min);
            if (const float two = widest && !column ? InTwoLines(text) : 0; two > 0) {
                const Rect narrow = Where(text, two);
                const Rect from{narrow.min + addPos, narrow.max + addPos};
                // Where the gap is narrower still, as a phone's beside a resident, a little smaller, as the board's
                // notices are drawn where they have barely room.
                for (const float scale : {1.f, 0.9f, SmallPlate}) {
                    if ((!plate && scale != 1) || narrow.Size().x >= home.Size().x - 1) break;
                    const Rect smaller = Rect::Around(from.Center(), from.Size() * scale);
                    if (const std::optional<Rect> spot = within(smaller)) {
                        *widest = two;
                        if (plate) *plate = scale;
                        return addPos + (spot->Center() - smaller.Center());
                    }
                }
            }
        }
        if (across(shown))
            if (const std::optional<Rect> off = offThePanel()) return addPos + (off->min - shown.min);
        const Rect placed = beside(keepClear);
        // Where the popup leaves it no free place, as a page scrolled so that its words fill it, the toast stands
        // over the popup's title, which the player read as it opened, rather than over what the page shows.
        if (!clear(placed, keepClear))
            if (const std::optional<Vec2> overTheTitle = OverTheTitle(shown, keepClear, plate))
                return addPos + *overTheTitle;
        if (!across(placed)) return addPos + (placed.min - shown.min);
        // One that lay on the panel, as the guild's in the middle of its page, and was moved off its texts up to
        // the panel's edge, finds room within the panel, or room off it; where neither has any, it covers least of
        // the panel's texts for a moment, on the panel.
        const Rect room{{std::max(panel->min.x, bounds.min.x), std::max(panel->min.y, bounds.min.y)},
                        {std::min(panel->max.x, bounds.max.x), std::min(panel->max.y, bounds.max.y)}};
        const Rect within = HintPlacement::Beside(shown, keepClear, room);
        if (clear(within, keepClear) && !across(within)) return addPos + (within.min - shown.min);
        if (const std::optional<Rect> off = offThePanel()) return addPos + (off->min - shown.min);
        // Nor beside the page's words wholly on the panel or wholly off it: over the title, as where it had no free
        // place at all.
        if (const std::optional<Vec2> overTheTitle = OverTheTitle(shown, keepClear, plate))
            return addPos + *overTheTitle;
        return addPos + ((across(within) ? placed : within).min - shown.min);
    }
    return OverTheBoardParts(text, shown, addPos, std::move(keepClear), plate, widest);
}

Vec2 BubbleupNoticeView::OverTheBoardParts(std::string_view text, const Rect& shown, Vec2 addPos,
                                           std::vector<Rect> keepClear, float* plate, float* widest) {
    if (widest) *widest = 0;
    const Rect bounds = Bounds();
    const auto keep = [&](const Rect& rect) {
        if (HintPlacement::OverlapArea(rect, bounds) > 0) keepClear.push_back(rect);
    };
    const auto beside = [&](const std::vector<Rect>& clearOf) {
        return clearOf.empty() ? shown : HintPlacement::Beside(shown, clearOf, bounds);
    };
    const auto clear = [](const Rect& rect, const std::vector<Rect>& of) {
        return std::ranges::none_of(of, [&](const Rect& part) { return HintPlacement::OverlapArea(part, rect) > 0; });
    };
    // A notice of the board speaks of the board itself, its item panel (which a full board's notice names), its
    // buttons and the offer of a row still to be bought, and keeps off the orders along the top and the top bar: it
    // finds room beside the board or in the room between the bar and the orders. So it does when it answers a tap in a
    // popup over the board, as the storage's when a stored item has no cell to go back to: the board is in sight again
    // the moment the popup closes. Where the board fills the window, as the main board does from level 4, it lies
    // over the item panel's words, or else over the top bar between its counters, rather than over the customers,
    // what they ask for, pay and give, their Give, the rows or the offer.
    std::vector<Rect> ofTheWhole = keepClear;
    for (const Rect& part : BoardParts(true)) keep(part);
    // A notice of the board lies wholly on the board's frame or wholly off it, and so on its item panel: across the
    // frame's rim, half over the row still to be bought and half over the grass or the panel, it read as a part of
    // neither. A place across one gives way to the nearest off both, or else within the one or the other, that keeps
    // clear of the same; where none has room it stays.
    const std::vector<Rect> rims = BoardRims();
    const auto across = [&](const Rect& rect) {
        return std::ranges::any_of(rims, [&](const Rect& rim) {
            const float on = HintPlacement::OverlapArea(rim, rect);
            return on > 1 && on < HintPlacement::OverlapArea(rect, rect) - 1;
        });
    };
    const auto onOrOffTheRims = [&](const Rect& spot, const Rect& from,
                                    const std::vector<Rect>& around) -> std::optional<Rect> {
        if (!across(spot)) return spot;
        constexpr float Apart = 1;
        const Vec2 gap{HintPlacement::Gap - Apart, HintPlacement::Gap - Apart};
        std::vector<Rect> offThem = around;
        for (const Rect& rim : rims) offThem.push_back({rim.min + gap, rim.max - gap});
        if (const Rect off = HintPlacement::Beside(from, offThem, bounds); clear(off, keepClear) && !across(off))
            return off;
        for (const Rect& rim : rims) {
            const Rect room{{std::max(rim.min.x, bounds.min.x), std::max(rim.min.y, bounds.min.y)},
                            {std::min(rim.max.x, bounds.max.x), std::min(rim.max.y, bounds.max.y)}};
            if (const Rect within = HintPlacement::Beside(from, around, room);
                clear(within, keepClear) && !across(within))
                return within;
        }
        return std::nullopt;
    };
    const Rect placed = beside(keepClear);
    if (clear(placed, keepClear)) {
        const std::optional<Rect> settled = onOrOffTheRims(placed, shown, keepClear);
        return addPos + (settled.value_or(placed).min - shown.min);
    }
    // The plate beside what it keeps clear of, at its size or, where it has barely room, a little smaller; on the
    // frame and the panel or off them at the largest size that has such a place.
    bool mayWrap = false;
    const auto fitted = [&](const std::vector<Rect>& around) -> std::optional<Vec2> {
        std::optional<std::pair<Rect, float>> acrossARim;
        for (const float scale : {1.f, 0.9f, SmallPlate}) {
            if (!plate && scale != 1) break;
            const Rect smaller = Rect::Around(shown.Center(), shown.Size() * scale);
            if (const Rect spot = HintPlacement::Beside(smaller, around, bounds); clear(spot, keepClear)) {
                const std::optional<Rect> settled = onOrOffTheRims(spot, smaller, around);
                if (!settled) {
                    if (!acrossARim) acrossARim = {spot, scale};
                    continue;
                }
                if (plate) *plate = scale;
                return addPos + (settled->Center() - shown.Center());
            }
        }
        // Where it finds no place at its width, its words wrapped into more lines, narrower, may find one, as on
        // the grass between the buttons under a phone's board; never drawn smaller than running text is read at.
        if (mayWrap && widest && !text.empty()) {
            const Rect home = Where(text);
            for (const int lines : {2, 3}) {
                const float width = InLines(text, lines);
                const Rect narrow = Where(text, width);
                if (width <= 0 || narrow.Size().x >= home.Size().x - 1) continue;
                for (const float scale : {1.f, 0.9f, SmallPlate}) {
                    if ((!plate && scale != 1) || DrawnPixels(text, width, scale) < LeastWordsPixels - 0.01f) break;
                    const Rect smaller = Rect::Around(shown.Center(), narrow.Size() * scale);
                    const Rect spot = HintPlacement::Beside(smaller, around, bounds);
                    if (!clear(spot, keepClear)) continue;
                    if (const std::optional<Rect> settled = onOrOffTheRims(spot, smaller, around)) {
                        *widest = width;
                        if (plate) *plate = scale;
                        return addPos + (settled->Center() - shown.Center());
                    }
                }
            }
        }
        if (!acrossARim) return std::nullopt;
        if (plate) *plate = acrossARim->second;
        return addPos + (acrossARim->first.Center() - shown.Center());
    };
    // A short window, or the board that fills it, leaves barely room round the board: the notice may all but touch
    // what it keeps clear of, drawn a little smaller, as between the last row in play and the item panel, over the
    // row still to be bought and the frame's rim. Over the panel's top it hid the Sell that it spoke of, and over the
    // last row in play the very items to merge.
    const auto tight = [](const std::vector<Rect>& parts) {
        constexpr float Apart = 1;
        const Vec2 gap{HintPlacement::Gap - Apart, HintPlacement::Gap - Apart};
        std::vector<Rect> nearBy;
        for (const Rect& part : parts) nearBy.push_back({part.min + gap, part.max - gap});
        return nearBy;
    };
    // Where the board fills the window, that takes in the shading of the row still to be bought beside its offer, or
    // of a row still shut beside its lock and the level that opens it, which the player reads as they look for room.
    if (const std::optional<Vec2> offTheRows = fitted(tight(keepClear))) return *offTheRows;
    // The resting toolbox's notice answers a tap in the lesson, whose player works towards its order, whether or not
    // the hand is in sight at that moment.
    const bool lesson = !GuideHands::Shown().empty() || BoardToast::SpeaksOfTheLesson(text);
    // In a lesson, whose player reads what the panel says of the item chosen (as the chest's "It's open!…"), it
    // stands first on the grass beside the buttons under the board, off the whole panel: over the description, the
    // resting toolbox's notice hid the toolbox's words right under Hob's box.
    if (lesson) {
        keepClear = ofTheWhole;
        for (const Rect& part : BoardParts(true, PanelPart::Whole, true)) keep(part);
        if (const std::optional<Vec2> byTheButtons = fitted(tight(keepClear))) return *byTheButtons;
        // The lesson works towards the orders and reads the panel: where the grass has no room, the shut row's
        // shading is all that is left, its words for a moment with it.
        keepClear = ofTheWhole;
        for (const Rect& part : BoardParts(true, PanelPart::Whole, false, false)) keep(part);
        if (const std::optional<Vec2> overTheShutRow = fitted(tight(keepClear))) return *overTheShutRow;
    }
    // Where there is none, it lies on the grass between the buttons under the board, or else over the item panel's
    // description, off the name of the item just tapped, which it may speak of (the resting toolbox's does), and off
    // its buttons, drawn a little smaller where they leave it barely room. One that sends the player to the panel's
    // Sell or Toss keeps off the panel's end as well, where the button comes once the item it names is chosen. Never
    // over the rows, not even those of covered items: the full board is what it speaks of. Nor over the counters of
    // the top bar, which the player reads as they make room, nor over the customers: their faces, pay and bonus are
    // what the player reads as they make room for what they ask.
    const bool namesThePanel = BoardToast::NamesThePanel(text);
    // The buttons under the board each whole, the storage's drop box with them: the grass between them is free.
    std::vector<Rect> rowButtons;
    if (const Ref<Node> board = FindInjected(InjectId::MissionGame))
        if (const Ref<Node> row = board->FindDeep("buttonRow"); row && row->ActiveInHierarchy()) {
            for (const Ref<Button>& button : row->GetComponentsInChildren<Button>(false))
                if (button->GetNode()->ActiveInHierarchy()) rowButtons.push_back(button->GetNode()->WorldRect());
            if (const Ref<Node> strip = row->FindDeep("inventoryStrip"); strip && strip->ActiveInHierarchy())
                rowButtons.push_back(strip->WorldRect());
        }
    const auto offAllBut = [&](bool wholeBar, PanelPart panelPart) {
        keepClear = ofTheWhole;
        for (const Rect& part : BoardParts(wholeBar, panelPart, true)) keep(part);
        for (const Rect& button : rowButtons) keep(button);
        return fitted(tight(keepClear));
    };
    const PanelPart panelPart = namesThePanel ? PanelPart::NameButtonsAndSale : PanelPart::NameAndButtons;
    if (const std::optional<Vec2> overThePanel = offAllBut(true, panelPart)) return *overThePanel;
    // Where the panel leaves it no room either, over the top bar between its counters.
    if (const std::optional<Vec2> overTheBar = offAllBut(false, panelPart)) return *overTheBar;
    // Where even that has none, as a phone's window from level 4, one that names the panel's Sell lies over the place
    // where it comes for the moment before the player chooses the item: once it is there, the notice moves off it.
    if (namesThePanel)
        if (const std::optional<Vec2> overTheSale = offAllBut(false, PanelPart::NameAndButtons)) return *overTheSale;
    // A long answer, as the skip's, that has none either lies over the whole of the panel's words for its moment, off
    // its buttons: the item that the panel describes is still there to read once it has gone.
    if (const std::optional<Vec2> overThePanelsWords = offAllBut(false, PanelPart::Buttons)) return *overThePanelsWords;
    // Where none of those has room at its width, its words in more lines, narrower, find room in one of them, in the
    // same order, rather than lie over the customers: on a phone's early board, on the grass under the panel.
    mayWrap = true;
    if (const std::optional<Vec2> overThePanel = offAllBut(true, panelPart)) return *overThePanel;
    if (const std::optional<Vec2> overTheBar = offAllBut(false, panelPart)) return *overTheBar;
    if (namesThePanel)
        if (const std::optional<Vec2> overTheSale = offAllBut(false, PanelPart::NameAndButtons)) return *overTheSale;
    if (const std::optional<Vec2> overThePanelsWords = offAllBut(false, PanelPart::Buttons)) return *overThePanelsWords;
    mayWrap = false;
    // Only where the window leaves it no room at all, as for the skip's three lines on a phone from level 4, over
    // the customers above their trays, off what they ask for and their Give, rather than over the rows.
    keepClear = std::move(ofTheWhole);
    for (const Rect& part : BoardParts(true, PanelPart::NameAndButtons, true, true, false)) keep(part);
    if (const std::optional<Vec2> overCustomers = fitted(tight(keepClear))) return *overCustomers;
    return addPos + (placed.min - shown.min);
}

Vec2 BubbleupNoticeView::PlaceOfTheBoard(const Rect& shown, float* plate) {
    if (plate) *plate = 1;
    if (!OverTheBoard()) return {};
    const Rect bounds = Bounds();
    std::vector<Rect> keepClear;
    for (const std::vector<Rect>& parts : {GuideHands::Shown(), TopHudController::ShownCounters()})
        for (const Rect& part : parts)
            if (HintPlacement::OverlapArea(part, bounds) > 0) keepClear.push_back(part);
    // It says nothing of the orders: it keeps off the customers as well as their trays, and where the board fills the
    // window lies over the panel's description rather than over their faces.
    if (const Ref<Node> board = FindInjected(InjectId::MissionGame))
        if (const Ref<Node> orders = board->FindDeep("taskRow"); orders && orders->ActiveInHierarchy())
            keepClear.push_back(OrdersDrawn(*orders));
    return OverTheBoardParts({}, shown, {}, std::move(keepClear), plate);
}

std::optional<Vec2> BubbleupNoticeView::OverTheTitle(const Rect& shown, const std::vector<Rect>& keepClear,
                                                     float* plate) {
    const Ref<Node> top = ForemostPopup();
    if (!top) return std::nullopt;
    // The standard popup's band, or one of its own that a popup names so.
    Ref<Node> title;
    for (const char* name : {"title", "dialogRibbon"})
        if (const Ref<Node> found = top->FindDeep(name); !title && found && found->ActiveInHierarchy()) title = found;
    if (!title) return std::nullopt;
    const Rect band = title->WorldRect(), bounds = Bounds();
    std::vector<Rect> rest;
    for (const Rect& part : keepClear)
        if (!band.Contains(part.Center())) rest.push_back(part);
    for (const float scale : {1.f, 0.9f, SmallPlate}) {
        if (!plate && scale != 1) break;
        const Rect there = Rect::Around(band.Center(), shown.Size() * scale);
        const bool inside = there.min.x >= bounds.min.x && there.min.y >= bounds.min.y && there.max.x <= bounds.max.x &&
                            there.max.y <= bounds.max.y;
        if (!inside ||
            std::ranges::any_of(rest, [&](const Rect& part) { return HintPlacement::OverlapArea(part, there) > 0; }))
            continue;
        if (plate) *plate = scale;
        return there.Center() - shown.Center();
    }
    return std::nullopt;
}

Rect BubbleupNoticeView::Column(std::string_view text, size_t firstOlder) const {
    Rect column = Where(text);
    for (size_t live = firstOlder; live < _liveToasts.size(); ++live) {
        const size_t place = live - firstOlder + 1;
        if (place >= _toastItems.size()) break;
        const Item& older = _liveToasts[live];
        const Rect home = older->Where(older->Text());
        column = HintPlacement::Around(
            column, Rect::Around(home.Center() + OffsetTo(older, place), home.Size() * older->Plate()));
    }
    return column;
}

Vec2 BubbleupNoticeView::PlaceNewest(float* plate, size_t firstOlder, float* widest) const {
    const Newest& newest = _newest;
    const auto own = [&] {
        return ClearOfThePopup(newest.text, newest.asked, newest.ofTheBoard, newest.also, plate, std::nullopt,
                               newest.town, widest);
    };
    if (plate) *plate = 1;
    if (widest) *widest = 0;
    if (newest.ofTheBoard || _liveToasts.size() <= firstOlder) return own();
    const Rect column = Column(newest.text, firstOlder);
    const Vec2 at = ClearOfThePopup(newest.text, newest.asked, false, newest.also, nullptr, column, newest.town);
    const Rect placed{column.min + at, column.max + at}, bounds = Bounds();
    std::vector<Rect> keepClear = PopupParts();
    for (const Rect& taught : GuideHands::Shown()) keepClear.push_back(taught);
    for (const Rect& counter : TopHudController::ShownCounters()) keepClear.push_back(counter);
    for (const Rect& rect : newest.also) keepClear.push_back(rect);
    const bool inside = placed.min.x >= bounds.min.x && placed.min.y >= bounds.min.y && placed.max.x <= bounds.max.x &&
                        placed.max.y <= bounds.max.y;
    if (inside &&
        std::ranges::none_of(keepClear, [&](const Rect& part) { return HintPlacement::OverlapArea(part, placed) > 0; }))
        return at;
    return own();
}

void BubbleupNoticeView::LateUpdate() {
    // A hand or Hob's box that comes after the toast, as the lesson's next move does, moves it aside; so does the
    // screen that a popup leaves in sight as it closes, or the one that opens over it, where the toast lies on its
    // texts or buttons: the join that the server left unanswered was told over the guilds' "Find a guild".
    if (_liveToasts.empty() || !_newest.clear) return;
    const Rect home = _newest.widest > 0 ? Where(_newest.text, _newest.widest) : Where(_newest.text);
    const Rect whole{home.min + _newest.placed, home.max + _newest.placed};
    const Rect shown = Rect::Around(whole.Center(), whole.Size() * _liveToasts.front()->Plate());
    const auto covers = [&](const std::vector<Rect>& parts) {
        return std::ranges::any_of(parts,
                                   [&](const Rect& rect) { return HintPlacement::OverlapArea(rect, shown) > 0; });
    };
    // So do the top bar's counters that come back after a popup has gone: one placed while it stood lay on them.
    bool moves = covers(GuideHands::Shown()) || covers(TopHudController::ShownCounters());
    // A button that comes on the board's panel under it, as the Sell of the item that it named once the player
    // chooses it, shows that it has been followed: it goes rather than move over the rows or the customers.
    if (const std::vector<Rect> buttons = PanelButtons();
        _newest.ofTheBoard && buttons != _newest.panelButtons && OverTheBoard() && covers(buttons)) {
        Withdraw(_liveToasts.front()->Text());
        return;
    }
    if (const Ref<Node> top = ForemostPopup(); top != _newest.under) {
        _newest.under = top;
        _newest.ofTheBoard = _newest.askedOfTheBoard || OverTheBoard();
        moves = moves || covers(PopupParts()) || (_newest.ofTheBoard && covers(BoardParts(true)));
    }
    if (!moves) return;
    float plate = 1, widest = 0;
    const Vec2 placed = PlaceNewest(&plate, 1, &widest);
    if (std::abs(placed.x - _newest.placed.x) + std::abs(placed.y - _newest.placed.y) < 1 && widest == _newest.widest)
        return;
    _liveToasts.front()->SetPlate(plate);
    _liveToasts.front()->SetWidest(widest > 0 ? widest : _liveToasts.front()->Roomiest());
    _newest.widest = widest;
    // One that must go past the board to be clear, from the item panel to the top bar, leaps there rather than
    // sweeping over the rows and the orders.
    const float leap = std::abs(placed.y - _newest.placed.y) > 2 * home.Size().y ? 0 : MoveTime;
    _newest.placed = placed;
    for (size_t place = 0; place < _liveToasts.size(); ++place)
        _liveToasts[place]->Move(OffsetTo(_liveToasts[place], place) + placed, leap);
}

Rect BubbleupNoticeView::Where(std::string_view text) {
    if (!Instance || Instance->_toastItems.empty()) return {};
    const Item& item = Instance->_toastItems.front();
    return item->Where(text, item->Roomiest());
}

Rect BubbleupNoticeView::Where(std::string_view text, float widest) {
    if (!Instance || Instance->_toastItems.empty()) return {};
    return Instance->_toastItems.front()->Where(text, widest);
}

float BubbleupNoticeView::InTwoLines(std::string_view text) {
    if (!Instance || Instance->_toastItems.empty()) return 0;
    return Instance->_toastItems.front()->InTwoLines(text);
}

float BubbleupNoticeView::InLines(std::string_view text, int lines) {
    if (!Instance || Instance->_toastItems.empty()) return 0;
    return Instance->_toastItems.front()->InLines(text, lines);
}

float BubbleupNoticeView::DrawnPixels(std::string_view text, float widest, float plate) {
    if (!Instance || Instance->_toastItems.empty()) return 0;
    return Instance->_toastItems.front()->DrawnPixels(text, widest, plate);
}

int BubbleupNoticeView::KindOf(std::string_view text) {
    // The town's server, or the guild's, that does not answer: whatever the player was doing waits for it alike.
    static constexpr std::string_view ServerSilent[] = {"MailBox_NetworkFailDescription", "UIGuildChat_WillSend",
                                                        "UIGuild_NetworkError"};
    static constexpr std::span<const std::string_view> Kinds[] = {ServerSilent};
    for (size_t kind = 0; kind < std::size(Kinds); ++kind)
        for (const std::string_view term : Kinds[kind])
            if (AppUtils::LocFormat(term) == text) return static_cast<int>(kind);
    return -1;
}

void BubbleupNoticeView::Inc(std::string_view text, Vec2 addPos, bool clearOfThePopup, bool ofTheBoard,
                             std::vector<Rect> alsoClearOf, float placedPlate, std::optional<Vec2> pointsAt,
                             std::optional<Rect> answers) {
    if (_toastItems.empty()) return Log::Error("BubbleupNoticeView " + Name() + " has no BubbleupNoticeItemView");
    SetActive(true);
    // The same words again are the same toast, which starts its time over where it stands.
    const auto same = std::ranges::find_if(_liveToasts, [&](const Item& live) { return live->Text() == text; });
    if (same != _liveToasts.end()) {
        const Item item = *same;
        item->shownAt = Clock::RealTime();
        return item->SetFadeTimer(ShowSeconds(text), [this, item] { Retire(item); });
    }
    // Notices of one kind, as the several that say in their own words that the town's server does not answer, replace
    // each other: the newest says what holds now, and a column of them hid what the player was doing.
    if (const int kind = KindOf(text); kind >= 0)
        for (const Item& live : std::vector(_liveToasts))
            if (KindOf(live->Text()) == kind) Retire(live);
    // Any toast that stands over the board while no popup covers it, as the answer to a tap on a customer or on
    // their skip, keeps off the rows and all else that a notice of the board keeps off: the player plays on there.
    const bool askedOfTheBoard = ofTheBoard;
    if (clearOfThePopup && !ofTheBoard) ofTheBoard = OverTheBoard();
    addPos = KeptInside(text, addPos, placedPlate);
    _newest = {std::string(text),      addPos, addPos, clearOfThePopup, ofTheBoard, askedOfTheBoard,
               std::move(alsoClearOf), {},     0,      ForemostPopup()};
    if (clearOfThePopup && !ofTheBoard) _newest.town = {TownInUse(), answers};
    float plate = placedPlate, widest = 0;
    if (clearOfThePopup) _newest.placed = addPos = PlaceNewest(&plate, 0, &widest);
    _newest.panelButtons = PanelButtons();
    _newest.widest = widest;
    const Item item = GetNewBubbleupNoticeItemView();
    item->SetPlate(plate);
    item->SetWidest(widest > 0 ? widest : item->Roomiest());
    _liveToasts.insert(_liveToasts.begin(), item);
    // An older toast that its place in the column would put over the counters or the top bar, off the screen, over
    // the texts and buttons of the popup on top or, under a notice of the board, over the board, its panel, buttons
    // or orders has been read: it goes rather than hide what the player counts on or touches next.
    const Rect bounds = Bounds();
    std::vector<Rect> counters = TopHudController::ShownCounters();
    if (const std::optional<Rect> bar = TopHudController::ShownBar()) counters.push_back(*bar);
    if (ofTheBoard && clearOfThePopup)
        for (const Rect& part : BoardParts(true)) counters.push_back(part);
    else if (clearOfThePopup)
        for (const Rect& part : PopupParts()) counters.push_back(part);
    for (size_t place = _liveToasts.size(); place-- > 1;) {
        const Item& older = _liveToasts[place];
        // Measured from its own node's place at rest, which is not the first place's.
        const Rect home = older->Where(older->Text());
        const Vec2 shift = OffsetTo(older, place) + addPos;
        const Rect shown = Rect::Around(home.Center() + shift, home.Size() * older->Plate());
        const bool covers = std::ranges::any_of(
            counters, [&](const Rect& counter) { return HintPlacement::OverlapArea(counter, shown) > 0; });
        if (covers || HintPlacement::OverlapArea(shown, bounds) < HintPlacement::OverlapArea(shown, shown))
            Retire(older);
    }
    for (size_t place = 0; place < _liveToasts.size(); ++place)
        _liveToasts[place]->Move(OffsetTo(_liveToasts[place], place) + addPos, place == 0 ? 0 : MoveTime);

    item->Set(text);
    item->PointAt(pointsAt);
    item->shownAt = Clock::RealTime();
    item->Fade(true, FadeTime);
    item->SetFadeTimer(ShowSeconds(text), [this, item] { Retire(item); });
}

BubbleupNoticeView::Item BubbleupNoticeView::GetNewBubbleupNoticeItemView() {
    // Chosen before the oldest toast leaves, so that one gets to fade out.
    const Item free = *std::find_if(_toastItems.begin(), _toastItems.end(), [this](const Item& item) {
        return std::find(_liveToasts.begin(), _liveToasts.end(), item) == _liveToasts.end();
    });
    if (_liveToasts.size() + 1 >= _toastItems.size()) Retire(_liveToasts.back());
    return free;
}

void BubbleupNoticeView::Retire(Item item) {
    std::erase(_liveToasts, item);
    item->Fade(false, FadeTime);
}

Vec2 BubbleupNoticeView::OffsetTo(const Item& item, size_t place) const {
    return {0, item->GetNode()->LayoutPosition().y - _toastItems[place]->GetNode()->LayoutPosition().y};
}

void BubbleupNoticeView::KeepClearOfRewards(bool on) {
    if (Instance) Instance->GetNode()->Set("clearOfRewards", on);
}

void BubbleupNoticeView::Withdraw(std::string_view text) {
    constexpr float Quickly = 0.15f;
    if (!Instance) return;
    std::vector<Item>& live = Instance->_liveToasts;
    for (auto item = live.begin(); item != live.end();) {
        if ((*item)->Text() != text) {
            ++item;
            continue;
        }
        const Item gone = *item;
        item = live.erase(item);
        gone->Fade(false, Quickly);
    }
}

std::vector<std::string> BubbleupNoticeView::LiveTexts() const {
    std::vector<std::string> texts;
    for (const Item& item : _liveToasts) texts.push_back(item->Text());
    return texts;
}

}  // namespace orvale
