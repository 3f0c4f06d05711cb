#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Sprite.h"
#include "game/city_objects/TextWriter.h"
#include "game/foundation/Enums.h"
#include "game/lobby_event/DataLobbyEventShop.h"
#include "game/ui/BasePopup.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvale {

class Button;
class SliderLobbyEventShopView;
class LobbyEventController;
struct LobbyEventLocal;
struct LobbyEventShopDesign;
struct QuestLocal;
class UserData;

/// One line of the shop's grid: up to three rows, none for an empty place.
using LobbyEventShopLine = std::vector<std::optional<DataLobbyEventShop>>;

/// The shop's rows in the order of the grid: what can still be bought first, unlocked before locked, then by index.
/// Header rows (Index below 0) are never goods.
std::vector<const LobbyEventShopDesign*> SortLobbyEventShopRows(LobbyEventController& events,
                                                                const std::string& eventKey,
                                                                std::vector<const LobbyEventShopDesign*> rows);
/// Lines of `perLine` cells, the last filled up with empty ones.
std::vector<LobbyEventShopLine> LayOutLobbyEventShopLines(const std::vector<const LobbyEventShopDesign*>& rows,
                                                          int perLine);

/// The line of `lines` that holds `shopKey`; 0 when none does.
int LobbyEventShopLineOf(const std::vector<LobbyEventShopLine>& lines, const std::string& shopKey);
/// Makes `list` show `lines` (kept by the caller), a `row` template a line named "LobbyEventShopItemView_<line>",
/// which `fill` fills. Takes effect at the list's next reload.
void SetLobbyEventShopGrid(RecycleList& list, const std::vector<LobbyEventShopLine>& lines, Prefab row,
                           std::function<void(Node& cell, const LobbyEventShopLine& line)> fill);

/// Shows a row in a cell of a season's shop that stands outside the shop's grid. Its taps buy nothing.
void ShowLobbyEventShopCell(Node& cell, const DataLobbyEventShop& data);
/// Sets a group's reward-level slider to a season's group.
void SetLobbyEventShopSlider(Node& slider, LobbyEvent lobbyEvent, const std::string& groupKey);

/// A season's shop: its rows for the season's points, a grid of three a line.
class LobbyEventShopPopup : public BasePopup {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager);

    void TryShowAsync(bool init, std::string groupKey);
    /// Buys a row that is not a decoration, or hands a decoration to its purchase popup.
    virtual void TryPurcahse(const std::string& key, Ref<Sprite> targetImage);
    /// Spends the points of a bought row.
    void UseCurrencies(const std::string& shopKey, int cost);

    void ResetList();
    void RefreshActiveCellViews();
    int GetDataIndex(const std::string& shopKey) const;
    bool CanUseEventPoint() const;
    /// The player's own end of the season's shop.
    DateTime GetEndTime() const;
    const std::string& LobbyEventStr() const { return _lobbyEventStr; }
    const std::vector<LobbyEventShopLine>& Lines() const { return _datas; }

protected:
    void Bind(Refs& refs) override;
    void OnStartShow() override;
    void OnStartHide() override;

    virtual void Initialize() {}
    virtual void OnHelpButtonClicked() {}

    LobbyEvent _lobbyEvent = LobbyEvent::Default;
    std::string _groupKey;
    std::vector<Ref<Node>> _goBGs;
    UserData* _userData = nullptr;

private:
    void SetDatas();
    bool CheckNeedReload() const;
    void ReloadData(const std::string& key);
    void SetTutorialView();
    void ShowRemainTime();

    Ref<Label> Text_EventPoint, Text_RemainTime, Text_Title, Text_TutorialDesc;
    std::vector<Ref<Label>> Texts_Desc;
    Ref<Button> Btn_Help;
    Prefab cellViewRow;
    Ref<RecycleList> _scroller;
    Ref<Node> _goTutorial;
    Ref<SliderLobbyEventShopView> _sliderLobbyEventShop;
    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    std::vector<LobbyEventShopLine> _datas;
    std::vector<const LobbyEventShopDesign*> _customList;
    std::string _lobbyEventStr, _beforeShopKey;
    int rowCount = 3;
    DateTime _lastestLoadTime;
    std::string _lastestGroupKey;
    bool _loaded = false;
    std::optional<TextWriter> _textWriter;
    /// The cells of every line come from here and go back here.
    std::map<std::string, NodePool> _cellPools;

    friend class LobbyEventShopRowItemView;
};

}  // namespace orvale
