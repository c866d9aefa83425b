/*
 * Shows the loan and purchase dialogs, presses their buttons and checks what they report and what
 * they write to the archives. The dialogs' callbacks append short entries to a shared log, and
 * TakeLog returns and empties it, so an empty result proves that nothing was reported since the
 * last look. Business level, money and sites are set before a dialog is shown or a button pressed,
 * because they decide whether a row can be bought.
 */
#include "engine/sdk/ad_mediation.h"
#include "engine/ui/controls/list_view.h"
#include "engine/ui/label.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/dialogs/garage/buy_dialogs.h"
#include "game/dialogs/garage/loan.h"
#include "game/effects/messages.h"
#include "game/tables/locale_handler.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/popups/ask_yes_no.h"
#include "tests/game/dialogs/dialog_test.h"

#include <gtest/gtest.h>

namespace {

using Tab = KQTabMenuItemType;

class LoanTest : public DialogTest {
protected:
    // Takes the full price and the money at hand, and the dialog works out the gap. The two logged
    // flags are whether the gap was filled and whether a loan filled it, so a loan gives "true
    // true;" and a video "true false;".
    KQPfUIDialogLoanFromBank& ShowLoan(float total, float money) {
        auto& loan = Pop<KQPfUIDialogLoanFromBank>(PoolId::KQPfUIDialogLoanFromBank);
        loan.ShowDialogBox(total, money, true, {Owner::Forever(), [this](bool fill, bool withLoan) {
                                                    log += fmt::format("{} {};", fill, withLoan);
                                                }});
        RunFor(0.6f);
        return loan;
    }
};

TEST_F(LoanTest, OffersToBorrowTheShortfallWithInterest) {
    const struct {
        float total, money;
        const char* shortfall;
        const char* repay;
    } cases[] = {{150, 100, "$50", "$60"}, {100.5f, 100, "$0.5", "$0.6"}};
    for (const auto& test : cases) {
        KQPfUIDialogLoanFromBank& loan = ShowLoan(test.total, test.money);
        EXPECT_EQ(loan._textMessage->Text(),
                  Localized(terms::TextLoanMessage, test.shortfall, "20%", test.repay));
        Press(loan._btnFillWithLoan);
        EXPECT_EQ(TakeLog(), "true true;");
        EXPECT_FALSE(loan.IsShown());
    }
    // Leaving is reported too, with both flags false, so the caller gets an answer either way.
    Press(ShowLoan(150, 100)._btnExit);
    EXPECT_EQ(TakeLog(), "false false;");
}

TEST_F(LoanTest, FillsAfterAWatchedVideoAndIgnoresOneThatEndsAfterItsShowing) {
    WaitForAVideoToLoad();
    Press(ShowLoan(150, 100)._btnFillWithRV);
    WatchTheVideo();
    EXPECT_EQ(TakeLog(), "true false;");

    // A video that can't be displayed must neither fill the gap nor close the dialog, so the
    // player can still choose the loan.
    GetAdMediation().failsToDisplay = true;
    KQPfUIDialogLoanFromBank& stays = ShowLoan(150, 100);
    Press(stays._btnFillWithRV);
    WatchTheVideo();
    EXPECT_EQ(TakeLog(), "");
    EXPECT_TRUE(stays.IsShown());
    stays.DestroySelf();

    // Asked in one showing, the video ends in the next one of the same dialog.
    GetAdMediation().failsToDisplay = false;
    WaitForAVideoToLoad();
    KQPfUIDialogLoanFromBank& first = ShowLoan(150, 100);
    Press(first._btnFillWithRV);
    // Closed while its video is still to be watched, which leaves an answer pending for a showing
    // that is over.
    first.DestroySelf();
    KQPfUIDialogLoanFromBank& second = ShowLoan(80, 50);
    // The rest proves something only if the pool hands out the same object again. The late answer
    // then finds a live dialog at the same address, so the dialog has to tell its showings apart
    // and not just check that it exists.
    ASSERT_EQ(&first, &second);
    WatchTheVideo();
    EXPECT_EQ(TakeLog(), "");
    EXPECT_TRUE(second.IsShown());
}

class BuyDialogTest : public DialogTest {
protected:
    // Shows a purchase dialog with its exit logged. The handlers for a purchase are set by the
    // callers afterwards, which is early enough because they fire on a press.
    template <class Dialog>
    Dialog& ShowBuy(PoolId id) {
        auto& dialog = Pop<Dialog>(id);
        dialog.ShowDialogBox(false, {Owner::Forever(), [this](auto&) { log += "exit;"; }});
        RunFrames();
        return dialog;
    }
    KQPfUIDialogBuyTruck& ShowTrucks() {
        auto& dialog = ShowBuy<KQPfUIDialogBuyTruck>(PoolId::KQPfUIDialogBuyTruck);
        dialog.OnFoodTruckPurchased = {Owner::Forever(), [this](KQFoodTruckType truck) {
                                           log += fmt::format("bought {};", EnumName(truck));
                                       }};
        dialog.OnGoToMainPage = {Owner::Forever(), [this](Tab main, Tab sub) {
                                     log += fmt::format("go {} {};", EnumName(main), EnumName(sub));
                                 }};
        return dialog;
    }
    KQPfUIDialogBuyBranch& ShowBranches() {
        auto& dialog = ShowBuy<KQPfUIDialogBuyBranch>(PoolId::KQPfUIDialogBuyBranch);
        dialog.OnBranchPurchased = {Owner::Forever(), [this](KQCityType branch) {
                                        log += fmt::format("bought {};", EnumName(branch));
                                    }};
        return dialog;
    }
    // Doesn't scroll, so the wanted row must already be among those the list has made. If it
    // isn't, the exception fails the test at once.
    template <class Row>
    static Row& RowShowing(auto type) {
        for (Row* row : GetScenes().FindAll<Row>())
            if constexpr (std::is_same_v<Row, KQPfUIDialogBuyTruckItem>) {
                if (row->FoodTruckType() == type)
                    return *row;
            } else if (row->BranchType() == type) {
                return *row;
            }
        throw std::runtime_error("no such row in view");
    }
    // Compares the whole localized text with the messages now in the scene, so it has to be asked
    // soon after the press, before the message is gone.
    static bool Says(std::string_view term) {
        return std::ranges::any_of(
            GetScenes().FindAll<KQPfUIEffectInformMessage>(),
            [&](auto* message) { return message->Message() == Localized(term); });
    }
    static float Money() { return Archives().Items().Money(); }
    // At the start the branch's one site is taken by the first truck. Section level 2 adds
    // another, so one more truck fits.
    static void MakeRoomForATruck() {
        Archives().CurrentBranchData()->GlobalData().SetCurrentBranchSectionLevel(2, true);
    }
};

constexpr auto kTaco = KQFoodTruckType::FoodTruck_Taco1;

TEST_F(BuyDialogTest, ListsTrucksToBuyByLevelAndThenThoseThatAreOwned) {
    KQPfUIDialogBuyTruck& dialog = ShowTrucks();
    const auto& list = dialog.AllFoodTruckTypes();
    // An ASSERT, because the lines below use back, front and size() - 1, which need a list that
    // isn't empty.
    ASSERT_EQ(list.size(), KQInteractableType::GetAllFoodTruckTypes().size());
    EXPECT_EQ(list.back(), KQFoodTruckType::FoodTruck_HotDog1);
    // The last entry is the owned truck, which is sorted by ownership and not by level, so it is
    // left out. The levels may repeat but must not fall.
    EXPECT_TRUE(std::ranges::is_sorted(std::span(list).first(list.size() - 1), {}, [](auto truck) {
        return Tables().FoodTruck.UnlockBusinessLevelOf(truck);
    }));
    // The first row has the lowest unlock level of the trucks still to buy, and even that one is
    // locked for a new player.
    auto& locked = RowShowing<KQPfUIDialogBuyTruckItem>(list.front());
    EXPECT_TRUE(locked._rootLocked->IsActiveSelf());
    EXPECT_FALSE(locked._rootNotPurchased->IsActiveSelf());
    EXPECT_EQ(
        locked._textLocked->Text(),
        Localized(terms::TextUnlockAt, Tables().FoodTruck.UnlockBusinessLevelOf(list.front())));
}

TEST_F(BuyDialogTest, BuysATruckForASiteAndKeepsItsRowInPlace) {
    MakeRoomForATruck();
    Archives().Status().BusinessLevel_SetCurrentLevel(10, true);
    const float price = Tables().FoodTruck.PriceOf(kTaco);
    // Exactly the price, so the purchase must accept equality and leave 0.
    Archives().Items().SetMoney(price);
    KQPfUIDialogBuyTruck& dialog = ShowTrucks();
    // A copy, so that the later comparison is with the list as it stood before the purchase.
    // Sorted anew, the bought truck would move to the owned ones at the end, away from under the
    // player's finger.
    const std::vector<KQFoodTruckType> before = dialog.AllFoodTruckTypes();
    auto& row = RowShowing<KQPfUIDialogBuyTruckItem>(kTaco);
    EXPECT_EQ(row._btnPurchase->MainTitle(), dialogs::PriceText(price));

    Press(row._btnPurchase);
    EXPECT_EQ(TakeLog(), "bought FoodTruck_Taco1;");
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(row._rootPurchased->IsActiveSelf());
    EXPECT_EQ(dialog.AllFoodTruckTypes(), before);
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    EXPECT_TRUE(owned.HasFoodTruck(kTaco));
    // The truck owned from the start and the new one, which was given the free site as part of the
    // purchase.
    EXPECT_EQ(owned.GetAssignedFoodTruckCountInCurrentBranch(), 2);
    ArchiveFoodTruckWrapper& truck = *Archives().FoodTruckDataOf(kTaco);
    // A bought truck comes with its first machines and its storage, so it isn't left owned but
    // unable to cook.
    EXPECT_GT(truck.StockMachine().GetAllMachineCount(false), 0);
    EXPECT_TRUE(
        truck.IngredientsStorage().IsIngredientsStoragePurchased(KQType::IngredientsStorage));
    EXPECT_TRUE(dialog.IsShown());

    Press(dialog._btnExit);
    EXPECT_EQ(TakeLog(), "exit;");
}

TEST_F(BuyDialogTest, RefusesATruckWithoutMoneyOrASite) {
    Archives().Status().BusinessLevel_SetCurrentLevel(10, true);
    // Both the money and the site are missing here. The box about the site appears first, which
    // shows that the site is checked before the money.
    Archives().Items().SetMoney(Tables().FoodTruck.PriceOf(kTaco) - 1);
    ShowTrucks();
    // Every site of the one branch is taken: the box offers to grow it.
    Press(RowShowing<KQPfUIDialogBuyTruckItem>(kTaco)._btnPurchase);
    auto& box = *GetScenes().FindAll<KQPfUIAskYesNo>().at(0);
    EXPECT_EQ(box._textMessage->Text(), Localized(terms::TextNotEnoughSpaceForTruck));
    // Declining the box leaves the dialog as it was, so nothing is logged.
    Press(box._btnNo);
    EXPECT_EQ(TakeLog(), "");

    // With a site free the same press gets as far as the money, which is 1 short of the price. The
    // refusal must leave both the money and the ownership untouched.
    MakeRoomForATruck();
    Press(RowShowing<KQPfUIDialogBuyTruckItem>(kTaco)._btnPurchase);
    EXPECT_TRUE(Says(terms::TextNotEnoughMoney));
    EXPECT_FALSE(Archives().GlobalItems().HasFoodTruck(kTaco));
    EXPECT_EQ(Money(), Tables().FoodTruck.PriceOf(kTaco) - 1);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(BuyDialogTest, WithoutASiteTheBoxLeadsToTheGrowthOfBranches) {
    Archives().Status().BusinessLevel_SetCurrentLevel(10, true);
    KQPfUIDialogBuyTruck& dialog = ShowTrucks();
    Press(RowShowing<KQPfUIDialogBuyTruckItem>(kTaco)._btnPurchase);
    Press(GetScenes().FindAll<KQPfUIAskYesNo>().at(0)->_btnYes);
    // The dialog asks for the page first and then reports its exit, and the order in the log is
    // part of the check.
    EXPECT_EQ(TakeLog(),
              "go Garage_Main_BranchManagement Garage_Main_BranchManagement_Expansion;exit;");
    // The dialog is looked for a few frames later, so its removal has time to take effect.
    RunFrames();
    EXPECT_TRUE(GetScenes().FindAll<KQPfUIDialogBuyTruck>().empty());
    (void)dialog;
}

TEST_F(BuyDialogTest, ListsBranchesToBuyThenLockedThenOwnedAndBuysOne) {
    using enum KQCityType;
    Archives().Status().BusinessLevel_SetCurrentLevel(20, true);
    const float price = Tables().Branch.PriceOf(City2);
    Archives().Items().SetMoney(price - 1);
    KQPfUIDialogBuyBranch& dialog = ShowBranches();
    // At level 20 City2 can be bought and City3 is still locked, while City1 is the branch owned
    // from the start.
    EXPECT_EQ(dialog.AllBranchTypes(), (std::vector{City2, City3, City1}));

    auto& row = RowShowing<KQPfUIDialogBuyBranchItem>(City2);
    Press(row._btnPurchase);
    EXPECT_TRUE(Says(terms::TextNotEnoughMoney));
    EXPECT_FALSE(Archives().GlobalItems().HasBranch(City2));

    // The same row is pressed again after the refusal, so it must read the money anew at each
    // press. Of price + 5 there must be 5 left.
    Archives().Items().SetMoney(price + 5);
    Press(row._btnPurchase);
    EXPECT_EQ(TakeLog(), "bought City2;");
    EXPECT_TRUE(Archives().GlobalItems().HasBranch(City2));
    EXPECT_EQ(Money(), 5);
    EXPECT_TRUE(row._rootPurchased->IsActiveSelf());
    // Starting again reads the records back from what was saved, so the branch and the payment
    // must both have been written by the purchase itself. The dialog and row references aren't
    // used past this point.
    Relaunch();
    EXPECT_TRUE(Archives().GlobalItems().HasBranch(City2));
    EXPECT_EQ(Money(), 5);
}

}  // namespace
