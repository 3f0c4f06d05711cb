// The event's own book of its plant, and the signboard in the town that leads into the event.

#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/board/design/DataItem.h"
#include "game/city/touch/InteractionObj.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/quests/QuestController.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/season/periodical/PeriodicalDates.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/periodical/views/PeriodicalBookItemView.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

/// The quest after which the garden's story has told of the rare plants.
constexpr int RarePlantsToldQuest = 72660;

/// The season whose chain this is; the first such row.
const PeriodicalEventDesign* RowOfCategory(ItemCategory category) {
    for (const PeriodicalEventDesign& row : Design::All<PeriodicalEventDesign>())
        if (EnumFromName<ItemCategory>(row.ItemCategory) == category) return &row;
    return nullptr;
}

}  // namespace

/// The book of the running season's plant: its chain, how far the player has come, and when the season ends.
/// Looking at it once the last plant is found tells the town's button that the season is done.
class PeriodicalBookPopup final : public BasePopup {
public:
    void Construct(PeriodicalEventController& eventManager, QuestController& quests) {
        _periodicalEventManager = &eventManager;
        _questManager = &quests;
    }

    /// Opened with an item category to show that chain, and a flag for the close button; else the season's own.
    void Show(bool instantAction, const ViewArgs& args) override {
        BasePopup::Show(instantAction, args);
        ItemCategory category = ItemCategory::zhiwu_lianhua;
        bool placeFx = true;
        if (const auto given = ArgAt<int>(args, 0)) {
            category = static_cast<ItemCategory>(*given);
            SetItemView(category);
        } else if (const PeriodicalEventDesign* row = _periodicalEventManager->GetEventData()) {
            const auto named = EnumFromName<ItemCategory>(row->ItemCategory);
            placeFx = named.has_value();
            if (named) {
                category = *named;
                SetItemView(category);
            }
        }
        _textOk->SetTerm("Tooltip_GoingToPlant");
        SetButton(args.size() >= 2 ? ArgAt<bool>(args, 1).value_or(true) : true);
        SetDescription();
        _periodicalEventManager->CheckShowPassEndPopup();
        if (_fxObject) _fxObject->SetActive(false);
        _fxObject = {};
        if (const PeriodicalEventDesign* row = placeFx ? RowOfCategory(category) : nullptr)
            _fxObject = GetEffectController::ShowPeriodicalEventObjectFx(row->Key, _eventObjectFxPos);
    }

    void SetItemView(ItemCategory category) {
        const std::vector<ItemType>& types = DataItem::GetItemTypes(category);
        for (size_t i = 0; i < _list.size(); ++i) {
            _list[i]->SetActive(i < types.size());
            if (i < types.size()) _list[i]->SetView(types[i]);
        }
    }

    void SetButton(bool closes) {
        _goClose->SetActive(closes);
        _goNext->SetActive(!closes);
    }

    void SetDescription() {
        const PeriodicalEventDesign* row = _periodicalEventManager->GetEventData();
        const auto lastPlant = row ? EnumFromName<ItemType>(row->LastItemType) : std::nullopt;
        if (lastPlant && ItemCollectionController::Instance->HasCollection(*lastPlant)) {
            _txtDesc->SetTerm("Popup_Desc_EventBotanicalGarden_Info_5");
            // The season is done: the town's button for it goes.
            _periodicalEventManager->GetEventLocalData().IsEventCompleteCheck = true;
        } else {
            _txtDesc->SetTerm(_questManager->IsQuestClear(RarePlantsToldQuest)
                                  ? "Popup_Desc_EventBotanicalGarden_Info"
                                  : "Popup_Desc_EventBotanicalGarden_Info_2");
        }
        if (_periodicalEventManager->IsEventValid()) {
            AppUtils::LocFormat(_txtDate, "Popup_Desc_EventBotanicalGarden_Info_3",
                                PeriodicalDates::MonthDay(_periodicalEventManager->GetEventEndTime()),
                                _periodicalEventManager->GetEventPassDayOfWeekStr(true));
        } else {
            _txtDate->SetTerm("Popup_Desc_EventBotanicalGarden_Info_4");
        }
    }

private:
    void Bind(Refs& refs) override {
        refs("list", _list);
        refs("textOk", _textOk);
        refs("txtDesc", _txtDesc);
        refs("txtDate", _txtDate);
        refs("eventObjectFxPos", _eventObjectFxPos);
        refs("goClose", _goClose);
        refs("goNext", _goNext);
    }

    void Awake() override {
        // Both go on to the garden, where the plant is grown.
        for (const Ref<Node>& button : {_goClose, _goNext})
            if (const auto clicks = button->GetComponent<Button>())
                ReactiveAssistant::OnClickSoundAsObservable(clicks, 0.25).Subscribe(this, [this] { Hide(); });
    }

    std::vector<Ref<PeriodicalBookItemView>> _list;
    Ref<Label> _textOk;
    Ref<Label> _txtDesc;
    Ref<Label> _txtDate;
    Ref<Node> _eventObjectFxPos;
    Ref<Node> _goClose;
    Ref<Node> _goNext;
    PeriodicalEventController* _periodicalEventManager = nullptr;
    QuestController* _questManager = nullptr;
    Ref<Node> _fxObject;
};

/// The botanical garden's signboard in the town: it shows the event's notice, or the flower garden's orders.
class PeriodicalEventInteractionObj final : public InteractionObj {
public:
    ORVALE_NESTED_ENUM(ViewType, None = 0, Notice, FlowerBoard);

    InteractionType interactionType() const override { return InteractionType::PopupInteraction; }

private:
    void Bind(Refs& refs) override { refs("viewType", viewType); }

    void Start() override {
        interactableFuncAsync = [this] { return AlwaysInteractable(); };
        onClicked = [this] { OnClicked(); };
    }

    Task<bool> AlwaysInteractable() { co_return true; }

    void OnClicked() {
        switch (viewType) {
            case ViewType::FlowerBoard: UIViewController::ShowView(ViewDB::FlowerBoardQuest); break;
            case ViewType::Notice: {
                PeriodicalEventController* event = PeriodicalEventController::Instance.Get();
                const PeriodicalEventDesign* row = event ? event->GetEventData() : nullptr;
                if (!row || event->CheckShowPassEndPopup()) return;
                UIViewController::ShowView(row->NoticeName);
                break;
            }
            case ViewType::None: break;
        }
    }

    ViewType viewType = ViewType::None;
};

ORVALE_COMPONENT(PeriodicalBookPopup)
ORVALE_COMPONENT(PeriodicalEventInteractionObj)

}  // namespace orvale
