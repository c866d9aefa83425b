#pragma once

#include "engine/scene/template.h"
#include "engine/ui/controls/scroll_view.h"

#include <map>

/// What a ListView adds to the root of each of its rows.
class ListRow final : public UiElement {
public:
    /// For the provider: false the first time that this object is handed out.
    bool isSetUp = false;

    /// -1 while it is spare.
    int Index() const { return _index; }
    template <class T>
    T* Get() const {
        return GetNode().Get<T>();
    }

private:
    friend class ListView;

    int _index = -1;
    const Template* _recipe = nullptr;
};

/// A scrolling list that keeps only the rows in view, and reuses them. Each row is as broad as the
/// list and as long as its template, or the provider, has made it.
class ListView : public ScrollView {
public:
    /// Gets a row with TakeRow, fills it in for that index and returns it; null leaves a gap.
    using RowProvider = Callback<ListRow*(ListView& list, int index)>;

    // Set by the template.
    std::vector<Template> _rowTemplates;
    float _spacing = 0;
    Insets _padding;
    /// Scrolled to its end, the list shows a whole row at the start of its view, with room to
    /// spare after the last, rather than a row that the view's edge cuts.
    bool _endsOnAWholeRow = false;

    using ScrollView::ScrollView;

    /// May be called again, to start afresh. Like the next three, it asks for the rows in view
    /// before it returns.
    void Initialize(int count, RowProvider provider);
    /// An unchanged count changes nothing, whatever the flag.
    void SetCount(int count, bool resetPosition);
    /// Asks again for every row in view. An index keeps its object, so a press on it goes on.
    void RefreshShownRows();
    /// Brings that row's start to `offset` units from the view's, as far as the ends allow.
    void MovePanelToItemIndex(int index, float offset, float duration = 0);

    int Count() const { return static_cast<int>(_lengths.size()); }
    /// Null for one that is out of view.
    ListRow* ShownRow(int index) const;

    /// A spare or new row of the template with that name, or of the first for an empty name. Null,
    /// and a content fault, when there is no such template.
    ListRow* TakeRow(std::string_view templateName = {});
    /// A copy of the first template that is never shown, to see what a row holds; null without one.
    Node* Prototype();

    void Arrange() override;

private:
    void _Resize(int count);
    void _ShowRowsInView(bool refresh);
    void _Provide(int index);
    void _Recycle(int index);
    void _PlaceRow(ListRow& row, float start) const;
    float _StartOf(int index) const;
    void _FitContent();

    RowProvider _provider;
    std::vector<float> _lengths;  ///< Of each row: as last seen, or else the prototype's.
    std::map<int, Ref<ListRow>> _shown;
    std::vector<Ref<ListRow>> _spare;
    Ref<Node> _prototype;
    bool _providing = false;
};
