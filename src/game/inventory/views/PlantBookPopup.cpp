/*
 * Builds the plant book popup: a strip of tabs, one for each row of the season table that has a
 * button, and a single page that is refilled for the chosen tab. A press goes from the strip to
 * the tab controller, which marks the tabs and passes the tab number, counted from 1, to the
 * popup; the popup turns it into a row key and hands that to the page. The page derives two states
 * from the key through the periodical event controller and sets its texts, buttons, chain, boxes,
 * plant and countdown from them. It keeps the key, not the row, and looks the row up again where
 * it needs it. Both the popup and the page need their Construct call before they are filled.
 */
#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/data/AtlasConfig.h"
#include "game/data/DesignDate.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/decorations/views/ChangeObjectPopup.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/inventory/Handbook.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/inventory/views/PlantBook.h"
#include "game/season/PeriodicalEventDesign.h"
#include "game/season/periodical/PeriodicalTheme.h"
#include "game/season/periodical/views/PeriodicalBookItemView.h"
#include "game/shop/ShopDataUtils.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/widgets/SelectTeam.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace orvale {
namespace {

// Applied by Clicks, so the buttons subscribed through it share one interval.
constexpr double ClickThrottleSeconds = 0.25;
/// The tab after the last season's, which is always locked.
constexpr int LockedTab = 7;
constexpr int FrontOrder = 1, BackOrder = -1;

// An empty key gives null without a table lookup. Null means that there is no such season, and the
// callers test for it before they read the row.
const PeriodicalEventDesign* RowOf(const std::string& key) {
    return key.empty() ? nullptr : Design::Find<PeriodicalEventDesign>(key);
}

/// The season's last second: the end date's last one.
DateTime EndOf(const PeriodicalEventDesign& row) { return DesignDate::End(row.EndDate); }

// The row holds its category as text, so a name that matches no enumerator gives an empty
// optional. Callers then leave out what depends on the chain: no tab name, no boxes, no season
// book, no reward.
std::optional<ItemCategory> CategoryOf(const PeriodicalEventDesign& row) {
    return EnumFromName<ItemCategory>(row.ItemCategory);
}

/// Which season of its plant the row is, from 1. A plant that comes back has a tab for each of its seasons, and the
/// later ones carry their number so that the tabs can be told apart.
int SeasonOfPlant(const PeriodicalEventDesign& row) {
    // Counts rows of the same plant in table order, so the order of the table decides the number.
    // For rows A, B, A the third gives 1, 1, 2 and stops there.
    int season = 0;
    for (const PeriodicalEventDesign& each : Design::All<PeriodicalEventDesign>()) {
        // Counted before the break, so that the row includes itself and a first season comes out
        // as 1, not 0.
        if (each.ItemCategory == row.ItemCategory) ++season;
        if (each.Key == row.Key) break;
    }
    return season;
}

// Takes the largest value that still fits, again and again, so the table has to stay in falling
// order with 9 and 4 as entries of their own. 14 takes 10, then 4, and gives "XIV". Zero or less
// gives an empty string, and with 10 as the largest value the usual spelling holds up to 39.
std::string RomanNumeral(int number) {
    static constexpr std::pair<int, const char*> Digits[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    std::string numeral;
    for (const auto& [value, letters] : Digits)
        for (; number >= value; number -= value) numeral += letters;
    return numeral;
}

/// The top of the chain, from the number after the last "_" of the plant's name.
int TopLevelOf(const PeriodicalEventDesign& row) {
    // A name that ends in "_08" is cut after the underscore and read as decimal 8. A name without
    // an underscore gives 0, and so does a tail that std::stoi rejects by throwing; SetItems then
    // shows no level at all.
    const auto cut = row.LastItemType.rfind('_');
    if (cut == std::string::npos) return 0;
    try {
        return std::stoi(row.LastItemType.substr(cut + 1));
    } catch (const std::exception&) {
        return 0;
    }
}

// For references that a template may leave out: an empty one is skipped, where a direct call would
// go through an empty Ref.
template <class T>
void SetActiveIf(const Ref<T>& node, bool active) {
    if (node) node->SetActive(active);
}

Stream<> Clicks(const Ref<Button>& button) {
    return ReactiveAssistant::OnClickSoundAsObservable(button, ClickThrottleSeconds);
}

}  // namespace

/// The diamonds that the plant's collection pays.
class PlantBookFinalRewardItemView final : public Component {
public:
    // Goes from the category's name to its chain and reads the amount there. An unknown name or a
    // missing chain shows 0 instead of stopping.
    void SetView(const std::string& itemCategory) {
        const auto category = EnumFromName<ItemCategory>(itemCategory);
        const ItemCategoryDesign* chain = category ? DataItem::GetCategoryData(*category) : nullptr;
        const int amount = chain ? chain->CollectionJewel : 0;
        for (size_t i = 0; i < _images.size(); ++i) {
            // One picture stands for the whole amount, so the others the template holds are
            // switched off. The sprite is picked by the amount.
            _images[i]->SetActive(i == 0);
            _images[i]->SetSprite(ShopDataUtils::TryGetSprite("Diamond", amount));
            // The template may hold fewer texts than images, so the text index is checked
            // separately.
            if (i < _texts.size()) _texts[i]->SetText(amount);
        }
    }

private:
    void Bind(Refs& refs) override {
        refs("images", _images);
        refs("texts", _texts);
    }

