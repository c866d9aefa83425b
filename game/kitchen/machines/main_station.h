#pragma once

#include "game/archive/elements/ingredient_type.h"
#include "game/kitchen/machines/cooking_station.h"

class KQPfMachineWorkingDeskBase;
class KQPfUIChooseMenuToCook;
class KQPfUICookingMenuRecipe;
class KQPfUIMenuInMachine;

/// The station for a truck's main menus. It grills what has to be cooked, and a chosen menu is
/// assembled in a wrapper on its desk, one tap on a tray for each unit. When there are as many
/// units as the recipe has, they are judged: the menu goes to a rack, or they go back to the trays.
///
/// Units stay in the record until their menu is finished.
class KQPfCookingMachineMainBase : public CookingStation {
public:
    using Units = std::vector<KQDataTypeIngredientType>;

    // Set by the template.
    Ref<KQPfMachineWorkingDeskBase> _workingDesk;
    Ref<KQPfMachineGrillBase> _grill;

    /// None when no menu is chosen.
    KQMenuType CookingFoodType() const { return _cookingFoodType; }
    /// The menu whose every unit lies in its wrapper, from the last tap until the menu is stored
    /// (the check and the closing lid take a moment); None at any other time.
    KQMenuType FinishingMenu() const;

    /// False when a menu is chosen already, or there is no room for this one.
    bool Simulate_TapMenuToChoose(KQMenuType menuType) override;
    void RollbackWorkingItemsInMachine(bool rollbackOnelyOne, bool withEffect) override;
    /// Drops the chosen menu, with its wrapper and whatever is still in that.
    void ResetMachine(bool byPlayer, bool resetByUnoccupy) override;
    int WorkingDesk_GetPendingIngredientCount(KQType ingredientType) const override;

protected:
    void _OnVerifyAwake() override;
    void _MyUpdate() override;
    void _OnOccupyingByPlayer(KQPfCharacterPlayer& player) override;
    void _OnUnoccupyingByPlayer(KQPfCharacterPlayer& player) override;
    void _OnUnoccupyingByStaff(KQPfNPCStaffBase& staff) override;
    void _OnCheckIngredientCooked() override;
    void _OnTryToShowTutorialHand(bool byPlayer) override;
    /// With the racks full, only a menu that a waiting order lacks is taken: where one of the
    /// station's is, the player is told to make that.
    void _SayThereIsNoRoomFor(KQMenuType menu) const override;
    bool _ProcessTapPreparationTray(KQPfPrepTrayBase& tray, bool byPlayer) override;
    bool _ProcessTapGrill(KQPfMachineGrillBase& grill, bool byPlayer) override;
    bool _ProcessTapFoodWrapper(KQPfFoodWrapper& wrapper) override;

    /// Otherwise only the first and the last unit have their places.
    virtual bool _ShouldAnswerBeOrdered() const { return false; }
    /// The term that tells the player why this tray may not come next; empty when it may.
    virtual std::string_view _RefusalOf(const KQPfPrepTrayBase& tray, const Units& candidate,
                                        const Units& answer) const;

private:
    bool _ProcessTapPreparationTrayForGrilling(KQPfPrepTrayBase& prepTray, bool byPlayer);

    bool _ProcessClickFoodToChooseMenu(KQMenuType menuType, bool byPlayer);
    void _SetOutWrapper();
    void _ClearSelectedMenu();
    Routine _CoroutineDismissWrapper(Lease<KQPfFoodWrapper> wrapper);
    bool _ProcessTapPreparationTrayForMakeFood(KQPfPrepTrayBase& prepTray, bool byPlayer);
    /// A unit goes into a chosen menu: the player is told to choose one, or, when some would be
    /// refused for want of room on the racks, that they are full.
    void _SayWhatToChooseFirst() const;
    bool _CheckIfUserTappedTheRightTrayToMakeFood(const KQPfPrepTrayBase& prepTray) const;
    void _ReturnLastIngredient(bool withEffect, bool animateSpread);
    bool _CheckAnswer() const;
    Routine _CoroutineCompleteMenu(KQMenuType menu, Units units);

    /// It slides in as the player comes to the station. Once they work at it, it comes back in its
    /// place at once, since a finger may already be on its way to one of its rows.
    void _TryToShowChooseMenuToCookUI(bool byPlayer, bool slideIn);
    /// The truck's menus that this station makes, in the picker's order.
    std::vector<KQMenuType> _MenusToChoose() const;
    void _TryToShowCookingMenuRecipeUI();
    void _TryToShowUIMenuInMachine();
    void _RefreshPanels();
    void _OnButtonMachine_ClearSelectedMenu();
    void _OnButtonMachine_RefreshMakingMenu();
    void _Tutorial_PointAtNextAssemblyStep();
    void _Tutorial_PointAtNextGrillStep();

    KQMenuType _cookingFoodType = kNoMenu;
    Units _ingredientAnswer;           ///< The recipe.
    Units _cookingCompleteIngredient;  ///< The candidate: what has been tapped, in that order.
    std::optional<float> _remainedTimeForCheckAnswerComplete;  ///< While a check is pending.
    Lease<KQPfUIChooseMenuToCook> _uiChooseMenuToCook;
    Lease<KQPfUICookingMenuRecipe> _uiCookingMenuRecipe;
    Lease<KQPfUIMenuInMachine> _uiMenuInMachine;
};

/// The bun first and the sauce last; the toppings in any order.
class KQPfCookingMachineHotDogMain : public KQPfCookingMachineMainBase {
protected:
    std::string_view _RefusalOf(const KQPfPrepTrayBase& tray, const Units& candidate,
                                const Units& answer) const override;
};

class KQPfCookingMachineTacoMain : public KQPfCookingMachineMainBase {
protected:
    bool _ShouldAnswerBeOrdered() const override { return true; }
    std::string_view _RefusalOf(const KQPfPrepTrayBase& tray, const Units& candidate,
                                const Units& answer) const override;
};

class KQPfCookingMachineBurgerMain : public KQPfCookingMachineMainBase {
protected:
    bool _ShouldAnswerBeOrdered() const override { return true; }
    std::string_view _RefusalOf(const KQPfPrepTrayBase& tray, const Units& candidate,
                                const Units& answer) const override;
};

/// Whether two units of a recipe or of a candidate are the same thing.
inline bool IsSameUnit(const KQDataTypeIngredientType& a, const KQDataTypeIngredientType& b) {
    return a.IngredientType == b.IngredientType && a.CookingStatus == b.CookingStatus;
}
