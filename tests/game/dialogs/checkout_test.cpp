/*
 * Works the checkout's card keypad and cash drawer by tapping their buttons, and reads back the
 * amounts that they report. The fixture takes a panel from the pool, connects its two callbacks to
 * the lists of changes and confirmed amounts, sets the prices, starts the checkout and waits for a
 * second before the test begins to tap. The geometry helpers work on screen rectangles and tell
 * what the tutorial's hand points at and what it covers.
 */
#include "engine/ui/canvas.h"
#include "game/core/object_pool.h"
#include "game/core/objects/cash_item.h"
#include "game/dialogs/checkout/checkout_card.h"
#include "game/dialogs/checkout/checkout_cash.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/tutorial/hand_click.h"
#include "game/ui/tutorial/hand_fit.h"
#include "tests/game/ui/kit_test.h"

namespace {

using Key = KQPfUICheckoutCard::Key;
using Amounts = std::vector<float>;
using enum KQCashType;

// Half the extent of the area where change may land: up to 0.2 to each side in x and 0.1 in z.
constexpr Vec2 kHalfRange{0.2f, 0.1f};

/// Whether any of a grid of points over the rectangle lies within the turned outline.
bool Touches(const Quad& outline, const Rect& rect) {
    // The points are the centres of 6 by 6 cells, so they run from 1/12 to 11/12 of each side. An
    // overlap narrower than the outermost twelfth can go unnoticed.
    constexpr int kSide = 6;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j)
            if (IsInside(outline, rect.min + rect.size * (Vec2{i, j} + 0.5f) / float(kSide)))
                return true;
    return false;
}

/// The hand as it lies at its fullest, in screen pixels.
std::array<Quad, 2> OutlineOf(const KQPfUIHandClick& hand) {
    return OutlineOfGlove(hand._imageHand->GetNode());
}

/// What of the panel the hand lies over but the button that it points at (and the picture on it):
/// other buttons, shrunk by a sliver, and texts.
std::vector<std::string> CoveredBy(const KQPfUIHandClick& hand, const Node& panel,
                                   const KQPfUISimpleButton& target) {
    const Vec2 sliver{3};
    std::vector<std::string> covered;
    // A button under both parts of the hand is listed twice, which does no harm, as the tests only
    // ask whether the list is empty.
    for (const Quad& part : OutlineOf(hand)) {
        for (const auto* button : panel.GetAllInChildren<KQPfUISimpleButton>()) {
            const Rect face = ScreenRectOf(button->GetNode());
            // Three pixels come off each side: the corner moves in by 3 and the size shrinks by 6.
            // Without this a hand that just brushes an edge would count as covering the key.
            if (button != &target && Touches(part, {face.min + sliver, face.size - 2.0f * sliver}))
                covered.push_back(button->GetNode().Path());
        }
        // These are not limited to the panel, so a text outside it counts as well if the hand lies
        // over it.
        for (const Rect& text : TextsOnScreen(false))
            if (Touches(part, text))
                covered.push_back(
                    fmt::format("the text at {:.0f}, {:.0f}", text.min.x, text.min.y));
    }
    return covered;
}

// Both lists of amounts grow over a whole test, across every panel that it opens, so an expected
// list also proves that nothing else was reported in between.
class CheckoutPanels : public KitTest {
protected:
    template <class Panel>
    Panel& Open(KQPaymentType type, float total, float cash, bool withTutorial) {
        // The panel comes from the pool, so it may be one that an earlier checkout has used.
        Panel& panel = *Pool().PopupUIPaymentMethod<Panel>(type, nullptr);
        // Connected before the prices are set, so a report made during the setup would show up in
        // the lists too.
        panel.OnCheckoutChanged = {Owner::Forever(),
                                   [this](auto, float x) { changes.push_back(x); }};
        panel.OnCheckoutComplete = {Owner::Forever(),
                                    [this](auto, float x) { confirmed.push_back(x); }};
        panel.SetTotalPrice(total);
        panel.SetSubmittedCash(cash);
        // The tutorial is asked for before the checkout starts, so the hand is there from the
        // beginning.
        if (withTutorial)
            panel.StartCheckoutTutorial();
        panel.StartCheckout(&from, &to, kHalfRange);
        // Gives the panel time to slide in before the first tap.
        RunFor(1);
        return panel;
    }
    // A card payment has no cash handed over, hence the 0.
    auto& OpenKeypad(float total = 1, bool withTutorial = false) {
        return Open<KQPfUICheckoutCard>(KQPaymentType::CreditCard, total, 0, withTutorial);
    }
    // By default 5 is paid for a total of 1.
    auto& OpenDrawer(float total = 1, float cash = 5, bool withTutorial = false) {
        return Open<KQPfUICheckoutCash>(KQPaymentType::Cash, total, cash, withTutorial);
    }

