#pragma once

#include "game/city_objects/TextWriter.h"
#include "game/decorations/ChangeObjectData.h"
#include "game/inventory/views/CellRow.h"
#include "game/ui/BasePopup.h"

namespace orvale {

class Button;
class ChangeObjectController;
class ChangeObjectItemView;
class ScrollView;
class UserData;

/// The sheet under a slot that lists its variants. It stays off the view stack: it has no dimmer, and closes every
/// other popup rather than covering it.
class ChangeObjectPopup final : public BasePopup {
public:
    void Construct(ChangeObjectController& changes, UserData& userData);

    /// Opens for the slot that the controller is changing.
    void SetView(const ChangeableObjectDesign& kind, bool fromTutorial, bool isCloseSelectButton);
    /// Opens under the preview of a list, with a description if the term is not empty.
    void SetView(const std::string& descriptionTerm);
    /// For the controller: closes, and plays what follows a choice.
    void TryHide(bool isChanged);

    /// Frames a variant that the caller has previewed.
    void OnSetSelectIndex(int variant);
    int SelectedIndex() const { return _selectedIndex; }

#ifdef ORVALE_DEVELOPER
    void Test_Show() { Test_SetDatas({ItemType::huayuan_shoutao_03}, {3}); }
    void Test_SetDatas(const std::vector<ItemType>& items, const std::vector<int>& counts);
#endif

private:
    /// Flowers and decorations lie in grids of their own.
    struct Grid {
        Ref<Node> node;
        CellRow<ChangeObjectItemView> cells;
        int count = 0;
    };

    void Bind(Refs& refs) override;
    void Open(std::vector<ChangeObjectData> rows, bool fromTutorial);
    void TryShow();
    void SetButtonType(bool fromSelect, bool isCloseSelectButton);
    void SetItems();
    void Fill(Grid& grid, bool withItems);
    void RefreshViews();
    void OnClick(const ChangeObjectData& row);
    const ChangeObjectData* SelectedRow() const;

    void OnSelect();
    /// Why the selected variant cannot be taken; empty when there is nothing to say.
    std::string Refusal() const;
    void CelebrateFirstChoice();
    void NoteChosen(const ChangeableObjectDesign& kind);

    void GiveTutorialFlowers();
    void StartTutorial(bool fromTutorial);
    void OnBGClicked();
    void StartNextTutorial();

    ChangeObjectController* _changes = nullptr;
    UserData* _user = nullptr;
    Grid _itemGrid, _objectGrid;
    Ref<ScrollView> _scroll;
    Ref<Node> _list, _tutorial;
    Ref<Label> _textGuideDialogue, _textDesc;
    Ref<Button> _btnBG, _btnSelect, _btnCancel, _btnBack;

    /// Null under a list.
    const ChangeableObjectDesign* _kind = nullptr;
    std::vector<ChangeObjectData> _datas;
    int _selectedIndex = -1;

    TextWriter _textWriter;
    bool _fromTutorial = false;
    /// The second guide text waits for both: a tap, and the end of the first.
    bool _isClicked = false, _isFinished = false;
};

}  // namespace orvale
