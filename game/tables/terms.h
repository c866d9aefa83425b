/*
 * Keeps one list of term keys and turns each entry into a compile-time string constant in `terms`,
 * so that a misspelt use fails to compile instead of turning up as an unknown key at run time.
 * COMMON_TERMS takes the name of another macro and applies it to every entry; DEFINE_TERM, passed
 * in below, makes an entry into a constant. A new term needs a TERM(...) entry in the list and
 * nothing else. Each line of the list but the last has to end in a backslash, and a // comment
 * inside would swallow the entries after it, since lines are joined before comments are removed.
 */
#pragma once

#include <string_view>

// clang-format off
#define COMMON_TERMS(TERM) \
    TERM(TitleConfirm) TERM(TextNotEnoughMoney) TERM(TextNotEnoughCoin) TERM(TextNotEnoughEnergy) \
    TERM(TextNotEnoughGold) TERM(TextMsgFailedToShowVideoAD) TERM(TextFree) TERM(TextMAX) \
    TERM(TextCONTINUE) TERM(TextUPGRADE) TERM(TextTRAIN) TERM(TextSHOP) TERM(TextUNLOCK) \
    TERM(TextCOMINGSOON) TERM(TextCLEARED) TERM(TextNOTCLEARED) TERM(TextClaim) TERM(TextOK) \
    TERM(TextYES) TERM(TextNO) TERM(TextCANCEL) TERM(TextQuantity) TERM(TextVolume) \
    TERM(TextFilterAll) TERM(TextENERGY) TERM(TextMONEY) TERM(TextBAKING) TERM(TextBAKED) \
    TERM(PizzaOven) TERM(PizzaOvenOven) TERM(MessageNoEnergyTitle) TERM(MessageNoMoneyTitle) \
    TERM(MessageInvalidTargetPrepTrayFormat2) TERM(MessageTargetPrepTrayFull) \
    TERM(MessageTargetPrepTrayDrinkFull) TERM(MessageNoStorageSpaceFormat) \
    TERM(MessageWaitingSpotForPizza) TERM(MessageNoSpaceFormat) TERM(MessageNoPrepTraySpace) \
    TERM(MessageTapFoodWrapperFirstFormat) TERM(MessageCantDropBoxCloseWall) \
    TERM(MessageNoSpaceInServeTable) TERM(MessageMakeMenuToServe) \
    TERM(MessageCantCloseCustomerPickUpMenu) TERM(MessageCantClosePendingMenu) \
    TERM(MessageCantClosePendingMenuFormat) TERM(MessageCantClosePendingCustomer) \
    TERM(MessageCantClosePendingCustomerFormat) TERM(MessageAddIngredientFormat) \
    TERM(MessageReachMaxCount) TERM(TextStoreLevel) TERM(TextOpenYourStore) TERM(TextHIRESTAFF) \
    TERM(TextTIMETOPROMOTE) TERM(TextINVESTMENTOFFER) TERM(MessageNoStockInBox) \
    TERM(MessageProductOrdered) TERM(MessageCantRepackMachine) \
    TERM(MessageCantPlaceFurnitureOffItsFloor) TERM(MessageCantPlaceFurnitureBlocked) \
    TERM(MessageCantPlaceFurnitureOnFormat) TERM(MessageCantPlaceFurnitureBesideFormat) \
    TERM(MessageCantReplaceTableDueToCustomer) TERM(MessageCantReplaceTableDueToBusser) \
    TERM(MessageCantReplaceBeverageMachine) TERM(MessageNoAvailableMachine) \
    TERM(MessageCloseCafeAndReview) TERM(MessageNoStockInCafe) TERM(MessageObtainedCashFormat) \
    TERM(MessageObtainedEnergyFormat) TERM(MessageObtainedMoneyAndEnergyFormat) \
    TERM(TextItemCount) TERM(MessageNoUnlockItem) TERM(MessageNewServiceAvailable) \
    TERM(MessageNoOrderInDeliveryDesk) TERM(MessageNoOrderInDeliveryDeskCafeClose) \
    TERM(MessageNoOrderInDeliveryDeskNoStock) TERM(MessageDeliveryWaitLineFull) \
    TERM(MessageFailedToHandleDeliveryOrder) TERM(MessageCantAcceptDeliveryOrder) \
    TERM(MessageFillTraySuccess) TERM(TextDiscardIngredient) TERM(EmptyDlgTitleDiscardIngredient) \
    TERM(MessageEmptyGrill) TERM(MessageEmptyFryer) TERM(TextAcquireRecipeFirst) \
    TERM(TextUnlockAt) TERM(TextUnlockSectionAt) TERM(TextLevelUpReward) TERM(TextNEWUNLOCK) \
    TERM(TextBox) TERM(TextNoItemInBox) TERM(TextProduct) TERM(TextSECTION) \
    TERM(TextExpansionPack) TERM(TextStorageColon) TERM(TextAdditionalTipColon) \
    TERM(TextNewItemsUnlockedFormat) TERM(TextRequireStoreLevelFormat) TERM(Task_OpenCafe) \
    TERM(Task_OrderInventory_OW_OutOfStock) TERM(TextName) TERM(TextHirePermanantlyFormat) \
    TERM(TextNewCashierDesk) TERM(TextNewIndoorTrashCan) TERM(TextOrder) TERM(TextWorkPlace) \
    TERM(TextUnlockAdditionalCounter) TERM(TextPurchaseAdditionalCookingStation) \
    TERM(TextNewGiftArrived) TERM(TextChangeColon) TERM(TextTotalPriceColon) \
    TERM(TextTutorialTaskIntroductionDesc) TERM(TextTutorialTapTaskIntroductionDesc) \
    TERM(TextTutorialMenuButtonOrderApp) TERM(TextTutorialButtonCloseBranchByTime) \
    TERM(TextTutorialButtonCloseBranchByNoStock) TERM(TextTutorialButtonAchievement) \
    TERM(TextCloseBranchDlgTitle) TERM(TextCloseBranchDlgMsg) \
    TERM(TextCloseBranchPendingOrderDlgDesc1) TERM(TextCloseBranchPendingOrderDlgDesc2) \
    TERM(TextGoToStockUp) TERM(TextNotEnoughIngredient) TERM(TextNotEnoughIngredientMsg) \
    TERM(TextTutorialPaymentCard) TERM(TextTutorialPaymentCash) TERM(TextPaymentIncorrect) \
    TERM(TextPaymentTooHigh) TERM(TextPaymentNotEnough) TERM(TextPaymentExtraChangeFormat) \
    TERM(MessageCheckoutGiveFormat) TERM(MessageCheckoutTypeFormat) TERM(MessageCheckoutConfirm) \
    TERM(TextNotHandledOrderFormat) TERM(TextChangeOverpaidFormat) TERM(TextPaymentWaiting) \
    TERM(TextPaymentMethod) TERM(TextPaymentMethodCard) TERM(TextPaymentMethodCash) \
    TERM(TextVisitorRate) TERM(ChatRVPRStaff) TERM(ChatRVInvestor) TERM(WhatToDoTapToOpenStore) \
    TERM(WhatToDoTapToCloseStore) TERM(WhatToDoTapPaymentMethod) TERM(WhatToDoTapToHireStaff) \
    TERM(WhatToDoTapToSetFoodTruck) TERM(WhatToDoTapToCollectTip) TERM(WhatToDoTapToThrowAwayBox) \
    TERM(WhatToDoPutTheBoxDownFirst) TERM(WhatToDoTapToSetPriceFormat) TERM(WhatToDoTapToClearTable) \
    TERM(WhatToDoBoxGoesToFormat) TERM(WhatToDoPantryTakesNoBoxFormat) \
    TERM(WhatToDoPantryIsStockedInTheGarage) TERM(TextMarkedGroundAhead) \
    TERM(TextMarkedGroundLeft) TERM(TextMarkedGroundRight) TERM(TextMarkedGroundBehind) \
    TERM(TextMarkedGroundUnderfoot) TERM(TextTaskTomorrow) \
    TERM(MessageCanTapObjectInCenter) TERM(MessageNoEnergyReasonService) \
    TERM(MessageNoEnergyReasonHire) TERM(MessageNoEnergyReasonRetry) \
    TERM(MessageRVPRStaffDescFormat) TERM(MessageRVInvestorDescFormat) TERM(TextFrontDesk) \
    TERM(TextTipBox) TERM(TextTotalTip) TERM(TextOrderNumber) TERM(TextPrice) \
    TERM(TextMaxFoodTruckCrew) TERM(TextMaxBusser) TERM(TextMaxFoodTruckFacility) \
    TERM(TextMaxFoodTruckCapacity) TERM(TextMaxDiningAreaCapacity) TERM(TextMaxCustomerCapacity) \
    TERM(TextReachedMaxLevel) TERM(TextFoodTruckLevelFormat) TERM(TextBranchLevelFormat) \
    TERM(TextStaffAssignLimit) TERM(TextHireNewStaff) TERM(TextAvailableStaff) \
    TERM(TextGoToFormat) TERM(TextStaffLimitReached) TERM(TextCrewLimitReason) \
    TERM(TextBusserLimitReason) TERM(TextNoTruckInBranchFormat) TERM(TextCloseBranchCondition) \
    TERM(TextTacoTapTortillaFirst) TERM(TextBurgerTapBottomBunFirst) TERM(TextHotDogTapBunFirst) \
    TERM(TextHotDogCantTapBunAgain) TERM(TextTotalSum) TERM(TextLoanMessage) \
    TERM(TextRVXPBoostDesc) TERM(TextNoSpaceInOven) TERM(TextNoSpaceInSliceDesk) \
    TERM(TextTapDoughFirst) TERM(TextSpreadSauceBeforeTopping) TERM(TextSpreadSauceAtLast) \
    TERM(TextPlaceToppings) TERM(TextChoosePizzaToCookFormat) TERM(HowToRaiseStoreLevelFormat) \
    TERM(HowToOpenSectionFormat) TERM(HowToOpenAdditionalCashierDesk) \
    TERM(HowToPurchaseAdditionalMachine) TERM(TextStartAnyway) TERM(TextNotEnoughSpaceForTruck) \
    TERM(TextCantStartSelling_NotAssignedTruck) TERM(TextCantStartSelling_NotCrewTruck)
// clang-format on

/// The keys of the common terms, each a constant whose text is its name: `terms::TextOK`.
namespace terms {

// The # operator makes a string literal of the entry's name, so TERM(TextOK) becomes a constant
// TextOK that holds "TextOK", a view of 6 characters. Identifier and text can't drift apart, but
// renaming an entry changes the text too, so whatever looks a term up by that text has to change
// with it. Being constexpr, the constants are ready before any dynamic initialisation runs, so
// static objects elsewhere may use them. `inline` lets all source files that include this header
// share one definition. The view points at a literal, which lives as long as the program, so it
// can be kept without copying.
#define DEFINE_TERM(name) inline constexpr std::string_view name = #name;
// DEFINE_TERM without parentheses hands over just the name; it is expanded once the list has put
// it in place of TERM and the result is scanned again. So it has to be defined before this line
// and can be undefined right after it. No semicolon follows, since each constant brings its own.
// An entry listed twice would define the same constant twice and stop the build, so names have to
// be unique across the list, where case counts: TextENERGY and TextEnergy would be two terms.
// COMMON_TERMS stays defined, so other code can run a macro of its own over the same entries.
COMMON_TERMS(DEFINE_TERM)
#undef DEFINE_TERM

}  // namespace terms