    /// "<" is the back key.
    void Type(const KQPfUICheckoutCard& keypad, std::string_view keys) {
        // Besides the back key and the dot, the keys must be digits: '7' - '0' gives the key
        // numbered 7.
        for (char key : keys)
            TapOn(*keypad.ButtonOf(key == '<'   ? Key::Back
                                   : key == '.' ? Key::Dot
                                                : Key{key - '0'}));
    }
    void Give(const KQPfUICheckoutCash& drawer, const std::vector<KQCashType>& pieces) {
        for (KQCashType piece : pieces)
            TapOn(*drawer.ButtonOf(piece));
    }
    // Returns a result with a reason instead of a bool, so a failure says whether the hand is
    // missing or points elsewhere.
    static testing::AssertionResult HandIsOn(const KQPfUICheckoutMethodBase& panel,
                                             const KQPfUISimpleButton& button) {
        const auto* hand = panel.GetNode().GetInChildren<KQPfUIHandClick>();
        if (!hand)
            return testing::AssertionFailure() << "there is no hand";
        return FingertipIsOn(hand->_pivot->Position(), button.GetNode())
                   ? testing::AssertionSuccess()
                   : testing::AssertionFailure() << "the hand is elsewhere";
    }

    // Has to be declared before the next member, whose initializer adds a child to it.
    Node& from = CreateNode("From");
    Node& to = from.AddChild("To", {.position = {1, 0.9f, 2}});
    Amounts changes;
    Amounts confirmed;
};

TEST_F(CheckoutPanels, TheKeypadTakesSevenCharactersWithTwoDecimals) {
    struct Case {
        std::string_view keys, shown;
        float amount;
    };
    // Leading zeros vanish, and a dot typed first gets a zero before it. In 3.1.45 the second dot
    // is ignored and the 5 refused as a third decimal. 12345678. stops after seven digits. In
    // 12345.67 the dot counts as a character too, so the 6 is the seventh and the 7 is lost. Going
    // back past the start leaves 0.
    const Case cases[] = {{"", "0", 0},
                          {"005", "5", 5},
                          {".", "0.", 0},
                          {".05", "0.05", 0.05f},
                          {"3.1.45", "3.14", 3.14f},
                          {"12.5<", "12.", 12},
                          {"12.5<<<<<", "0", 0},
                          {"12345678.", "1234567", 1234567},
                          {"12345.67", "12345.6", 12345.6f}};
    const auto& keypad = OpenKeypad();
    for (const Case& each : cases) {
        // All cases share one keypad, so each has to start by clearing the entry of the one
        // before.
        TapOn(keypad._btnReset);
        Type(keypad, each.keys);
        // Confirming reports the amount even if it is 0 or the text ends in a dot.
        TapOn(keypad._btnConfirm);
        EXPECT_EQ(keypad._textCurrentValue->Text(), each.shown) << each.keys;
        EXPECT_FLOAT_EQ(confirmed.back(), each.amount) << each.keys;
    }
}

TEST_F(CheckoutPanels, TheKeypadsTutorialTakesOnlyTheTotal) {
    const auto& keypad = OpenKeypad(4.05f, true);
    EXPECT_TRUE(HandIsOn(keypad, *keypad.ButtonOf(Key::Digit4)));
    // The 7 and the 9 are refused. After the 4 and the dot, the back key takes the dot away again,
    // so the hand asks for the dot once more.
    Type(keypad, "749.<");
    EXPECT_EQ(KQPfUIPaymentErrorMessage::Instance()->_textErrorMessage->Text(),
              "Type the total, $4.05.");
    EXPECT_TRUE(HandIsOn(keypad, *keypad.ButtonOf(Key::Dot)));
    Type(keypad, ".5051");
    // One report for each accepted key: 4, dot, back, dot and 0 leave the amount at 4, and the 5
    // makes it 4.05. The wrong keys, among them the 1 after the complete total, report nothing.
    EXPECT_EQ(changes, (Amounts{4, 4, 4, 4, 4, 4.05f}));
    EXPECT_TRUE(HandIsOn(keypad, *keypad._btnConfirm));
}