    std::vector<Ref<Sprite>> _images;
    std::vector<Ref<Label>> _texts;
};

/// The rare plant itself, large, under the banner of its season.
class PlantBookFinalItemView final : public Component {
public:
    // Can run many times for one key, because the page calls it again when its countdown ends. The
    // spawned plant is therefore kept while the key stays the same, and only its colours are set
    // anew.
    void SetType(const std::string& key, TabPlantBookTabView::PlantType plantType) {
        using PlantType = TabPlantBookTabView::PlantType;
        const PeriodicalEventDesign* row = RowOf(key);
        _uiItemPlantBookFinalReward->SetActive(plantType == PlantType::DuringEvent);
        _image->SetColor(plantType == PlantType::HavePlant ? Color::White() : Color::Rgb(0xCCCCCC));
        OnSetTypeStateInfo(key);
        OnSetNewPassTypeStateInfo(key);
        // Spawns when the key differs from the last one or when nothing is spawned yet. On the
        // first call _key is empty and _goCurrent too, so the second test does the work; it also
        // tries again if an earlier spawn returned nothing.
        if ((!_key.empty() && _key != key) || !_goCurrent) {
            Despawn();
            _goCurrent = GetEffectController::ShowPeriodicalEventObjectFx(key, _parentFX);
        }
        // Stored only after the comparison above, which needs the key of the previous call.
        _key = key;
        if (_goCurrent) {
            // Done on each call and not just after a spawn, since the same object has to change
            // between grey and coloured when the state changes.
            for (const Ref<Sprite>& image : _goCurrent->GetComponentsInChildren<Sprite>(true))
                image->SetGrey(plantType != PlantType::HavePlant);
        }
        // The banner effects follow what the player owns, not plantType, so they can differ from
        // the plant's own grey. A key without a row counts as not owned.
        const bool owned = row && UserData::Instance->LobbyObjectData->HaveObject(row->LobbyObjectItem);
        for (const Ref<Sprite>& banner : _bannerEffectList) banner->SetGrey(!owned);
    }

    // Hides the node and drops the reference. With _goCurrent empty, the next SetType spawns a new
    // object even for the same key.
    void Despawn() {
        if (_goCurrent) _goCurrent->SetActive(false);
        _goCurrent = {};
    }

private:
    void Bind(Refs& refs) override {
        refs("uiItemPlantBookFinalReward", _uiItemPlantBookFinalReward);
        refs("image", _image);
        refs("parentFX", _parentFX);
        refs.Optional("imageList", _imageList);
        refs.Optional("bannerList", _bannerList);
        refs.Optional("bannerEffectList", _bannerEffectList);
    }

    /// The first two seasons have a picture each behind their plant.
    void OnSetTypeStateInfo(const std::string& key) {
        // A template without both pictures keeps its own image for all seasons.
        if (_imageList.size() < 2) return;
        if (key == PeriodicalTheme::Botanical0) _image->SetSprite(_imageList[0]);
        if (key == PeriodicalTheme::Botanical1) _image->SetSprite(_imageList[1]);
    }

    void OnSetNewPassTypeStateInfo(const std::string& key) {
        // All banners go off before one may go on, so that moving from one season to another
        // leaves no second banner showing.
        for (const Ref<Node>& banner : _bannerList) banner->SetActive(false);
        // The first two seasons show their title panel in its place.
        if (!PeriodicalTheme::IsGeneral(key)) return;
        // The index is checked against the list because a template may hold fewer banners than
        // there are themes; a season whose place is missing shows none.
        const size_t index = BannerIndex(key);
        if (index < _bannerList.size() && _bannerList[index]) _bannerList[index]->SetActive(true);
    }

    /// The template lists the themed seasons' banners from 2 on, after the first two seasons' places.
    static size_t BannerIndex(const std::string& key) {
        // Reached only for general seasons, so the default covers those without a case here, Music
        // among them, and gives them place 2.
        switch (PeriodicalTheme::Of(key)) {
            case PeriodicalTheme::Kind::Archaeology: return 3;
            case PeriodicalTheme::Kind::Prays: return 4;
            case PeriodicalTheme::Kind::Ocean: return 5;
            default: return 2;
        }
    }

    Ref<Node> _uiItemPlantBookFinalReward;
    Ref<Sprite> _image;
    Ref<Node> _parentFX;
    // Sprite names, not nodes: place 0 belongs to the first season and place 1 to the second.
    std::vector<std::string> _imageList;
    std::vector<Ref<Node>> _bannerList;
    std::vector<Ref<Sprite>> _bannerEffectList;
    // The spawned plant object, empty until SetType has run or after Despawn.
    Ref<Node> _goCurrent;
    // The key of the last SetType call, which tells whether _goCurrent still belongs to the season
    // asked for.
    std::string _key;
};

/// A box that drops the plant's chain; a tap opens it in the handbook.
class PlantBookChestItemView final : public Component {
public:
    // Can be called again for another box: the click handler reads _itemType at the time of the
    // press, so nothing has to be subscribed anew.
    void SetObject(ItemType type) {
        _itemType = type;
        _image->SetSprite(AtlasConfig::GetItemIcon(type));
        // The label is optional in the template. It gets the name of the box's chain, not one of
        // the single item.
        if (_imageName) {
            const ItemCategoryDesign* chain = DataItem::GetCategoryData(DataItem::GetCategory(type));
            if (chain) _imageName->SetTerm(chain->NameKey);
        }
    }

private:
    void Bind(Refs& refs) override {
        refs("image", _image);
        refs.Optional("imageName", _imageName);
    }

