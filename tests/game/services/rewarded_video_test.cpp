/*
 * Runs rewarded videos against a mediation object whose loading and display can be made to fail,
 * first through the hub's wrapper and then through a provider that a test starts itself. Callbacks
 * append to one string, so a single comparison checks the order, number and content of the
 * answers. The rating tests at the end go from the dialog to the native review and use the save
 * folder to tell a new player from one already asked.
 */
#include "content/templates/services/advertising.h"
#include "engine/core/log.h"
#include "engine/sdk/ad_mediation.h"
#include "engine/sdk/ad_screen.h"
#include "engine/sdk/review_prompt.h"
#include "engine/ui/controls/button.h"
#include "game/archive/archive_manager.h"
#include "game/core/events.h"
#include "game/services/rate_my_app.h"
#include "tests/game/ui/kit_test.h"

namespace {

using enum KQRewardADType;

class RewardedVideoTest : public KitTest {
protected:
    void SetUp() override {
        // The tests ask for a video straight away, so one must be loaded first; a failed assertion
        // here skips the test body.
        ASSERT_TRUE(RunUntil([] { return Hub().AD->IsRewardLoaded(); }));
    }

    RewardCallback Record() {
        return {Owner::Forever(), [this](bool success, bool complete, auto type, Value value) {
                    // Success and completion become digits: a paid FreeMoneyInBank of 7 reads "11
                    // FreeMoneyInBank 7;". A missing value is written as 0.
                    log += fmt::format("{:d}{:d} {} {};", success, complete, EnumName(type),
                                       value.Or(0));
                }};
    }

    /// Whatever provider the hub has.
    ADManagerMediation& StartOwnProvider() {
        // On return a reward is ready to show, unless the caller set failsToLoad beforehand.
        auto& provider = AddMediationProvider(CreateNode("Provider"));
        provider._adIDReward = "own";
        provider.Initialize();
        RunFrames(6);
        return provider;
    }

