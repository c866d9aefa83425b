/*
 * Exercises the order counter of a food truck and what surrounds it: the payment device, tip jar,
 * payment tokens, self-service kiosk and menu tags. The fixture builds a truck and hands the tests
 * its front counter, with the till and jar reached through that counter. Tests then drive the
 * public calls, let simulated time pass where an animation or delay is involved, and read the
 * resulting labels, colours, positions and active flags. Prices and menu ownership are changed in
 * the archives first and reach the signs through an explicit refresh call.
 */
#include "content/templates/front/facilities.h"
#include "content/templates/front/payment_token.h"
#include "content/templates/people/figure.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/kitchen/front/kiosk.h"
#include "game/kitchen/front/pos_device.h"
#include "game/kitchen/front/tip_box.h"
#include "game/people/customer.h"
#include "game/store/food_truck.h"
#include "game/store/points/wait_line.h"
#include "tests/support/branch_test.h"

namespace {

class Counter : public BranchTest {
protected:
    // Adds the customer component to a fresh node and returns a plain pointer to it; the caller
    // does not own it.
    static KQPfNPCCustomer* NewCustomer() {
        return &CreateNode("Customer").Add<KQPfNPCCustomerDummy>();
    }

    // Declaration order matters: till and jar are initialised from counter, so it has to stay
    // first. GoogleTest constructs the fixture anew for each test, so each starts with its own
    // truck.
    KQPfCounterBase& counter = *AddTruck()._counterFront;
    KQPfPosDevice& till = *As<KQPfPosDevice>(counter.PosDevice());
    KQPfTipBox& jar = *counter._tipBox;
};

TEST_F(Counter, ServesOneCustomerAtATimeAndNumbersNewOrders) {
    KQPfNPCCustomer* first = NewCustomer();
    KQPfNPCCustomer* second = NewCustomer();
    // An ID set beforehand must survive registration, whereas the first customer has none set here
    // and must come out with a nonzero one.
    second->SetCustomerOrderID(77);
    ASSERT_TRUE(counter.PendingOrder_RegisterCustomer(first));
    EXPECT_NE(first->CurrentCustomerOrderID(), 0u);
    // While first is pending, second can neither take the place nor release it, and both refused
    // calls leave first registered.
    EXPECT_FALSE(counter.PendingOrder_RegisterCustomer(second));
    EXPECT_FALSE(counter.PendingOrder_UnregisterCustomer(second));
    EXPECT_EQ(counter.PendingCustomer(), first);

    counter.ClearCustomer();
    ASSERT_TRUE(counter.PendingOrder_RegisterCustomer(second));
    EXPECT_EQ(second->CurrentCustomerOrderID(), 77u);
}

TEST_F(Counter, ACustomerWhoLeavesTakesTheirPaymentAlong) {
    KQPfNPCCustomer* customer = NewCustomer();
    counter.PendingOrder_RegisterCustomer(customer);
    counter.PendingOrder_SubmitRequestPayment(KQPaymentType::Cash, 7.5f, 10);
    // Unregistering must also reset the submitted payment, so the 7.5 price and 10 in cash do not
    // carry over to the next order.
    ASSERT_TRUE(counter.PendingOrder_UnregisterCustomer(customer));
    EXPECT_EQ(counter.PendingPaymentType(), KQPaymentType::None);
    EXPECT_EQ(counter.PendingPaymentTotalPrice(), 0);
    EXPECT_EQ(counter.PendingPaymentCash(), 0);
}

TEST_F(Counter, TheTillShowsWhetherTheChangeIsRight) {
    // The change due is the cash handed over minus the price: 10 - 7.5 = 2.5, shown in yellow.
    till.SetPaymentMethod(KQPaymentType::Cash, 7.5f, 10, nullptr);
    EXPECT_EQ(till._textPaymentTitle->Text(), "Pay by: Cash");
    EXPECT_EQ(till._textCashChange->Text(), "<#ffff00>$2.5</color>");
    // Giving 2 differs from the 2.5 due, so the amount turns red; the exact 2.5 below turns it
    // green.
    till.SetPaymentCashGiving(2);
    EXPECT_EQ(till._textCashGiving->Text(), "<#ff0000>$2</color>");
    till.SetPaymentCashGiving(2.5f);
    EXPECT_EQ(till._textCashGiving->Text(), "<#00ff00>$2.5</color>");

    till.NotifyPaymentCorrect(true);
    EXPECT_TRUE(till._rootTitleEffectPaymentCorrect->IsActiveSelf());
    // Registering goes through the counter, yet it must put the same till back to waiting and
    // clear the success effect left by the previous payment.
    counter.PendingOrder_RegisterCustomer(NewCustomer());
    EXPECT_TRUE(till._rootWaitingPayment->IsActiveSelf());
    EXPECT_FALSE(till._rootTitleEffectPaymentCorrect->IsActiveSelf());
}

TEST_F(Counter, ACardFliesIntoTheReaderAndOneGuideFlickersAtATime) {
    till.SetPaymentMethod(KQPaymentType::CreditCard, 7.5f, 0, &CreateNode("Hand"));
    EXPECT_TRUE(till._rootPaymentCard->IsActiveSelf() && !till._rootPaymentCash->IsActiveSelf());
    till.ShowMoneyGuide_Total(true);
    RunFor(0.2f);
    // Starting this guide while the total's is still flickering must stop the other and restore
    // its starting colour.
    till.ShowMoneyGuide_Change(true);
    // With the 0.2 s above, the card has had 0.9 s to reach the reader. The guide colour is
    // sampled at this moment too, so changing the duration could catch the flicker at its starting
    // colour and fail the last check.
    RunFor(0.7f);
    EXPECT_TRUE(IsNear(till._creditCardInPosDevice->Position(),
                       till._creditCardInPosDevicePosition->Position()));
    EXPECT_EQ(till._tutorialMoneyGuide_Total->color, till._tutorialColorFlickerFrom);
    EXPECT_NE(till._tutorialMoneyGuide_Change->color, till._tutorialColorFlickerFrom);
}

TEST_F(Counter, WhatEveryCustomerHoldsOutCanBeTappedFromTheCountersCamera) {
    counter.ParentFoodTruckRef()->DoorOrderWindow_Open(false);
    // The tap point is computed with the camera created below, which CameraBrain is to drive from
    // the counter's virtual camera, hence the high priority.
    counter.GetVirtualCameraForPlayer()->SetPriority(100);
    Node& eye = CreateNode("Camera");
    const Camera& camera = eye.Add<Camera>();
    eye.Add<CameraBrain>();
    for (const KQCustomerType type : DescriptorElement::GetAllCustomerTypes()) {
        SCOPED_TRACE(EnumName(type));
        Node& customer = Instantiate(
            {"Customer", [type](Node& root) { AddPaymentToken(AddFigure(root, type).hand); }},
            counter.WaitLine()->GetWaitPointAt(0));
        customer.Get<KQAnimCustomer>()->AnimPassOver();
        // The token may still be inactive before ShowPaymentMethod, so the search includes
        // inactive nodes.
        auto& token = *customer.GetInChildren<KQPfPaymentMethod>(Inactive::Include);
        token.ShowPaymentMethod();
        token.SetInteractable(true);
        // The token hangs from the hand, so the pass-over pose needs time to play before the
        // token's position is turned into a screen point.
        RunFor(1.5f);
        Tap(Vec2(camera.WorldToScreenPoint(token._rootCredit->Position())));
        EXPECT_TRUE(token.IsPaymentMethodTapped());
        // Cleanup must clear both the tap and the visibility. The customer itself stays at the
        // wait point while the loop places the next one there.
        token.Cleanup();
        EXPECT_FALSE(token.IsPaymentMethodTapped() || token.IsVisible());
    }
}

TEST_F(Counter, TipsFillTheirOwnJarAtOnceAndTheirBillsGoBackToThePool) {
    const auto fillOf = [](KQPfTipBox& box) {
        return box._rendererMoney->SharedMaterial()->GetFloat(property::kFillAmount);
    };
    // A second truck's jar shows that filling one jar leaves another alone, even though the fill
    // is read from a shared material.
    KQPfTipBox& otherJar = *AddTruck(KQFoodTruckType::FoodTruck_Taco1)._counterFront->_tipBox;
    EXPECT_EQ(jar.ConnectedCounterRefType(), KQType::Counter_FrontDesk1);

    Node& hand = CreateNode("Hand");
    counter.TipBox_AddTip(15, &hand, true);
    // No time has run since the tip, so the fill must change within the call. From the untouched
    // level of -0.17, the first tip reaches the halfway mark -0.085 and the second reaches 0.
    EXPECT_FLOAT_EQ(fillOf(jar), -0.085f);
    RunFor(0.1f);
    counter.TipBox_AddTip(20, &hand, false);
    EXPECT_FLOAT_EQ(fillOf(jar), 0);
    EXPECT_FLOAT_EQ(fillOf(otherJar), -0.17f);
    // Just 0.1 s separates the tips, so both bills are still under the jar; after 1.5 s none may
    // be found there and the jar's scale must be back to 1.
    EXPECT_EQ(jar.GetNode().GetAllInChildren<KQPfEffectMoneyForTipBox>().size(), 2u);
    RunFor(1.5f);
    EXPECT_FALSE(jar.GetNode().GetInChildren<KQPfEffectMoneyForTipBox>());
    EXPECT_TRUE(IsNear(jar._rootScale->LocalScale(), Vec3{1}));

    counter.TipBox_Show(false);
    // Hiding the jar makes it invalid for use but does not change the fact that the counter has
    // one.
    EXPECT_TRUE(counter.TipBox_HasTipBox() && !counter.TipBox_IsValid());
}

TEST_F(Counter, AKioskTakesCustomersAfterASecondButNoStaffOrTips) {
    using Status = KQPfKioskBase::_KQCheckoutSimulationStatus;
    auto& kiosk = *Pool().PopupObject<KQPfKioskBase>(PoolId::KQPfKiosk);
    kiosk.SetFacilityOpened(true);
    EXPECT_FALSE(kiosk.CanStaffOccupy() || kiosk.TipBox_HasTipBox());
    // The two waits bracket the one-second delay: at 0.9 s the kiosk is still idle, at 1.1 s it
    // waits for a customer.
    RunFor(0.9f);
    EXPECT_EQ(kiosk.CheckoutSimulationStatus(), Status::None);
    RunFor(0.2f);
    EXPECT_EQ(kiosk.CheckoutSimulationStatus(), Status::WaitCustomer);
    EXPECT_TRUE(kiosk.PendingOrder_RegisterCustomer(NewCustomer()));
}

TEST_F(Counter, AMenuTagShowsANewPriceWhenItIsRefreshed) {
    constexpr KQMenuType kMenu = KQMenuType::Taco_Cheese;
    Archives().FoodTruckMenuPrice().SetPriceOf(kMenu, 6.5f, false);
    auto& tag = *Instantiate({"Sign", [](Node& root) { AddMenuTag(root, kMenu, {}); }})
                     .GetInChildren<KQPfMenuTag>();
    // Lets the new tag draw itself before its label is read. The label is held by reference, so
    // the later check sees the refreshed text.
    RunFrames();
    const Label& price = *tag._menuScreen[0]->_textPrice;
    EXPECT_EQ(price.Text(), "$6.5");
    Archives().FoodTruckMenuPrice().SetPriceOf(kMenu, 7, false);
    tag.RefreshPrice();
    EXPECT_EQ(price.Text(), "$7");
}

TEST_F(Counter, TheMenuBoardSignsEachMenuOfTheTruckAndRedrawsWhenTold) {
    const KQPfFoodTruckBase& truck = *counter.GetNode().GetInParent<KQPfFoodTruckBase>();
    const std::vector<KQMenuType> menus = GetAllMenuTypesFor(truck.FoodTruckKind());
    // Equal counts together with a successful lookup for each menu show that the board has one tag
    // per menu.
    ASSERT_EQ(truck._menuTags.size(), menus.size());
    for (const KQMenuType menu : menus)
        EXPECT_EQ(Stock().FoodTruck_MenuTag_FindMenuTag(menu)->MenuType(), menu);
    EXPECT_EQ(Stock().FoodTruck_MenuTag_FindMenuTag(KQMenuType::Taco_Classic), nullptr);
    RunFrames();

    constexpr KQMenuType kMenu = KQMenuType::HotDog_Cheese;
    const KQPfMenuTagScreen& sign = *Stock().FoodTruck_MenuTag_FindMenuTag(kMenu)->_menuScreen[0];
    // The first tag serves as the control: its price must stay unchanged when the refresh names
    // another menu.
    const KQPfMenuTagScreen& other = *truck._menuTags.front()->_menuScreen[0];
    const std::string otherPrice = other._textPrice->Text();
    Archives().FoodTruckMenuPrice().SetPriceOf(kMenu, 8.25f, false);
    Stock().FoodTruck_MenuTag_RefreshPriceFor(kMenu);
    EXPECT_EQ(sign._textPrice->Text(), "$8.25");
    EXPECT_EQ(other._textPrice->Text(), otherPrice);

    // Only drinks are ever locked; none is on a truck's board yet.
    KQPfMenuTag& drink = *truck._menuTags.back();
    // Writing the type directly turns the last tag into a drink; the lock refresh that follows
    // then has to look up the new type's state.
    drink._menuType = KQMenuType::DrinkCola;
    Stock().FoodTruck_MenuTag_RefreshLockStatus();
    EXPECT_TRUE(drink._menuScreen[0]->_rootLocked->IsActiveSelf());
    EXPECT_FALSE(drink._menuScreen[0]->_rootUnlocked->IsActiveSelf());
    Archives().FoodTruckMenuPrice().AcquireMenu(KQMenuType::DrinkCola, false);
    // Acquiring the drink changes the archive, and this second refresh carries the new state to
    // the sign, swapping the locked and unlocked roots.
    Stock().FoodTruck_MenuTag_RefreshLockStatus();
    EXPECT_FALSE(drink._menuScreen[0]->_rootLocked->IsActiveSelf());
    EXPECT_TRUE(drink._menuScreen[0]->_rootUnlocked->IsActiveSelf());
}

}  // namespace
