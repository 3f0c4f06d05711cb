#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "game/foundation/ItemType.h"
#include "game/season/periodical/PeriodicalEventController.h"

#include <string>
#include <vector>

namespace orvale {

class Button;
class ItemCollectionController;
class Label;
class LobbyObjectController;
class Node;
class PeriodicalBookItemView;
class PlantBookChestListItemView;
class PlantBookFinalItemView;
class PlantBookFinalRewardItemView;
class PlantBookPopup;
class ScreenController;
class UserData;
struct PeriodicalEventDesign;

/// The page of one rare plant in the plant book: its chain, the boxes that drop it, the plant with its diamonds,
/// and what the player can do with it now.
class TabPlantBookTabView final : public Component {
public:
    /// Where the plant stands by the calendar and the collection; the periodical event decides.
    using PlantType = PlantBookStates::PlantType;
    /// What is left to do with a plant that was grown.
    using HavePlantType = PlantBookStates::HavePlantType;

    void Construct(UserData& userData, ItemCollectionController& collection, LobbyObjectController& lobbyObjects,
                   ScreenController& screens, PeriodicalEventController& periodicalEvent);

    void SetView(PlantBookPopup& popup, const std::string& key);

    /// A key without a season row is out of season.
    PlantType GetType(const std::string& key) const;
    HavePlantType GetHaveType(PlantType plantType, const std::string& key) const;
    /// The plant's short name, to fill a description.
    static std::string GetSmallPassDecoration(const std::string& key);
    static int GetSmallPassDecorationIndex(const std::string& key);

    void OnGetButtonClicked();
    void GoToPlant();

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    void ShowState(const PeriodicalEventDesign* row, PlantType plantType, HavePlantType haveType);
    void SetType(PlantType plantType);
    void SetType(HavePlantType haveType, const std::string& key);
    void SetDesc(PlantType plantType, HavePlantType haveType);
    void SetItems(const std::string& key);
    void SetRedPoint();
    void OnSetTypeStateInfo(const std::string& key);
    void TryStartTimer();
    void StartTimer(DateTime end);
    /// False once the time is up.
    bool WriteTimer(TimeSpan left);
    void GoToBoard();
    void ShowSeasonBook();

    std::vector<Ref<PeriodicalBookItemView>> _uiItemPeriodicalBooks;
    std::vector<Ref<PlantBookFinalRewardItemView>> _uiItemPlantBookFinalRewards;
    Ref<PlantBookFinalItemView> _uiItemPlantBookFinal;
    Ref<PlantBookChestListItemView> _uiItemPlantBookChestList;
    Ref<Label> _textDesc;
    Ref<Label> _textTimer;
    Ref<Node> _goTimer;
    Ref<Node> _goHavePlant;
    Ref<Node> _goDuringEvent;
    Ref<Node> _goCantGetPlant;
    Ref<Node> _goBtns;
    Ref<Button> _btnGoBoard;
    Ref<Button> _btnCanGetReward;
    Ref<Button> _btnCanPlant;
    Ref<Button> _btnShowPlanted;
    /// The plant itself, which opens the season's own book.
    Ref<Button> _btnSeasonBook;
    std::vector<Ref<Node>> _timerBgList;
    Ref<Node> _redPoint;
    std::vector<float> _redPointXs;
    UserData* _userData = nullptr;
    ItemCollectionController* _itemCollectionManager = nullptr;
    LobbyObjectController* _lobbyObjectManager = nullptr;
    ScreenController* _screenManager = nullptr;
    PeriodicalEventController* _periodicalEvent = nullptr;
    std::string _key;
    Lifetime _timer{this};
    PlantBookPopup* _uiViewPlantBook = nullptr;
};

}  // namespace orvale
