// The story screen of the dialogue events and its cells.

#include "game/local_event/dialogue/views/EventDialogueViews.h"
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/board/design/DataItem.h"
#include "game/city_objects/CharacterDesign.h"
#include "game/city_objects/CharacterEnums.h"
#include "game/city_objects/TextWriter.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/LocalEventDialogueQuestDesign.h"
#include "game/local_event/board/EventBoardSideViews.h"
#include "game/local_event/dialogue/LocalEventDialogueController.h"
#include "game/local_event/dialogue/LocalEventDialogueQuestData.h"
#include "game/local_event/dialogue/views/FortressTutorialUpdate.h"
#include "game/local_event/fortress/FortressPuzzleViews.h"
#include "game/shop/ShopCurrency.h"
#include "game/shop/ShopDataUtils.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>

namespace orvale {
namespace {

// The record's key that stands at 1 once the fortress puzzle is finished. Both the look and the
// height of the custom cell hang on it.
constexpr char LastPuzzlePiece[] = "baolei_zhenxiang_12";
/// Characters a second: the pace of the town's own story.
constexpr float TextSpeed = 20;

// The name is passed apart from the row because a row has two, one for its line and one for when
// it is offered as an answer. A name that is no expression is logged with the row's key and shown
// as IDLE, so a slip in the data costs a face and not the cell.
DialogueExpressionType ExpressionOf(const LocalEventDialogueQuestDesign& row, const std::string& name) {
    if (const auto expression = EnumFromName<DialogueExpressionType>(name)) return *expression;
    Log::Error(Format("{0} data expression entered incorrectly : {1}, {2}", row.Key, name, "no such expression"));
    return DialogueExpressionType::IDLE;
}

bool IsFortress(const LocalEventDialogueQuestDesign& row) {
    return row.LocalEventKey == EnumName(LocalEvent::Fortress);
}

// Rows that are not of the fortress story count as CityMan.
EventPointEarnedCategory CategoryOf(const LocalEventDialogueQuestDesign& row) {
    return IsFortress(row) ? EventPointEarnedCategory::Fortress_Task : EventPointEarnedCategory::CityMan_Task;
}

bool IsPuzzleFinished(const EventDataLocal& event) { return event.CheckCustomKeyValue(LastPuzzlePiece, 1); }

// Optional parts that a template lacks arrive as empty references. These two let callers switch
// such a part without testing for it each time.
void Switch(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}
template <class T>
void Switch(const Ref<T>& component, bool active) {
    if (component) component->GetNode()->SetActive(active);
}

}  // namespace

// ---- Portrait

void ImageProfileEventView::Bind(Refs& refs) {
    refs("img_Portrait", Img_Portrait);
    refs.Optional("img_Talk", Img_Talk);
    refs.Optional("text_Name", Text_Name);
    refs("reverseX", reverseX);
    refs("nameAdditional1", nameAdditional1);
    refs("nameAdditional2", nameAdditional2);
}

// The type counts expressions from 0 and sprite names count from 1: type 2 asks for "_3" and falls
// back to "_1" when the atlas has none. An empty nameKey gives the character's own name. An
// unknown target is logged and leaves the portrait as it was.
void ImageProfileEventView::SetView(const std::string& target, const std::string& nameKey, int type) {
    const CharacterDesign* character = Design::Find<CharacterDesign>(target);
    if (!character) {
        Log::Error(target + " not in character table!");
        return;
    }
    std::string sprite = AtlasConfig::GetSceneGameIcon(Format("{0}_{1}", character->ProfileIcon, type + 1));
    if (sprite.empty()) sprite = AtlasConfig::GetSceneGameIcon(character->ProfileIcon + "_1");
    Img_Portrait->SetSprite(sprite);
    if (Text_Name)
        Text_Name->SetText(nameAdditional1 + AppUtils::LocFormat(nameKey.empty() ? character->NameKey : nameKey) +
                           nameAdditional2);
}

void ImageProfileEventView::SetColor(bool isMain) {
    Img_Portrait->SetColor(isMain ? Color::White() : Color{0.7f, 0.7f, 0.7f, 1});
    if (Img_Talk) Img_Talk->SetActive(isMain);
    // SetView leaves the scale alone, so it is this call that turns a portrait whose template asks
    // for mirroring.
    SetScale(1);
}

void ImageProfileEventView::SetScale(float value) {
    // A negative width mirrors the picture: with reverseX, a value of 1 gives the scale (-1, 1).
    Img_Portrait->GetNode()->SetScale(Vec2{reverseX ? -value : value, value});
}

// ---- A need

void EventDialogueQuestInfoItemView::Bind(Refs& refs) {
    refs("image", _image);
    refs.Optional("btnInformation", _btnInformation);
    refs.Optional("textCount", _textCount);
    refs("goCompletes", _goCompletes);
    refs("goBeforeCompletes", _goBeforeCompletes);
    refs("count", _count);
}

void EventDialogueQuestInfoItemView::Construct() {
    if (_btnInformation) _btnInformation->OnClick().Subscribe(this, [this] { OnClickInfo(); });
}

// The common end of the views below. It reads _item and _itemType through SetImage, so the caller
// has to set both first.
void EventDialogueQuestInfoItemView::Fill(int current, int count, bool done, bool showCount) {
    // The amount shows only while it tells the player something, with more than one asked for and
    // not all held: 1 of 3 is shown, 3 of 3 and 0 of 1 are not.
    if (_textCount) _textCount->GetNode()->SetActive(showCount && count > 1 && current < count);
    // Only items have an info popup, so a need for a currency gets no button.
    if (_btnInformation) _btnInformation->GetNode()->SetActive(_itemType != ItemType::None);
    SetImage();
    for (const Ref<Node>& node : _goCompletes) node->SetActive(done);
    for (const Ref<Node>& node : _goBeforeCompletes) node->SetActive(!done);
}

// The counts must have been put on the row beforehand, which ReloadData does for the last row just
// before the list binds it. Without a count for this need the slip is logged and the view stays as
// it was.
void EventDialogueQuestInfoItemView::SetView(const LocalEventDialogueQuestDesign& data, int index) {
    const auto i = static_cast<size_t>(index);
    if (data.CurrentItemCount.size() <= i) {
        Log::Error(data.Key + " CurrentItemCount is null");
        return;
    }
    _item = data.NeedItem.at(i);
    const int current = data.CurrentItemCount[i];
    const int count = LocalEventDialogueQuestData::NeedCount(data, i);
    _itemType = data.GetItemType(index, [&] { return DataItem::GetItemType(_item); });
    if (_textCount) _textCount->SetText(Format("{0}/{1}", current, count));
    Fill(current, count, current >= count, true);
}

// For a request that is no longer asked. What the player holds now says nothing about it, so the
// need is shown as met without a look at the counts; the two zeros just keep the amount hidden.
void EventDialogueQuestInfoItemView::SetCompletedView(const LocalEventDialogueQuestDesign& data, int index) {
    const auto i = static_cast<size_t>(index);
    _item = data.NeedItem.at(i);
    _itemType = data.GetItemType(index, [&] { return DataItem::GetItemType(_item); });
    Fill(0, 0, true, false);
}

// For a need given by name without a row. The text is the amount alone, "3" where the row's view
// would say "1/3".
void EventDialogueQuestInfoItemView::SetView(const std::string& item, int current, int count) {
    _item = item;
    _itemType = DataItem::GetItemType(item);
    if (_textCount) _textCount->SetText(Format("{0}", count));
    Fill(current, count, current >= count, true);
}

// A name that is no item is looked up among the shop's sprites. The _count used there comes from
// the template and is not the amount asked for.
void EventDialogueQuestInfoItemView::SetImage() {
    // The template's box keeps the icon within its bounds.
    _image->SetSprite(_itemType != ItemType::None ? AtlasConfig::GetItemIcon(_itemType)
                                                  : ShopDataUtils::TryGetSprite(_item, _count));
}

void EventDialogueQuestInfoItemView::OnClickInfo() {
    GameSoundController::PlaySfx(SFX::xu_changjiande_dianji);
    if (_itemType != ItemType::None) ItemInfoPopup::CheckAndShow(_itemType, true);
}

// ---- An answer

void EventDialogueSelectInfoItemView::Bind(Refs& refs) {
    refs("textDialogue", _textDialogue);
    refs("btnSelect", _btnSelect);
    refs.Optional("imgProfile", _imgProfile);
    refs("selectImage", _selectImage);
    refs("goUnselectedHideList", _goUnselectedHideList);
    refs("cell", _uiItemEventDialogue);
}

void EventDialogueSelectInfoItemView::Construct() {
    _colorUnselected = Color::Rgb(0xA6A6A6);
    _colorSelected = Color::Rgb(0xFFFFFF);
    // The full height has to be taken before StartUnselectFX folds the node; SetData restores it
    // from here.
    _height = GetNode()->Height();
    ReactiveAssistant::OnClickSoundAsObservable(_btnSelect).Subscribe(this, [this] { OnButtonClicked(); });
}

void EventDialogueSelectInfoItemView::OnButtonClicked() {
    // The choice belongs to the cell, which records it and runs the effects for all the answers. A
    // press before SetData has no row and does nothing.
    if (_data && _uiItemEventDialogue) _uiItemEventDialogue->OnSelectButtonClicked(_data);
}

void EventDialogueSelectInfoItemView::SetData(const LocalEventDialogueQuestDesign* data) {
    _data = data;
    // The Selecting fields hold what differs while the row is still an answer to pick. Where they
    // are empty the row's own text is used, and SetProfile does the same for the actor, the name
    // and the expression.
    _textDialogue->SetText(
        AppUtils::LocSpoken(data->SelectingDescKey.empty() ? data->DescriptionKey : data->SelectingDescKey));
    _selectImage->SetColor(_colorSelected);
    // From here on SetData puts back what StartUnselectFX changes, the node's height and the
    // flattened parts, as the line above does for the tint. A cell that is bound again would
    // otherwise show an answer folded away by an earlier choice.
    Tween::KillAll(GetNode());
    GetNode()->SetHeight(_height);
    for (const Ref<Node>& node : _goUnselectedHideList) {
        Tween::KillAll(node.Get());
        node->SetScale(1);
        node->SetActive(true);
    }
    SetProfile(data);
}

void EventDialogueSelectInfoItemView::SetProfile(const LocalEventDialogueQuestDesign* data) {
    if (!_imgProfile) return;
    const std::string& actor = data->SelectingActor.empty() ? data->Actor : data->SelectingActor;
    const std::string& nameKey = data->SelectingActorNameKey.empty() ? data->ActorNameKey : data->SelectingActorNameKey;
    const DialogueExpressionType expression =
        ExpressionOf(*data, data->SelectingExpression.empty() ? data->Expression : data->SelectingExpression);
    _imgProfile->SetView(actor, nameKey, static_cast<int>(expression));
}

// Finishes without suspending, so StartSelectFX of the cell goes straight on to the next answer.
Task<> EventDialogueSelectInfoItemView::StartSelectFX() {
    _selectImage->SetColor(_colorSelected);
    co_return;
}

Task<> EventDialogueSelectInfoItemView::StartUnselectFX() {
    _selectImage->SetColor(_colorUnselected);
    // These tweens are not awaited. They last as long as the one on the height below, so the parts
    // and the node fold together.
    for (const Ref<Node>& node : _goUnselectedHideList)
        Tweens::Scale(node, Vec2{node->Scale().x, 0}, 0.25f).KillWith(this);
    const Ref<Node> node = GetNode();
    co_await Tween::To(this, [node] { return node->Height(); }, [node](float h) { node->SetHeight(h); }, 0.f, 0.25f);
    // Switched off only once it is folded, so the answers below move up smoothly.
    GetNode()->SetActive(false);
}

// ---- A cell

void EventDialogueItemView::Bind(Refs& refs) {
    // Nearly all parts are optional because one class serves several cell templates: lines on the
    // left and right, separators and the custom cell. SetView goes by the row's type and by the
    // parts that are there.
    refs.Optional("imgProfile", _imgProfile);
    refs.Optional("eventQuestReward", _eventQuestReward);
    refs.Optional("textDialogue", _textDialogue);
    refs.Optional("textQuestDialogue", _textQuestDialogue);
    refs.Optional("textSelectorDialogue", _textSelectorDialogue);
    refs.Optional("goDefault", _goDefault);
    refs.Optional("goQuest", _goQuest);
    refs.Optional("goSelector", _goSelector);
    refs.Optional("goProfile", _goProfile);
    refs.Optional("goQuestItems", _goQuestItems);
    refs.Optional("questInfosPanel", _questInfosPanel);
    refs.Optional("questInfos", _questInfos);
    refs.Optional("questCompleteInfos", _questCompleteInfos);
    refs.Optional("questSelectInfos", _questSelectInfos);
    refs.Optional("goCustomList", _goCustomList);
    refs.Optional("goBubbleArrowList", _goBubbleArrowList);
    refs.Optional("btnComplete", _btnComplete);
    refs.Optional("btnCantComplete", _btnCantComplete);
    refs.Optional("canEarnEventPointsObjView", _canEarnEventPointsObjView);
    refs.Optional("fortressEventPointsObjView", _fortressEventPointsObjView);
    refs("delaySec", delaySec);
}

void EventDialogueItemView::Construct(UserData& userData, LocalEventDialogueController& chain,
                                      LobbyEventController& lobbyEvents) {
    _localEventDialogueController = &chain;
    _lobbyEventManager = &lobbyEvents;
    _eventDataLocal = userData.EventDataLocal;
    IsFXProgressing = false;
    if (_btnComplete)
        ReactiveAssistant::OnClickSoundAsObservable(_btnComplete).Subscribe(this, [this] {
            OnCompleteButtonClicked();
        });
    if (_btnCantComplete)
        ReactiveAssistant::OnClickSoundAsObservable(_btnCantComplete).Subscribe(this, [this] {
            // With needs still missing, the button closes the story so that the player can go and
            // gather them.
            if (_uiViewEventDialogue) _uiViewEventDialogue->Hide(false);
        });
    if (_textDialogue) _textDialogue->SetText("");
    if (_textQuestDialogue) _textQuestDialogue->SetText("");
}

EventDialogueItemView::~EventDialogueItemView() = default;

// The cell has a single timer, and a new delay replaces the one that waits. A cell bound to
// another row therefore cannot move the story on for its former one.
void EventDialogueItemView::Later(double seconds, std::function<void()> action) {
    _delayTimer.Clear();
    Clock::After(_delayTimer, seconds, std::move(action));
}

// Gives the cell one of five forms: custom, a separator without text, an open choice, the request
// being asked, or a line. The list calls it with forceWriting false. PopInDefault calls it with
// true after an answer or a hand-in, when the row lies behind the place reached but its line has
// yet to be read.
void EventDialogueItemView::SetView(EventDialoguePopup* popup, const Row* data, bool forceWriting) {
    // A reused cell may still run an effect or a timer of its former row. Both end here, before
    // _data changes.
    for (const Ref<Node>& node : {_goQuest, _goDefault, _goSelector})
        if (node) Tween::KillAll(node.Get());
    _delayTimer.Clear();
    _uiViewEventDialogue = popup;
    _data = data;
    if (!data) return;
    const int position = _eventDataLocal->DialogueQuestID.Value();

    if (data->Type == 3) return SetCustomView();
    // The zero delay lets the list finish binding its cells before TryPassToNext starts to reload
    // it.
    if (!_textDialogue) {
        // A line of its own holds nothing to read: it passes at once, but only while it is still the place reached.
        if (data->Index == position)
            Later(0, [this, row = data] {
                if (_eventDataLocal->DialogueQuestID.Value() == row->Index && _uiViewEventDialogue)
                    _uiViewEventDialogue->TryPassToNext();
            });
        return;
    }

    const DialogueExpressionType expression = ExpressionOf(*data, data->Expression);
    if (_imgProfile) {
        _imgProfile->SetView(data->Actor, data->ActorNameKey, static_cast<int>(expression));
        _imgProfile->SetColor(true);
    }
    // Used by the choice below, whose question is typed out letter by letter; a line gets its
    // whole text at once.
    _textWriter = std::make_unique<TextWriter>();

    // A row is a choice until its SelectingIndex is among the recorded answers, and after that the
    // same row reads as a request or a line. The choice goes first, so a request that is also an
    // answer is not asked before it is picked.
    const bool choosing =
        data->SelectableIndex >= 0 && !_eventDataLocal->ContainsDialogueSelection(data->SelectingIndex);
    const bool asking = !choosing && data->IsQuest() && data->Index == _eventDataLocal->NextDialogueQuestID.Value();
    // One of the three nodes is on at a time. The scale is reset because StartGetRewardFX and
    // StartSelectFX leave theirs at 0, and a reused cell would stay invisible.
    for (const auto& [node, on] :
         {std::pair{_goDefault, !choosing && !asking}, std::pair{_goSelector, choosing}, std::pair{_goQuest, asking}}) {
        if (!node) continue;
        node->SetActive(on);
        node->SetScale(1);
    }
    // The portrait and the bubble's arrow appear only where the speaker changes, so lines in a row
    // by one actor read as one speech. GetCellViewSize shortens such rows by the same test, and
    // the two have to agree.
    const bool newSpeaker =
        !LocalEventDialogueController::IsSameActor(_localEventDialogueController->GetPreviousData(data), data);
    Switch(_goProfile, newSpeaker);
    for (const Ref<Node>& arrow : _goBubbleArrowList) arrow->SetActive(newSpeaker);
    IsFXProgressing = true;

    if (choosing) {
        Switch(_goProfile, false);
        // The answers ignore presses while IsFXProgressing is set, so the player can pick one only
        // after the question is written out. Without a label there is nothing to wait for.
        if (_textSelectorDialogue) {
            _textWriter->StartWriter(_textSelectorDialogue, AppUtils::LocFormat(data->TitleKey), TextSpeed,
                                     [this] { IsFXProgressing = false; });
        } else {
            IsFXProgressing = false;
        }
        const auto answers = _localEventDialogueController->GetSelectableDatas(data->Index);
        // Slots past the last answer are hidden and keep their old data, which an inactive slot
        // does not show.
        for (size_t i = 0; i < _questSelectInfos.size(); ++i) {
            _questSelectInfos[i]->GetNode()->SetActive(i < answers.size());
            if (i < answers.size()) _questSelectInfos[i]->SetData(answers[i]);
        }
        return;
    }

    if (asking) {
        SetText(GetPoint());
        for (size_t i = 0; i < _questInfos.size(); ++i) {
            _questInfos[i]->GetNode()->SetActive(i < data->NeedItem.size());
            if (i < data->NeedItem.size()) _questInfos[i]->SetView(*data, static_cast<int>(i));
        }
        // Judged once, as the cell is bound, and one of the two buttons shows accordingly. A
        // change in what the player holds appears only after the popup reloads.
        const bool completable = _localEventDialogueController->IsCompletableQuest(data);
        Switch(_btnComplete, completable);
        Switch(_btnCantComplete, !completable);
        if (_textQuestDialogue) _textQuestDialogue->SetText(AppUtils::LocFormat(data->TitleKey));
        IsFXProgressing = false;
        if (const auto strip =
                _eventQuestReward ? _eventQuestReward->GetComponent<EventQuestRewardItemView>() : nullptr)
            strip->SetData(*data);
        TryPlayVoice(data);
        return;
    }

    // A line.
    if (data->IsQuest()) {
        // A request that is not being asked is a line too, with its needs listed as met.
        Switch(_goQuestItems, true);
        for (size_t i = 0; i < _questCompleteInfos.size(); ++i) {
            _questCompleteInfos[i]->GetNode()->SetActive(i < data->NeedItem.size());
            if (i < data->NeedItem.size()) _questCompleteInfos[i]->SetCompletedView(*data, static_cast<int>(i));
        }
        Switch(_questInfosPanel, true);
    } else {
        Switch(_questInfosPanel, false);
        for (const auto& slot : _questCompleteInfos) slot->GetNode()->SetActive(false);
    }
    _textDialogue->SetText(AppUtils::LocSpoken(data->DescriptionKey));
    // Only the line at the place reached may start the timer that moves the story on. Earlier
    // lines are bound again whenever the player scrolls back to them, and must not do so.
    if (data->Index == position) {
        // The line passes only while it is still the place reached: an answer or a request may have come first.
        Later(delaySec, [this, row = data] {
            IsFXProgressing = false;
            if (_eventDataLocal->DialogueQuestID.Value() == row->Index && _uiViewEventDialogue)
                _uiViewEventDialogue->TryPassToNext();
        });
        TryPlayVoice(data);
    } else if (forceWriting) {
        // After an answer or a hand-in the place has already moved past this row, so there is
        // nothing to pass. A reload brings in the rows that follow.
        Later(delaySec, [this] {
            IsFXProgressing = false;
            if (_uiViewEventDialogue) _uiViewEventDialogue->ReloadData();
        });
        TryPlayVoice(data);
    }
}

// The first custom node stands for the open puzzle and the second for the finished one. While the
// puzzle is open the story rests here, and the tutorial is told that the cell has appeared. Once
// it is finished the cell passes by itself, though only while it is the place reached. Rows of
// other events are left alone.
void EventDialogueItemView::SetCustomView() {
    if (!IsFortress(*_data)) return;
    const bool finished = IsPuzzleFinished(*_eventDataLocal);
    if (_goCustomList.size() > 0) _goCustomList[0]->SetActive(!finished);
    if (_goCustomList.size() > 1) _goCustomList[1]->SetActive(finished);
    if (!finished) {
        MessageBus::Publish(FortressTutorialUpdate{});
    } else if (_data->Index == _eventDataLocal->DialogueQuestID.Value()) {
        Later(0, [this, row = _data] {
            if (_eventDataLocal->DialogueQuestID.Value() == row->Index && _uiViewEventDialogue)
                _uiViewEventDialogue->TryPassToNext();
        });
    }
}

bool EventDialogueItemView::IsQuestItem() const { return _data && _data->IsQuest(); }

int EventDialogueItemView::GetPoint() const {
    // With no lobby event running for this row's category the points would go nowhere, so none are
    // promised.
    if (!_data || _lobbyEventManager->GetCurrentEvents(CategoryOf(*_data)).empty()) return 0;
    return _localEventDialogueController->GetQuestEventPoints(_data);
}

// Each kind of point has its own display. The other one is set to 0 and not skipped, because the
// cell may have served a row of the other event before.
void EventDialogueItemView::SetText(int point) {
    const bool fortress = _data && IsFortress(*_data);
    if (_canEarnEventPointsObjView) _canEarnEventPointsObjView->SetText(fortress ? 0 : point);
    if (_fortressEventPointsObjView) _fortressEventPointsObjView->SetText(fortress ? point : 0);
}

void EventDialogueItemView::TryPlayVoice(const Row* data) const {
    // The clip's name is itself a localized text, so it can differ by language. A key without a
    // text is skipped and the line stays silent.
    if (!data || data->VoiceKey.empty() || !AppUtils::CheckLocKey(data->VoiceKey)) return;
    GameSoundController::PlayVoice(AppUtils::LocFormat(data->VoiceKey));
}

// Tweens already running on the target are ended first, so that two effects do not pull at one
// scale. A missing target finishes at once, which lets the effects below run on templates without
// that part.
Task<> EventDialogueItemView::ScaleTo(Ref<Node> target, float endValue, float duration) {
    if (!target) co_return;
    Tween::KillAll(target.Get());
    co_await Tweens::Scale(target, endValue, duration);
}

Task<> EventDialogueItemView::OnCompleteButtonClicked() {
    // The button was chosen when the cell was bound, and the needs may have been used since, so
    // they are checked again at the press.
    if (!_data || !_data->IsQuest() || !_localEventDialogueController->IsCompletableQuest(_data)) co_return;
    // One press pays once: the cell is busy until its effect has played.
    if (IsFXProgressing || _localEventDialogueController->IsCompleting()) co_return;
    const Row* row = _data;
    // The story may have passed this row by another way, such as the customer's button on the
    // board. Then nothing is taken or paid, and the cell only catches up with its new look.
    if (row->Index < _eventDataLocal->DialogueQuestID.Value()) {
        co_await StartGetRewardFX();
        co_return;
    }
    // Nothing suspends between taking the needs and the start of StartGetRewardFX, which raises
    // the busy flag. No second press can come in between.
    _localEventDialogueController->CompleteQuest(*row);
    if (const auto strip = _eventQuestReward ? _eventQuestReward->GetComponent<EventQuestRewardItemView>() : nullptr)
        strip->ShowGetFX();
    _eventDataLocal->SetDialogueID(_localEventDialogueController->GetNextIndex(*row));
    _lobbyEventManager->AddCurrentEventPoint(_localEventDialogueController->GetQuestEventPoints(row), row->Index,
                                             _btnComplete ? _btnComplete->GetNode()->Position() : Vec2{},
                                             CategoryOf(*row));
    GameSoundController::PlaySfx(SFX::xu_shiming_wanquande);
    co_await StartGetRewardFX();
}

// The request swells, shrinks to nothing and comes back as a line. Callers move the story on
// beforehand, since the cell takes its new form from the place reached.
Task<> EventDialogueItemView::StartGetRewardFX() {
    IsFXProgressing = true;
    co_await ScaleTo(_goQuest, 1.2f, 0.25f);
    co_await ScaleTo(_goQuest, 0, 0.25f);
    co_await PopInDefault();
}

Task<> EventDialogueItemView::PopInDefault() {
    SetView(_uiViewEventDialogue.Get(), _data, true);
    // This has to follow SetView, which sets the scale to 1. The line then grows from nothing to
    // slightly over its size and settles.
    if (_goDefault) _goDefault->SetScale(0);
    co_await ScaleTo(_goDefault, 1.2f, 0.25f);
    co_await ScaleTo(_goDefault, 1, 0.25f);
    IsFXProgressing = false;
}

Task<> EventDialogueItemView::OnSelectButtonClicked(const Row* answer) {
    if (IsFXProgressing || !answer) co_return;
    // Recorded before the cell is bound again, because SetView asks for this very entry to tell an
    // open choice from a line.
    _eventDataLocal->AddDialogueSelection(answer->SelectingIndex);
    // The cell takes over the chosen answer's row, so PopInDefault shows what was answered and not
    // the question.
    _data = answer;
    _eventDataLocal->SetDialogueID(_localEventDialogueController->GetNextIndex(*answer));
    co_await StartSelectFX(answer->SelectableIndex);
}

// The index is the answer's SelectableIndex and is compared with slot numbers, so
// GetSelectableDatas has to give the answers in that order. The effects run one after another:
// with three answers, two fold for 0.25 seconds each before the panel goes.
Task<> EventDialogueItemView::StartSelectFX(int index) {
    IsFXProgressing = true;
    for (size_t i = 0; i < _questSelectInfos.size(); ++i) {
        if (!_questSelectInfos[i]->GetNode()->ActiveSelf()) continue;
        if (static_cast<int>(i) == index) co_await _questSelectInfos[i]->StartSelectFX();
        else co_await _questSelectInfos[i]->StartUnselectFX();
    }
    co_await ScaleTo(_goSelector, 1.1f, 0.25f);
    co_await ScaleTo(_goSelector, 0, 0.25f);
    co_await PopInDefault();
}

// ---- The popup

void EventDialoguePopup::Bind(Refs& refs) {
    BasePopup::Bind(refs);
    refs("uiItemLeft", _uiItemLeft);
    refs("uiItemRight", _uiItemRight);
    refs("uiItemSeparator", _uiItemSeparator);
    refs.Optional("uiItemDescriptSeparator", _uiItemDescriptSeparator);
    refs.Optional("uiItemCustom", _uiItemCustom);
    refs("scroller", _scroller);
    refs("localEvent", _localEventName);
}

// A derived popup has to call this from its Construct, since the show and reload steps use these
// pointers unchecked.
void EventDialoguePopup::BaseConstruct(UserData& userData, LocalEventDialogueController& chain,
                                       LocalEventController& localEvent, ScreenController& screens,
                                       UIViewController& views) {
    _eventDataLocal = userData.EventDataLocal;
    _localEventDialogueController = &chain;
    _localEventManager = &localEvent;
    _screenManager = &screens;
    _uiViewManager = &views;
}

void EventDialoguePopup::Awake() {
    // The list asks for its rows by index, and three of these callbacks look them up in
    // _currentDatas. Those rows may change only right before the list is reloaded, with nothing
    // suspending in between, as in ReloadData.
    _scroller->SetSource({
        .count = [this] { return GetNumberOfCells(); },
        .prefab = [this](int index) { return PrefabOf(*_currentDatas[index]); },
        .size = [this](int index) { return GetCellViewSize(index); },
        .bind = [this](Node& cell, int index) { GetCellView(cell, index); },
    });
}

// Speech goes to the left or the right by CharacterPos, and the two optional templates fall back
// to the plain separator. A new row type needs its case here and in GetCellViewSize, and a name in
// GetCellView.
Prefab EventDialoguePopup::PrefabOf(const Row& row) const {
    switch (row.Type) {
        case 0: return row.CharacterPos != 0 ? _uiItemRight : _uiItemLeft;
        case 2: return _uiItemDescriptSeparator ? _uiItemDescriptSeparator : _uiItemSeparator;
        case 3: return _uiItemCustom ? _uiItemCustom : _uiItemSeparator;
        default: return _uiItemSeparator;
    }
}

namespace {

/// The first shown node of that name.
const Node* ShownNamed(const Node& node, std::string_view name) {
    // Goes depth first and passes over a hidden child with all that is under it, so a customer on
    // a hidden screen is not found. The starting node itself is not compared.
    for (const Ref<Node>& child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        if (child->Name() == name) return child.Get();
        if (const Node* found = ShownNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

/// Opened from its board, the story stands either over the board's customer whole or below it, not with its title
/// over the customer's request and its button: the panel gives way downwards, as far as the request's card reaches.
void EventDialoguePopup::KeepClearOfTheCustomer() {
    const Node* ribbon = GetNode()->FindDeep("dialogRibbon").Get();
    const Node* panel = ribbon ? ribbon->Parent() : nullptr;
    const Node* profile = Canvas::Root() ? ShownNamed(*Canvas::Root(), "eventDialogueQuestCustomerProfile") : nullptr;
    const Node* customer = profile ? profile->Parent() : nullptr;
    // A story opened away from its board finds no customer and keeps its place. A template without
    // "clearAbove" takes no part in this either.
    if (!panel || !customer || !GetNode()->Has("clearAbove")) return;
    // Where the ribbon's top stands without the give-way, however the panel is scaled as it grows in; y runs up.
    const float given = GetNode()->Get("clearAbove").AsFloat();
    // The panel's position already contains the give-way set last time, so it is added back.
    // Otherwise a second opening would measure the moved panel, find nothing in the way and undo
    // the move.
    const float top = panel->Position().y + ribbon->LocalPosition().y + ribbon->LocalRect().max.y + given;
    const Rect row = customer->WorldRect();
    constexpr float Gap = 12, LeastStory = 600;
    const float story = _scroller ? _scroller->GetNode()->Parent()->Height() + 2 * given : 0;
    // The panel moves only if the ribbon's top falls within the card or less than the gap below
    // it. With a card from 500 to 800 and the top at 520, it gives way by 520 - (500 - 12) = 32. A
    // top above 800 covers the card whole and stays.
    float clear = top > row.min.y - Gap && top <= row.max.y ? top - (row.min.y - Gap) : 0;
    // Each unit of give-way costs the story two units of height, hence the half. A story 900 high
    // may move by (900 - 600) / 2 = 150 at most, and one below 600 not at all.
    clear = std::clamp(clear, 0.f, std::max(0.f, (story - LeastStory) / 2));
    // Differences of half a unit or less are rounding, not worth a new layout.
    if (std::abs(clear - given) > 0.5f) GetNode()->Set("clearAbove", clear);
}

void EventDialoguePopup::OnStartShow() {
    // At 0 the story has not begun. Its first row has to be set before ReloadData, which builds
    // the list from the place reached.
    if (_eventDataLocal->DialogueQuestID.Value() == 0)
        _eventDataLocal->SetDialogueID(_localEventDialogueController->GetFirstIndex());
    KeepClearOfTheCustomer();
    BasePopup::OnStartShow();
    ReloadData();
}

void EventDialoguePopup::OnStartHide() {
    // A reload may still be waiting when the popup hides. With the flag left up, ReloadData would
    // turn the next opening away.
    _isReloading = false;
    _reloadComplete = false;
    BasePopup::OnStartHide();
}

// Rebuilds the list for the place reached. A call during a running reload is dropped without loss
// to the list, because the rows are read only after the wait below and so are the newest.
Task<> EventDialoguePopup::ReloadData() {
    if (_isReloading) co_return;
    _reloadComplete = false;
    _currentItems.clear();
    _isReloading = true;
    // The story holds still while the reward popup is open. The player may close the story in the
    // meantime, so it is checked again afterwards.
    co_await _uiViewManager->WaitUntilHide(ViewDB::GetReward);
    if (!IsShown()) {
        _isReloading = false;
        co_return;
    }
    // At the end of the story no list is built: the popup pauses, hides and leads to the lobby,
    // where the event's closing popup appears.
    if (_localEventDialogueController->IsReachToMax()) {
        _localEventManager->AddEventXp(1000);
        co_await Delay(_completeDelay);
        Hide();
        _isReloading = false;
        // Copied for the lambda, which runs during the change of screen, when this popup is
        // already hidden and may be gone. It must not capture `this`.
        LocalEventController* localEvent = _localEventManager;
        _screenManager->Transition(ScreenState::Lobby, [localEvent] { localEvent->ShowEventEndPopup(); });
        co_return;
    }
    _currentDatas = _localEventDialogueController->GetProgressDialogueQuests();
    // Only the last row can be the request now asked, so what the player holds is counted for that
    // row alone.
    if (!_currentDatas.empty() && _currentDatas.back()->IsQuest()) {
        const Row& last = *_currentDatas.back();
        const MergeBoardIdent board = LocalEventController::GetBoardIdent(last.LocalEventKey);
        // One entry for each need, in the order of NeedItem, with 0 for a name that is neither
        // item nor currency. Leaving one out would show the later counts beside the wrong needs.
        std::vector<int> held;
        for (size_t i = 0; i < last.NeedItem.size(); ++i) {
            const ItemType type =
                last.GetItemType(static_cast<int>(i), [&] { return DataItem::GetItemType(last.NeedItem[i]); });
            if (type != ItemType::None) {
                held.push_back(
                    MergeBoardLocalExtensions::GetNormalItemCount(UserData::Instance->FindBoard(board), type));
            } else {
                const auto currency = LocalEventDialogueQuestData::NeedCurrency(last.NeedItem[i]);
                held.push_back(currency ? ShopCurrency::GetCurrentCurrency(*currency) : 0);
            }
        }
        // The counts are stored on the row itself, although it is const here. They are a snapshot
        // from this reload and do not follow the board.
        last.SetCurrent(std::move(held));
    }
    _scroller->Reload(_currentDatas.empty() ? 0 : 1);
    _isReloading = false;
}

// The first frame gives a popup that is just opening time to start its reload, which lowers the
// flag left by an earlier one. The flag rises again at the first bound cell, and the last frame
// lets the other cells follow.
Task<> EventDialoguePopup::WaitUntilReload() {
    co_await NextFrame();
    if (!_reloadComplete) co_await WaitUntil([this] { return _reloadComplete; });
    co_await NextFrame();
}

void EventDialoguePopup::TryPassToNext() {
    // The chain decides whether the story may move. If it stays where it is, the list is left
    // alone.
    if (_localEventDialogueController->TryPassToNextIndex()) ReloadData();
}

Ref<EventDialogueItemView> EventDialoguePopup::GetLastDialogueItem() const {
    // The cells are kept by row index, so going from the back finds the furthest row first. Rows
    // whose cell has gone are skipped.
    for (auto it = _currentItems.rbegin(); it != _currentItems.rend(); ++it)
        if (it->second) return it->second;
    return {};
}

float EventDialoguePopup::GetCellViewSize(int dataIndex) {
    if (!_sized) {
        // The heights as the templates stand; rows grow from them.
        sizeLeft = _scroller->PrefabSize(_uiItemLeft);
        sizeRight = _scroller->PrefabSize(_uiItemRight);
        sizeSeparator = _scroller->PrefabSize(_uiItemSeparator);
        if (_uiItemDescriptSeparator) sizeDescriptionSeparator = _scroller->PrefabSize(_uiItemDescriptSeparator);
        if (_uiItemCustom) sizeCustom = _scroller->PrefabSize(_uiItemCustom);
        _sized = true;
    }
    const Row& row = *_currentDatas.at(static_cast<size_t>(dataIndex));
    const int position = _eventDataLocal->DialogueQuestID.Value();
    switch (row.Type) {
        // The finished puzzle's picture needs 540 more. The test is the one SetCustomView uses to
        // choose its node.
        case 3: return sizeCustom + (IsFortress(row) && IsPuzzleFinished(*_eventDataLocal) ? 540.f : 0.f);
        case 2: return sizeDescriptionSeparator + (row.IsQuest() && row.Index == position ? 180.f : 0.f);
        case 0: break;
        default: return sizeSeparator;
    }
    const float base = row.CharacterPos != 0 ? sizeRight : sizeLeft;
    // The same test as for an open choice in SetView. Three answers add 682 and two add 380, while
    // other numbers add nothing.
    if (row.SelectableIndex >= 0 && !_eventDataLocal->ContainsDialogueSelection(row.SelectingIndex)) {
        const size_t options = _localEventDialogueController->GetSelectableDatas(row.Index).size();
        return base + (options == 3 ? 682.f : options == 2 ? 380.f : 0.f);
    }
    float size = base;
    // A row by the same speaker has no portrait and is 50.5 shorter, and a request at the place
    // reached needs 80 more for its card. A base height of 300 with both gives 329.5.
    if (LocalEventDialogueController::IsSameActor(&row, _localEventDialogueController->GetPreviousData(&row)))
        size -= 50.5f;
    if (row.IsQuest() && row.Index == position) size += 80;
    return size;
}

void EventDialoguePopup::GetCellView(Node& cell, int dataIndex) {
    const Row* row = _currentDatas.at(static_cast<size_t>(dataIndex));
    const char* prefix = row->Type == 0   ? (row->CharacterPos != 0 ? "UIRightEventDialogue_" : "UILeftEventDialogue_")
                         : row->Type == 2 ? "Description_"
                         : row->Type == 3 ? "Custom_"
                                          : "Separator_";
    // Names the node by kind and list index: index 4 with a speaker on the right becomes
    // UIRightEventDialogue_4.
    cell.SetName(Format("{0}{1}", prefix, dataIndex));
    const Ref<EventDialogueItemView> view = cell.GetComponent<EventDialogueItemView>();
    view->SetView(this, row, false);
    // Kept by the row's own index and not the list's, so GetLastDialogueItem can tell which row is
    // furthest on. Binding a row again replaces its former cell.
    _currentItems[row->Index] = view;
    // Raised last, so whoever waits in WaitUntilReload finds a cell that is filled and entered.
    _reloadComplete = true;
}

void CityManDialoguePopup::Construct(UserData& userData, LocalEventDialogueController& chain,
                                     LocalEventController& localEvent, ScreenController& screens,
                                     UIViewController& views) {
    // The seconds that ReloadData waits at the story's end before it hides the popup.
    _completeDelay = 1;
    ReactiveAssistant::OnClickSoundAsObservable(_btnInfo).Subscribe(
        this, [] { UIViewController::ShowView(ViewDB::TutorialEventCityManComplete); });
    BaseConstruct(userData, chain, localEvent, screens, views);
}

void CityManDialoguePopup::Bind(Refs& refs) {
    EventDialoguePopup::Bind(refs);
    refs("btnInfo", _btnInfo);
}

void FortressDialoguePopup::Construct(UserData& userData, LocalEventDialogueController& chain,
                                      LocalEventController& localEvent, ScreenController& screens,
                                      UIViewController& views) {
    // CompleteOnBoard reaches the popup through this after showing the view by name.
    Instance = this;
    ReactiveAssistant::OnClickSoundAsObservable(_btnInfo).Subscribe(
        this, [] { UIViewController::ShowView(ViewDB::TutorialEventFortressComplete); });
    ReactiveAssistant::OnClickSoundAsObservable(_btnPuzzle, 0.5).Subscribe(this, [this] {
        PanelFortress->SetActive(false);
        PosListFortress->SetActive(true);
        ImageFortress->SetActive(true);
        // The puzzle is drawn after its nodes are switched on and before the tutorial hears of it,
        // so the tutorial finds the pieces in place.
        if (const auto puzzle = GetNode()->GetComponentInChildren<FortressPuzzleView>()) puzzle->SetView();
        MessageBus::Publish(FortressTutorialUpdate{});
    });
    ReactiveAssistant::OnClickSoundAsObservable(_btnHide, 0.5).Subscribe(this, [this] {
        // Read before SetPanel, which hides that node. The one button serves both panels: from the
        // puzzle it leads back to the story, and from the story it closes the popup.
        const bool puzzleShown = PosListFortress->ActiveSelf();
        SetPanel();
        const auto puzzle = GetNode()->GetComponentInChildren<FortressPuzzleView>();
        if (puzzleShown && puzzle) puzzle->Hide();
        if (!puzzleShown) Hide();
    });
    BaseConstruct(userData, chain, localEvent, screens, views);
}

FortressDialoguePopup::~FortressDialoguePopup() {
    // A newer popup may have taken over Instance already, and it must not be cleared then.
    if (Instance.Get() == this) Instance = nullptr;
}

// Brings the story panel back. The three nodes change together, as the exact reverse of what the
// puzzle button does.
void FortressDialoguePopup::SetPanel() {
    PanelFortress->SetActive(true);
    PosListFortress->SetActive(false);
    ImageFortress->SetActive(false);
}

void FortressDialoguePopup::Bind(Refs& refs) {
    EventDialoguePopup::Bind(refs);
    refs("btnInfo", _btnInfo);
    refs("btnHide", _btnHide);
    refs("btnPuzzle", _btnPuzzle);
    refs("panelFortress", PanelFortress);
    refs("posListFortress", PosListFortress);
    refs("imageFortress", ImageFortress);
}

void FortressDialoguePopup::OnStartShow() {
    if (const auto puzzle = GetNode()->GetComponentInChildren<FortressPuzzleView>()) puzzle->SetObject(false);
    // The popup may have been closed while the puzzle was open. The story panel comes back before
    // the base class loads the list, so each opening begins with the story.
    SetPanel();
    EventDialoguePopup::OnStartShow();
}

ORVALE_COMPONENT(ImageProfileEventView)
ORVALE_COMPONENT(EventDialogueQuestInfoItemView)
ORVALE_COMPONENT(EventDialogueSelectInfoItemView)
ORVALE_COMPONENT(EventDialogueItemView)
ORVALE_COMPONENT(CityManDialoguePopup)
ORVALE_COMPONENT(FortressDialoguePopup)

}  // namespace orvale
