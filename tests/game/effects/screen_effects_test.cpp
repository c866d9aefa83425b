/*
 * Plays the effects drawn on the screen, from messages and earning figures to icon flights, the
 * typewriter and popups, on simulated time, and checks their text, place, timing and callbacks. A
 * test starts an effect through the hub, the object pool or a node put up with Show, steps frames
 * with RunFor or RunFrames, and then reads the effect's own fields. A Lease to a pooled effect
 * turns false once the effect has gone back, so it serves as the sign that the effect has ended.
 * Actions made by Count share one counter, which a test compares with the number of endings it
 * expects.
 */
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_system.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/effects/collection_flights.h"
#include "game/effects/floating_numbers.h"
#include "game/effects/messages.h"
#include "game/effects/ornaments.h"
#include "game/effects/reward_popups.h"
#include "game/effects/typewriter.h"
#include "game/effects/ui_bursts.h"
#include "game/ui/kit/title_band.h"
#include "game/ui/tutorial/hand_fit.h"
#include "tests/game/ui/kit_test.h"

namespace {

using namespace kit;

class ScreenEffectsTest : public KitTest {
protected:
    // Every action made here raises the same counter, so a test that plays several effects sees
    // their sum unless it sets the counter back itself, as the flight test does.
    Action Count() {
        return {Owner::Forever(), [this] { ++calls; }};
    }
    KQPfUIMoney& ShowCounter() {
        // The explicit `auto&` keeps the result a reference to the component in the scene; a plain
        // lambda would deduce a value and copy it.
        return Show([](Node& root) -> auto& {
            return AddCounter(root, at::TopRight(kCounterSize), emoji::kMoney);
        });
    }

    /// What a typewriter's label goes through.
    std::vector<std::string> Type(std::string_view text, KQTextEffectShowUp::KQTextSplitMethod by) {
        auto& typewriter = Show([by](Node& root) -> auto& {
            auto& made = root.Add<KQTextEffectShowUp>();
            made._text = AddLabel(root, at::Fill(), style::kText);
            made._splitMethod = by;
            return made;
        });
        typewriter.StartEffect(text, Count());
        std::vector<std::string> stages;
        // The text is read before the frame advances, so the stage shown straight after the start
        // is caught too. Each distinct text is kept once, in order of first appearance, and empty
        // text is skipped.
        for (int frame = 0; frame < 60; ++frame, RunFrames())
            if (const std::string& now = typewriter._text->Text();
                !now.empty() && !Contains(stages, now))
                stages.push_back(now);
        return stages;
    }

