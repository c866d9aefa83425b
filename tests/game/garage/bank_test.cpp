/*
 * Plays the bank page's two reward videos and checks what they pay, from the tap on a tile to the
 * saved counters. The fixture adds the announced earnings to one string, so a test can compare
 * kinds, amounts and order at once. A test opens the bank, watches tiles through Watch, then reads
 * the string, the recorder and the counters.
 */
#include "engine/sdk/ad_mediation.h"
#include "game/core/events.h"
#include "game/core/managers.h"
#include "game/dialogs/shop_window.h"
#include "game/garage/pages/bank_page.h"
#include "game/services/ad_manager.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/bank_offers.h"
#include "tests/support/garage_app_test.h"

#include <gtest/gtest.h>

namespace {

class GarageBankTest : public GarageAppTest {
protected:
    GarageBankTest() {
        Events().Listen(events::kMoneyEarningEffect, Owner::Forever(),
                        [this](float change) { heard += fmt::format("money +{};", change); });
        Events().Listen(events::kEnergyEarningEffect, Owner::Forever(),
                        [this](int change) { heard += fmt::format("energy +{};", change); });
    }

    // Waits until a reward video is loaded, so that a later tap has something to play. A failed
    // ASSERT in here leaves this helper, not the test that called it.
    void OpenBank() {
        ASSERT_TRUE(RunUntil([] { return Hub().AD->IsRewardLoaded(); }));
        Open(garage_app::AddBankTab, Tab::Garage_Main_Bank);
    }
    void Watch(const KQPfUIWindowShopButton* tile) {
        TapOn(tile->_buttonTile);
        RunFor(8);
    }

    std::string heard;
};

TEST_F(GarageBankTest, BothVideosPayAndTheCountersShowIt) {
    // A debt proves that the reward is added and not set: -24 + 50 = 26. Energy starts at 120, so
    // the other video makes it 135.
    Archives().Items().SetMoney(-24);
    OpenBank();
    auto& shop = The<KQPfUIWindowShop>();
    Watch(shop._btnMoneyPackRV);
    Watch(shop._btnEnergyPackRV);
    EXPECT_EQ(heard, "money +50;energy +15;");
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"MoneyEarned 50", "EnergyEarned 15"}));
    EXPECT_FLOAT_EQ(Money(), 26);
    EXPECT_EQ(Energy(), 135);
    Relaunch();
    EXPECT_FLOAT_EQ(Money(), 26);
    EXPECT_EQ(Energy(), 135);
}

TEST_F(GarageBankTest, AVideoThatFailsPaysNothingAndFreesTheButtons) {
    OpenBank();
    GetAdMediation().failsToDisplay = true;
    Watch(The<KQPfUIWindowShop>()._btnMoneyPackRV);
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(recorder->calls.empty());
    // The money is still the amount the test started with.
    EXPECT_FLOAT_EQ(Money(), 300);
    auto& offers = The<BankOffers>();
    EXPECT_FALSE(offers._rootFreeButtons->IsActiveSelf());
    EXPECT_TRUE(offers._btnADItemFreeCash->_btnAD->GetEnabled());
    EXPECT_TRUE(offers._btnADItemFreeEnergy->_btnAD->GetEnabled());
}

}  // namespace