    std::string log;
};

TEST_F(RewardedVideoTest, AWatchedVideoBlocksTheScreenAndPaysOnceEvenWhileTheGameIsPaused) {
    auto& button = Show([](Node& root) -> auto& {
        return kit::AddVideoButton(root, kit::at::Center(kit::kButtonSize), "Free");
    });
    button.OnClick(Owner::Forever(),
                   [&] { Hub().ShowRewardADWrapper(FreeMoneyInBank, 7, Record()); });
    // The video must finish although game time stands still.
    Time::SetScale(0);
    TapOn(button);
    // Had this tap got through to the button, the refused request would have logged a "00" entry.
    TapOn(button);
    RunFor(1);
    EXPECT_EQ(log, "");
    RunFor(10);
    EXPECT_EQ(log, "11 FreeMoneyInBank 7;");
    EXPECT_FALSE(GetAdMediation().Screen());
    EXPECT_TRUE(Hub().AD->IsRewardLoaded());
}

TEST_F(RewardedVideoTest, AVideoClosedEarlyPaysNothingAndReportsNoRevenue) {
    GetAdMediation().rewarded.revenuePaid.Add(Owner::Forever(), [&](auto&) { log += "revenue"; });
    Hub().ShowRewardADWrapper(CollectTipBox, 1, Record());
    RunFor(1);
    // Closing after one second still gives an answer, with both flags at 0, and no revenue event
    // comes before it.
    TapOn(GetAdMediation().Screen()->_close);
    RunFor(10);
    EXPECT_EQ(log, "00 CollectTipBox 1;");
}

TEST_F(RewardedVideoTest, ATicketPaysAtOnceWithNoVideoAndIsSpentForGood) {
    Hub().Archive->Items().SetVideoTicket(2);
    Events().Listen(events::kVideoTicketChanged, Owner::Forever(), [&] { log += "spent;"; });
    // No time runs before the check, so the ticket is spent and the answer given inside this call,
    // in that order.
    Hub().ShowRewardADWrapper(FreeEnergyInBank, 5, Record());
    EXPECT_EQ(log, "spent;11 FreeEnergyInBank 5;");
    EXPECT_FALSE(GetAdMediation().Screen());
    // The relaunch reads the count back from the save: 2 - 1 = 1.
    Relaunch();
    EXPECT_EQ(Hub().Archive->Items().VideoTicket(), 1);
}

TEST_F(RewardedVideoTest, ARequestDuringAVideoIsRefusedAndTheRewardReachesTheFirstCaller) {
    Hub().ShowRewardADWrapper(HireStaffFromApp, 1, Record());
    RunFor(1);
    Hub().ShowRewardADWrapper(XPBoostForToday, 2, Record());
    RunFor(10);
    // The refusal is answered first, while the first video is still running, and does not replace
    // the first caller's callback.
    EXPECT_EQ(log, "00 XPBoostForToday 2;11 HireStaffFromApp 1;");
}

TEST_F(RewardedVideoTest, AVideoThatFailsToDisplayAnswersAndFreesTheSlot) {
    ADManagerMediation& provider = StartOwnProvider();
    GetAdMediation().failsToDisplay = true;
    // True means only that the request was accepted; the display failure arrives later through the
    // callback.
    EXPECT_TRUE(provider.ShowRewardVideo("", SpeedUpDelivery, 1, Record()));
    RunFor(1);
    GetAdMediation().failsToDisplay = false;
    EXPECT_TRUE(provider.ShowRewardVideo("", SpeedUpDelivery, 2, Record()));
    RunFor(10);
    EXPECT_EQ(log, "00 SpeedUpDelivery 1;11 SpeedUpDelivery 2;");
}

TEST_F(RewardedVideoTest, ARequestWithNothingLoadedFailsAtOnceAndAMalformedOneIsNotAnswered) {
    GetAdMediation().failsToLoad = true;
    ADManagerMediation& provider = StartOwnProvider();
    // A type of None or a null callback returns false and calls nobody, so only the third request
    // shows up in the log.
    EXPECT_FALSE(provider.ShowRewardVideo("", None, 1, Record()));
    EXPECT_FALSE(provider.ShowRewardVideo("", CollectTipBox, 2, nullptr));
    EXPECT_FALSE(provider.ShowRewardVideo("", CollectTipBox, 3, Record()));
    EXPECT_EQ(log, "00 CollectTipBox 3;");
    GetAdMediation().failsToLoad = false;
    // The provider recovers by its own retry; nothing initializes it again.
    EXPECT_TRUE(RunUntil([&] { return provider.IsRewardLoaded(); }));
}

TEST_F(RewardedVideoTest, FailedLoadsAreRetriedEverMoreSlowlyUpToALimit) {
    struct FailingProvider : ADManagerBase {
        std::vector<int> loadTimes;
        double start = Time::Now();

        bool _LoadReward() override {
            // Whole seconds hide the small delay that frame steps add to each retry.
            loadTimes.push_back(FloorToInt(Time::Now() - start));
            _OnBaseRewardLoadFailed();
            return false;
        }
    };
    platform.step = 0.05f;
    auto& provider = CreateNode("Provider").Add<FailingProvider>();
    provider.InitializeAdvertizing();
    RunFor(200);
    // The gaps double from 2 to 64 and then stay there: 126 + 64 = 190, and the next try, at 254,
    // lies past the 200 seconds.
    EXPECT_EQ(provider.loadTimes, (std::vector{0, 2, 6, 14, 30, 62, 126, 190}));
}

class RatingTest : public KitTest {
protected:
    // Gives null when no dialog has opened after 0.6 seconds.
    KQPfUIRateMyApp* Ask() {
        TryToShowRateMyApp();
        RunFor(0.6f);
        return GetScenes().Find<KQPfUIRateMyApp>();
    }
};

TEST_F(RatingTest, OnlyASubmittedGoodRatingLeadsToTheReviewAndNobodyIsAskedTwice) {
    // Untouched stars count as a good rating, 4 is enough and 3 is not, and 5 stars without
    // submitting lead nowhere.
    const struct {
        int stars;  // 0 leaves them alone.
        bool submit;
        int reviews;
    } cases[] = {{0, true, 1}, {4, true, 1}, {3, true, 0}, {5, false, 0}};
    for (const auto& [stars, submit, reviews] : cases) {
        // That the player was asked survives a relaunch, so each case needs an empty save folder.
        std::filesystem::remove_all(platform.SaveFolder());
        std::filesystem::create_directory(platform.SaveFolder());
        Relaunch();
        const KQPfUIRateMyApp* dialog = Ask();
        ASSERT_TRUE(dialog);
        if (stars > 0)
            TapOn(dialog->_stars[stars - 1].StarButton);
        TapOn(submit ? dialog->_btnSubmit : dialog->_btnNotSubmit);
        RunFor(1);
        EXPECT_EQ(GetReviewPrompt().LaunchCount(), reviews) << stars;
        EXPECT_FALSE(GetScenes().Find<KQRateMyApp>());
        Relaunch();
        EXPECT_FALSE(Ask());
    }
}

TEST_F(RatingTest, AFailedReviewIsLoggedOnceAndItsServiceEnds) {
    const LogCapture log;
    GetReviewPrompt().failure = ReviewError::ErrorRequestingFlow;
    KQRateMyApp::Instance()->AskForNativeReviewNow();
    KQRateMyApp::Instance()->AskForNativeReviewNow();
    RunFor(1);
    EXPECT_NE(log.Text().find("request failed with error: ErrorRequestingFlow"), std::string::npos);
    // The first and last occurrence coincide, so two requests in a row leave the name in the log
    // at most once.
    EXPECT_EQ(log.Text().find("KQRateMyApp"), log.Text().rfind("KQRateMyApp"));
    EXPECT_FALSE(GetScenes().Find<KQRateMyApp>());
}

}  // namespace
