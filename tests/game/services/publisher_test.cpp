/*
 * Drives the publisher's services from outside, with a local HTTP server, the saved preferences,
 * the log, reward videos and taps on its windows. RelaunchWith starts a fresh engine and changes
 * the config before the services read it, while saved preferences carry over, so a test can play
 * through many launches. The events the SDKs record are kept per engine and begin empty after each
 * relaunch. Game time moves only with the frames a test runs, so tests that depend on the network
 * also wait in real time.
 */
#include "game/services/publisher/publisher.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/sdk/ad_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/label.h"
#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/services/analytics.h"
#include "game/services/publisher/ab_testing.h"
#include "game/services/publisher/ads_manager.h"
#include "game/services/publisher/data_store.h"
#include "game/services/publisher/debug_window.h"
#include "game/services/publisher/i18n.h"
#include "game/services/publisher/request_manager.h"
#include "game/services/publisher/session_analytics.h"
#include "game/services/publisher/settings_window.h"
#include "game/services/publisher/xml_handler.h"
#include "tests/support/game_test.h"
#include "tests/support/http_server.h"

#include <gmock/gmock.h>

#include <chrono>

using namespace testing;

namespace {

class PublisherTest : public GameTest {
protected:
    static PNManager& Publisher() { return *PNManager::Instance(); }
    static PNConfig& Config() { return Publisher().pnConfig; }
    static std::vector<std::string>& Attributed() { return PerEngine<AttributionSdk>().events; }

    /// Relaunches with something changed before the services start, and lets them get ready.
    void RelaunchWith(const std::function<void(PNConfig&)>& change) {
        ReplaceEngine();
        InstallContent();
        // The change has to be made on the loaded resource itself and before the services start,
        // since a changed copy would not reach them.
        change(const_cast<PNConfig&>(*GetResources().Load<PNConfig>(PNConfig::kResource)));
        StartServices();
        RunFrames(5);
    }

    void PlayLevel(int level, float seconds = 0) {
        AnalyticsWrapper::Instance()->AddLogEventLevelStart(level);
        RunFor(seconds);
        AnalyticsWrapper::Instance()->AddLogEventLevelComplete(level);
    }

    /// What the hub's wrapper answers, once the video is over.
    std::optional<bool> WatchVideo() {
        // Stays empty until the answer comes, so a refusal can be told from no answer at all.
        std::optional<bool> paid;
        RunFrames(5);
        Hub().ShowRewardADWrapper(
            KQRewardADType::FreeMoneyInBank, {},
            {Owner::Forever(), [&](bool success, bool, auto, auto) { paid = success; }});
        EXPECT_TRUE(RunUntil([&] { return paid.has_value(); }));
        return paid;
    }

    void TapOn(const Component& control) {
        // Lets a window that was just opened be laid out before the control's centre is read.
        RunFrames();
        Tap(control.GetNode().Get<RectTransform>()->WorldCenter());
    }

