/*
 * Keeps the parts of the item panel in step with the selection. Each change first ends what the
 * previous item started, then calls Show or ShowNothing; a button's Show turns its Offered stream
 * into visibility and a text refresh.
 */
#include "game/board_view/panel/SelectionView.h"

#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"

namespace orvale {

void SelectionView::ConstructBase(ItemSelectController& selection) {
    _selection = &selection;
    // Nothing is selected when the scene starts, and a subclass is not injected yet.
    selection.Select().Changes().Subscribe(this, [this] {
        _whileSelected.Clear();
        const Ref<IItemContent> item = Selected();
        if (!item) return ShowNothing();
        // The item may go before the selection hears of it.
        Stream<>().TakeUntil(item).Subscribe(_whileSelected, [] {}, [this] { _whileSelected.Clear(); });
        Show(*item);
    });
}

void SelectionButton::Bind(Refs& refs) {
    refs("caption", _caption);
    refs("price", _price);
}

void SelectionButton::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
        // The item is read at the click, so it is the one selected now, or none.
        if (const Ref<IItemContent> item = Selected(); item && ActiveSelf()) OnClick(*item);
    });
}

void SelectionButton::Show(IItemContent& item) {
    SetActive(false);
    // Do stands before Switch, so the button is active before Dirty first writes its texts. When
    // the offer turns false, Switch drops the ticking stream and Dirty stops.
    Offered(item)
        .DistinctUntilChanged()
        .Do([this](bool offered) { SetActive(offered); })
        .Switch([](bool offered) { return offered ? TimeUtil::IntervalRemainTime() : Stream<>(); })
        .Subscribe(WhileSelected(), [this, &item] { Dirty(item); });
}

void SelectionButton::SetTime(TimeSpan time) { _caption->SetText(TimeUtil::ToTimeString(time)); }

}  // namespace orvale
