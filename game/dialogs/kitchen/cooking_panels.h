#pragma once

#include "engine/scene/template.h"
#include "game/archive/elements/ingredient_type.h"
#include "game/core/objects/pool_item.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;
class RectTransform;

/// Base of the two lists that stand beside a main station: a frame that is as high as its rows.
/// One comes out of the pool empty and hidden.
class CookingPanelBase : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<RectTransform> _pivotFrame;  ///< Slides in, to the local position zero.
    Template _prefabItem;
    Ref<Node> _parentItem;  ///< Lines the rows up.
    float _itemHeightPadding = 72;
    float _itemHeight = 56;

    void ShowDialogBox(bool withEffect) { _ShowUI(true, withEffect); }
    void HideDialogBox(bool withEffect) { _ShowUI(false, withEffect); }

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

    /// A spare or new row, which shows after the others.
    template <class Row>
    Row& _TakeRow() {
        return *_TakeRowNode().Get<Row>();
    }
    template <class Row>
    std::vector<Row*> _Rows() const {
        return _parentItem->GetAllInChildren<Row>();
    }
    void _ClearRows();
    void _FitFrame();

private:
    void _ShowUI(bool show, bool withEffect);
    Node& _TakeRowNode();

    int _rowCount = 0;  ///< The first children of `_parentItem`; the rest are spare.
};

class KQPfUIChooseMenuToCookItem : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Image> _iconMenu;
    Ref<Label> _textMenuName;
    Ref<KQPfUISimpleButton> _button;
    Ref<Node> _tutorialHandPoint;  ///< Optional.

    Callback<void(KQPfUIChooseMenuToCookItem&)> OnButtonMenuItemClicked;

    KQMenuType MenuType() const { return _menuType; }
    void SetMenuType(KQMenuType menuType);
    Node& GetTutorialHandPoint() const;

protected:
    void OnCreate() override;

private:
    KQMenuType _menuType = kNoMenu;
};

/// The list from which the player chooses what a main station makes.
class KQPfUIChooseMenuToCook : public CookingPanelBase {
public:
    // Set by the template.
    Ref<Label> _textTitle;

    /// With the menu of the tapped row.
    Callback<void(KQMenuType)> OnButtonClickMenuToCook;

    void SetAllPossibleMenuTypes(const std::vector<KQMenuType>& menus);
    /// Null for a menu that is not listed.
    Node* GetTutorialHandPointFor(KQMenuType menuType) const;
};

class KQPfUICookingMenuRecipeItem : public SceneObjectProperty {
public:
    enum class _KQCheckMarkType : int32_t { None, Check, X };

    // Set by the template.
    Ref<Image> _iconCheck;
    Ref<Image> _iconX;
    Ref<Image> _iconIngredient;
    Ref<Label> _textIngredient;

    KQType IngredientType() const { return _ingredientType; }
    KQCookingStatus CookingStatus() const { return _cookingStatus; }
    void SetIngredientType(KQType ingredientType, KQCookingStatus cookingStatus);
    _KQCheckMarkType Mark() const { return _checkMarkType; }
    void SetMark(_KQCheckMarkType mark);

protected:
    void OnCreate() override;

private:
    KQType _ingredientType = KQType::None;
    KQCookingStatus _cookingStatus = KQCookingStatus::None;
    _KQCheckMarkType _checkMarkType = _KQCheckMarkType::None;
};

/// The chosen menu's units, ticked off as they go into the wrapper.
class KQPfUICookingMenuRecipe : public CookingPanelBase {
public:
    // Set by the template.
    Ref<Label> _textMenuName;

    /// One row for each unit.
    void SetAllIngredients(KQMenuType menuType,
                           const std::vector<KQDataTypeIngredientType>& allIngredients,
                           bool answerShoudBeOrdered);
    /// With all that is placed so far. Only the types are compared.
    void UpdateCompleteIngredient(const std::vector<KQDataTypeIngredientType>& units);

private:
    bool _answerShouldBeOrdered = false;
};
