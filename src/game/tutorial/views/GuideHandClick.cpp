#include "game/tutorial/views/GuideHandClick.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIView.h"
#include "engine/world/Collider.h"
#include "engine/world/World.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemFeatures.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/live/MergeBoardSlotController.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/city/camera/CameraController.h"
#include "game/economy/TopHudController.h"
#include "game/foundation/InjectId.h"
#include "game/quests/views/BoardTaskItemInfo.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIMessages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <tuple>

namespace orvale {
namespace {

constexpr float FadeInSeconds = 0.25f;
constexpr float SlideSeconds = 1;
constexpr float HalfWrist = 60;
/// How far the fingertip reaches over the edge of what it points at.
constexpr float Touch = 16;

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

Vec2 Rotated(Vec2 vector, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians), sin = std::sin(radians);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

/// Where the board's item panel writes the name of the item chosen and what it does.
std::vector<Rect> ChosenItemsWords() {
    std::vector<Rect> words;
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    const Ref<Node> panel = board && board->ActiveInHierarchy() ? board->FindDeep("itemPanel") : nullptr;
    const Ref<Node> selected = panel && panel->ActiveInHierarchy() ? panel->FindDeep("selected") : nullptr;
    if (!selected || !selected->ActiveInHierarchy()) return words;
    for (const char* part : {"itemName", "itemDesc"})
        if (const Ref<Node> node = selected->FindDeep(part); node && node->ActiveInHierarchy() && node->Alpha() > 0)
            if (const Ref<Label> label = node->GetComponent<Label>(); label && !label->Text().empty())
                words.push_back(HintPlacement::TextOf(*label));
    return words;
}

/// The board's cells, where the player's next tap or drag goes, for a hand at a customer of the orders over the
/// board. Empty for any other target, such as the stack beside the orders, whose hand points up from the board.
std::optional<Rect> BoardBelowTheOrders(const Node& target) {
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    const Ref<Node> orders = board && board->ActiveInHierarchy() ? board->FindDeep("boardTasks") : nullptr;
    const Ref<Node> grid = board && board->ActiveInHierarchy() ? board->FindDeep("grid") : nullptr;
    if (!orders || !grid || !grid->ActiveInHierarchy() || !target.IsChildOf(*orders)) return std::nullopt;
    return grid->WorldRect();
}

/// The customers of the orders over the board, each where they stand over their tray, which is drawn over their feet:
/// their faces are no button's pictures, and a hand at what one of them asks for keeps off them all.
std::vector<Rect> CustomersOverTheirTrays(const Node& target) {
    std::vector<Rect> customers;
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    const Ref<Node> orders = board && board->ActiveInHierarchy() ? board->FindDeep("boardTasks") : nullptr;
    if (!orders || !target.IsChildOf(*orders)) return customers;
    for (const Ref<BoardTaskItemInfo>& card : orders->GetComponentsInChildren<BoardTaskItemInfo>(false)) {
        const Ref<Node> actor = card->GetNode()->FindDeep("actor"), items = card->GetNode()->FindDeep("items");
        if (!actor || !actor->ActiveInHierarchy() || actor->Alpha() <= 0) continue;
        Rect seen = actor->WorldRect();
        if (items && items->ActiveInHierarchy()) seen.min.y = std::max(seen.min.y, items->WorldRect().max.y);
        if (seen.min.y < seen.max.y) customers.push_back(seen);
    }
    return customers;
}

/// For a hand at an item of the board that a tap makes something of, as a toolbox, the cell where the next thing that
/// it makes lands: the player looks there after the tap.
std::optional<Rect> WhereItsNextProductLands(const Node& target) {
    const Ref<MergeBoardController> controller = MergeBoardController::Instance;
    const Ref<MergeBoardContent> board = controller ? controller->Board() : nullptr;
    const Ref<Node> screen = FindInjected(InjectId::MissionGame);
    if (!board || !screen || !screen->ActiveInHierarchy() || !target.IsChildOf(*screen)) return std::nullopt;
    for (const Ref<IItemContent>& item : board->ItemContentManager().ItemContents()) {
        if (item->View().Get() != &target || !item->Coord() || !item->TryResolve<IItemTap>()) continue;
        const std::optional<Coord> lands = board->SlotManager().GetEmptyAnyCoord(*item->Coord());
        const Ref<Node> cell = lands ? screen->FindDeep(Format("cell_{0}_{1}", lands->x, lands->y)) : nullptr;
        if (cell) return cell->WorldRect();
    }
    return std::nullopt;
}

/// For a hand at an item of the board, as a toolbox or a chest, the other items there that the player can see: the
/// one that a tap just made beside it, or the webbed item that the line speaks of. The glove comes in from beside
/// them, over the empty cells or the crates that hide what they hold, which are not in play.
std::vector<Rect> ItemsInPlayBeside(const Node& target) {
    std::vector<Rect> items;
    const Ref<MergeBoardController> controller = MergeBoardController::Instance;
    const Ref<MergeBoardContent> board = controller ? controller->Board() : nullptr;
    const Ref<Node> screen = FindInjected(InjectId::MissionGame);
    if (!board || !screen || !screen->ActiveInHierarchy() || !target.IsChildOf(*screen)) return items;
    const std::vector<Ref<IItemContent>> contents = board->ItemContentManager().ItemContents();
    if (std::ranges::none_of(contents, [&](const Ref<IItemContent>& item) { return item->View().Get() == &target; }))
        return items;
    for (const Ref<IItemContent>& item : contents) {
        const Ref<Node> view = item->View();
        if (!view || view.Get() == &target || !view->ActiveInHierarchy() || !item->Coord()) continue;
        // Where it lands rather than where it is drawn, so that a product that flies in is kept clear as it comes.
        const Ref<Node> cell = screen->FindDeep(Format("cell_{0}_{1}", item->Coord()->x, item->Coord()->y));
        if (const auto local = board->BoardItems().Get(*item->Coord()); local && !local->IsHidden())
            items.push_back(cell ? cell->WorldRect() : view->WorldRect());
    }
    return items;
}

/// What the board's customers ask for and pay, their pictures and figures, for a hand at a button of the top bar, as
/// the shop's right above them: they stand in another view than its target.
std::vector<Rect> OrdersUnder(const Node& target) {
    std::vector<Rect> parts;
    const Ref<Node> bar = FindInjected(InjectId::TopUI);
    const Ref<Node> board = FindInjected(InjectId::MissionGame);
    const Ref<Node> orders = board && board->ActiveInHierarchy() ? board->FindDeep("boardTasks") : nullptr;
    if (!bar || !target.IsChildOf(*bar) || !orders || !orders->ActiveInHierarchy()) return parts;
    const auto gather = [&](const auto& self, const Node& node) -> void {
        for (const Ref<Node>& child : node.Children()) {
            if (!child->ActiveInHierarchy()) continue;
            if (const std::string& name = child->Name();
                name == "item" || name == "count" || name == "goldText" || name == "giftImage") {
                const Ref<Label> label = child->GetComponent<Label>();
                parts.push_back(label ? HintPlacement::TextOf(*label) : child->WorldRect());
            }
            self(self, *child);
        }
    };
    gather(gather, *orders);
    return parts;
}

/// Whether two lists of places are the same but for a pixel's wobble.
bool SameRects(const std::vector<Rect>& a, const std::vector<Rect>& b) {
    constexpr float Wobble = 1;
    const auto near = [](Vec2 p, Vec2 q) { return std::abs(p.x - q.x) <= Wobble && std::abs(p.y - q.y) <= Wobble; };
    return a.size() == b.size() && std::ranges::equal(a, b, [&](const Rect& r, const Rect& s) {
               return near(r.min, s.min) && near(r.max, s.max);
           });
}

}  // namespace

ORVALE_COMPONENT(GuideHandClick)

void GuideHandClick::Spawn(NodeArg target, HandPose pose) {
    if (Instance && target.Get()) Instance->PointAt(target.Get(), std::move(pose));
}

bool GuideHandClick::PressedItsTarget() {
    // Long enough for a button's press, release and the popup it opens.
    constexpr double Opening = 1.5;
    return Instance && Instance->_targetPressedAt && Clock::Time() - *Instance->_targetPressedAt < Opening;
}

void GuideHandClick::Despawn() {
    if (!Instance) return;
    Instance->_resume.reset();
    Instance->SetActive(false);
}

void GuideHandClick::Despawn(std::string_view id) {
    if (Instance && Instance->_resume && Instance->_resume->pose.Id == id) Instance->_resume.reset();
    if (ShowId() == id) Despawn();
}

void GuideHandClick::Bind(Refs& refs) {
    refs("hand", _hand);
    refs("imageHand", _imageHand);
    refs("mirror", _mirror);
    refs("wrist", _wrist);
}

void GuideHandClick::Construct(ScreenController& screens) {
    Instance = this;
    _screens = &screens;
    // What opens a popup of the lesson is a press on its target a moment before; Esc, or a press elsewhere, is not.
    Input::OnAnyDown().Subscribe(this, [this](const PointerEvent& press) {
        const Ref<Node> hit = Input::Raycast(press.position);
        const bool onTarget = IsShow() && _target && hit && (hit == _target || hit->IsChildOf(_target));
        _targetPressedAt = onTarget ? std::optional(Clock::Time()) : std::nullopt;
    });
    Input::OnBack().Subscribe(this, [this] { _targetPressedAt.reset(); });
    // A popup that covers it is remembered before it goes, and gives it back as it closes.
    MessageBus::Receive<UIViewPush>().Subscribe(this, [this](const UIViewPush& push) {
        if (IsShow() && !PressedItsTarget() && push.View)
            _resume = Resume{_target, _pose, push.View->GetNode(), _screens->ScreenState().Value()};
        else if (IsShow()) _resume.reset();
    });
    _screens->ScreenState().Changes().Subscribe(this, [this] { _resume.reset(); });
    // Subscribed before any step, so a step that answers the same event keeps its new hand.
    GuideHands::Interruptions(screens).Subscribe(this, [this] { SetActive(false); });
    MessageBus::Receive<UIViewPop>().Subscribe(this, [this](const UIViewPop& pop) {
        if (!_resume || !pop.View || pop.View->GetNode() != _resume->cover) return;
        const Resume resume = *std::exchange(_resume, std::nullopt);
        if (resume.screen == _screens->ScreenState().Value() && resume.target && resume.target->ActiveInHierarchy())
            PointAt(resume.target, resume.pose);
    });
}

void GuideHandClick::PointAt(Ref<Node> target, HandPose pose) {
    _resume.reset();
    _pose = std::move(pose);
    if (_target == target) return;
    SetActive(false);
    _target = target;
    _side.reset();
    _sideFor.reset();
    _ordersFor.clear();
    _ordersBefore.clear();
    _itemsFor.clear();
    _itemsBefore.clear();
    _productFor.reset();
    _turned = _pose;
    _ringFrames = 0;
    _ringAt.reset();
    SetActive(true);
    Follow();
    Animate();
}

void GuideHandClick::Animate() {
    _imageHand->SetAlpha(0);
    Tweens::Fade(_imageHand, 1, FadeInSeconds).KillWith(WhileEnabled());
    Move();
}

void GuideHandClick::Move() {
    _motion.Clear();
    _hand->SetScale(Size());
    _hand->SetRotation(_turned.Angle);
    _hand->SetLocalPosition(_turned.Offset);
    const Tween motion =
        _turned.Slide ? Tweens::LocalMove(_hand, *_turned.Slide, SlideSeconds).SetEase(&GuideHands::Curve).SetLoops(-1)
                      : GuideHands::Press(_hand, Size());
    motion.KillWith(_motion);
}

HandPose GuideHandClick::Turned(float turn, bool level) const {
    HandPose pose = _pose;
    pose.Angle += turn;
    pose.Offset = Rotated(pose.Offset, turn);
    if (pose.Slide) pose.Slide = Rotated(*pose.Slide, turn);
    if (level) {
        // The fingertip on the line of the arm through the target's middle: the glove no wider of it on one side than
        // on the other. For what a customer asks for, the middle of its picture, above its count: a tap on it looks
        // the thing up, and the finger comes in off the count.
        const Vec2 arm = Rotated(_wrist, pose.Angle).Normalized();
        Vec2 middle{};
        if (const Ref<Node> picture = _target->Find("item");
            picture && picture->ActiveInHierarchy() && _target->GetComponentInParent<BoardTaskItemInfo>())
            middle = picture->WorldRect().Center() - Aim();
        const auto along = [&](Vec2 point) {
            const Vec2 from = point - middle;
            return middle + arm * (from.x * arm.x + from.y * arm.y);
        };
        if (pose.Slide) pose.Slide = *pose.Slide - (pose.Offset - along(pose.Offset));
        pose.Offset = along(pose.Offset);
    }
    return pose;
}

void GuideHandClick::LateUpdate() {
    if (!_target || !_target->ActiveInHierarchy()) return SetActive(false);
    // Chosen again while the target moves, as when its popup grows in, and kept once it stands still; and as the cell
    // where a toolbox's next product lands changes, as the player taps it or moves what lies round it.
    if (!_target->InWorld()) {
        const Rect area = TargetRect();
        const std::optional<Rect> lands = WhereItsNextProductLands(*_target);
        std::vector<Rect> orders = OrdersUnder(*_target);
        const bool ordersStill = SameRects(orders, _ordersBefore);
        _ordersBefore = orders;
        std::vector<Rect> items = ItemsInPlayBeside(*_target);
        const bool itemsStill = SameRects(items, _itemsBefore);
        _itemsBefore = items;
        if (!_side || !_sideFor || HintPlacement::OverlapArea(area, *_sideFor) < 0.98f * Area(area) ||
            lands != _productFor || (ordersStill && !SameRects(orders, _ordersFor)) ||
            (itemsStill && !SameRects(items, _itemsFor))) {
            _productFor = lands;
            _ordersFor = std::move(orders);
            _itemsFor = std::move(items);
            const float turn = _side ? _side->turn : 0, size = Size();
            const bool level = _side && _side->level;
            _side = ChooseSide();
            _sideFor = area;
            if (_side->turn != turn || _side->level != level || _side->size != size) {
                _turned = Turned(_side->turn, _side->level);
                Move();
            }
        }
    }
    Follow();
    // Its ring is sized again as the target moves, and now and then as the texts round it come and go.
    constexpr int RingFrames = 20;
    constexpr float Moved = 1;
    if (++_ringFrames >= RingFrames || !_ringAt || (Aim() - *_ringAt).SqrMagnitude() > Moved * Moved) FitRing();
    // It waits out of sight while its target is: off the screen, or behind the cover of a change of screen.
    GetNode()->SetAlpha(TargetInSight() ? 1 : 0);
}

/// The ring round what it points at passes round the texts of its screen, the target's own and those beside it.
void GuideHandClick::FitRing() {
    _ringFrames = 0;
    _ringAt = Aim();
    const Ref<Node> ring = GetNode()->FindDeep("ring");
    if (!ring || !ring->Parent()) return;
    const Ref<UIView> view = _target->GetComponentInParent<UIView>();
    const Node* scope = view ? view->GetNode() : Canvas::Root();
    if (scope) GuideHands::FitRing(*ring->Parent(), *ring, *scope, *GetNode());
}

bool GuideHandClick::TargetInSight() const { return _target->InWorld() || GuideHands::InSight(*_target, Aim()); }

/// Near an edge of the screen it comes from the other side, so that it is seen whole; where it would lie on a text
/// beside its target, from the side that covers least.
void GuideHandClick::Follow() {
    const Vec2 aim = Aim(), screen = Canvas::Size();
    const auto side = [](float position, float size) {
        return position < HalfWrist || position > size - HalfWrist ? -1.f : 1.f;
    };
    const Vec2 far = aim + Clearance(_turned, Vec2{1, 1}) + Reach(_turned, Size());
    Vec2 mirror{side(far.x, screen.x), side(far.y, screen.y)};
    if (_side && _side->mirror.x != 0) mirror = _side->mirror;
    GetNode()->SetPosition(aim);
    _mirror->SetScale(mirror);
    _mirror->SetLocalPosition(Clearance(_turned, mirror));
}

GuideHandClick::Side GuideHandClick::ChooseSide() const {
    const Vec2 aim = Aim(), screen = Canvas::Size();
    // The glove as it is drawn: the corners of its picture, turned and mirrored with the hand, with the fingertip at
    // `at` of its motion.
    // All of it drawn at `size`, about the fingertip: set by the search below.
    float size = 1;
    Vec2 picture;
    std::array<Vec2, 4> unturned;
    const auto drawAt = [&](float at) {
        size = at;
        picture = _imageHand->Size() * size;
        const Affine held = _imageHand->LocalToParent();
        const Rect local = _imageHand->LocalRect();
        unturned = {held.Map(local.min) * size, held.Map(local.max) * size,
                    held.Map(Vec2{local.min.x, local.max.y}) * size, held.Map(Vec2{local.max.x, local.min.y}) * size};
    };
    drawAt(1);
    const auto wristOf = [&](const HandPose& pose) { return Rotated(_wrist * size, pose.Angle); };
    struct Drawn {
        Vec2 tip;
        std::array<Vec2, 4> corners;
    };
    const auto drawn = [&](const HandPose& pose, Vec2 mirror, Vec2 at) {
        Drawn glove{aim + Clearance(pose, mirror) + at * mirror, {}};
        for (size_t i = 0; i < unturned.size(); ++i)
            glove.corners[i] = glove.tip + Rotated(unturned[i], pose.Angle) * mirror;
        return glove;
    };
    // The glove lies along the diagonal of its picture, from the fingertip to the corner farthest from it: it is told
    // by boxes along that line, which the frame of a turned picture would overstate.
    constexpr float Along[] = {0.35f, 0.6f, 0.85f};
    constexpr float Thickness = 0.45f;
    const auto thick = [&] { return Vec2{1, 1} * (Thickness * std::min(std::abs(picture.x), std::abs(picture.y))); };
    const auto body = [&](const HandPose& pose, Vec2 mirror) {
        const Drawn glove = drawn(pose, mirror, Reach(pose, size) - wristOf(pose));
        Vec2 far = glove.tip;
        for (const Vec2 corner : glove.corners)
            if ((corner - glove.tip).SqrMagnitude() > (far - glove.tip).SqrMagnitude()) far = corner;
        std::vector<Rect> boxes;
        for (const float t : Along) boxes.push_back(Rect::Around(Lerp(glove.tip, far, t), thick()));
        return boxes;
    };
    // And all of it, from the fingertip to the far corner of the frame round its turned picture: the frame's corner
    // beyond the fingertip is empty.
    const auto frame = [&](const HandPose& pose, Vec2 mirror, Vec2 at) {
        const Drawn glove = drawn(pose, mirror, at);
        Rect round{glove.corners[0], glove.corners[0]};
        for (const Vec2 corner : glove.corners)
            round = {{std::min(round.min.x, corner.x), std::min(round.min.y, corner.y)},
                     {std::max(round.max.x, corner.x), std::max(round.max.y, corner.y)}};
        const Vec2 tip = glove.tip;
        const Vec2 far{std::abs(round.min.x - tip.x) > std::abs(round.max.x - tip.x) ? round.min.x : round.max.x,
                       std::abs(round.min.y - tip.y) > std::abs(round.max.y - tip.y) ? round.min.y : round.max.y};
        return Rect{{std::min(tip.x, far.x), std::min(tip.y, far.y)}, {std::max(tip.x, far.x), std::max(tip.y, far.y)}};
    };
    // The texts of the target's own view, or of the whole screen when it stands in none.
    const Ref<UIView> view = _target->GetComponentInParent<UIView>();
    const Node* scope = view ? view->GetNode() : Canvas::Root();
    if (!scope) return {};
    // What each text covers of its label, a label being often wider than what it writes, with a gap: a glove's edge
    // is softer than its boxes.
    constexpr float Gap = 12;
    std::vector<Rect> keepClear;
    // The same without the target's own words, which the fingertip comes down beside: for the glove as it is drawn,
    // the pictures and the texts apart, which weigh by the words that it hides.
    std::vector<Rect> beside, besideWords;
    // At the top bar, whose figures are weighed on their own below, the texts beside it weigh as they always did, by
    // what the glove covers of them and their gap.
    const Ref<Node> bar = FindInjected(InjectId::TopUI);
    const bool inTheTopBar = bar && _target->IsChildOf(*bar);
    for (const Ref<Label>& label : scope->GetComponentsInChildren<Label>(false))
        if (!label->Text().empty() && label->GetNode()->ActiveInHierarchy()) {
            const Rect text = HintPlacement::TextOf(*label);
            keepClear.push_back({text.min - Vec2{Gap, Gap}, text.max + Vec2{Gap, Gap}});
            if (!label->GetNode()->IsChildOf(*_target) && label->GetNode() != _target.Get()) {
                if (inTheTopBar) beside.push_back(keepClear.back());
                else besideWords.push_back(text);
            }
        }
    // And what the other buttons beside it show, such as its neighbours in a row. Not those that hold it, such as a
    // popup's backdrop, nor the one under the fingertip.
    Node& target = *_target;
    const Ref<BoardTaskItemInfo> order =
        BoardBelowTheOrders(target) ? target.GetComponentInParent<BoardTaskItemInfo>() : Ref<BoardTaskItemInfo>();
    Node* card = order ? order->GetNode() : nullptr;
    // The buttons of a customer's own card, as their skip, apart.
    std::vector<Rect> itsCard;
    for (const Ref<Button>& button : scope->GetComponentsInChildren<Button>(false)) {
        Node& node = *button->GetNode();
        if (&node == &target || node.IsChildOf(target) || target.IsChildOf(node) || !node.ActiveInHierarchy()) continue;
        if (node.WorldRect().Contains(aim) || node.IsChildOf(*GetNode())) continue;
        for (const Rect& rect : HintPlacement::Pictures(node)) {
            const bool onItsCard = card && node.IsChildOf(*card);
            (onItsCard ? itsCard : keepClear).push_back({rect.min - Vec2{Gap, Gap}, rect.max + Vec2{Gap, Gap}});
            if (!onItsCard) beside.push_back(keepClear.back());
        }
    }
    for (const Rect& customer : CustomersOverTheirTrays(target)) {
        keepClear.push_back({customer.min - Vec2{Gap, Gap}, customer.max + Vec2{Gap, Gap}});
        beside.push_back(keepClear.back());
    }
    // The items in play round an item of the board, by the share of each that the glove as drawn hides; not with a
    // gap, since they stand edge to edge. The player merges them next, so a glove over a whole one weighs as much as
    // one over the cell where the next product lands.
    constexpr float OnAnItem = 4;
    const std::vector<Rect> itemsBeside = ItemsInPlayBeside(target);
    // The boxes along the glove's diagonal leave out its finger and the sides of its palm, which lay on the words
    // right beside a small target, as the "1 left" over the shop's free item, or on the icon of the button next
    // to it. So the glove is told as it is drawn too, by the points of its picture's shape, against what lies within
    // its reach.
    const GuideHands::GloveShape shape = GuideHands::ShapeOf(*_imageHand);
    {
        const float reach = 2 * _imageHand->Size().Magnitude() + (_pose.Offset.Magnitude() + _wrist.Magnitude());
        const Rect near = Rect::Around(aim, Vec2{reach, reach} * 2);
        std::erase_if(beside, [&](const Rect& rect) { return !near.Overlaps(rect); });
        std::erase_if(besideWords, [&](const Rect& rect) { return !near.Overlaps(rect); });
    }
    const Affine heldShape = _imageHand->LocalToParent();
    // With the fingertip at `at` of its motion, by default where it turns back.
    const auto drawnShape = [&](const HandPose& pose, Vec2 mirror, std::optional<Vec2> at = std::nullopt) {
        const Vec2 tip = drawn(pose, mirror, at.value_or(Reach(pose, size) - wristOf(pose))).tip;
        std::vector<Vec2> points;
        points.reserve(shape.points.size());
        for (const Vec2 point : shape.points)
            points.push_back(tip + Rotated(heldShape.Map(point) * size, pose.Angle) * mirror);
        return points;
    };
    // On the screen at both ends of its motion, cuff and all, as the glove is drawn: a square round its arm left out
    // the cuff, which stands out past the wrist, and a glove at the top bar's shop lost it past the window's top. The
    // fingertip may reach a target at the screen's edge.
    const auto onScreen = [&](const HandPose& pose, Vec2 mirror) {
        const Vec2 from = aim + Clearance(pose, mirror);
        for (const Vec2 at : {pose.Offset, pose.Slide.value_or(pose.Offset)}) {
            const Vec2 tip = from + at * mirror;
            for (const Vec2 point : drawnShape(pose, mirror, at))
                if ((point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) &&
                    (point - tip).SqrMagnitude() > 4 * Touch * Touch)
                    return false;
        }
        return true;
    };
    // The cell where the toolbox's next product lands comes before them: where every side lies on something, as
    // round a toolbox with webbed items on three sides, the glove keeps off that cell and lies on an item.
    const std::optional<Rect> landing = WhereItsNextProductLands(target);
    const auto onBeside = [&](const HandPose& pose, Vec2 mirror) {
        const std::vector<Vec2> points = drawnShape(pose, mirror);
        return GuideHands::ShapeOn(points, shape.each * size * size, beside) +
               GuideHands::WordsOn(points, shape.each * size * size, besideWords) +
               OnAnItem * GuideHands::ShapeOn(points, shape.each * size * size, itemsBeside) +
               (landing && !itemsBeside.empty()
                    ? 2 * OnAnItem * GuideHands::ShapeOn(points, shape.each * size * size, {*landing})
                    : 0.f);
    };
    // And the top bar's counters, which the player reads as the lesson spends or earns, as the shop's diamonds: off
    // them goes the whole glove, its cuff too, which stands out past the wrist. A glove on one weighs as much as one
    // over a few whole texts, or over most of what the customers under the bar ask for.
    constexpr float OnACounter = 4;
    std::vector<Rect> counters;
    for (const Rect& counter : TopHudController::ShownCounters())
        counters.push_back({counter.min - Vec2{Gap, Gap}, counter.max + Vec2{Gap, Gap}});
    // And the glove as drawn keeps off the counters' figures, but the target's own, through its whole motion: a glove
    // at the shop beside the diamonds lay on their "100" and the coins' "0" rather than on the orders under the bar.
    // Lying on one weighs more than the glove's frame over all that the customers ask for.
    constexpr float OnAFigure = 12;
    std::vector<Rect> figures;
    if (const Ref<Node> bar = FindInjected(InjectId::TopUI); bar && !counters.empty())
        for (const Ref<Label>& label : bar->GetComponentsInChildren<Label>(false)) {
            const Node& node = *label->GetNode();
            if (label->Text().empty() || !node.ActiveInHierarchy() || node.IsChildOf(target) || &node == &target)
                continue;
            const Rect text = HintPlacement::TextOf(*label);
            if (std::ranges::any_of(counters, [&](const Rect& counter) { return counter.Overlaps(text); }))
                figures.push_back({text.min - Vec2{Gap, Gap} / 2, text.max + Vec2{Gap, Gap} / 2});
        }
    const auto onTheFigures = [&](const HandPose& pose, Vec2 mirror) {
        float on = 0;
        if (!figures.empty())
            for (const Vec2 at : {pose.Offset, pose.Slide.value_or(pose.Offset)})
                on = std::max(on, GuideHands::ShapeOn(drawnShape(pose, mirror, at), shape.each * size * size, figures));
        return OnAFigure * on;
    };
    // So it does off the words of the board's panel that name the item chosen and say what it does, as the chest's
    // "It's open! Tap to take out what's inside.", which a lesson asks the player to read: lying on part of them is
    // no lesser evil than lying on a short text.
    std::vector<Rect> chosenItems;
    for (const Rect& words : ChosenItemsWords())
        chosenItems.push_back({words.min - Vec2{Gap, Gap}, words.max + Vec2{Gap, Gap}});
    const auto wholeGlove = [&](const HandPose& pose, Vec2 mirror) {
        const Vec2 wrist = aim + Clearance(pose, mirror) + Reach(pose, size) * mirror;
        const Vec2 tip = wrist - wristOf(pose) * mirror;
        std::vector<Rect> boxes;
        for (const float t : {0.35f, 0.6f, 0.85f, 1.1f, 1.35f})
            boxes.push_back(Rect::Around(Lerp(tip, wrist, t), thick()));
        return boxes;
    };
    // Lying on part of a long line is better than on a whole price; a box that lies wholly within a picture, as on a
    // card's face, hides none of its edges.
    const auto share = [](const std::vector<Rect>& rects, const std::vector<Rect>& boxes) {
        float share = 0;
        for (const Rect& rect : rects)
            for (const Rect& box : boxes)
                if (!rect.Contains(box.min) || !rect.Contains(box.max))
                    share += HintPlacement::OverlapArea(rect, box) / std::max(1.f, Area(rect));
        return share;
    };
    // And a hand at a customer of the orders over the board keeps its whole glove off the board's cells, where the
    // player's next tap or drag goes: it points from the side or from above. A glove wholly on the board weighs as
    // much as one over a few whole texts.
    constexpr float OnTheBoard = 4;
    // The boxes are told more loosely than the glove is drawn, its thumb and cuff standing out of them: they keep a
    // gap.
    std::optional<Rect> cells = BoardBelowTheOrders(target);
    if (cells) *cells = {cells->min - Vec2{Gap, Gap}, cells->max + Vec2{Gap, Gap}};
    const auto onTheBoard = [&](const std::vector<Rect>& glove) {
        float share = 0;
        if (cells)
            for (const Rect& box : glove) share += HintPlacement::OverlapArea(*cells, box) / std::max(1.f, Area(box));
        return OnTheBoard * share / std::max<size_t>(1, glove.size());
    };
    // Nor does the fingertip come down on the target's own words and figures, as an order's count at the edge where
    // it would touch the order: it touches the target's edge where nothing is written. Lying on one weighs as much as
    // a glove on a few whole texts.
    constexpr float OnItsWords = 3;
    std::vector<Rect> ownWords;
    if (!target.InWorld())
        for (const Ref<Label>& label : target.GetComponentsInChildren<Label>(false))
            if (!label->Text().empty() && label->GetNode()->ActiveInHierarchy())
                ownWords.push_back(HintPlacement::TextOf(*label));
    const auto onItsWords = [&](const HandPose& pose, Vec2 mirror) {
        const Vec2 wrist = aim + Clearance(pose, mirror) + Reach(pose, size) * mirror;
        const Vec2 tip = wrist - wristOf(pose) * mirror;
        const Rect fingertip = Rect::Around(tip + (wrist - tip).Normalized() * Touch, Vec2{2, 2} * Touch);
        float share = 0;
        for (const Rect& words : ownWords)
            share +=
                HintPlacement::OverlapArea(words, fingertip) / std::max(1.f, std::min(Area(words), Area(fingertip)));
        return OnItsWords * share;
    };
    // And the glove as drawn, through its whole motion, lies on none of the target's words, as an order's "0/1" beside
    // the fingertip: the fingertip's box left out the finger over them. A pose that does gives way to any that lies
    // on none; on the way there it weighs as a glove on a few whole texts.
    // At the top bar the counters' figures come first, as below, and its buttons write nothing the lesson reads.
    const std::vector<Rect> itsWords = inTheTopBar ? std::vector<Rect>{} : GuideHands::WordsOf(target);
    const auto onItsDrawnWords = [&](const HandPose& pose, Vec2 mirror) {
        float on = 0;
        if (!itsWords.empty())
            for (const Vec2 at : {pose.Offset, pose.Slide.value_or(pose.Offset)})
                on =
                    std::max(on, GuideHands::WordsOn(drawnShape(pose, mirror, at), shape.each * size * size, itsWords));
        return on;
    };
    // A hand at the top bar keeps its whole picture, through its slide, off what the customers under the bar ask
    // for and pay.
    const std::vector<Rect> orders = OrdersUnder(target);
    const auto onTheOrders = [&](const HandPose& pose, Vec2 mirror) {
        if (orders.empty()) return 0.f;
        std::vector<Rect> frames;
        for (const Vec2 at : {pose.Offset, pose.Slide.value_or(pose.Offset)}) frames.push_back(frame(pose, mirror, at));
        return share(orders, frames);
    };
    // Nor does a hand at a toolbox lie on the cell where the tap's product lands, which the player looks at next: a
    // glove over the whole cell weighs as much as one over a few whole texts.
    constexpr float OnTheProduct = 4;
    const std::optional<Rect> product = WhereItsNextProductLands(target);
    const auto onTheProduct = [&](const std::vector<Rect>& glove) {
        float over = 0;
        if (product)
            for (const Rect& box : glove) over += HintPlacement::OverlapArea(*product, box);
        return OnTheProduct * over / std::max(1.f, Area(product.value_or(Rect{})));
    };
    // Where it may lie on the buttons of its own customer's card, which the lesson does not speak of.
    const auto covered = [&](const std::vector<Rect>& boxes, const HandPose& pose, Vec2 mirror, bool onItsCard) {
        const std::vector<Rect> glove = wholeGlove(pose, mirror);
        return share(keepClear, boxes) + (onItsCard ? 0 : share(itsCard, boxes)) + OnACounter * share(counters, glove) +
               share(chosenItems, glove) + onTheBoard(glove) + onTheProduct(glove) + onItsWords(pose, mirror) +
               onTheOrders(pose, mirror) + onBeside(pose, mirror) + onTheFigures(pose, mirror);
    };
    // The way the pose was written first, while it lies on nothing; then the least turn from it that does, by eighths
    // of a turn, and at a customer by the sixteenths between them too.
    constexpr float Turns[] = {0,     -45,  45,    -90,  90,     -135,  135,    180,
                               -22.5, 22.5, -67.5, 67.5, -112.5, 112.5, -157.5, 157.5};
    constexpr size_t Eighths = 8;
    // At a customer, whose card the counter may have shrunk to little more than the glove's width, a whole glove can
    // find no place that lies on nothing; a smaller one, still plain to see, can. So at the top bar, where a whole
    // glove by the shop at the window's edge lay on the diamonds' figures or on the orders under the bar. Elsewhere a
    // smaller one is drawn only where a whole one finds no place on the screen, or none off its target's words.
    constexpr float Sizes[] = {1, 0.8f, 0.65f};
    // So at the top bar, whose strip along the window's top edge leaves a glove little room but across it, between the
    // edge, the counters beside its target and the orders under it.
    const Ref<Node> topBar = FindInjected(InjectId::TopUI);
    const bool atTheTopBar = topBar && target.IsChildOf(*topBar);
    const std::span<const float> turns =
        cells || atTheTopBar ? std::span<const float>(Turns) : std::span(Turns).first(Eighths);
    Side best{};
    float least = std::numeric_limits<float>::infinity();
    bool leastOnAFigure = true, leastOnItsWords = true;
    // Nor round an item of the board where a whole one lies on more than a sliver of another item in play wherever it
    // stands, as round a toolbox in a small board's crowded middle.
    constexpr float GrazedItems = 0.1f;
    const auto onItems = [&](const HandPose& pose, Vec2 mirror) {
        return itemsBeside.empty()
                   ? 0.f
                   : GuideHands::ShapeOn(drawnShape(pose, mirror), shape.each * size * size, itemsBeside);
    };
    float leastOnItems = 0;
    for (const float at : Sizes) {
        // Nor where a whole one lies on the target's words wherever it stands.
        if (!cells && !atTheTopBar && std::isfinite(least) && !leastOnItsWords && leastOnItems <= GrazedItems) break;
        drawAt(at);
        // A customer's tray right under the top bar, with the board right below it, may leave the hand no place that
        // lies on nothing: only its side, where a glove that comes in a little low reaches over the board's first
        // row. There the fingertip comes in level with the tray's middle, and the glove may lie on the card's own
        // buttons, as its skip, rather than on the board, where the player's next tap goes.
        for (const bool level : {false, true}) {
            if (level && !cells) break;
            for (const float turn : turns) {
                const HandPose pose = Turned(turn, level);
                for (const Vec2 mirror : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
                    const std::vector<Rect> boxes = body(pose, mirror);
                    if (!onScreen(pose, mirror)) continue;
                    // At the top bar a pose whose glove lies on none of the counters' figures beats any that lies
                    // on one, however much else it lies on: the player reads them as the lesson spends or earns,
                    // where the rest is the orders' pictures under the bar. Over five orders, whose shrunk cards
                    // left the room under the shop, the weights still put the glove on the diamonds' "100".
                    const bool onAFigure = atTheTopBar && onTheFigures(pose, mirror) > 0;
                    // Nor does any pose that lies on the target's own words beat one that lies on none of them.
                    const float onWords = onItsDrawnWords(pose, mirror);
                    const bool onItsOwn = onWords > GuideHands::GrazedWords;
                    if (const float lies = covered(boxes, pose, mirror, level) + OnItsWords * onWords;
                        std::tuple(onAFigure, onItsOwn, lies) < std::tuple(leastOnAFigure, leastOnItsWords, least))
                        best = {mirror, turn, level, size}, least = lies, leastOnAFigure = onAFigure,
                        leastOnItsWords = onItsOwn, leastOnItems = onItems(pose, mirror);
                    if (least == 0) return best;
                }
            }
        }
    }
    return best;
}

/// The hand stands beside its target rather than over it: from where its pose puts the fingertip, it backs away along
/// its arm until only the tip reaches over the target's edge, and off the target's texts.
Vec2 GuideHandClick::Clearance(const HandPose& pose, Vec2 mirror) const {
    const Rect area = TargetRect();
    const Vec2 aim = Aim(), tip = aim + pose.Offset * mirror;
    const Vec2 way = (Rotated(_wrist, pose.Angle) * mirror).Normalized();
    const auto exit = [](float from, float towards, float low, float high) {
        if (towards > 0) return (high - from) / towards;
        if (towards < 0) return (low - from) / towards;
        return std::numeric_limits<float>::infinity();
    };
    const auto leave = [&](const Rect& rect) {
        return std::min(exit(tip.x, way.x, rect.min.x, rect.max.x), exit(tip.y, way.y, rect.min.y, rect.max.y));
    };
    const Rect inner{area.min + Vec2{Touch, Touch}, area.max - Vec2{Touch, Touch}};
    float back = inner.min.x < inner.max.x && inner.min.y < inner.max.y && inner.Contains(tip) ? leave(inner) : 0;
    // Nor does the tip rest on the target's own texts, as the figure of a small price.
    if (!_target->InWorld()) {
        std::vector<Rect> texts;
        for (const Ref<Label>& label : _target->GetComponentsInChildren<Label>(false))
            if (!label->Text().empty() && label->GetNode()->ActiveInHierarchy()) {
                // The finger is as wide as the tip's reach.
                const Rect text = HintPlacement::TextOf(*label);
                texts.push_back({text.min - Vec2{Touch, Touch}, text.max + Vec2{Touch, Touch}});
            }
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& text : texts)
                if (text.Contains(tip + way * back) && leave(text) > back) back = leave(text), moved = true;
        }
        // But the tip still comes down on the target's edge.
        constexpr float OnTheEdge = Touch / 2;
        if (area.Contains(tip)) back = std::min(back, std::max(0.f, leave(area) - OnTheEdge));
    }
    return way * back;
}

