#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"
#include "game/ui/BasePopup.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvale {

class CanEarnEventPointsObjView;

class Button;
class Label;
class LobbyEventController;
class LocalEventController;
class LocalEventDialogueController;
class RecycleList;
class ScreenController;
class Sprite;
class TextWriter;
class UIViewController;
class UserData;
struct EventDataLocal;
struct LocalEventDialogueQuestDesign;

class EventDialogueItemView;

/// A speaker's portrait and name in the story.
class ImageProfileEventView final : public Component {
public:
    void SetView(const std::string& target, const std::string& nameKey, int type);
    void SetColor(bool isMain);
    void SetScale(float value);

private:
    void Bind(Refs& refs) override;

    Ref<Sprite> Img_Portrait;
    Ref<Node> Img_Talk;
    Ref<Label> Text_Name;
    bool reverseX = false;
    std::string nameAdditional1, nameAdditional2;
};

/// One need of a request: its icon, how much of it is held, and whether that is enough.
class EventDialogueQuestInfoItemView final : public Component {
public:
    void Construct();
    void SetView(const LocalEventDialogueQuestDesign& data, int index);
    /// A need that was handed in.
    void SetCompletedView(const LocalEventDialogueQuestDesign& data, int index);
    /// For a need shown apart from its row.
    void SetView(const std::string& item, int current, int count);
    void SetImage();
    void OnClickInfo();

private:
    void Bind(Refs& refs) override;
    void Fill(int current, int count, bool done, bool showCount);

    Ref<Sprite> _image;
    Ref<Button> _btnInformation;
    Ref<Label> _textCount;
    std::vector<Ref<Node>> _goCompletes, _goBeforeCompletes;
    ItemType _itemType = ItemType::None;
    std::string _item;
    /// The amount whose icon a currency shows.
    int _count = 0;
};

/// One answer of a choice.
class EventDialogueSelectInfoItemView final : public Component {
public:
    void Construct();
    void SetData(const LocalEventDialogueQuestDesign* data);
    void SetProfile(const LocalEventDialogueQuestDesign* data);
    Task<> StartSelectFX();
    Task<> StartUnselectFX();
    void OnButtonClicked();

private:
    void Bind(Refs& refs) override;

    Ref<EventDialogueItemView> _uiItemEventDialogue;
    Ref<Label> _textDialogue;
    Ref<Button> _btnSelect;
    Ref<ImageProfileEventView> _imgProfile;
    Ref<Sprite> _selectImage;
    std::vector<Ref<Node>> _goUnselectedHideList;
    const LocalEventDialogueQuestDesign* _data = nullptr;
    Color _colorUnselected, _colorSelected;
    float _height = 220;
};

/// The story of a dialogue event as a conversation that scrolls: the path up to the place reached, the choice or
/// the request there, and at the end the hand-over to the event's end.
class EventDialoguePopup : public BasePopup {
public:
    using Row = LocalEventDialogueQuestDesign;

    void BaseConstruct(UserData& userData, LocalEventDialogueController& chain, LocalEventController& localEvent,
                       ScreenController& screens, UIViewController& views);

    Task<> ReloadData();
    /// Until a cell has been built since the last reload began.
    Task<> WaitUntilReload();
    /// The cell of the place reached has shown its row.
    void TryPassToNext();
    /// The built cell of the latest row; empty when none is.
    Ref<EventDialogueItemView> GetLastDialogueItem() const;

    int GetNumberOfCells() const { return static_cast<int>(_currentDatas.size()); }
    float GetCellViewSize(int dataIndex);

protected:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnStartShow() override;
    void OnStartHide() override;
    void GetCellView(Node& cell, int dataIndex);

    float _completeDelay = 2;

private:
    Prefab PrefabOf(const Row& row) const;
    void KeepClearOfTheCustomer();

