/*
 * Keeps a table of row lengths along the scroll axis and gives row objects only to the indices
 * that touch the view. One pass recycles rows that have left, asks the provider for those that
 * have entered, then measures and places them and refits the content. Row objects move between the
 * shown map and the spare list. Callers resize first, then scroll, then run the pass, because
 * scrolling clamps to the content's length and the pass reads the offset.
 */
#include "engine/ui/controls/list_view.h"

#include "engine/core/faults.h"

#include <numeric>

void ListView::Initialize(int count, RowProvider provider) {
    _provider = std::move(provider);
    // Emptying the table first drops all measured lengths, so that every new row starts from the
    // prototype's length.
    _Resize(0);
    _Resize(count);
    ScrollTo(0);
    _ShowRowsInView(true);
}

void ListView::SetCount(int count, bool resetPosition) {
    if (count == Count())
        return;
    _Resize(count);
    // Even a kept offset goes through ScrollTo, which clamps it to content that may have become
    // shorter.
    ScrollTo(resetPosition ? 0 : Offset());
    _ShowRowsInView(true);
}

void ListView::RefreshShownRows() { _ShowRowsInView(true); }

void ListView::MovePanelToItemIndex(int index, float offset, float duration) {
    // Subtracting the first start cancels the leading padding. With rows of 100, spacing 10 and an
    // `offset` of 20, index 3 gives 330 - 20 = 310.
    ScrollTo(_StartOf(Clamp(index, 0, Count())) - _StartOf(0) - offset, duration);
    _ShowRowsInView(false);
}

ListRow* ListView::ShownRow(int index) const {
    const auto found = _shown.find(index);
    return found == _shown.end() ? nullptr : found->second.Get();
}

ListRow* ListView::TakeRow(std::string_view templateName) {
    const auto recipe = std::ranges::find_if(_rowTemplates, [&](const Template& candidate) {
        return templateName.empty() || candidate.name == templateName;
    });
    if (recipe == _rowTemplates.end()) {
        ReportFault("{} has no row template \"{}\"", GetNode().Path(), templateName);
        return nullptr;
    }
    // The newest spare first: on a refresh that is the row which the index had. A row stays among
    // the spare ones until the provider has returned it.
    for (auto spare = _spare.rbegin(); spare != _spare.rend(); ++spare) {
        // Rows are matched by their template's address, so `_rowTemplates` must not be reallocated
        // or reordered once rows exist.
        if (ListRow* row = *spare; row && row->_recipe == &*recipe) {
            row->GetNode().SetActive(true);
            return row;
        }
    }
    auto& row = Instantiate(*recipe, &Content().GetNode()).Add<ListRow>();
    row._recipe = &*recipe;
    _PlaceRow(row, 0);
    _spare.emplace_back(row);
    return &row;
}

Node* ListView::Prototype() {
    if (!_prototype && !_rowTemplates.empty()) {
        Node& holder = GetNode().AddChild("Prototype");
        holder.SetActive(false);
        _prototype = Instantiate(_rowTemplates.front(), &holder);
    }
    return _prototype;
}

void ListView::Arrange() {
    // The rows come first, since they settle the content length from which the base class places
    // the thumb.
    _ShowRowsInView(false);
    ScrollView::Arrange();
}

void ListView::_Resize(int count) {
    const auto* typical = Prototype() ? Prototype()->Get<RectTransform>() : nullptr;
    // Only added entries get the typical length; the others keep what was measured.
    _lengths.resize(std::max(count, 0), typical ? typical->Size()[IndexOf(GetAxis())] : 0);
    _FitContent();
}