    void Awake() override {
        Clicks(GetComponent<Button>()).Subscribe(this, [this] { OnClicked(); });
    }

    void OnClicked() {
        // Until SetObject has run, the type is None and a tap does nothing.
        if (_itemType != ItemType::None) ItemInfoPopup::CheckAndShow(_itemType, true);
    }

    Ref<Sprite> _image;
    Ref<Label> _imageName;
    ItemType _itemType = ItemType::None;
};

/// The boxes of one season's plant, in the order of the chest table.
class PlantBookChestListItemView final : public Component {
public:
    void SetView(const std::string& key) {
        const PeriodicalEventDesign* row = RowOf(key);
        if (!row) return;
        const std::vector<ItemType> chests = GetItemList(*row);
        // Fills the places from the front and hides the rest: two boxes in four places fill 0 and
        // 1 and switch off 2 and 3. Boxes beyond the last place are not shown.
        for (size_t i = 0; i < _uiItemPlantBookChests.size(); ++i) {
            _uiItemPlantBookChests[i]->SetActive(i < chests.size());
            if (i < chests.size()) _uiItemPlantBookChests[i]->SetObject(chests[i]);
        }
    }

    // Searches the whole chest table for boxes with at least one item of the season's category.
    // Item names without data are passed over, and a row whose category is unknown gives an empty
    // list.
    static std::vector<ItemType> GetItemList(const PeriodicalEventDesign& row) {
        std::vector<ItemType> chests;
        const auto category = CategoryOf(row);
        if (!category) return chests;
        for (const ChestDesign& chest : Design::All<ChestDesign>()) {
            const bool drops = std::ranges::any_of(chest.Items, [&](const std::string& name) {
                const ItemDesign* item = DataItem::GetDataByName(name);
                return item && item->Type == *category;
            });
            // Several chest rows can lead to the same item type. The count keeps the first of
            // them, so a box appears once and the order of the table is preserved.
            const ItemType type = DataItem::GetItemType(chest.Name);
            if (drops && type != ItemType::None && std::ranges::count(chests, type) == 0) chests.push_back(type);
        }
        return chests;
    }

private:
    void Bind(Refs& refs) override { refs("uiItemPlantBookChests", _uiItemPlantBookChests); }

    std::vector<Ref<PlantBookChestItemView>> _uiItemPlantBookChests;
};

/// One tab of the book, named for its season's plant.
class PlantBookTabController;

// SetData has to come before SetOnOff, which compares against the index stored there. Tab numbers
// start at 1, so the initial 0 lies below the first tab.
class PlantBookTabButton final : public Component {
public:
    void SetData(PlantBookTabController& controller, const PeriodicalEventDesign& row, int index) {
        _tabControllerPlantBook = &controller;
        _index = index;
        const auto category = CategoryOf(row);
        const ItemCategoryDesign* chain = category ? DataItem::GetCategoryData(*category) : nullptr;
        const int season = SeasonOfPlant(row);
        // A tab holds a word or two: the plant's short name where it has one, else its whole name.
        const std::string shortKey = "PlantBook_Tab_" + row.ItemCategory;
        // Without a chain there is no name to write, and the label keeps what it has.
        for (const Ref<Label>& text : _textList) {
            if (!chain) continue;
            AppUtils::LocFormat(text, AppUtils::CheckLocKey(shortKey) ? std::string_view(shortKey) : chain->NameKey);
            // Works on the text that LocFormat has just written, so it must follow it: a localized
            // name "Lily" in its second season becomes "Lily II". A first season gets no number.
            if (season > 1) text->SetText(Format("{0} {1}", text->Text(), RomanNumeral(season)));
        }
    }

    // Called on every tab with the chosen number, so that the same pass switches one on and the
    // others off.
    void SetOnOff(int index) {
        if (const auto toggle = GetComponent<Toggle>()) toggle->SetIsOn(index == _index);
        for (const Ref<Node>& on : _goOnList) on->SetActive(index == _index);
        for (const Ref<Node>& off : _goOffList) off->SetActive(index != _index);
    }

    const std::vector<Ref<Label>>& Texts() const { return _textList; }

private:
    void Bind(Refs& refs) override {
        refs("textList", _textList);
        refs.Optional("btnClickedList", _btnClickedList);
        refs.Optional("goOnList", _goOnList);
        refs.Optional("goOffList", _goOffList);
    }

    // The tab strip does the switching; its parts only answer the press.
    void Awake() override {
        for (const Ref<Button>& button : _btnClickedList) Clicks(button).Subscribe(this, [] {});
    }