    Prefab _uiItemLeft, _uiItemRight, _uiItemSeparator, _uiItemDescriptSeparator, _uiItemCustom;
    Ref<RecycleList> _scroller;
    std::string _localEventName;
    float sizeLeft = 0, sizeRight = 0, sizeSeparator = 0, sizeDescriptionSeparator = 0, sizeCustom = 0;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
    LocalEventDialogueController* _localEventDialogueController = nullptr;
    ScreenController* _screenManager = nullptr;
    LocalEventController* _localEventManager = nullptr;
    UIViewController* _uiViewManager = nullptr;
    std::vector<const Row*> _currentDatas;
    std::map<int, Ref<EventDialogueItemView>> _currentItems;
    bool _reloadComplete = false;
    bool _isReloading = false;
    bool _sized = false;
};

/// The city man's story.
class CityManDialoguePopup final : public EventDialoguePopup {
public:
    void Construct(UserData& userData, LocalEventDialogueController& chain, LocalEventController& localEvent,
                   ScreenController& screens, UIViewController& views);

private:
    void Bind(Refs& refs) override;

    Ref<Button> _btnInfo;
};

/// The fortress's story, with the puzzle of the truth beside it.
class FortressDialoguePopup final : public EventDialoguePopup {
public:
    static inline Ref<FortressDialoguePopup> Instance;

    void Construct(UserData& userData, LocalEventDialogueController& chain, LocalEventController& localEvent,
                   ScreenController& screens, UIViewController& views);
    ~FortressDialoguePopup() override;
    /// Back from the puzzle to the story.
    void SetPanel();

private:
    void Bind(Refs& refs) override;
    void OnStartShow() override;

    Ref<Button> _btnInfo, _btnHide, _btnPuzzle;
    Ref<Node> PanelFortress, PosListFortress, ImageFortress;
};

/// One row of the story: a spoken line, a choice with its answers, or a request with its needs.
class EventDialogueItemView final : public Component {
public:
    using Row = LocalEventDialogueQuestDesign;

    void Construct(UserData& userData, LocalEventDialogueController& chain, LobbyEventController& lobbyEvents);
    ~EventDialogueItemView() override;

    void SetView(EventDialoguePopup* popup, const Row* data, bool forceWriting);
    Task<> StartGetRewardFX();
    Task<> StartSelectFX(int index);
    Task<> OnCompleteButtonClicked();
    Task<> OnSelectButtonClicked(const Row* answer);
    bool IsQuestItem() const;
    Ref<Button> GetCompleteBtn() const { return _btnComplete; }
    int GetPoint() const;
    void SetText(int point);
    void TryPlayVoice(const Row* data) const;
    /// While a line is still being written or an effect plays; answers wait for it.
    bool IsFXProgressing = false;
    const Row* Data() const { return _data; }

private:
    void Bind(Refs& refs) override;
    void SetCustomView();
    Task<> ScaleTo(Ref<Node> target, float endValue, float duration);
    /// The effects' end: the line as it now stands pops in, and answers may come again.
    Task<> PopInDefault();
    void Later(double seconds, std::function<void()> action);

    LocalEventDialogueController* _localEventDialogueController = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
    Ref<EventDialoguePopup> _uiViewEventDialogue;
    const Row* _data = nullptr;
    std::unique_ptr<TextWriter> _textWriter;
    Lifetime _delayTimer{this};

    Ref<ImageProfileEventView> _imgProfile;
    Ref<Node> _eventQuestReward;
    Ref<Label> _textDialogue, _textQuestDialogue, _textSelectorDialogue;
    Ref<Node> _goDefault, _goQuest, _goSelector, _goProfile, _goQuestItems, _questInfosPanel;
    std::vector<Ref<EventDialogueQuestInfoItemView>> _questInfos, _questCompleteInfos;
    std::vector<Ref<EventDialogueSelectInfoItemView>> _questSelectInfos;
    std::vector<Ref<Node>> _goCustomList, _goBubbleArrowList;
    Ref<Button> _btnComplete, _btnCantComplete;
    /// The quest panel's season badges: the townsman's quests and the fortress's earn apart.
    Ref<CanEarnEventPointsObjView> _canEarnEventPointsObjView, _fortressEventPointsObjView;
    float delaySec = 1;
};

}  // namespace orvale
