#pragma once

#include "game/catalog/menu_types.h"
#include "game/core/objects/pool_item.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;

class KQPfUIOrderAppFilterItem : public Component {
public:
    // Set by the template.
    KQMenuKind _menuKind = KQMenuKind::None;  ///< None stands for all.
    Ref<KQPfUISimpleButton> _button;
    Ref<Image> _imageCheck;
    Ref<Label> _textFilterName;

    Callback<void(KQPfUIOrderAppFilterItem&)> OnFilterButtonClicked;

    void SetChecked(bool checked);

protected:
    void OnCreate() override;
};

/// A menu of the kinds of food, which unrolls from a point. It stays open after a choice.
class KQPfUIOrderAppFilter : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Node> _rootScale;
    Ref<KQPfUISimpleButton> _btnEmptyExit;  ///< All around it.
    std::vector<Ref<KQPfUIOrderAppFilterItem>> _filters;

    Callback<void(KQMenuKind)> OnButtonOrderAppFilterItemClicked;

    /// Ticks that one alone.
    void SetCheckedMenuKind(KQMenuKind kind);
    /// It appears in the next frame, at that point of the screen.
    void ShowDialogBox(Vec3 position, Action onExit);
    /// Rolls it up, and then calls `onExit` and returns to the pool.
    void HideDialogBox(Action onExit);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    Routine _CoroutineShow(Vec3 position);
    void _RollUp();

    Action _onExit;
};