    std::vector<Ref<Label>> _textList;
    std::vector<Ref<Button>> _btnClickedList;
    std::vector<Ref<Node>> _goOnList;
    std::vector<Ref<Node>> _goOffList;
    PlantBookTabController* _tabControllerPlantBook = nullptr;
    int _index = 0;
};

/// Fills the tabs with the seasons, and tells them which is chosen.
class PlantBookTabController final : public Component {
public:
    // The popup is kept for OnClicked, which passes the chosen tab on to it.
    void SetView(PlantBookPopup& popup) {
        _uiViewPlantBook = &popup;
        SetTabDatas();
    }

    void SetTabDatas() {
        const auto& rows = Design::All<PeriodicalEventDesign>();
        // Button i stands for row i and carries the number i + 1. Buttons without a row are
        // hidden, and rows beyond the last button get no tab.
        for (size_t i = 0; i < _tabButtonPlantBooks.size(); ++i) {
            _tabButtonPlantBooks[i]->SetActive(i < rows.size());
            if (i < rows.size()) _tabButtonPlantBooks[i]->SetData(*this, rows[i], static_cast<int>(i) + 1);
        }
        // Comes last because it measures the names just written and counts only tabs that are
        // active.
        FitNames();
    }

    // Defined after PlantBookPopup, since it calls a method of that class, which is only declared
    // up to here.
    void OnClicked(int index);

private:
    void Bind(Refs& refs) override { refs("tabButtonPlantBooks", _tabButtonPlantBooks); }

    /// The tabs write their names in one size, as a row of tabs should: the largest, up to their template's, at which
    /// every name fits its tab whole, each word on a line of its own or with others, in the height of a tab that is
    /// not chosen. A label shrinks a text by itself, but each to its own size.
    void FitNames() {
        // Plain pointers are enough, as they are used only during this call. Hidden tabs are left
        // out so that an old name there cannot shrink the visible ones.
        std::vector<Label*> labels;
        for (const Ref<PlantBookTabButton>& tab : _tabButtonPlantBooks)
            if (tab->ActiveSelf())
                for (const Ref<Label>& text : tab->Texts()) labels.push_back(text.Get());
        if (labels.empty()) return;
        // Read once and kept. A later call would otherwise take the size that an earlier fit had
        // already reduced, and the names could shrink further but not grow back.
        if (!_nameSize) _nameSize = labels.front()->FontSize();
        const float full = *_nameSize;
        // The lowest label sets the height for all, because they share one size. Starting from
        // infinity lets the first label replace it.
        float room = std::numeric_limits<float>::infinity();
        for (Label* label : labels) room = std::min(room, label->GetNode()->Height());
        // How wide each word is at the full size; it narrows with the size.
        std::vector<std::pair<Label*, float>> words;
        // Each word is written into its label alone to be measured, and the whole name is put back
        // afterwards. Measuring the name at once would not tell whether its longest word fits on a
        // line.
        for (Label* label : labels) {
            const std::string name = label->Text();
            label->SetFontSize(full);
            for (const std::string& word : Strings::Split(name, ' ')) {
                label->SetText(word);
                words.emplace_back(label, label->PreferredSize().x);
            }
            label->SetText(name);
        }
        // As a label shrinks a text: by steps, down to half its size.
        constexpr float Step = 0.95f, LineSlack = 0.25f, Smallest = 0.5f;
        // Starting at 40, it tries 40, 38, 36.1 and so on while the size is above 20. If even 20.5
        // does not fit, the loop ends at about 19.5 and that size is used without a test.
        float size = full;
        for (; size > full * Smallest; size *= Step) {
            // Widths are scaled instead of measured again. A word 100 wide at size 40 counts as 95
            // at 38 and 90.25 at 36.1, so a label 90 wide accepts it at 36.1 thanks to the half
            // unit of tolerance.
            const float scale = size / full;
            bool fits = std::ranges::all_of(
                words, [&](const auto& word) { return word.second * scale <= word.first->GetNode()->Width() + 0.5f; });
            // Heights cannot be scaled like that, since the number of lines changes with the size,
            // so each label is set to the size and asked. A quarter of the size is taken off: a
            // text 90 high at size 40 counts as 80.
            for (Label* label : labels) {
                label->SetFontSize(size);
                fits = fits && label->PreferredSize().y - size * LineSlack <= room;
            }
            if (fits) break;
        }
        // Needed when no size passed: the loop has then reduced size once more after the labels
        // were last set.
        for (Label* label : labels) label->SetFontSize(size);
    }

    std::vector<Ref<PlantBookTabButton>> _tabButtonPlantBooks;
    // Empty until SetView; OnClicked tests it before use.
    PlantBookPopup* _uiViewPlantBook = nullptr;
    /// The size that the template gives the names.
    std::optional<float> _nameSize;
};

/// The book of the rare plants: a tab for each season of the botanical event.
class PlantBookPopup final : public BasePopup {
public:
    // Set up here, not in Awake: the first Show comes before the popup is awake.
    void Construct(UserData& userData, PeriodicalEventController& periodicalEvent) {
        // The references must be bound by now, because selectTeam and _tabController are used at
        // once.
        _userData = &userData;
        _periodicalEvent = &periodicalEvent;
        // The strip reports tab numbers, not row indices, and they go on unchanged to the tab
        // controller, which marks the tabs before the page is filled.
        selectTeam->OnClickEvent = [this](int tab) { _tabController->OnClicked(tab); };
        selectTeam->IsLocked = [](int tab) { return tab == LockedTab; };
        _tabController->SetView(*this);
    }