    // A key that is not there yields the text "missing", so a wrong path fails the comparison
    // instead of following a null pointer. The value found is copied first, because it lives
    // inside the very object that is being overwritten.
    static Json At(Json json, std::initializer_list<std::string_view> path) {
        for (const std::string_view key : path)
            json = json.Find(key) ? Json(*json.Find(key)) : Json("missing");
        return json;
    }
};

TEST_F(PublisherTest, PausingAndQuittingEachPostTheirOwnSession) {
    HttpServer server;
    // The version number is joined straight onto this ending, which gives the /v6/ seen in the
    // request below.
    Config().productionUrl = server.Url() + "/v";
    RunFrames();
    PlayLevel(1, 1);
    AnalyticsWrapper::Instance()->AddLogEventLevelStart(2);
    RunFor(0.5f);
    // Going to the background posts the first session: level 1 won after 1000 ms, and level 2
    // still open after 500.
    platform.inBackground = true;
    RunFrames();
    ASSERT_EQ(server.WaitFor(1).size(), 1u);

    platform.inBackground = false;
    PlayLevel(2);
    // The second session gets its last game through the manager's own calls. It is lost after 250
    // ms, and the post goes out at Quit.
    Publisher().OnGameStarted(3);
    RunFor(0.25f);
    Publisher().OnGameFinished(false, 7.0f);
    RunFor(2);
    engine->Quit();
    const auto posts = server.WaitFor(2);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_THAT(posts[0].head, AllOf(StartsWith("POST /v6/analytics/session "),
                                     HasSubstr("Content-Type: application/json")));

    const Json first = *Json::Parse(posts[0].body);
    const Json second = *Json::Parse(posts[1].body);
    // The exact sizes make the test fail when a key is added to the body or dropped from it.
    EXPECT_EQ(first.AsObject()->size(), 14u);
    EXPECT_EQ(At(first, {"session"}).AsObject()->size(), 29u);
    EXPECT_EQ(At(first, {"device_platform"}).AsInteger(), 2);
    EXPECT_EQ(At(first, {"session", "nb_start"}).AsInteger(), 1);
    EXPECT_EQ(At(first, {"session", "fps"}).AsInteger(), 60);
    EXPECT_EQ(At(first, {"session", "games"}).ToText(),
              R"([{"level":1,"data":"{}","status":"WIN","playtime":1000},)"
              R"({"level":2,"data":"{}","status":"START","playtime":500}])");
    EXPECT_NE(At(first, {"session", "key"}).ToText(), At(second, {"session", "key"}).ToText());
    EXPECT_THAT(At(second, {"session", "games"}).ToText(),
                EndsWith(R"("status":"LOSE","playtime":250}])"));
    // The runs add up to 1 + 0.5 + 0.25 + 2 = 3.75 seconds and a few frames, reported as 4. The
    // first session's part is included, so posting a session does not start this count again.
    EXPECT_EQ(At(second, {"session", "time_no_ads"}).AsInteger(), 4);
}

TEST_F(PublisherTest, ADeadServerHoldsUpNeitherAFrameNorQuitting) {
    using std::chrono::steady_clock;
    // One server turns the connection away and the other never answers, so both a quick failure
    // and a request left open are covered.
    for (const auto manner : {HttpServer::Manner::Refuses, HttpServer::Manner::Hangs}) {
        const HttpServer server(manner);
        RelaunchWith([&](PNConfig& config) { config.productionUrl = server.Url() + "/v"; });
        // Measured on the real clock, since game time would not show a frame that blocks.
        const auto start = steady_clock::now();
        platform.inBackground = true;
        RunFrames();
        platform.inBackground = false;
        RunFrames(10);
        engine->Quit();
        // Taking the old engine down is inside the measured time as well, because a request still
        // open could hold it up there.
        ReplaceEngine();
        // Far from the request's own time-out, and with room for a busy machine.
        EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(6));
    }
}

TEST_F(PublisherTest, TheSessionIsLoggedAtEachCountOnlyForADeveloper) {
    AnalyticsManager& analytics = *Publisher().analyticsManager;
    const LogCapture log;
    analytics.AddEvent("quiet", 1);
    // Has to be checked before SHOW_DEBUG is set: the capture keeps all its text, so a later look
    // could not tell the quiet event from the loud one.
    EXPECT_THAT(log.Text(), Not(HasSubstr("DebugSession")));
    analytics.SHOW_DEBUG = true;
    analytics.AddEvent("loud", 1);
    EXPECT_THAT(log.Text(), AllOf(HasSubstr("DebugSession"), HasSubstr("loud")));
}

TEST_F(PublisherTest, AnswersComeBackAndIdsReachTheLogOnlyWhenAskedFor) {
    HttpServer server;
    const LogCapture log;
    std::vector<std::optional<std::string>> answers;
    const RequestManager::OnComplete keep = {Owner::Forever(),
                                             [&](auto answer) { answers.push_back(answer); }};
    RequestManager& requests = *Publisher().requestManager;
    EXPECT_EQ(requests.GetUrlEmpty("analytics/session"), "");
    requests.SendPost("file:///etc/passwd", "", keep);
    // The device key is the body of the request, so the last check shows that sending it does not
    // write it to the log.
    requests.SendPost(server.Url(), requests.GetDeviceKey(), keep);
    server.WaitFor(1);
    // The request takes real time, and its answer is delivered while frames run, so the loop needs
    // both. It gives up after 5000 rounds of at least a millisecond.
    for (int i = 0; i < 5000 && answers.size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames();
    }
    // The file address is answered with no value and the server with its text, in whichever order
    // they come.
    EXPECT_THAT(answers, UnorderedElementsAre(std::nullopt, "ok"));
    EXPECT_THAT(log.Text(), Not(HasSubstr(requests.GetDeviceKey())));
}

TEST_F(PublisherTest, CountsTheSampleAndMilestonesHoldAcrossLaunches) {
    const auto withSamples = [](PNConfig& config) { config.ABSamples = {"a", " b "}; };
    // Wipes what is saved, so that the relaunch below counts as launch 1.
    ADataManager::DeleteAll(true);
    RelaunchWith(withSamples);
    const std::string sample = Publisher().abTestingManager->GetPlayerSample();
    // The name " b " is trimmed before use, and a player may also land in the control group.
    EXPECT_THAT(sample, AnyOf("1-control", "1-a", "1-b"));
    PlayLevel(5);
    PlayLevel(6);
    // Level 5 is reported and level 6 is not.
    EXPECT_THAT(Attributed(), ElementsAre("5_level_reached"));

    for (int launch = 2; launch <= 21; ++launch) {
        RelaunchWith(withSamples);
        PlayLevel(5);
        // Level 5 is played again at each launch but was reported in the first, so it adds
        // nothing. The single event at launch 20 is for the launch count.
        EXPECT_EQ(Attributed().size(), launch == 20 ? 1u : 0u) << launch;
    }
    // Read straight from the preferences, where the names are stored with a 1 at the end.
    EXPECT_EQ(GetPreferences().GetInt("PN_PLAYER_LAUNCH_COUNT1"), 21);
    EXPECT_EQ(GetPreferences().GetInt("MMP_EVENT_5_level_reached1"), 1);
    EXPECT_EQ(Publisher().abTestingManager->GetPlayerSample(), sample);
}

