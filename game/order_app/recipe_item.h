#pragma once

#include "game/tables/menu_info.h"
#include "game/ui/phone/card_row.h"

class KQPfUIHandClick;
class KQPfUISimpleButton;

bool IsRecipeFree(const KQStaticDataMenuInfo::KQStaticMenuInfoData& menu);

/// A recipe with its ingredients: the player's own, on sale or locked.
class KQPfUIOrderAppPageManageRecipeItem : public PhoneCard {
public:
    // Set by the template.
    Ref<Image> _iconRecipe;
    Ref<Label> _textRecipeName;
    Ref<Node> _rootLocked;
    Ref<Label> _textUnlockCondition;
    Ref<Node> _rootUnlocked;
    Ref<Label> _textIngredientExtended;
    Ref<Label> _textRecipeAcquirePrice;
    Ref<Node> _rootAcquired;
    Ref<Node> _rootNotAcquired;
    Ref<KQPfUISimpleButton> _btnAcquire;
    Ref<KQPfUISimpleButton> _btnAcquireForFree;
    Ref<KQPfUISimpleButton> _btnForLocked;
    Ref<Node> _parentArrowTutorial;  ///< Optional.

    Callback<void(KQPfUIOrderAppPageManageRecipeItem&)> OnButtonAcquireRecipe;

    KQMenuType RecipeType() const { return _recipeType; }
    void SetItemType(KQMenuType menu);
    void RefreshUI();

    /// Breaks a text after a comma or a blank, so that the first part has at most that many
    /// characters, or one word. Both parts are trimmed.
    static std::pair<std::string, std::string> _SplitStrings(std::string_view input,
                                                             size_t splitCharacterCount);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void _TryToShowHand();
    void _OnButtonAcquire();
    void _OnButtonForLocked();

    KQMenuType _recipeType = kNoMenu;
    Lease<KQPfUIHandClick> _handClick;
};

class KQPfUIOrderAppPageManageRecipeItemList : public CardRow<KQPfUIOrderAppPageManageRecipeItem> {
public:
    Callback<void(KQPfUIOrderAppPageManageRecipeItem&)> OnButtonAcquireRecipe;

protected:
    void OnCreate() override;
};
