#pragma once

#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"

#include <deque>
#include <functional>

namespace orvale {

/// A long list that has cells only for what is in view. Cells are stretched across the list.
/// QML: `RecycleList { spacing; padding; paddingStart; paddingEnd; wholeRowAtEnd; horizontal }`. With `wholeRowAtEnd`,
/// the list scrolls on past its last row, so that at its end no row is cut at the view's start; the next row stands
/// there, or where the first row stands at rest when the gap between rows is wider than the start's padding.
///
///     _list->Show<MailCell>(_cellPrefab, mails.size(), [this](MailCell& cell, int i) { cell.SetView(_mails[i]); });
///
/// A cell is switched off between two uses, so what it starts in `WhileEnabled()` ends with its row.
class RecycleList : public ScrollView {
public:
    /// For rows of several kinds and sizes.
    struct Source {
        std::function<int()> count;
        std::function<Prefab(int index)> prefab;
        /// Length along the list; when not given, that of the row's template.
        std::function<float(int index)> size;
        std::function<void(Node& cell, int index)> bind;
    };

    /// Takes effect at the next `Reload`.
    void SetSource(Source source) { _source = std::move(source); }

    /// Shows `count` rows of one template.
    template <class T, class Fn>
    void Show(Prefab prefab, size_t count, Fn bind, bool keepPosition = false) {
        SetSource({.count = [count] { return static_cast<int>(count); },
                   .prefab = [prefab](int) { return prefab; },
                   .size = {},
                   .bind = [bind](Node& cell, int index) { bind(*cell.GetComponent<T>(), index); }});
        keepPosition ? ReloadKeepingPosition() : Reload();
    }

    /// Asks the source for everything again and goes to a normalised position.
    void Reload(float normalizedPosition = 0);
    void ReloadKeepingPosition();
    /// Binds the cells in view again.
    void RefreshActiveCells();

    /// The length along the list of a cell of that template, as it stands in the template; for sizes that grow from it.
    float PrefabSize(const Prefab& prefab) { return TemplateSize(KindOf(prefab)); }

    int Count() const { return static_cast<int>(_rows.size()); }
    /// Empty while that row is out of view.
    Ref<Node> CellAt(int index) const;
    std::vector<Ref<Node>> ActiveCells() const;
    /// Where the row starts along the content.
    float CellPosition(int index) const;
    /// Brings the row to the start of the view (`alignment` 0), its middle (0.5) or its end (1).
    void JumpTo(int index, float seconds = 0, float alignment = 0, std::optional<Ease> ease = {});

protected:
    void Bind(Refs& refs) override;
    void OnMoved() override { FillView(); }
    void LateUpdate() override;

private:
    struct Kind {
        Prefab prefab;
        NodePool pool;
        float size = -1;
    };
    struct Row {
        size_t kind = 0;
        float start = 0, size = 0;
        Ref<Node> cell;
    };

    void Measure();
    float ContentLength() const;
    size_t KindOf(const Prefab& prefab);
    float TemplateSize(size_t kind);
    void FillView();
    void ShowRow(int index);
    void PlaceRow(const Row& row);
    void Recycle(int index);

    Source _source;
    std::deque<Kind> _kinds;
    std::vector<Row> _rows;
    std::vector<int> _shown;
    float _spacing = 0, _paddingStart = 0, _paddingEnd = 0;
    Vec2 _filledSize;
    bool _measuring = false, _wholeRowAtEnd = false;
};

}  // namespace orvale