TEST_F(PublisherTest, AVideoPaysThroughThePublisherAndIsCounted) {
    // A scale other than 1 shows that the video puts back the scale it found and does not simply
    // set 1.
    Time::SetScale(2);
    GetAdMediation().revenuePerVideo = 0.00004;
    for (int video = 0; video < 3; ++video)
        EXPECT_EQ(WatchVideo(), true);
    EXPECT_EQ(Time::Scale(), 2);

    const Json session = Publisher().analyticsManager->GetSessionJson();
    EXPECT_EQ(At(session, {"events"}).ToText(), R"({"rewarded_show":3,"custom_event_4":3})");
    EXPECT_EQ(At(session, {"ads_rewarded"}).AsArray()->size(), 3u);
    // Sent once, at the second video; the third adds nothing.
    EXPECT_THAT(Attributed(), ElementsAre("2_rewardeds_watched"));
    EXPECT_EQ(PerEngine<ProgressionSdk>().shownAds.back().placement, "FreeMoneyInBank");
    const auto& events = PerEngine<AppAnalyticsSdk>().events;
    // Three videos make one impression. The revenue is saved up until it is large enough to
    // report: 0.00004 and 0.00008 are held back, and the third video brings it to 0.00012, which
    // is sent as one value.
    EXPECT_EQ(std::ranges::count(events, "ad_impression", &AppAnalyticsSdk::Event::name), 1);
    EXPECT_NEAR(*At(events.back().parameters, {"value"}).AsNumber(), 0.00012, 1e-9);
}

TEST_F(PublisherTest, AVideoThatFailsToDisplayAnswersAndTheNextOnePlays) {
    GetAdMediation().failsToDisplay = true;
    // A failed display must still answer, and must leave nothing behind that would stop the next
    // video.
    EXPECT_EQ(WatchVideo(), false);
    GetAdMediation().failsToDisplay = false;
    EXPECT_EQ(WatchVideo(), true);
}

TEST_F(PublisherTest, DamagedPreferencesReadAsEmpty) {
    // JSON that breaks off in the middle must read as an empty result.
    ADataManager::SetString("GREYFERN_REVENUE", "{\"a\": ");
    // A stored 2 is neither on nor off, and it reads as not opened.
    ADataManager::SetInt("DEBUG_OPENED", 2);
    ADataManager::SetDictionary("pairs", {{"x", 1}});
    EXPECT_THAT(Publisher().dataManager->GetGreyfernRevenue(), IsEmpty());
    EXPECT_FALSE(Publisher().dataManager->GetDebugWindowOpened());
    EXPECT_EQ(ADataManager::GetDictionary("pairs").at(0).value.AsInteger(), 1);

    RunFrames();
    // Replaces the whole file with text that is not preferences. The next launch must come up all
    // the same and take itself for the first.
    files::Write(platform.SaveFolder() / "preferences", "rubbish");
    RelaunchWith([](PNConfig&) {});
    EXPECT_TRUE(Publisher().IsFirstTimeAppLaunched());
}

TEST_F(PublisherTest, TheDevicesLanguageIsChosenOnceAndCanBeChangedByATap) {
    ADataManager::DeleteAll(true);
    RelaunchWith([](PNConfig&) {
        // The facts and the texts are set before the services start, because the language is
        // picked then. With "uk" the RU texts are used.
        GetDeviceFacts().language = "uk";
        GetResources().Add<std::string>("I18n/RU", [] { return R"({"SETTINGS": "Nastroyki"})"; });
        // SETTINGS is in both tables with different texts. The title shows the one from I18n, so
        // that table goes before I18nBase, which fills in the other keys.
        GetResources().Add<std::string>("I18nBase/RU", [] {
            return R"({"SETTINGS": "x", "LANGUAGE": "Yazyk", "DATA_PRIVACY": "Dannye"})";
        });
    });
    Publisher().settingManager->Show();
    SettingsWindow& window = *Publisher().settingManager->settingsWindow;
    const Label& title = *window.GetNode().GetInChildren<I18nElement>()->GetNode().Get<Label>();
    EXPECT_EQ(title.Text(), "Nastroyki");
    TapOn(*window.bLang);
    // The first entry of the list is English, as the title and the saved choice show.
    TapOn(*window.langsContent->GetInChildren<LangSelector>()->bLang);
    EXPECT_EQ(title.Text(), "Settings");
    EXPECT_EQ(GetPreferences().GetString("LANGUAGE1"), "EN");
}