    int calls = 0;
};

TEST_F(ScreenEffectsTest, AMessageWithinHalfASecondOfTheLastIsDropped) {
    // Compares the text and not just the presence of a message, as an earlier message may still be
    // on screen when a later one is dropped.
    const auto shows = [&](const std::string& text) {
        Hub().UtilShowInformMessage(text);
        return std::ranges::any_of(GetUi().Canvases(Canvas::Space::Screen), [&](Canvas* canvas) {
            const auto* message = canvas->GetNode().Get<KQPfUIEffectInformMessage>();
            return message && message->Message() == text;
        });
    };
    // An empty text shows nothing and does not start the half second either: "first" is accepted
    // right after it.
    EXPECT_FALSE(shows(""));
    EXPECT_TRUE(shows("first"));
    RunFor(0.3f);
    EXPECT_FALSE(shows("second"));
    RunFor(0.3f);
    // 0.6 seconds after "first" but only 0.3 after "second": a dropped message must not start the
    // wait anew.
    EXPECT_TRUE(shows("third"));
    // With the clock an hour back, the time since the last message comes out negative. A plain
    // "less than half a second ago" would then swallow messages for an hour.
    platform.utcNow = platform.utcNow.AddSeconds(-3600);
    RunFrames();
    EXPECT_TRUE(shows("after the clock was set back"));
    RunFor(3);
    EXPECT_FALSE(GetScenes().Find<KQPfUIEffectInformMessage>());
}

// It pops in for a quarter of a second, holds for one, and rises whole for one and a half.
TEST_F(ScreenEffectsTest, AMessageHoldsAndThenRisesWholeBeforeItGoes) {
    Hub().UtilShowInformMessage("Start with the bun.");
    const Lease<KQPfUIEffectInformMessage> message = GetScenes().Find<KQPfUIEffectInformMessage>();
    ASSERT_TRUE(message);
    const Node& frame = *message->_imageFrame;
    // The samples fall at 0.4, 1.2, 2.6 and 2.9 seconds: after the pop, just before the hold ends
    // at 1.25, late in the rise, and past its end at 2.75.
    RunFor(0.4f);
    const float start = frame.LocalPosition().y;
    RunFor(0.8f);
    EXPECT_FLOAT_EQ(frame.LocalPosition().y, start);
    RunFor(1.4f);
    ASSERT_TRUE(message);
    EXPECT_TRUE(IsNear(frame.LocalScale(), Vec3{1}));
    EXPECT_NEAR(frame.LocalPosition().y - start, 256, 16);
    RunFor(0.3f);
    EXPECT_FALSE(message);
}

TEST_F(ScreenEffectsTest, TheHubNamesWhatWasObtained) {
    // An amount of zero is left out of the sentence, and with both at zero no message appears at
    // all, which the check below treats like an empty text.
    const std::tuple<float, float, std::string_view> cases[] = {
        {0, 0, ""},
        {1250.5f, 0, "You got <#ffff00>$1,250.5</color>!"},
        {0, 3, "You got <#ffff00>3</color> energy!"},
        {2, 3, "You got <#ffff00>$2</color> and <#ffff00>3</color> energy!"}};
    for (const auto& [money, energy, text] : cases) {
        Hub().UtilShowInformMessageForCollectingMoneyEnergy(money, energy);
        const auto* message = GetScenes().Find<KQPfUIEffectInformMessage>();
        EXPECT_EQ(message ? message->Message() : "", text);
        // Lets the message run out, so that the next case is neither dropped for coming too soon
        // nor mistaken for this one.
        RunFor(3);
    }
}

// Under the counter, so that its new figure can be read at once.
TEST_F(ScreenEffectsTest, AGainRisesAndALossSinksUnderTheCounterAlsoOnAReusedText) {
    const KQPfUIMoney& counter = ShowCounter();
    // The lowest corner of the counter. World y grows upwards here, so a figure under the counter
    // must keep its highest ink below this.
    float bottom = kInfinity;
    for (const Vec3& corner : counter.GetNode().Get<RectTransform>()->WorldCorners())
        bottom = std::min(bottom, corner.y);
    // They run one after another, so a later figure can get a text that an earlier one has already
    // moved; a place left over from that use would show up in the checks.
    for (const int change : {5, -3, 8}) {
        ShowEnergyEarningText(counter, change);
        const Lease effect = GetScenes().Find<KQPfUIEffectMoneyEarningText>();
        RunFor(0.1f);
        const float first = effect->_pivotMove->Position().y;
        float top = -kInfinity;
        for (int frame = 0; frame < 40; ++frame, RunFrames()) {
            const Label& label = *effect->_text;
            top = std::max(top, label.GetNode().TransformPoint({TextInk(label)->Max(), 0}).y);
        }
        EXPECT_EQ(effect->_text->Text(), change > 0 ? "+" + std::to_string(change) : "-3");
        EXPECT_EQ(effect->_text->Alpha(), 1);
        // Multiplying by the change lets one check serve both directions: for -3, sinking by 10
        // gives +30 and passes, while rising by 10 gives -30 and fails.
        EXPECT_GT((effect->_pivotMove->Position().y - first) * float(change), 0);
        EXPECT_LT(top, bottom) << "over the counter";
        RunFor(0.7f);
        EXPECT_FALSE(effect);
    }
}

// As in the garage, where the phone's app stands right under the counters: its title band, and the
// tabs under that, take all the room below, and the figure shows beside the counter instead.
TEST_F(ScreenEffectsTest, AFigureKeepsOffAPanelsTitleBandUnderItsCounter) {
    constexpr float kTop = 26;
    const KQPfUIMoney& counter = Show([](Node& root) -> auto& {
        return AddCounter(root, at::TopRight(kCounterSize, {40, kTop}), emoji::kMoney);
    });
    Show([](Node& root) -> auto& {
        // Leaves a gap of only 20 units between the counter's lower edge and the panel.
        Image& panel = AddPanel(root, at::TopRight({1200, 800}, {24, kTop + kCounterSize.y + 20}));
        AddTitleBand(panel, "Garage");
        AddButton(panel, at::Top({1100, 300}, {0, 130}), {.title = "Stock Up"});
        return panel;
    });
    const Rect band = ScreenRectOf(GetScenes().Find<TitleBand>()->GetNode());
    const Rect box = ScreenRectOf(counter.GetNode());
    ShowMoneyEarningText(counter, -85.2f);
    const Lease effect = GetScenes().Find<KQPfUIEffectMoneyEarningText>();
    int shown = 0;
    // The lease is tested before each round, as the effect may go back before the 80 frames are
    // over and its label must not be read after that.
    for (int frame = 0; frame < 80 && effect; ++frame, RunFrames()) {
        const Label& label = *effect->_text;
        const auto ink = TextInk(label);
        // A label that is hidden, empty or fully transparent covers nothing, so such frames are
        // not judged.
        if (!label.GetNode().IsActiveInHierarchy() || !ink || label.Alpha() <= 0)
            continue;
        const Vec2 a(label.GetNode().TransformPoint({ink->min, 0}));
        const Vec2 b(label.GetNode().TransformPoint({ink->Max(), 0}));
        const Rect at = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
        ++shown;
        // Two rectangles overlap only if their ranges cross on both axes. The strict comparisons
        // let edges touch.
        EXPECT_FALSE(at.min.x < band.Max().x && band.min.x < at.Max().x &&
                     at.min.y < band.Max().y && band.min.y < at.Max().y)
            << "over the title band at frame " << frame;
        EXPECT_LT(at.Max().x, box.min.x) << "beside the counter";
        EXPECT_GT(at.Center().y, band.Max().y) << "level with the counter";
    }
    // Without this the test would pass even if the figure never showed, since every check above
    // sits behind the skip.
    EXPECT_GT(shown, 10);
}

/// A sale and a reward at one moment: each shows in full, and never over the other.
TEST_F(ScreenEffectsTest, EarningsThatComeTogetherAtACounterFollowEachOther) {
    const KQPfUIMoney& counter = ShowCounter();
    ShowMoneyEarningText(counter, 6.9f);
    ShowMoneyEarningText(counter, 100);
    ShowMoneyEarningText(counter, -2);
    // As a video fill takes when there is no money: a "$0.0" would explain nothing.
    ShowMoneyEarningText(counter, 0);
    // Gives the drawn area of a figure, or nothing while it cannot be seen, so that one still
    // waiting its turn does not count as an overlap.
    const auto inkOf = [](const KQPfUIEffectMoneyEarningText& effect) -> std::optional<Rect> {
        const Label& label = *effect._text;
        const auto ink = TextInk(label);
        if (!label.GetNode().IsActiveInHierarchy() || !ink || label.Alpha() <= 0)
            return std::nullopt;
        const Vec3 a = label.GetNode().TransformPoint({ink->min, 0});
        const Vec3 b = label.GetNode().TransformPoint({ink->Max(), 0});
        return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                                 {std::max(a.x, b.x), std::max(a.y, b.y)});
    };
    std::set<std::string> seen;
    for (int frame = 0; frame < 250; ++frame, RunFrames()) {
        std::vector<Rect> shown;
        for (const auto* effect : GetScenes().FindAll<KQPfUIEffectMoneyEarningText>()) {
            if (const auto ink = inkOf(*effect)) {
                // Only heights are compared, which is stricter than a test of rectangles: two
                // figures side by side at one height fail as well.
                for (const Rect& other : shown)
                    EXPECT_FALSE(ink->min.y < other.Max().y && other.min.y < ink->Max().y)
                        << effect->_text->Text() << " at frame " << frame;
                shown.push_back(*ink);
                seen.insert(effect->_text->Text());
            }
        }
    }
    // Four calls but three texts: the zero must add nothing. A set tells which figures appeared,
    // not in which order.
    EXPECT_EQ(seen, (std::set<std::string>{"+$6.9", "+$100", "-$2"}));
}