void ListView::_ShowRowsInView(bool refresh) {
    // A provider may change the count or refresh from inside its call. The nested pass returns
    // here, and the outer one goes on with the resized table.
    if (std::exchange(_providing, true))
        return;
    while (!_shown.empty() && _shown.rbegin()->first >= Count())
        _Recycle(_shown.rbegin()->first);

    const auto inView = [this](int index, float start) {
        // Both ends are inclusive: with offset 100 and a view of 300, a row that ends at 100 or
        // starts at 400 still counts.
        return start + _lengths[index] >= Offset() && start <= Offset() + ViewLength();
    };
    float start = _StartOf(0);
    for (int index = 0; index < Count(); ++index) {
        if (!inView(index, start))
            _Recycle(index);
        else if (refresh || !_shown.contains(index))
            _Provide(index);
        if (index >= Count())
            break;  // The provider has shortened the list.
        if (ListRow* row = ShownRow(index)) {
            // The measured length replaces the estimate at once, so the following rows in this
            // pass start in the right place.
            _lengths[index] = row->GetRect().Size()[IndexOf(GetAxis())];
            _PlaceRow(*row, start);
        }
        start += _lengths[index] + _spacing;
    }
    // Hiding waits until the end, so that a row recycled and taken again in the same pass is not
    // switched off in between.
    for (ListRow* row : _spare)
        if (row)
            row->GetNode().SetActive(false);
    _FitContent();
    _providing = false;
}

void ListView::_Provide(int index) {
    _Recycle(index);
    ListRow* row = _provider(*this, index);
    // A null is stored too. The gap then counts as shown, and the provider is not asked again
    // until a refresh or until the index has left the view.
    _shown[index] = row;
    if (!row)
        return;
    row->_index = index;
    // Left among the spare ones, the row could be handed out for a second index and would be
    // hidden at the end of the pass.
    std::erase(_spare, row);
}

void ListView::_Recycle(int index) {
    if (ListRow* row = ShownRow(index)) {
        row->_index = -1;
        _spare.emplace_back(row);
    }
    _shown.erase(index);
}

void ListView::_PlaceRow(ListRow& row, float start) const {
    RectTransform& rect = row.GetRect();
    const Vec2 size = rect.Size();
    // Unequal padding moves the row's middle by half the difference: 30 on the left and 10 on the
    // right make it 40 narrower and shift it 10 to the right.
    const Vec2 shift = Vec2{_padding.left - _padding.right, _padding.bottom - _padding.top} / 2.0f;
    if (GetAxis() == Axis::Vertical)
        rect.Place({.anchorMin = anchor::kTopLeft,
                    .anchorMax = anchor::kTopRight,
                    .position = {shift.x, -start - size.y / 2},
                    .sizeDelta = {-_padding.Total().x, size.y}});
    else
        rect.Place({.anchorMin = anchor::kBottomLeft,
                    .anchorMax = anchor::kTopLeft,
                    .position = {start + size.x / 2, shift.y},
                    .sizeDelta = {size.x, -_padding.Total().y}});
}

// `index` may equal Count(), which gives the place after the last row and its spacing.
float ListView::_StartOf(int index) const {
    const float lead = GetAxis() == Axis::Vertical ? _padding.top : _padding.left;
    return std::accumulate(_lengths.begin(), _lengths.begin() + index, lead) +
           _spacing * static_cast<float>(index);
}

void ListView::_FitContent() {
    const float tail = GetAxis() == Axis::Vertical ? _padding.bottom : _padding.right;
    float length = _StartOf(Count()) - _spacing + tail;
    if (_endsOnAWholeRow) {
        // The farthest offset is that of the first row whose start is at least as far as the
        // view needs to reach the end.
        const float farthest = length - ViewLength();
        // Three rows of 100 with spacing 10 and no padding are 320 long. In a view of 250 the
        // farthest offset would be 70; the first start past that is 110, so the length grows to
        // 360.
        for (int index = 0; index < Count(); ++index)
            if (const float offset = _StartOf(index) - _StartOf(0); offset >= farthest) {
                length = std::max(length, offset + ViewLength());
                break;
            }
    }
    Vec2 sizeDelta{0, 0};
    sizeDelta[IndexOf(GetAxis())] = length;
    Content().SetSizeDelta(sizeDelta);
}