TEST_F(PublisherTest, TheSettingsWindowFollowsTheHeightMoreOnAWideScreenAndStillTakesTaps) {
    const struct {
        IVec2 screen;
        Vec2 canvas;
    } cases[] = {{{1024, 768}, {1574.3f, 1180.8f}},
                 {{1280, 720}, {1920, 1080}},
                 {{2520, 1080}, {2316.3f, 992.7f}},
                 {{768, 1024}, {1920, 2560}}};
    for (const auto& c : cases) {
        // Set before the relaunch, so that the canvases are built for this screen.
        platform.screenSize = c.screen;
        RelaunchWith([](PNConfig&) {});
        Publisher().settingManager->Show();
        SettingsWindow& window = *Publisher().settingManager->settingsWindow;
        const auto canvases = window.GetNode().GetAllInChildren<Canvas>(Inactive::Include);
        ASSERT_FALSE(canvases.empty());
        for (const Canvas* canvas : canvases) {
            EXPECT_NEAR(canvas->GetRect().Size().x, c.canvas.x, 0.5f) << c.screen.x;
            EXPECT_NEAR(canvas->GetRect().Size().y, c.canvas.y, 0.5f) << c.screen.x;
        }
        // A tap that lands on the button shows that touches are converted with the same scale as
        // the drawing.
        TapOn(*window.bClose);
        EXPECT_FALSE(window.GetNode().IsActiveSelf()) << c.screen.x;
    }
}

TEST_F(PublisherTest, TheDebugWindowNeedsADoubleTapAndAPasswordThatIsNotEmpty) {
    Publisher().settingManager->Show();
    SettingsWindow& window = *Publisher().settingManager->settingsWindow;
    SettingsDebugWindow& debug = *window.debugWindow;
    EXPECT_FALSE(window.panelBts->IsActiveSelf());
    TapOn(*window.bVersion);
    // Too long a gap for a double tap, so the second tap does not pair with the first. It does
    // begin a new pair, which the third tap completes.
    RunFor(0.35f);
    TapOn(*window.bVersion);
    EXPECT_FALSE(debug.GetNode().IsActiveSelf());
    TapOn(*window.bVersion);
    // Confirmed with nothing typed, which must not open the cheats.
    TapOn(*debug.pwdPopup.ok);
    EXPECT_FALSE(debug.cheatsWindow->IsActiveSelf());

    Config().debugPassword = "mustard";
    // Puts the focus in the field first, because typed text goes to the control that has it. The
    // text arrives in the frames that the next TapOn runs before it taps.
    TapOn(*debug.pwdInput);
    platform.next.text = "mustard";
    TapOn(*debug.pwdPopup.ok);
    ASSERT_TRUE(debug.cheatsWindow->IsActiveSelf());

    // The last cheat in the list takes a typed value. "3" sets the time scale, and "fast" is not a
    // number and has to leave it at 3.
    for (const char* typed : {"3", "fast"}) {
        TapOn(*debug.cheatsContent->Children().back()->GetInChildren<Button>());
        debug.customInput->SetText(typed);
        TapOn(*debug.customInputWindow.ok);
        EXPECT_EQ(Time::Scale(), 3);
    }
}

TEST_F(PublisherTest, AManifestValueIsComparedAndNeverReadAsAQuery) {
    using namespace PNXmlHandler;
    const std::filesystem::path file = platform.SaveFolder() / "manifest.xml";
    files::Write(file, R"(<manifest><app><meta android:name="a"/><end/></app></manifest>)");
    const auto meta = [](std::string name) {
        return PNXmlElement{"/manifest/app", "meta", {{"name", name, PNAttributeType::Android}}};
    };
    EXPECT_TRUE(UpdateDocument(file, [&](XmlElement root) {
        // Put into a query as it stands, this name would make a condition that is true for each
        // meta, and "a" would be deleted. Compared as plain text it matches nothing.
        DeleteNode(root, meta("x' or '1'='1"));
        // An element with this name is already there, so no second one is made.
        CreateElement(root, meta("a"), false);
        CreateElement(root, meta("it's"), false);
        UpdateElement(root, meta("it's"), {{"node", "remove", PNAttributeType::Tools}}, true, true);
    }));
    // The new element goes right behind the last meta and before end, and the update adds its
    // attribute to that element alone.
    EXPECT_THAT(*files::Read(file),
                ContainsRegex(R"(<app>\s*<meta android:name="a" />\s*)"
                              R"(<meta android:name="it's" tools:node="remove" />\s*<end />)"));
}

}  // namespace