    void Show(bool instantAction, const ViewArgs& args) override {
        // Opened without a season, as the pass popup's book button does, it opens at the running season's.
        const auto index = ArgAt<int>(args, 0).value_or(PeriodicalEventController::GetEventIndex(
            _periodicalEvent ? _periodicalEvent->GetEventKey() : std::string()));
        // Set at each opening, so a tutorial flag from an earlier one does not remain when the
        // argument is missing.
        _fromTutorial = ArgAt<bool>(args, 1).value_or(false);
        // The argument counts seasons from 0 and the strip counts tabs from 1, so index 2 opens
        // tab 3.
        selectTeam->SwitchToUnlockTab(index + 1);
        BasePopup::Show(instantAction, args);
    }

    // Fills the page and the season's backdrop for a tab number counted from 1: tab 3 reads
    // rows[2]. Numbers below 1 or past the last row change nothing.
    void OnClicked(int tabIndex) {
        const auto& rows = Design::All<PeriodicalEventDesign>();
        const size_t index = static_cast<size_t>(tabIndex - 1);
        if (tabIndex < 1 || index >= rows.size()) return;
        _uiTabPlantBook->SetView(*this, rows[index].Key);
        OnSetTypeStateInfo(rows[index].Key);
        // The chosen tab is drawn in front of its neighbours, and the first two tabs' other one behind. Only the
        // drawing order changes: the strip keeps its order.
        const auto& tabs = selectTeam->AllTabRects();
        if (index < tabs.size()) tabs[index]->SetOrder(FrontOrder);
        // The tab sent back is the first one, unless the first is chosen; then it is the second.
        // With tab 4 chosen, place 3 goes to the front and place 0 to the back.
        if (tabs.size() > 1) tabs[tabIndex == 1 ? 1 : 0]->SetOrder(BackOrder);
    }

    // Switches title and background in pairs, so both lists need two entries. For any season but
    // the first two, both pairs go off, and the final plant's banner is shown instead where the
    // template has one.
    void OnSetTypeStateInfo(const std::string& key) {
        if (_titlePanelList.size() < 2 || _bgList.size() < 2) return;
        for (size_t i = 0; i < 2; ++i) {
            const bool on = key == (i == 0 ? PeriodicalTheme::Botanical0 : PeriodicalTheme::Botanical1);
            _titlePanelList[i]->SetActive(on);
            _bgList[i]->SetActive(on);
        }
    }

    // Read by the page's board button, which then closes the book without leaving the screen.
    bool IsTutorial() const { return _fromTutorial; }

private:
    void Bind(Refs& refs) override {
        refs("uiTabPlantBook", _uiTabPlantBook);
        refs("selectTeam", selectTeam);
        refs("tabController", _tabController);
        refs.Optional("titlePanelList", _titlePanelList);
        refs.Optional("bgList", _bgList);
    }