/// On the canvas.
Rect GuideHandClick::TargetRect() const {
    if (!_target->InWorld()) return _target->WorldRect();
    const Ref<World> city = CameraController::Main();
    const auto collider = _target->GetComponentInChildren<Collider>(false);
    if (!city || !collider) return Rect::Around(Aim(), {});
    const Rect bounds = collider->Bounds();
    const Vec2 a = city->WorldToScreen(bounds.min), b = city->WorldToScreen(bounds.max);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Vec2 GuideHandClick::Aim() const {
    if (!_target->InWorld()) return _target->WorldRect().Center();
    const Ref<World> city = CameraController::Main();
    return city ? city->WorldToScreen(_target->Position()) : Vec2{};
}

/// How far from the target the wrist gets.
Vec2 GuideHandClick::Reach(const HandPose& pose, float size) const {
    const Vec2 turningPoint = Lerp(pose.Offset, pose.Slide.value_or(pose.Offset), GuideHands::Curve(0.5f));
    return turningPoint + Rotated(_wrist * size, pose.Angle);
}

Rect GuideHandClick::Bounds() const {
    const Vec2 near = Aim() + _mirror->LocalPosition(), far = near + Reach(_turned, Size()) * _mirror->Scale();
    return {{std::min(near.x, far.x), std::min(near.y, far.y)}, {std::max(near.x, far.x), std::max(near.y, far.y)}};
}

Rect GuideHandClick::Glove() const {
    const Node& arm = *_hand->Parent();
    // The glove's own shape rather than its picture's frame, which, turned, stands well out past it at the corners.
    const GuideHands::GloveShape shape = GuideHands::ShapeOf(*_imageHand);
    Rect now = _imageHand->WorldRect();
    if (!shape.points.empty()) {
        const Affine world = _imageHand->LocalToWorld();
        const float half = std::sqrt(shape.each) / 2;
        now = Rect::Around(world.Map(shape.points.front()), {});
        for (const Vec2 point : shape.points)
            for (const Vec2 corner : {Vec2{-half, -half}, Vec2{half, -half}, Vec2{-half, half}, Vec2{half, half}}) {
                const Vec2 at = world.Map(point + corner);
                now = {{std::min(now.min.x, at.x), std::min(now.min.y, at.y)},
                       {std::max(now.max.x, at.x), std::max(now.max.y, at.y)}};
            }
    }
    // A press draws it smaller about its fingertip, a slide moves it along: at rest and at both ends of the slide.
    const Vec2 at = arm.TransformPoint(_hand->LocalPosition());
    const float grow = _hand->Scale().x > 0 ? Size() / _hand->Scale().x : 1;
    const Vec2 a = at + (now.min - at) * grow, b = at + (now.max - at) * grow;
    const Rect rest{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    Rect glove = rest;
    for (const Vec2 end : {_turned.Offset, _turned.Slide.value_or(_turned.Offset)}) {
        const Vec2 shift = arm.TransformPoint(end) - at;
        glove = {{std::min(glove.min.x, rest.min.x + shift.x), std::min(glove.min.y, rest.min.y + shift.y)},
                 {std::max(glove.max.x, rest.max.x + shift.x), std::max(glove.max.y, rest.max.y + shift.y)}};
    }
    return glove;
}

}  // namespace orvale
