#include "engine/ui/rect_transform.h"
#include "game/dialogs/close_branch.h"
#include "game/dialogs/settings.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/machines/machine.h"
#include "game/order_app/order_app.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/hud/pending_customer_order.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tests/play/play_test.h"

namespace {

/// The back gesture, Escape on a desktop, during a day.
class BackGesture : public PlayTest {
protected:
    BackGesture() {
        SkipGuidance();
        // So that "Close for today?" can be asked at once.
        KQStaticData::Instance()->StoreOption.MinimumOpeningTimeToCloseBranch = 0;
        EnterStore();
    }

    static KQPfUIMenuPlaying& Hud() { return *sight::Find<KQPfUIMenuPlaying>(); }
    static bool SettingsShow() { return sight::Find<KQPfUISetting>() != nullptr; }
};

// With nothing open it opens the settings, which pause the day, and the next closes them as their
// resume button does.
TEST_F(BackGesture, OpensTheSettingsWhenNothingIsOpenAndClosesThemAgain) {
    robot.GoBack();
    robot.WaitUntil("the settings", SettingsShow);
    EXPECT_EQ(Time::Scale(), 0);
    robot.Wait(1);
    robot.GoBack();
    robot.WaitUntil("the settings to close", [] { return !SettingsShow(); });
    EXPECT_EQ(Time::Scale(), 1);
}

// The phone, "Close for today?", the list of orders opened wide, a station and the counter: each
// closes as its own close button would, and the settings stay shut.
TEST_F(BackGesture, ClosesTheTopmostDialogPanelOrViewAndNothingElse) {
    robot.TapOn(*Hud()._btnPhoneForOrder);
    robot.WaitUntil("the phone", [] {
        const auto* phone = sight::Find<KQPfUIOrderApp>();
        return phone && phone->IsShowing();
    });
    robot.Wait(1);
    robot.GoBack();
    robot.WaitUntil("the phone to close", [] {
        const auto* phone = sight::Find<KQPfUIOrderApp>();
        return !phone || !phone->IsShowing();
    });
    robot.Wait(1);
    EXPECT_FALSE(SettingsShow());

    robot.WaitUntil("the close button", [] { return Hud().ButtonCloseBranch().IsVisible(); });
    robot.TapOn(Hud().ButtonCloseBranch());
    robot.WaitFor<KQPfUIDialogQueryCloseBranch>("Close for today?");
    robot.Wait(1);
    robot.GoBack();
    robot.WaitUntil("the question to go",
                    [] { return !sight::Find<KQPfUIDialogQueryCloseBranch>(); });
    robot.Wait(1);
    EXPECT_FALSE(SettingsShow());
    EXPECT_TRUE(Archives().GlobalItems().IsStartSellingBegun());

    for (KQPfStaffOccupyFacilityBase* facility :
         std::initializer_list<KQPfStaffOccupyFacilityBase*>{&Station(), Truck()._counterFront}) {
        jobs::WorkAt(robot, *facility);
        robot.GoBack();
        robot.WaitUntil("the view to be left", [&] { return !Player().IsOccupyingSomething(); });
        robot.Wait(1);
        EXPECT_FALSE(SettingsShow()) << facility->GetNode().Name();
    }
}

// Over the counter the list of orders is opened wide: the back gesture closes the list first, as
// its own button would, and only the next leaves the counter.
TEST_F(BackGesture, ClosesAListOpenedOverTheCounterBeforeItLeavesTheCounter) {
    KQPfCounterBase& counter = *Truck()._counterFront;
    jobs::TakePayment(robot, counter);
    ASSERT_TRUE(Player().IsOccupyingSomething());
    const KQPfUIPendingCustomerOrder& orders = Hud().UIPendingCustomerOrder();
    const auto width = [&] { return orders._pivot->Size().x; };
    robot.WaitUntil("the list of orders", [&] { return orders._btnExpandOrShrink->IsVisible(); });
    const float narrow = width();
    robot.TapOn(*orders._btnExpandOrShrink);
    robot.WaitUntil("the list to open", [&] { return width() > narrow + 100; });
    robot.Wait(0.5f);
    robot.GoBack();
    robot.WaitUntil("the list to close", [&] { return width() <= narrow; });
    EXPECT_TRUE(Player().IsOccupyingSomething()) << "left the counter with the list open";
    robot.GoBack();
    robot.WaitUntil("the counter to be left", [&] { return !Player().IsOccupyingSomething(); });
    EXPECT_FALSE(SettingsShow());
}

}  // namespace