    Ref<TabPlantBookTabView> _uiTabPlantBook;
    Ref<SelectTeam> selectTeam;
    Ref<PlantBookTabController> _tabController;
    std::vector<Ref<Node>> _titlePanelList;
    std::vector<Ref<Node>> _bgList;
    UserData* _userData = nullptr;
    PeriodicalEventController* _periodicalEvent = nullptr;
    bool _fromTutorial = false;
};

// Every tab is told the number, not just the old and the new one, so no record of the previous
// choice is needed.
void PlantBookTabController::OnClicked(int index) {
    for (const Ref<PlantBookTabButton>& button : _tabButtonPlantBooks) button->SetOnOff(index);
    if (_uiViewPlantBook) _uiViewPlantBook->OnClicked(index);
}

void TabPlantBookTabView::Construct(UserData& userData, ItemCollectionController& collection,
                                    LobbyObjectController& lobbyObjects, ScreenController& screens,
                                    PeriodicalEventController& periodicalEvent) {
    // These are borrowed pointers: the controllers must outlive the page. SetView reaches several
    // of them without a null test, so this call has to come first.
    _periodicalEvent = &periodicalEvent;
    _userData = &userData;
    _itemCollectionManager = &collection;
    _lobbyObjectManager = &lobbyObjects;
    _screenManager = &screens;
}

void TabPlantBookTabView::Bind(Refs& refs) {
    ORVALE_REFS(refs, _uiItemPeriodicalBooks, _uiItemPlantBookFinalRewards, _uiItemPlantBookFinal,
                _uiItemPlantBookChestList, _textDesc, _textTimer, _goTimer, _goCantGetPlant, _goBtns, _btnGoBoard,
                _btnCanGetReward, _btnCanPlant, _btnShowPlanted, _redPoint);
    // A template may lack these, so the code that uses them tests the reference or the size of the
    // list first.
    ORVALE_OPTIONAL_REFS(refs, _goHavePlant, _goDuringEvent, _btnSeasonBook, _timerBgList, _redPointXs);
}

void TabPlantBookTabView::Awake() {
    Clicks(_btnCanGetReward).Subscribe(this, [this] { OnGetButtonClicked(); });
    // The book is closed before the placement starts, as GoToPlant may change the screen.
    Clicks(_btnCanPlant).Subscribe(this, [this] {
        if (_uiViewPlantBook) _uiViewPlantBook->Hide(false);
        GoToPlant();
    });
    Clicks(_btnGoBoard).Subscribe(this, [this] { GoToBoard(); });
    if (_btnSeasonBook) Clicks(_btnSeasonBook).Subscribe(this, [this] { ShowSeasonBook(); });
}

void TabPlantBookTabView::ShowSeasonBook() {
    // Opens nothing while no key is set, or when the row's category is unknown.
    const PeriodicalEventDesign* row = RowOf(_key);
    const auto category = row ? CategoryOf(*row) : std::nullopt;
    if (category) UIViewController::ShowView(ViewDB::PeriodicalBook_Botanical, {static_cast<int>(*category), true});
}

TabPlantBookTabView::PlantType TabPlantBookTabView::GetType(const std::string& key) const {
    return RowOf(key) ? _periodicalEvent->GetType(key) : PlantType::CantGetPlant;
}

TabPlantBookTabView::HavePlantType TabPlantBookTabView::GetHaveType(PlantType plantType, const std::string& key) const {
    return RowOf(key) ? _periodicalEvent->GetHaveType(plantType, key) : HavePlantType::None;
}

std::string TabPlantBookTabView::GetSmallPassDecoration(const std::string& key) {
    return AppUtils::LocFormat(PeriodicalTheme::SmallPassNameKey(key));
}

int TabPlantBookTabView::GetSmallPassDecorationIndex(const std::string& key) {
    return PeriodicalTheme::DecorationIndex(key);
}

// The key is stored before anything is shown, because ShowState and the timer read _key and not
// the argument. The second state is derived from the first, which fixes the order of those two
// calls.
void TabPlantBookTabView::SetView(PlantBookPopup& popup, const std::string& key) {
    _uiViewPlantBook = &popup;
    _key = key;
    _uiItemPlantBookChestList->SetView(key);
    const PlantType plantType = GetType(key);
    const HavePlantType haveType = GetHaveType(plantType, key);
    ShowState(RowOf(key), plantType, haveType);
    SetRedPoint();
    OnSetTypeStateInfo(key);
    if (plantType != PlantType::DuringEvent) TryStartTimer();
}

/// Everything on the page that follows the plant's state; run again when the season's countdown ends.
void TabPlantBookTabView::ShowState(const PeriodicalEventDesign* row, PlantType plantType, HavePlantType haveType) {
    // The order of the two SetType calls matters: this one sets the board button on or off, and
    // the one for haveType may then switch it on again. Swapped, that second decision would be
    // lost.
    SetType(plantType);
    _uiItemPlantBookFinal->SetType(_key, plantType);
    SetType(haveType, _key);
    if (row) SetDesc(plantType, haveType);
    SetItems(_key);
    _goBtns->SetActive(plantType == PlantType::DuringEvent || haveType == HavePlantType::CanGetReward ||
                       haveType == HavePlantType::CanPlant || haveType == HavePlantType::IsPlanted);
    _goTimer->SetActive(plantType != PlantType::CantGetPlant);
}

void TabPlantBookTabView::SetType(PlantType plantType) {
    // Each node answers to one state, so PlantType::None switches all of them off.
    SetActiveIf(_goHavePlant, plantType == PlantType::HavePlant);
    SetActiveIf(_goDuringEvent, plantType == PlantType::DuringEvent);
    _goCantGetPlant->SetActive(plantType == PlantType::CantGetPlant);
    _btnGoBoard->SetActive(plantType == PlantType::DuringEvent);
}

void TabPlantBookTabView::SetType(HavePlantType haveType, const std::string& key) {
    const PeriodicalEventDesign* row = RowOf(key);
    const bool owned = row && _userData->LobbyObjectData->HaveObject(row->LobbyObjectItem);
    _btnCanGetReward->SetActive(haveType == HavePlantType::CanGetReward);
    // Planting needs the object itself as well as the state. CanPlant without the object hides
    // this button and shows the board button below.
    _btnCanPlant->SetActive(haveType == HavePlantType::CanPlant && owned);
    // Only switches the button on and leaves it alone otherwise, so that what SetType(PlantType)
    // decided for a running season stays.
    if ((haveType == HavePlantType::None || haveType == HavePlantType::CanPlant) && !owned)
        _btnGoBoard->SetActive(true);
    _btnShowPlanted->SetActive(haveType == HavePlantType::IsPlanted);
}

void TabPlantBookTabView::SetDesc(PlantType plantType, HavePlantType haveType) {
    const PeriodicalEventDesign* row = RowOf(_key);
    if (!row) return;
    // The two descriptions for a plant not yet grown have the short name filled in; those for a
    // grown one are set as plain terms, and the choice between them is whether the diamonds still
    // wait.
    switch (plantType) {
        case PlantType::CantGetPlant:
            AppUtils::LocFormat(_textDesc, row->BookBeforeFindDescKey, GetSmallPassDecoration(_key));
            break;
        case PlantType::DuringEvent:
            AppUtils::LocFormat(_textDesc, row->BookDuringEventDescKey, GetSmallPassDecoration(_key));
            break;
        case PlantType::HavePlant:
            _textDesc->SetTerm(haveType == HavePlantType::CanGetReward ? row->BookAfterFindDescKey
                                                                       : row->BookAfterRewardFindDescKey);
            break;
        case PlantType::None: break;
    }
}

void TabPlantBookTabView::SetItems(const std::string& key) {
    const PeriodicalEventDesign* row = RowOf(key);
    if (!row) return;
    for (const auto& reward : _uiItemPlantBookFinalRewards) reward->SetView(row->ItemCategory);
    // A top level of 0, from a name without a number, hides every place.
    const int top = TopLevelOf(*row);
    for (size_t i = 0; i < _uiItemPeriodicalBooks.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        _uiItemPeriodicalBooks[i]->SetActive(level <= top);
        if (level > top) continue;
        // Item names carry two digits, so levels up to 9 get a leading zero: for a category
        // "Lily", level 3 gives "Lily_03" and level 12 gives "Lily_12". A name that is no item
        // type is shown as None.
        const std::string name =
            level <= 9 ? Format("{0}_0{1}", row->ItemCategory, level) : Format("{0}_{1}", row->ItemCategory, level);
        _uiItemPeriodicalBooks[i]->SetView(EnumFromName<ItemType>(name).value_or(ItemType::None));
    }
}

/// The dot over the tab of the running season, while its plant's diamonds wait.
void TabPlantBookTabView::SetRedPoint() {
    // The probe key of each theme, and its tab's place along the strip unless the template gives its own.
    struct Probe {
        PeriodicalTheme::Kind kind;
        const char* key;
        float x;
    };
    // The position in this table is also the index into _redPointXs, so inserting or moving a row
    // shifts which of the template's places belongs to which theme.
    static constexpr Probe Probes[] = {{PeriodicalTheme::Kind::Botanical_0, "Botanical_0", -154},
                                       {PeriodicalTheme::Kind::Botanical_1, "Botanical_1", 128},
                                       {PeriodicalTheme::Kind::Music, "Botanical_Music_0", -263},
                                       {PeriodicalTheme::Kind::Archaeology, "Botanical_Archaeology_0", -74},
                                       {PeriodicalTheme::Kind::Prays, "Botanical_Prays_0", 128},
                                       {PeriodicalTheme::Kind::Ocean, "Botanical_Ocean_0", 327}};
    // Taken from the running season, not from the page that is open, so the dot does not depend on
    // the chosen tab. A kind that is not in the table leaves it untouched.
    const PeriodicalTheme::Kind kind = PeriodicalTheme::Of(_periodicalEvent->GetEventKey());
    const auto probe = std::ranges::find(Probes, kind, &Probe::kind);
    if (probe == std::end(Probes)) return;
    const auto index = static_cast<size_t>(probe - std::begin(Probes));
    const std::string key = probe->key;
    // A probe without a season row has no plant to claim.
    const bool claimable = RowOf(key) && GetHaveType(GetType(key), key) == HavePlantType::CanGetReward;
    // Read now rather than at binding: the tabs take their widths from their names once these are written.
    if (const Value places = GetNode()->Get("redPointXs"); !places.Items().empty()) Refs::Read(places, _redPointXs);
    // The template's place wins where it has one. With four places given, index 4 lies outside
    // them and the table's 128 is used.
    const float x = index < _redPointXs.size() ? _redPointXs[index] : probe->x;
    // Only x moves along the strip; the height stays as the template set it.
    _redPoint->SetLocalPosition({x, _redPoint->LocalPosition().y});
    _redPoint->SetActive(claimable);
}

void TabPlantBookTabView::OnSetTypeStateInfo(const std::string& key) {
    // Backgrounds and outline colours belong together: a template without both backgrounds keeps
    // its own outline as well.
    if (_timerBgList.size() < 2) return;
    _timerBgList[0]->SetActive(key == PeriodicalTheme::Botanical0);
    _timerBgList[1]->SetActive(key == PeriodicalTheme::Botanical1);
    if (key == PeriodicalTheme::Botanical0) _textTimer->SetOutlineColor(Color::Rgb(0x601B16));
    if (key == PeriodicalTheme::Botanical1) _textTimer->SetOutlineColor(Color::Rgb(0x3C035D));
}

void TabPlantBookTabView::TryStartTimer() {
    // Without a row, or once the end has passed, no countdown is started.
    const PeriodicalEventDesign* row = RowOf(_key);
    if (row && AppUtils::GetGameTime() < EndOf(*row)) StartTimer(EndOf(*row));
}

void TabPlantBookTabView::StartTimer(DateTime end) {
    const TimeSpan left = std::max(TimeSpan::Zero(), end - AppUtils::GetGameTime());
    if (left <= TimeSpan::Zero()) return;
    // Written at once, so the label does not wait for the first tick.
    WriteTimer(left);
    // Ends the countdown of the page shown before. Otherwise two subscriptions would write
    // different times to the same label.
    _timer.Clear();
    // Ticks are skipped while the page is hidden. The time left is computed from the end and the
    // clock at each tick, not counted down, so a page shown again is right at its next tick.
    TimeUtil::IntervalRemainTime().Where([this] { return ActiveInHierarchy(); }).Subscribe(_timer, [this, end] {
        const TimeSpan remaining = std::max(TimeSpan::Zero(), end - AppUtils::GetGameTime());
        if (!WriteTimer(remaining)) return;
        // The season is over: the page turns to what is left.
        _timer.Clear();
        // Both states are asked for again, as the ones found when the page opened may no longer
        // hold.
        const PlantType plantType = GetType(_key);
        ShowState(RowOf(_key), plantType, GetHaveType(plantType, _key));
    });
}

bool TabPlantBookTabView::WriteTimer(TimeSpan left) {
    // The casts cut off fractions: 95 seconds gives 1 minute and the minute form, while 59.5
    // seconds gives 0 minutes and the second form.
    const int minutes = static_cast<int>(left.TotalMinutes());
    const int seconds = static_cast<int>(left.TotalSeconds());
    // One is added so that a started second still counts: 59.5 seconds shows 60, and the last
    // fraction shows 1 instead of 0.
    AppUtils::LocSetFont(_textTimer, minutes >= 1 ? AppUtils::GetTwoDuration_Min(static_cast<float>(minutes))
                                                  : AppUtils::GetDuration_Sec(static_cast<float>(seconds + 1)));
    // True from one full second upwards: 1.2 seconds gives 2 > 1, while 0.4 gives 1 > 1 and ends
    // the countdown.
    return seconds + 1 > 1;
}

void TabPlantBookTabView::OnGetButtonClicked() {
    const PeriodicalEventDesign* row = RowOf(_key);
    const auto category = row ? CategoryOf(*row) : std::nullopt;
    // Tested again at the press and not left to the button being visible: the reward must still be
    // open and the collection complete, or nothing is paid.
    if (!category || _itemCollectionManager->HasCollectionReward(*category) ||
        !_itemCollectionManager->CheckPerfectCollection(*category))
        return;
    const ItemCategoryDesign* chain = DataItem::GetCategoryData(*category);
    const int diamonds = chain ? chain->CollectionJewel : 0;
    AnalyticsController::CountButton(MissiongameButtonCategory::JewelCollection);
    GameSoundController::PlaySfx(SFX::xu_qingqiao_baoshi);
    // Recorded before the diamonds fly, so a second press finds it taken.
    _itemCollectionManager->AddCollectionReward(*category);
    FundController::Instance->AddJewel(diamonds, JewelEarnedBy::Object_Collection_Reward);
    // The item type for the effect follows from the amount, and the effect is given the button's
    // position, so it is started before the button is hidden.
    GetEffectController::Get(Handbook::GetJewelType(diamonds), _btnCanGetReward->GetNode()->Position());
    _btnCanGetReward->SetActive(false);
    _btnCanPlant->SetActive(true);
}

void TabPlantBookTabView::GoToPlant() {
    if (_key.empty()) return;
    // The lambda may run only after the screen has changed, so it takes its own copy of the key
    // and does not capture the page.
    const std::string key = _key;
    auto plant = [key] {
        const PeriodicalEventDesign* row = RowOf(key);
        // A missing row or object design ends the placement quietly.
        const LobbyObjectDesign* object = row ? Design::Find<LobbyObjectDesign>(row->LobbyObjectItem) : nullptr;
        if (!object) return;
        const int variant = GetSmallPassDecorationIndex(key);
        PlacementOptions options;
        // Captures just the variant number. The controller and the popup may not exist when this
        // is called, so each is tested on its own.
        options.setInfo = [variant] {
            if (ChangeObjectController::Instance) ChangeObjectController::Instance->SetChangeableInfo(variant);
            if (const auto popup = UIViewController::CheckView<ChangeObjectPopup>(ViewDB::ChangeObject))
                popup->OnSetSelectIndex(variant);
        };
        options.offset = {-1, -4.5f};
        options.NeedQuestJudge = true;
        LobbyObjectController::Instance->TrySetLobbyObject(*object, std::move(options));
    };
    // Placing happens in the lobby. From the board, the placement is handed to the transition as
    // its callback; from any other screen it runs directly.
    if (_screenManager->ScreenState().Value() == ScreenState::MissionGame)
        _screenManager->Transition(ScreenState::Lobby, plant);
    else plant();
}

void TabPlantBookTabView::GoToBoard() {
    // The book closes in either case; the tutorial test comes after it and only holds back the
    // change of screen.
    if (_uiViewPlantBook) _uiViewPlantBook->Hide(false);
    if (_uiViewPlantBook && _uiViewPlantBook->IsTutorial()) return;
    // Opening the board is passed along as the transition's callback. It captures nothing, so it
    // does not depend on this page.
    _screenManager->Transition(ScreenState::MissionGame,
                               [] { MergeBoardController::Instance->Init(MergeBoardIdent::FlowerGarden); });
}

// Each component class defined above has its line here, so a new one needs one too.
ORVALE_COMPONENT(PlantBookFinalRewardItemView)
ORVALE_COMPONENT(PlantBookFinalItemView)
ORVALE_COMPONENT(PlantBookChestItemView)
ORVALE_COMPONENT(PlantBookChestListItemView)
ORVALE_COMPONENT(PlantBookTabButton)
ORVALE_COMPONENT(PlantBookTabController)
ORVALE_COMPONENT(PlantBookPopup)
ORVALE_COMPONENT(TabPlantBookTabView)

}  // namespace orvale
