/*
 * Shows the workshops of a side board and turns clicks into calls on the live factory. FarmFactory
 * picks the controller of its board and hands the factory in its slot, with an animator wrapper
 * and a lifetime, to its child views. These subscribe to the factory's values under that lifetime,
 * which is cleared before another factory is bound. State flows from the saved record to the
 * views, and clicks go back to open, hand in, skip or collect.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Task.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/board/MergeBoardController.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/GetEffectController.h"
#include "game/farm_garden/factories/FactoryContentController.h"
#include "game/farm_garden/factories/FactoryQuestViewController.h"
#include "game/foundation/AppCommonUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/lobby_event/LobbyEventController.h"

namespace orvale {

/// The building's states, as the clips of its animator.
class FarmFactoryViewAnimation {
public:
    explicit FarmFactoryViewAnimation(Ref<Animator> animator) : _animator(std::move(animator)) {}

    void AniLock() const { Play("SF_deactivate"); }
    void AniUnlock() const { Play("SF_active"); }
    void AniStartWork() const { Play("SF_start"); }
    void AniLooWork() const { Play("SF_ing"); }
    void AniComplete() const { Play("SF_complete"); }
    void AniIdle() const { Play("SF_idle"); }

private:
    void Play(std::string_view trigger) const {
        // A workshop without an animator still works, just without clips.
        if (_animator) _animator->SetTrigger(trigger);
    }

    Ref<Animator> _animator;
};

/// A part of a workshop's view that follows one live factory.
class FarmFactoryViewInitBase : public Component {
public:
    // Runs again for a new live factory on the same view, so an implementation has to reset what
    // the last one left and tie its subscriptions to the given lifetime.
    virtual void Init(FarmFactoryContent& content, const FarmFactoryViewAnimation& animator, Owner disposable) = 0;
};

/// The closed workshop's price and the button that opens it.
class FarmFactoryUnlockView final : public FarmFactoryViewInitBase {
public:
    void Init(FarmFactoryContent& content, const FarmFactoryViewAnimation& animator, Owner disposable) override {
        FarmFactoryOpen& open = content.FarmFactoryOpen();
        open.IsOpen().Subscribe(disposable, [this, animator](bool isOpen) {
            GetNode()->Set("locked", !isOpen);
            if (!isOpen) animator.AniLock();
        });
        // Pairwise needs two values, so the unlock clip plays for an opening that happens under
        // this subscription and not for a factory that was open from the start.
        open.IsOpen()
            .Pairwise()
            .Where([](auto pair) { return !pair.first && pair.second; })
            .Subscribe(disposable, [this, animator] {
                animator.AniUnlock();
                TweenTool::ScaleOnOff(_button->GetNode(), false, 0.25f);
            });
        _textJewel->SetText(open.GetOpenJewel());
        // An earlier unlock shrank the button, so its size is restored before visibility is set
        // from the current state.
        _button->GetNode()->SetScale(1);
        _button->GetNode()->SetActive(!open.IsOpen().Value());
        // The button is still on screen while it shrinks, and the filter drops clicks that arrive
        // after the opening.
        ReactiveAssistant::OnClickSoundAsObservable(_button, 0.25)
            .Where([&open] { return !open.IsOpen().Value(); })
            .Subscribe(disposable, [&open] {
                // TryOpen returns false when the payment fails, and then the success sound stays
                // out.
                if (open.TryOpen()) GameSoundController::PlaySfx(SFX::xu_keneng_wangluo_xiaochu);
            });
    }

private:
    void Bind(Refs& refs) override {
        refs("textJewel", _textJewel);
        refs("button", _button);
    }

    Ref<Label> _textJewel;
    Ref<Button> _button;
};

/// One asked-for item in the balloon: its icon, a tick while the board holds it, and its handbook page.
class FarmFactoryItemView final : public Component {
public:
    void Init(FactoryQuestViewController& controller, ItemType type, Owner disposable) {
        AtlasConfig::SetItemIcon2(type, _imageIcon);
        // The same view serves one request after another. Without this, the checks for the former
        // item would go on switching the same ticks.
        _disposable.Clear();
        // This stream starts with the present answer, so the tick is right before the first board
        // check.
        controller.ObservableHasQuestItem(type).Subscribe(_disposable, [this](bool has) { OnComplete(has); });
        ReactiveAssistant::OnClickSoundAsObservable(_buttonInfo).Subscribe(_disposable, [type] {
            ItemInfoPopup::CheckAndShow(type, true);
        });
        // The item's subscriptions live in their own lifetime, to be replaced per request, so the
        // end of the factory's lifetime has to be passed on to them. The handle is tested in case
        // the view is gone by then.
        Owner(disposable).Life()->OnEnd([life = Ref(this)] {
            if (life) life->_disposable.Clear();
        });
    }

    Ref<Sprite> Icon() const { return _imageIcon; }

private:
    void Bind(Refs& refs) override {
        refs("goComplete", _goComplete);
        refs("imageIcon", _imageIcon);
        refs("buttonInfo", _buttonInfo);
    }

    void OnComplete(bool complete) {
        for (const auto& each : _goComplete) each->SetActive(complete);
    }

    std::vector<Ref<Node>> _goComplete;
    Ref<Sprite> _imageIcon;
    Ref<Button> _buttonInfo;
    Lifetime _disposable{this};
};

/// The balloon of the request: both items, their ticks and the hand-in.
class FarmFactoryQuestView final : public FarmFactoryViewInitBase {
public:
    void Init(FarmFactoryContent& content, const FarmFactoryViewAnimation& animator, Owner disposable) override {
        _content = Ref(&content);
        FactoryQuestViewController& marks = content.QuestMarks();
        FarmFactoryQuest& quest = content.FarmFactoryQuest();
        // The smaller of the two counts is the limit, so an empty request binds nothing and leaves
        // the item views as they were.
        const auto initItems = [this, &marks, &quest, disposable] {
            for (int i = 0; i < std::min<int>(_items.size(), quest.QuestItems().Count()); ++i) {
                _items[i]->Init(marks, quest.QuestItems()[i], disposable);
            }
        };
        initItems();
        // A request may arrive as single additions or as a reset of the list, and both paths bind
        // the item views again.
        quest.QuestItems().ObserveAdd().Subscribe(disposable, [this, &marks, disposable](const auto& added) {
            if (added.Index < static_cast<int>(_items.size()))
                _items[added.Index]->Init(marks, added.Value, disposable);
        });
        quest.QuestItems().ObserveReset().Subscribe(disposable, initItems);

        // Read before any subscription, because an opening changes it. Opening also makes a
        // request possible, and the idle clip would then cut into the unlock clip, so the first
        // such change is skipped for a factory that began closed.
        const bool wasClosed = !content.FarmFactoryOpen().IsOpen().Value();
        // PossibleQuest is derived from three saved values; any of them may change it.
        const FarmFactoryLocal& record = content.Record();
        // Repeated answers are dropped: taking products from 3 down to 1 keeps it false and starts
        // no new tween. Only the last one taken turns it true.
        auto possible = AnyOf(record.IsOpen, record.ProductAmount, record.Start)
                            .Select([&quest] { return quest.PossibleQuest(); })
                            .DistinctUntilChanged();
        // The present value is skipped here and applied below without animation, so a board opens
        // with the balloon already in place.
        possible.Skip(1).Subscribe(disposable, [this](bool on) { ScaleTo(on, false); });
        possible.Skip(1).WhereTrue().Skip(wasClosed ? 1 : 0).Subscribe(disposable, [animator] { animator.AniIdle(); });
        ScaleTo(quest.PossibleQuest(), true);

        // Board checks repeat the same answer often. Without DistinctUntilChanged the pulse would
        // restart and the ready message would go out at each of them.
        marks.ObservableIsComplete(quest).DistinctUntilChanged().Subscribe(disposable, [this, &content](bool complete) {
            _button->GetNode()->SetActive(complete);
            BalloonScaleAni(complete);
            // The hand of the lesson points at what hands the pair in.
            if (complete) content.Side().publishReady(_button->GetNode());
        });
        // The click is tested against the board as it is now, since the button follows batched
        // checks. The request stays in the record during the work, so a board with spare items
        // would still pass that test; the throttle stops a second hand-in while the balloon is
        // closing.
        ReactiveAssistant::OnClickSoundAsObservable(_button)
            .Where([&quest] { return quest.IsComplete(); })
            .ThrottleFirst(3)
            .Subscribe(disposable, [this, &content] { CompleteQuest(Ref(&content)); });
    }

private:
    void Bind(Refs& refs) override {
        refs("items", _items);
        refs("balloon", _balloon);
        refs("button", _button);
        refs("shownScale", _scale);
    }

    void ScaleTo(bool enable, bool immediate) {
        // A tween in the other direction may still be waiting out its delay and would later undo
        // this one.
        Tweens::Kill(GetNode());
        const float target = enable ? _scale : 0;
        if (immediate) {
            GetNode()->SetScale(target);
        } else {
            // Showing waits one second, while hiding starts at once.
            Tweens::Scale(GetNode(), target, 0.3f).SetDelay(enable ? 1 : 0);
        }
    }

    void BalloonScaleAni(bool enable) {
        // The pulse loops without end, so it has to be killed; setting the scale to 1 then lets
        // the next one swing between 1 and 0.95 again.
        Tweens::Kill(_balloon);
        _balloon->SetScale(1);
        if (enable) {
            Tweens::Scale(_balloon, 0.95f, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        } else {
            Tweens::Scale(_balloon, 1, 0.5f);
        }
    }

    Task<> CompleteQuest(Ref<FarmFactoryContent> content) {
        FarmFactoryQuest& quest = content->FarmFactoryQuest();
        // Read before the hand-in, which starts the work and may ask for the next pair.
        const int points = content->QuestMarks().GetQuestEventPoints(&quest);
        const int progress = quest.NumberProgress();
        const auto items = content->QuestMarks().CompleteQuest(quest);
        if (points > 0 && LobbyEventController::Instance) {
            const bool farm = content->Side().board == MergeBoardIdent::Farm;
            LobbyEventController::Instance->AddCurrentEventPoint(
                points, progress, _button->GetNode()->Position(),
                farm ? EventPointEarnedCategory::Farm_Task : EventPointEarnedCategory::Flower_Task);
        }
        GameSoundController::PlaySfx(SFX::xu_qingqiao_jingyan);
        // The two lists are bounded separately, as the board may return a different number of
        // items than there are views.
        for (size_t i = 0; i < items.size() && i < _items.size(); ++i) {
            GetEffectController::Get(items[i].type, items[i].position, _items[i]->Icon()->GetNode());
        }
        // Sent after the hand-in, so listeners find the work already started in the record.
        content->Side().publishStartWork();
        co_await Delay(1);
        ScaleTo(false, false);
    }

    std::vector<Ref<FarmFactoryItemView>> _items;
    Ref<Node> _balloon;
    Ref<Button> _button;
    float _scale = 0.75f;
    Ref<FarmFactoryContent> _content;
};

/// The countdown with its skip button, and the products waiting to be tapped out.
class FarmFactoryProductView final : public FarmFactoryViewInitBase {
public:
    void Init(FarmFactoryContent& content, const FarmFactoryViewAnimation& animator, Owner disposable) override {
        FarmFactoryProduct& product = content.FarmFactoryProduct();
        FarmFactoryTimeSkip& skip = content.FarmFactoryTimeSkip();
        // Hidden first; the subscription to inProduction below brings it up if work is under way.
        _buttonTimeSkip->GetNode()->SetScale(0);

        // The seconds change all the time, but 5, 4 and 3 all map to true, so subscribers hear of
        // the start and the end and not of the ticks between.
        auto inProduction =
            product.ObservableRemainTime().Select([](int left) { return left > 0; }).DistinctUntilChanged();
        inProduction.Subscribe(disposable, [this](bool on) { TweenTool::ScaleOnOff(_buttonTimeSkip->GetNode(), on); });
        // The first value tells how things stood when the view was bound. Skipping it keeps the
        // start clip and sound from playing for work already running, which gets the looping clip
        // below.
        inProduction.Skip(1).WhereTrue().Subscribe(disposable, [animator] {
            animator.AniStartWork();
            GameSoundController::PlaySfx(SFX::xu_keneng_gongchang_kaishi);
        });
        if (product.InProduction()) animator.AniLooWork();
        // The remaining time reaches 0 before the products are booked, so the pair passes through
        // false and 0, which is filtered out, and then false and 3, which plays the clip. The
        // state at binding is skipped here and handled after it.
        inProduction
            .CombineLatest(product.ObservableProductAmount(), [](bool on, int amount) { return !on && amount > 0; })
            .Skip(1)
            .WhereTrue()
            .Subscribe(disposable, [animator] { animator.AniComplete(); });
        if (!product.InProduction() && product.ObservableProductAmount().Value() > 0) animator.AniComplete();

        product.ObservableRemainTime().Subscribe(disposable, [this](int seconds) {
            _textTime->SetText(TimeUtil::ToTimeString(TimeSpan::FromSeconds(seconds)));
        });
        skip.TimeSkipJewel().Subscribe(disposable, [this](int price) { _textJewel->SetText(price); });
        // No filter is needed, since TrySpeedUp refuses by itself when the price is 0.
        ReactiveAssistant::OnClickSoundAsObservable(_buttonTimeSkip, 0.5).Subscribe(disposable, [&skip] {
            skip.TrySpeedUp();
        });

        const int amount = product.ObservableProductAmount().Value();
        // All icons are shrunk before the waiting ones grow, which clears what an earlier factory
        // left. Later changes arrive as pairs and touch just the icons that differ.
        for (size_t i = 0; i < _transProducts.size(); ++i) {
            _transProducts[i]->SetScale(0);
            if (static_cast<int>(i) < amount) TweenTool::ScaleOnOff(_transProducts[i], true);
        }
        product.ObservableProductAmount().Pairwise().Subscribe(
            disposable, [this](auto pair) { ProductIconOnOff(pair.first, pair.second); });
        product.ObservableProductAmount().Subscribe(
            disposable, [this](int left) { _buttonProduct->GetNode()->SetActive(left > 0); });
        // Tested at the click, so one that comes after the last product is gone does nothing.
        ReactiveAssistant::OnClickSoundAsObservable(_buttonProduct)
            .Where([&product] { return product.ObservableProductAmount().Value() > 0; })
            .Subscribe(disposable, [this, &content] { OnClickProduct(content); });
    }

private:
    void Bind(Refs& refs) override {
        refs("buttonTimeSkip", _buttonTimeSkip);
        refs("textTime", _textTime);
        refs("textJewel", _textJewel);
        refs("buttonProduct", _buttonProduct);
        refs("transProductSpawn", _transProductSpawn);
        refs("transProducts", _transProducts);
        refs.Optional("particleProduct", _particleProduct);
    }

    /// One product onto the board, out of the building.
    void OnClickProduct(FarmFactoryContent& content) {
        content.HandOutProduct(_transProductSpawn);
        if (_particleProduct) {
            // Switching off and on again restarts the effect, even if the one from the previous
            // tap is still playing.
            _particleProduct->SetActive(false);
            _particleProduct->SetActive(true);
        }
    }

    void ProductIconOnOff(int previous, int current) {
        const int count = static_cast<int>(_transProducts.size());
        // Icons between the two amounts change: from 3 to 2 hides index 2, and from 0 to 3 shows
        // 0, 1 and 2. The bound on count keeps amounts beyond the number of icons from running
        // past the list.
        for (int i = std::max(0, std::min(previous, current)); i < std::min(count, std::max(previous, current)); ++i) {
            TweenTool::ScaleOnOff(_transProducts[i], current > previous);
        }
    }

    Ref<Button> _buttonTimeSkip;
    Ref<Label> _textTime;
    Ref<Label> _textJewel;
    Ref<Button> _buttonProduct;
    Ref<Node> _transProductSpawn;
    std::vector<Ref<Node>> _transProducts;
    Ref<Node> _particleProduct;
};

/// One workshop above a side board. Each opening of the board gives it a new live factory.
class FarmFactory final : public Component {
public:
    void Construct(FarmFactoryContentController& farm, FlowerGardenFactoryContentController& garden) {
        // The two controllers are different types, and the cast gives the conditional a common
        // base pointer.
        _controller = _board == MergeBoardIdent::Farm ? static_cast<FactoryContentController*>(&farm) : &garden;
        _controller->ObservableGetContainer(_slot).BatchFrame().Subscribe(
            this, [this](const Ref<FarmFactoryContent>& content) {
                if (content) Init(*content);
            });
        // A board that opened before this view was made already has its factory.
        const auto& contents = _controller->Contents();
        // The slot may not be filled yet, as when the board is closed; then the subscription above
        // does the binding.
        if (_slot < contents.Count()) Init(*contents[_slot]);
    }

private:
    void Bind(Refs& refs) override {
        // Construct reads both values, so they must be bound before it runs. Otherwise the
        // defaults would pick the farm's first slot.
        refs("board", _board);
        refs("slot", _slot);
    }

    void Init(FarmFactoryContent& content) {
        // The old subscriptions hold references into the previous factory, so they must end before
        // the children bind to the new one.
        _life.Clear();
        // When the controller drops its factories, the views have to let go as well, because their
        // callbacks capture the factory by reference.
        _controller->Disposable.Add([life = Ref(this)] {
            if (life) life->_life.Clear();
        });
        const FarmFactoryViewAnimation animator(GetComponent<Animator>());
        for (const auto& view : GetComponentsInChildren<FarmFactoryViewInitBase>())
            view->Init(content, animator, _life);
    }

    MergeBoardIdent _board = MergeBoardIdent::Farm;
    int _slot = 0;
    FactoryContentController* _controller = nullptr;
    Lifetime _life{this};
};

/// The workshops of one side board, shown while that board is open.
class FactoryRow final : public Component {
public:
    void Construct(IMergeBoardController& boards) {
        // A row is matched by identity, so any other open board hides it.
        boards.BoardIdent().Subscribe(this, [this](MergeBoardIdent open) { SetActive(open == _board); });
    }

private:
    void Bind(Refs& refs) override { refs("board", _board); }

    MergeBoardIdent _board = MergeBoardIdent::Farm;
};

ORVALE_COMPONENT(FactoryRow)
ORVALE_COMPONENT(FarmFactoryUnlockView)
ORVALE_COMPONENT(FarmFactoryItemView)
ORVALE_COMPONENT(FarmFactoryQuestView)
ORVALE_COMPONENT(FarmFactoryProductView)
ORVALE_COMPONENT(FarmFactory)

}  // namespace orvale
