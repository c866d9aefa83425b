#pragma once

#include "engine/ui/controls/list_view.h"
#include "game/ui/kit/optional_parts.h"

/// A card of a phone app's list.
class PhoneCard : public Component {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Node> _posCenter;  ///< Optional: where a purchase's effect plays.

    void ShowItem(bool show) { SetActive(_pivot, show); }
    Vec3 GetCenterPosition() const { return (_posCenter ? *_posCenter : GetNode()).Position(); }
};

/// A list's row of cards side by side. A card has `ShowItem` and `SetItemType`; an index that has
/// none is ignored.
template <class Card>
class CardRow : public Component {
public:
    // Set by the template.
    std::vector<Ref<Card>> _itemList;

    int GetItemCount() const { return CountOf(_itemList); }
    Card* GetItemAt(int index) const {
        return IsValidIndex(_itemList, index) ? _itemList[index].Get() : nullptr;
    }
    void ShowItemAt(int index, bool show) {
        if (Card* card = GetItemAt(index))
            card->ShowItem(show);
    }
    void SetItemTypeAt(int index, auto type) {
        if (Card* card = GetItemAt(index))
            card->SetItemType(type);
    }

    /// Shows that row's share of `types`, and hides the cards that are left over.
    template <class Type>
    void ShowRowOf(const std::vector<Type>& types, int rowIndex) {
        for (int column = 0; column < GetItemCount(); ++column) {
            const int index = rowIndex * GetItemCount() + column;
            ShowItemAt(column, IsValidIndex(types, index));
            if (IsValidIndex(types, index))
                SetItemTypeAt(column, types[index]);
        }
    }
};

/// Gives a list `count` rows, and draws those in view anew. `fill` gets the `Row` component of the
/// list's first template, on its root or below it, and its index. Unless the count changes, the
/// list stays where it is and keeps the `fill` that it had.
template <class Row>
void ShowRows(ListView& list, int count, Callback<void(Row&, int index)> fill) {
    if (list.Count() == count && count > 0) {
        list.RefreshShownRows();
        return;
    }
    const auto provide = [fill](ListView& view, int index) {
        ListRow* taken = view.TakeRow();
        if (Row* row = taken ? taken->GetNode().GetInChildren<Row>(Inactive::Include) : nullptr)
            fill(*row, index);
        return taken;
    };
    list.Initialize(count, {fill.GetOwner(), provide});
}

/// How many cards stand side by side in a list of CardRows; at least 1.
template <class Row>
int CardsInRowOf(ListView& list) {
    const Node* prototype = list.Prototype();
    const Row* row = prototype ? prototype->Get<Row>() : nullptr;
    return row ? std::max(row->GetItemCount(), 1) : 1;
}

/// ShowRows for a list of CardRows, with as many rows as `cardCount` cards need.
template <class Row>
void ShowCardRows(ListView& list, int cardCount, Callback<void(Row&, int index)> fill) {
    const int inRow = CardsInRowOf<Row>(list);
    ShowRows<Row>(list, (cardCount + inRow - 1) / inRow, std::move(fill));
}

/// Brings the card of `target` into view, a little below the top; nothing when it is not listed.
template <class Row, class Type>
void ScrollToCard(ListView& list, const std::vector<Type>& types, Type target) {
    constexpr float kOffset = 128;
    const auto found = std::ranges::find(types, target);
    if (found != types.end())
        list.MovePanelToItemIndex(int(found - types.begin()) / CardsInRowOf<Row>(list), kOffset);
}
