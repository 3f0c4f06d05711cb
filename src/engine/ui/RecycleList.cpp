/*
 * Measures all rows up front but takes cells from a pool per template only for rows that touch the
 * view. A reload measures, settles the position and fills the view; later movement only fills,
 * recycling rows that left before showing those that came in. _shown holds, in ascending order,
 * the indexes of exactly those rows that have a cell.
 */
#include "engine/ui/RecycleList.h"

namespace orvale {

ORVALE_COMPONENT(RecycleList)

void RecycleList::Bind(Refs& refs) {
    ScrollView::Bind(refs);
    refs("spacing", _spacing);
    refs("paddingStart", _paddingStart);
    refs("paddingEnd", _paddingEnd);
    refs("wholeRowAtEnd", _wholeRowAtEnd);
}

void RecycleList::LateUpdate() {
    ScrollView::LateUpdate();
    if (std::exchange(_filledSize, GetNode()->Size()) == GetNode()->Size()) return;
    // The view's length decides which row would be cut, so that mode computes the length afresh;
    // otherwise the length stays and only the breadth follows the view.
    SetContentLength(_wholeRowAtEnd ? ContentLength() : Along(Content()->Size()));
    for (const int index : _shown) PlaceRow(_rows[index]);
    FillView();
}

void RecycleList::Reload(float normalizedPosition) {
    Measure();
    SetNormalizedPosition(normalizedPosition);
    FillView();
}

void RecycleList::ReloadKeepingPosition() {
    Measure();
    // Setting the position stops any movement, so it is done only when the view stands past the
    // new end.
    if (ScrollPosition() > ScrollSize()) SetScrollPosition(ScrollSize());
    FillView();
}

void RecycleList::Measure() {
    // FillView returns while this is set, so a source callback that scrolls the list cannot show
    // rows from a half-built table.
    _measuring = true;
    while (!_shown.empty()) Recycle(_shown.back());
    // The cells went back first because Recycle reads the row's kind and cell.
    _rows.clear();
    float end = _paddingStart;
    for (int i = 0, count = _source.count ? _source.count() : 0; i < count; ++i) {
        const size_t kind = KindOf(_source.prefab(i));
        // With a start padding of 10, spacing of 5 and rows of 40, the starts are 10, 55 and 100.
        const float start = i == 0 ? end : end + _spacing;
        _rows.push_back({kind, start, _source.size ? _source.size(i) : TemplateSize(kind), {}});
        end = start + _rows.back().size;
    }
    SetContentLength(ContentLength());
    _measuring = false;
}

float RecycleList::ContentLength() const {
    const float end = (_rows.empty() ? _paddingStart : _rows.back().start + _rows.back().size) + _paddingEnd;
    const float start = end - ViewLength();
    if (!_wholeRowAtEnd || start <= 0) return end;
    // The row that the end would cut at the view's start gives way to the next one, which then stands first.
    const auto cut = std::ranges::find_if(_rows, [start](const Row& row) { return row.start + row.size > start; });
    // The plain end also stands when the view would start in a gap or exactly on a row, or when
    // the cut row is the last.
    if (cut == _rows.end() || cut->start >= start || std::next(cut) == _rows.end()) return end;
    // It stands the start's padding in, as the first row does at rest, when the gap before it still hides the cut one.
    const float next = std::next(cut)->start, inset = next - _paddingStart;
    // Five rows of 100, spacing 10, start padding 4 and a view of 250 end at 544, so the view
    // would start at 294 and cut the row from 224 to 324. The next starts at 334; 334 - 4 = 330
    // clears 324, so the length becomes 580.
    return (inset > cut->start + cut->size ? inset : next) + ViewLength();
}

size_t RecycleList::KindOf(const Prefab& prefab) {
    for (size_t kind = 0; kind < _kinds.size(); ++kind)
        if (_kinds[kind].prefab == prefab) return kind;
    _kinds.push_back({prefab, NodePool(prefab)});
    return _kinds.size() - 1;
}

float RecycleList::TemplateSize(size_t kind) {
    // Appending to a deque leaves references to its elements valid, so this one survives new
    // kinds.
    Kind& of = _kinds[kind];
    // A negative size means not measured yet. A spawn that gives nothing is stored as 0 and not
    // tried again.
    if (of.size < 0) {
        const Ref<Node> sample = of.pool.Spawn(Content());
        of.size = sample ? Along(sample->Size()) : 0;
        of.pool.Despawn(sample);
    }
    return of.size;
}

void RecycleList::FillView() {
    if (_measuring) return;
    const float from = ScrollPosition();
    const float to = from + ViewLength();
    const auto inView = [&](int index) {
        return index < Count() && _rows[index].start + _rows[index].size >= from && _rows[index].start <= to;
    };
    // Iterates over a copy because Recycle erases from _shown.
    for (const int index : std::vector(_shown))
        if (!inView(index)) Recycle(index);

    // The binary search relies on row ends that ascend with the index.
    const auto first = std::partition_point(_rows.begin(), _rows.end(),
                                            [from](const Row& row) { return row.start + row.size < from; });
    // The count is checked again at each step, since binding a cell may reload the list with fewer
    // rows.
    for (int index = static_cast<int>(first - _rows.begin()); inView(index); ++index)
        if (!_rows[index].cell) ShowRow(index);
}

void RecycleList::ShowRow(int index) {
    const Ref<Node> cell = _kinds[_rows[index].kind].pool.Spawn(Content());
    if (!cell) return;
    // The cell is recorded and placed before it is bound, so the bind function can already find it
    // through CellAt.
    _rows[index].cell = cell;
    _shown.insert(std::lower_bound(_shown.begin(), _shown.end(), index), index);
    PlaceRow(_rows[index]);
    // A copy, since binding may give the list a new source.
    if (const auto bind = _source.bind) bind(*cell, index);
}

void RecycleList::PlaceRow(const Row& row) {
    if (!row.cell) return;
    const Vec2 view = GetNode()->Size();
    row.cell->SetSize(Horizontal() ? Vec2{row.size, view.y} : Vec2{view.x, row.size});
    row.cell->SetLayoutPosition(Horizontal() ? Vec2{row.start, 0} : Vec2{0, row.start});
}

void RecycleList::Recycle(int index) {
    if (std::erase(_shown, index) == 0) return;
    _kinds[_rows[index].kind].pool.Despawn(std::exchange(_rows[index].cell, nullptr));
}

void RecycleList::RefreshActiveCells() {
    const auto bind = _source.bind;
    // Each cell is looked up again because an earlier bind may have recycled it.
    for (const int index : std::vector(_shown))
        if (const Ref<Node> cell = CellAt(index); cell && bind) bind(*cell, index);
}

Ref<Node> RecycleList::CellAt(int index) const { return index >= 0 && index < Count() ? _rows[index].cell : nullptr; }

std::vector<Ref<Node>> RecycleList::ActiveCells() const {
    std::vector<Ref<Node>> cells;
    for (const int index : _shown)
        if (_rows[index].cell) cells.push_back(_rows[index].cell);
    return cells;
}

float RecycleList::CellPosition(int index) const {
    return _rows.empty() ? 0 : _rows[std::clamp(index, 0, Count() - 1)].start;
}

void RecycleList::JumpTo(int index, float seconds, float alignment, std::optional<Ease> ease) {
    if (_rows.empty()) return;
    const Row& row = _rows[std::clamp(index, 0, Count() - 1)];
    // A row of 50 at 500 in a view of 250 with alignment 0.5 gives 500 - 200 * 0.5 = 400; ScrollTo
    // then clamps it.
    ScrollTo(row.start - (ViewLength() - row.size) * alignment, seconds, ease);
}

}  // namespace orvale