TEST_F(CheckoutPanels, TheKeypadsHandTouchesEachKeyAndLiesOverNoOtherKeyNorText) {
    // Between them, every key that a total can need, and the confirm button.
    for (const float total : {12.34f, 56.78f, 90.05f}) {
        auto& keypad = OpenKeypad(total, true);
        const auto* hand = keypad.GetNode().GetInChildren<KQPfUIHandClick>();
        ASSERT_TRUE(hand);
        std::vector<const KQPfUISimpleButton*> keys;
        // Always two decimals, so the keys asked for are the ones a player has to type, such as 9,
        // 0, dot, 0, 5.
        for (const char key : fmt::format("{:.2f}", total))
            keys.push_back(keypad.ButtonOf(key == '.' ? Key::Dot : Key{key - '0'}));
        keys.push_back(keypad._btnConfirm.Get());
        for (const KQPfUISimpleButton* key : keys) {
            // Gives the hand time to arrive at the next key after the last tap.
            RunFor(0.5f);
            EXPECT_TRUE(FingertipIsOn(hand->_pivot->Position(), key->GetNode()))
                << total << ": the hand is not on " << key->GetNode().Path();
            EXPECT_THAT(CoveredBy(*hand, keypad.GetNode(), *key), testing::IsEmpty())
                << total << ", pointing at " << key->GetNode().Path();
            TapOn(*key);
        }
        keypad.StopCheckout();
        // Lets the keypad leave before the next total opens one.
        RunFor(1);
    }
}

TEST_F(CheckoutPanels, APanelThatSlidesOutTakesNoInputAndComesBackEmpty) {
    auto& keypad = OpenKeypad();
    Type(keypad, "5");
    TapOn(keypad._btnConfirm);
    keypad.StopCheckout();
    // The panel is still on its way out. Neither this tap nor the 6 may be reported, so both lists
    // below hold a single 5.
    TapOn(keypad._btnConfirm);
    Type(keypad, "6");
    RunFor(1);
    EXPECT_TRUE(keypad.IsObjectPooled());

    auto& drawer = OpenDrawer();
    drawer.StopCheckout();
    // The same for the drawer, tapped right after it was stopped: no piece, reset or confirmation
    // gets through.
    Give(drawer, {Bill_1});
    TapOn(drawer._btnReset);
    TapOn(drawer._btnConfirm);
    EXPECT_EQ(changes, Amounts{5});
    EXPECT_EQ(confirmed, Amounts{5});

    // The pool hands out the very same keypad. Confirming at once must give 0 and not the 5 typed
    // last time.
    ASSERT_EQ(&OpenKeypad(), &keypad);
    TapOn(keypad._btnConfirm);
    EXPECT_EQ(confirmed, (Amounts{5, 0}));
}

TEST_F(CheckoutPanels, ChangeLandsOnTheCounterUntilItIsTakenBack) {
    auto& drawer = OpenDrawer();
    // With nothing given yet, taking back does nothing and reports nothing.
    TapOn(drawer._btnBack);
    Give(drawer, {Bill_5, Cent_10, Cent_25});
    // Takes back the latest piece, the 25 cents, so the sum falls from 5.35 to 5.1.
    TapOn(drawer._btnBack);
    RunFor(1);
    EXPECT_EQ(changes, (Amounts{5, 5.1f, 5.35f, 5.1f}));
    // The 5 and the 10 cents stay on the counter as children of the target node, so their local
    // positions can be held against the half range.
    ASSERT_EQ(to.GetAllInChildren<KQPfCashItem>().size(), 2u);
    for (const auto* piece : to.GetAllInChildren<KQPfCashItem>()) {
        EXPECT_LE(std::abs(piece->LocalPosition().x), kHalfRange.x);
        EXPECT_LE(std::abs(piece->LocalPosition().z), kHalfRange.y);
    }

    Give(drawer, std::vector(120, Cent_1));
    // From 5.10 to 6.08 is 98 cents: with the two pieces already there, the counter takes 100
    // pieces and ignores the other 22 taps.
    EXPECT_FLOAT_EQ(changes.back(), 6.08f);
    // Returning the drawer must also clear away the change that it has laid out.
    drawer.DestroySelf();
    EXPECT_TRUE(to.GetAllInChildren<KQPfCashItem>().empty());
}

TEST_F(CheckoutPanels, AFlyingIconIsACopyOfThePictureAlone) {
    const auto& drawer = OpenDrawer();
    Give(drawer, std::vector(40, Bill_1));
    const Node& icon =
        drawer.ButtonOf(Bill_1)->GetNode().Get<KQPfUICheckoutCashItem>()->_iconMoney->GetNode();
    EXPECT_GT(icon.ChildCount(), 1);
    // After 40 taps fewer than 20 children are left, so the copies go away once they have flown.
    EXPECT_LT(icon.ChildCount(), 20);
    // The copies hang below the picture they are made from. A copy that took those children along
    // would carry all the earlier copies with it, and their number would grow with each tap.
    for (const Node* copy : icon.Children())
        EXPECT_EQ(copy->ChildCount(), 0);
}