TEST_F(ScreenEffectsTest, ABubbleFitsItsTextAndCallsBackOnlyWhenItRunsToItsEnd) {
    // The first bubble is returned by hand after 1.2 seconds and the second runs out by itself
    // before 1.7, so the single call counted at the end can only come from the second.
    for (const bool returnedEarly : {true, false}) {
        Lease bubble = Pool().PopupObject<KQPfUIEffectChatDialog>(PoolId::KQPfUIEffectChatDialog);
        bubble->SetMessage("Coming soon");
        bubble->StartEffect(0, Count());
        RunFor(0.5f);
        EXPECT_EQ(bubble->_imageChatFrame->Alpha(), 1);
        // The frame is 48 units larger than the text in both directions: a text of 100 by 20 gets
        // a frame of 148 by 68.
        EXPECT_EQ(bubble->GetDialogFrameSize(), bubble->_text->RenderedSize() + 48.0f);
        RunFor(0.7f);
        if (returnedEarly)
            bubble->DestroySelf();
        RunFor(returnedEarly ? 0 : 0.5f);
        EXPECT_FALSE(bubble);
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(ScreenEffectsTest, AFlightHasAnIconForEachWholeUnitWithinItsLimits) {
    // Money, the caller's cap and the icons expected. A cap of 0 sets no limit of its own, which
    // leaves the general one of 15; 7.9 is cut to 7, and amounts below one, even negative ones,
    // still send one icon.
    const std::tuple<float, int, size_t> cases[] = {
        {1000, 0, 15}, {0.4f, 0, 1}, {-5, 0, 1}, {7.9f, 0, 7}, {7.9f, 2, 2}};
    for (const PoolId id :
         {PoolId::KQPfUIEffectCoinCollectedCircle, PoolId::KQPfUIEffectCoinCollectedBend})
        for (const auto& [money, cap, icons] : cases) {
            const Lease flight = Pool().PopupObject<PlacedCollectionFlight>(id);
            flight->ShowEffect(true, {}, true, cap, money, nullptr);
            RunFor(0.2f);
            EXPECT_EQ(flight->_imageRoot->GetAllInChildren<Image>().size(), icons) << money;
            // The flight must be back before the next case, which would otherwise overlap with
            // this one.
            EXPECT_TRUE(RunUntil([&] { return !flight; }));
        }
}

TEST_F(ScreenEffectsTest, EveryFlightReachesItsCounterCallsBackOnceAndReturns) {
    const Vec3 counter{1200, 680, 0};
    // Walks the enum by number, so the flights' ids must stay next to each other between these
    // two. An id added between them is tested as well, and its object has to be a collection
    // flight.
    for (int id = int(PoolId::KQPfUIEffectCoinCollected);
         id <= int(PoolId::KQPfUIEffectEnergyCollected); ++id) {
        calls = 0;
        const Lease flight = Pool().PopupObject<CollectionFlightBase>(PoolId(id));
        // Shown twice with no frame between, the flight still has to call back only once in all.
        for (int show = 0; show < 2; ++show) {
            if (auto* placed = As<PlacedCollectionFlight>(flight)) {
                placed->SetPositionInUGUI({100, 100, 0});
                placed->ShowEffect(true, counter, true, 0, 5, Count());
            } else {
                As<KQPfUIEffectCoinCollected>(flight)->ShowEffect(true, counter, true, 5, Count());
            }
        }
        float nearest = kInfinity;
        // The condition doubles as a probe: at each step it notes how near any icon has come.
        // Icons are seen only between frames and may vanish before they are sampled right on the
        // counter, hence the tolerance of 80.
        EXPECT_TRUE(RunUntil([&] {
            if (flight)
                for (const Image* icon : flight->_imageRoot->GetAllInChildren<Image>())
                    nearest = std::min(nearest, Distance(icon->GetNode().Position(), counter));
            return !flight;
        }));
        EXPECT_LT(nearest, 80) << id;
        EXPECT_EQ(calls, 1) << id;
    }
}

TEST_F(ScreenEffectsTest, ARoutineThatWaitsForAFlightGoesOnWhenItIsReturnedEarly) {
    auto& flight =
        *Pool().PopupObject<KQPfUIEffectEnergyCollected>(PoolId::KQPfUIEffectEnergyCollected);
    // The hub runs the routine, not the flight it waits for. The early return has to release the
    // wait, but the callback stays uncalled, since nothing arrived.
    const RoutineHandle waiting =
        Hub().StartRoutine(flight.CoroutineShowEffect(true, {}, false, 0, 1, Count()));
    RunFor(0.5f);
    EXPECT_TRUE(waiting.IsRunning());
    flight.DestroySelf();
    RunFor(2);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(calls, 0);
}

TEST_F(ScreenEffectsTest, TheUpgradeSparkleBurstsAtItsPlaceCatchesNothingAndReturns) {
    Hub().Util_Effect_ShowUpgradedInUGUI({300, 200, 0}, true, true);
    const Lease burst = GetScenes().Find<KQPfUIEffectUIParticleAutoDestroy>();
    RunFor(0.1f);
    const UiParticles& sparkles = *burst->GetNode().GetAllInChildren<UiParticles>().back();
    EXPECT_FALSE(sparkles.Particles().empty());
    EXPECT_TRUE(IsNear(sparkles.GetNode().Position(), {300, 200, 0}, 0.01f));
    // Cast at the burst's own centre: the sparkles must let taps through to what lies beneath.
    EXPECT_FALSE(GetUi().Raycast({300, 200}));
    RunFor(6);
    EXPECT_FALSE(burst);
}

TEST_F(ScreenEffectsTest, TheTypewriterHidesWhatIsToComeEvenWhenThatIsColoured) {
    using enum KQTextEffectShowUp::KQTextSplitMethod;
    using Stages = std::vector<std::string>;
    // What is to come stays in the text but fully transparent, so it keeps its room in the layout.
    // Its own colour tag is left out until its turn, as that would make it visible again. Words
    // split at each space, so the two spaces after "a" give a step of their own.
    EXPECT_EQ(Type("a  <#ffff00>b c</color>", Word),
              (Stages{"a<color=#00000000>  b c</color>", "a <color=#00000000> b c</color>",
                      "a  <#ffff00>b<color=#00000000> c</color>", "a  <#ffff00>b c</color>"}));
    // Letters of several bytes count as one character and are never cut in the middle.
    EXPECT_EQ(Type("é<#ffff00>🌭</color>", Character),
              (Stages{"é<#ffff00><color=#00000000>🌭</color>", "é<#ffff00>🌭</color>"}));
    EXPECT_EQ(Type("", Word), Stages{});
    // One call for each of the three texts: the empty one shows no stage but still reports its
    // end.
    EXPECT_EQ(calls, 3);
}

TEST_F(ScreenEffectsTest, TheCollectPopupBlocksTheScreenUntilItsButtonIsTapped) {
    const Lease popup = Pool().PopupObject<KQPfUIConfirmCollect>(PoolId::KQPfUIConfirmCollect);
    popup->ShowUI(Count());
    RunFrames();
    // A point in the corner, away from the button, must still hit something, or taps would reach
    // the screen behind.
    EXPECT_TRUE(GetUi().Raycast({5, 5}));
    TapOn(popup->_btnCollect);
    EXPECT_FALSE(popup);
    EXPECT_EQ(calls, 1);
}

TEST_F(ScreenEffectsTest, ARewardRowShowsAChanceOrElseAnAmount) {
    auto& row = Show([](Node& root) -> auto& {
        auto& made = root.Add<KQPfUIDialogRewardInfoItem>();
        made._textValue = AddLabel(root, at::Fill(), style::kHud);
        return made;
    });
    // A chance below 1 is shown as a percentage and hides the amount. A certain reward shows its
    // least count, 5, with a plus when the most is higher.
    const std::tuple<float, int, std::string_view> cases[] = {{0.125f, 5, "<#00ff00>12.5%</color>"},
                                                              {1, 5, "<#ffff00>5</color>"},
                                                              {1, 10, "<#ffff00>5+</color>"}};
    for (const auto& [chance, most, text] : cases) {
        row.SetRewardInfo(
            {.RewardMinCount = 5, .RewardMaxCount = most, .RewardPercentage = chance});
        EXPECT_EQ(row._textValue->Text(), text);
    }
}

TEST_F(ScreenEffectsTest, AShineCrossesItsMaskAndRestsBeforeTheNextSweep) {
    auto& shine = Show([](Node& root) -> auto& {
        Node& face = AddGroup(root, "Face", at::Center({300, 100})).Add<RectMask>().GetNode();
        auto& made = face.Add<KQPfUIButtonShiningEffect>();
        made._imgShiningLight = AddIcon(face, at::Center({0, 0}), Symbol::Disc);
        return made;
    });
    // Samples at 0, 1.5 and 2.05 seconds. The face is 300 wide, so its edges lie at 150 either
    // side and the light waits 50 beyond them, out of the mask, before and after each sweep.
    for (const auto& [wait, x] : {std::pair{0.0f, -200}, {1.5f, 200}, {0.55f, -200}}) {
        RunFor(wait);
        EXPECT_NEAR(shine._imgShiningLight->GetNode().LocalPosition().x, x, 10);
    }
}

}  // namespace
