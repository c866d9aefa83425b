/*
 * Drives the settings and achievements dialogs through the HUD's own buttons while a store day is
 * running. The fixture skips the guidance, starts the day and lets it run for two seconds before a
 * test begins. A test then opens its dialog with two taps in a row, works the controls by tapping
 * and dragging, and checks what changes at once, such as the time scale, the sounds or the energy.
 * The options are read again from the archive after a relaunch.
 */
#include "content/screens/kit/kit.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/dialogs/achievements.h"
#include "game/dialogs/achievements_item.h"
#include "game/dialogs/settings.h"
#include "tests/support/store_test.h"

namespace {

/// The dialogs that the HUD's buttons open, during a real day.
class HudDialogTest : public StoreTest {
protected:
    void SetUp() override {
        SkipGuidance();
        StartDay();
        RunFor(2);
    }

    void TapOn(kit::Parent control) { Tap(kit::RectOf(control).WorldCenter()); }

    // Taps twice in a row, so a button that opened one dialog for each tap would leave two to be
    // counted here. The wait lets the dialog come up before its controls are used.
    template <class Dialog>
    Dialog& OpenWithADoubleTap(kit::Parent button) {
        TapOn(button);
        TapOn(button);
        RunFor(2);
        EXPECT_EQ(GetScenes().FindAll<Dialog>().size(), 1);
        return *GetScenes().FindAll<Dialog>().at(0);
    }
    KQPfUISetting& OpenSettings() { return OpenWithADoubleTap<KQPfUISetting>(Hud()._btnSettings); }

    // Counts the sources instead of asking whether one plays, so a clip that sounds twice at once
    // shows as 2 and fails a check for 1.
    static int SourcesPlaying(const AudioClip* clip) {
        return int(std::ranges::count_if(GetScenes().FindAll<AudioSource>(), [&](auto* source) {
            return source->IsPlaying() && source->clip == clip;
        }));
    }
    // Gives the degrees by which a drag of 60 pixels turns the main camera. The remainder folds
    // the difference into half a turn either way: from 350 to 10 the plain difference is -340, yet
    // the result is 20.
    float TurnOfASwipe() {
        const auto yaw = [] { return Camera::Main()->GetNode().EulerAngles().y; };
        const float before = yaw();
        const Vec2 middle = Vec2(platform.ScreenSize()) * 0.6f;
        Drag(middle, middle + Vec2{60, 0}, 0.3f);
        RunFor(1);
        return std::abs(std::remainder(yaw() - before, 360.0f));
    }
};

TEST_F(HudDialogTest, SettingsPauseTheDayAtEveryOpeningAndOfferNoWayToTheMenu) {
    // Taken before the dialog opens, because either way out has to bring back this very state.
    const GameState::State playing = GameState::Current().gameState;
    for (const auto wayOut : {&KQPfUISetting::_btnResume, &KQPfUISetting::_btnExit}) {
        KQPfUISetting& settings = OpenSettings();
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(GameState::Current().gameState, GameState::State::Pause);
        EXPECT_FALSE(settings._btnHome->IsVisibleInHierarchy());
        TapOn(settings.*wayOut);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(GameState::Current().gameState, playing);
    }
}

TEST_F(HudDialogTest, EveryOptionTakesEffectAtOnceAndIsSaved) {
    const float usualTurn = TurnOfASwipe();
    const AudioManager& audio = *Hub().Audio;
    KQPfUISetting& settings = OpenSettings();
    // Three taps switch the music off, on and off again, which leaves it off for the check after
    // the relaunch.
    for (const int playing : {0, 1, 0}) {
        TapOn(settings._toggleBGM);
        EXPECT_EQ(SourcesPlaying(audio._sfxBGMMain), playing);
    }
    for (const int playing : {0, 1, 0}) {
        // Lets the click of the tap before die away, or it would be counted along with the next.
        RunFor(2);
        TapOn(settings._toggleSFX);
        EXPECT_EQ(SourcesPlaying(audio._sfxButtonClick), playing);
    }
    // The fourth value shows that the level goes round from 2 to 0 and on, and leaves it at 1 for
    // the checks below.
    for (const int level : {1, 2, 0, 1}) {
        TapOn(settings._trippleToggleQuality);
        EXPECT_EQ(Quality::Level(), level);
    }
    EXPECT_EQ(settings._trippleToggleQuality->_textCustom->Text(), "MEDIUM");
    TapOn(settings._toggleVibration);
    const Vec2 knob = kit::RectOf(settings._sliderSensitivity).WorldCenter();
    Drag(knob, knob + Vec2{400, 0}, 0.2f);
    TapOn(settings._btnResume);
    EXPECT_GT(TurnOfASwipe(), usualTurn * 1.2f);

    Relaunch();
    const ArchiveOption& option = Archives().Option();
    EXPECT_FALSE(option.Sfx() || option.Music() || option.Vibration());
    EXPECT_EQ(option.QualityLevelIndex(), 1);
    EXPECT_TRUE(option.QualityLevelOverriden());
    EXPECT_EQ(option.Sensitivity(), 1);
}

TEST_F(HudDialogTest, AClaimedAchievementReachesTheEnergyCounter) {
    Archives().Achievements().Util_TryToUpdateStaff(KQStaffType::FoodTruckCrew_1, true, false);
    const int before = Archives().Items().Energy();
    auto& dialog = OpenWithADoubleTap<KQPfUIAchievements>(Hud()._btnAchievement);
    for (const auto* row : dialog.GetNode().GetAllInChildren<KQPfUIAchievementsItem>())
        if (row->GetNode().IsActiveInHierarchy() && row->_buttonCollectReward->GetEnabled())
            TapOn(row->_buttonCollectReward);
    // The counter may trail the archive while the reward is on its way, so the two are compared
    // after a wait.
    RunFor(2);
    EXPECT_GT(Archives().Items().Energy(), before);
    EXPECT_EQ(Hud()._uiEnergy->Money(), Archives().Items().Energy());
    TapOn(dialog._btnExit);
    EXPECT_FALSE(GetScenes().Find<KQPfUIAchievements>());
}

}  // namespace