// The hand asks for the largest pieces first, but any piece that keeps the change within what is
// owed is as right; one that would not be says on the banner what to give instead.
TEST_F(CheckoutPanels, TheDrawersTutorialTakesEveryPieceWithinTheChangeAndSaysWhatFits) {
    // The change owed is 20 - 12.35 = 7.65, so the largest piece that fits is the 5.
    const auto& drawer = OpenDrawer(12.35f, 20, true);
    const Label& banner = *KQPfUIPaymentErrorMessage::Instance()->_textErrorMessage;
    EXPECT_TRUE(HandIsOn(drawer, *drawer.ButtonOf(Bill_5)));
    // The 1 is taken although the hand asks for the 5. The 10 is more than the 6.65 still owed, so
    // it is refused and the banner names the piece to give.
    Give(drawer, {Bill_1, Bill_10});
    EXPECT_EQ(banner.Text(), "That's more than the change. Tap $ 5 next.");
    EXPECT_TRUE(HandIsOn(drawer, *drawer.ButtonOf(Bill_5)));
    Give(drawer, {Bill_5});
    // A fitting piece takes the complaint off the screen.
    EXPECT_FALSE(KQPfUIPaymentErrorMessage::Instance()->IsShowing(banner.Text()));
    Give(drawer, {Bill_1, Cent_25, Cent_25, Cent_50, Cent_10, Cent_5, Cent_1});
    // The 50 cents are refused because 7.50 + 0.50 exceeds 7.65, and the last cent because nothing
    // is owed any more. Neither leaves an entry here.
    EXPECT_EQ(changes, (Amounts{1, 6, 7, 7.25f, 7.5f, 7.6f, 7.65f}));
    EXPECT_EQ(banner.Text(), "That's right! Tap OK.");
    EXPECT_TRUE(HandIsOn(drawer, *drawer._btnConfirm));
    // Takes back the 5 cents given last, so these are owed again and the hand returns to them.
    TapOn(drawer._btnBack);
    EXPECT_TRUE(HandIsOn(drawer, *drawer.ButtonOf(Cent_5)));
    TapOn(drawer._btnReset);
    EXPECT_TRUE(HandIsOn(drawer, *drawer.ButtonOf(Bill_5)));
    EXPECT_TRUE(drawer.IsCheckoutTutorialStarted());
}

TEST_F(CheckoutPanels, AnExactPaymentPointsAtConfirmAndTakesNoChange) {
    // Total and cash are equal, so no change is owed and even a single cent is too much.
    const auto& drawer = OpenDrawer(5, 5, true);
    EXPECT_TRUE(HandIsOn(drawer, *drawer._btnConfirm));
    Give(drawer, {Cent_1});
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(HandIsOn(drawer, *drawer._btnConfirm));
}

TEST_F(CheckoutPanels, TheDrawersHandPointsAtEachPiecesPictureAndLiesOverNoOtherPieceNorText) {
    const auto& drawer = OpenDrawer(11.09f, 100, true);
    const auto* hand = drawer.GetNode().GetInChildren<KQPfUIHandClick>();
    ASSERT_TRUE(hand);
    // The change is 100 - 11.09 = 88.91, listed from the largest piece down in the order in which
    // the hand asks for it: 88 in bills and 91 cents in coins.
    const std::vector<KQCashType> change{Bill_50, Bill_20, Bill_10, Bill_5,  Bill_1, Bill_1,
                                         Bill_1,  Cent_50, Cent_25, Cent_10, Cent_5, Cent_1};
    for (KQCashType piece : change) {
        RunFor(0.5f);
        const auto& item = *drawer.ButtonOf(piece)->GetNode().Get<KQPfUICheckoutCashItem>();
        // Measured against the picture of the piece, which is stricter than being anywhere on its
        // button.
        EXPECT_TRUE(FingertipIsOn(hand->_pivot->Position(), item._iconMoney->GetNode()))
            << CashStringOf(piece);
        EXPECT_THAT(CoveredBy(*hand, drawer.GetNode(), *drawer.ButtonOf(piece)), testing::IsEmpty())
            << CashStringOf(piece);
        // Giving the piece is what sends the hand on to the next one.
        TapOn(*drawer.ButtonOf(piece));
    }
}

}  // namespace
