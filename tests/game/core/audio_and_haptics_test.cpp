/*
 * Checks sounds and vibration in a running game. Sounds are judged by the audio sources under the
 * hub that are playing, and vibration by the pulses that the test platform records. The tests set
 * the player's options, call a manager, let frames or time pass and then read what plays or what
 * was recorded.
 */
#include "game/archive/archive_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/haptic_manager.h"
#include "game/core/managers.h"
#include "tests/support/game_test.h"

namespace {

using Clips = std::vector<const AudioClip*>;

// Looked up through the hub on each call, so it also gives the current manager after a Relaunch.
AudioManager& Audio() { return *Hub().Audio; }
HapticManager& Haptic() { return *Hub().Haptic; }
ArchiveOption& Option() { return Hub().Archive->Option(); }

// Inactive nodes are searched too, so idle sources are counted along with the sounding ones.
std::vector<AudioSource*> Sources() {
    return Hub().GetNode().GetAllInChildren<AudioSource>(Inactive::Include);
}

// The clips come in the order in which the sources are found, and the comparisons below depend on
// that order.
Clips Playing() {
    Clips clips;
    for (const AudioSource* source : Sources())
        if (source->IsPlaying())
            clips.push_back(source->clip);
    return clips;
}

using AudioManagerTest = GameTest;

TEST_F(AudioManagerTest, OptionsGateTheMusicAndTheEffectsSeparately) {
    EXPECT_EQ(Audio().status(), ManagerStatus::Started);
    // The main music already plays at launch, before any call from the test.
    EXPECT_EQ(Playing(), Clips{Audio()._sfxBGMMain});
    Option().SetMusic(false);
    Option().Save();
    Relaunch();
    Audio().PlayBackgroundMusicMain();
    Audio().PlayLoopSfxWheelSpin();
    Audio().PlayLoopSfxRun();
    // With music off the wheel still sounds, and the run loop asked for after it neither joins nor
    // replaces it.
    EXPECT_EQ(Playing(), Clips{Audio()._sfxLoopWheelSpin});
    Audio().StopLoopSfxAll();

    Option().SetMusic(true);
    Option().SetSfx(false);
    Audio().PlayBackgroundMusicMain();
    Audio().PlayLoopSfxWheelSpin();
    EXPECT_FALSE(Audio()._PlaySound(Audio()._sfxWrong, {}));
    EXPECT_EQ(Playing(), Clips{Audio()._sfxBGMMain});
    Option().SetMusic(false);
    // Stopping has to work although the music option is already off.
    Audio().StopBackgroundMusic();
    EXPECT_EQ(Playing(), Clips{});
}

TEST_F(AudioManagerTest, OneShotSourcesAreReusedAfterTheirClipsInGameTime) {
    const size_t atStart = Sources().size();
    // Returns the growth since the start of the test, not since the last call, so the expected
    // values add up: 1, 2, 3.
    const auto sourcesAddedAfter = [&](int sounds) {
        for (int i = 0; i < sounds; ++i)
            Audio().PlaySfxWrong();
        RunFor(1);
        return Sources().size() - atStart;
    };
    // Eleven sounds at once need one source more than there were, so ten were free at the start.
    EXPECT_EQ(sourcesAddedAfter(11), 1u);
    Time::SetScale(0);
    // The eleven sources are free again and a twelfth is added. Game time now stands still, so
    // these clips do not end and one more sound needs yet another source.
    EXPECT_EQ(sourcesAddedAfter(12), 2u);
    EXPECT_EQ(sourcesAddedAfter(1), 3u);
    EXPECT_TRUE(std::ranges::none_of(Sources(), &AudioSource::positional));
}

TEST_F(AudioManagerTest, ListedClipsAreClampedAndThrottledOnesKeepTheirInterval) {
    Audio().StopBackgroundMusic();
    const Clips stars = Audio()._sfxStarRating;
    Audio().PlaySfxStarRating(7);
    Audio().PlaySfxStarRating(-1);
    Audio()._PlaySound(stars, 1, true, {});
    Audio()._PlaySound(Clips{}, 0, false, {});
    // The list has five clips: 7 is clamped to the last, index 4, and -1 to the first. With the
    // flag set, index 1 counts from the end and gives 3. The empty list plays nothing.
    EXPECT_EQ(Playing(), (Clips{stars.at(4), stars[0], stars[3]}));

    RunFor(1);
    // The calls come at 0, 0.1 and 0.2 seconds with an interval of 0.15, so the second is refused
    // and two clips play.
    for (int i = 0; i < 3; ++i) {
        Audio()._PlaySound(stars[0], {}, 0.15f);
        RunFor(0.1f);
    }
    EXPECT_EQ(Playing().size(), 2u);
}

class HapticManagerTest : public GameTest {
protected:
    /// The number of pulses in each frame, as digits.
    std::string Pulses(int frames) {
        std::string digits;
        for (int i = 0; i < frames; ++i) {
            // Cleared before each frame, so a digit counts the pulses of that frame alone.
            platform.vibrations.clear();
            RunFrames();
            digits += std::to_string(platform.vibrations.size());
        }
        return digits;
    }
};

TEST_F(HapticManagerTest, ShortPulsesAreThrottledEvenWhileVibrationIsOff) {
    // Returns the running total of pulses, as the list is not cleared between calls.
    const auto playAfter = [&](float seconds) {
        platform.step = seconds;
        RunFrames();
        Haptic().PlayShort();
        return platform.vibrations.size();
    };
    Option().SetVibration(false);
    Haptic().HapticHeavyImpact();
    // This muted call still starts the interval. The next, 0.05 later, is refused with vibration
    // on; the one at 0.08 passes, so a refused call does not start the interval anew.
    EXPECT_EQ(playAfter(0.1f), 0u);
    Option().SetVibration(true);
    EXPECT_EQ(playAfter(0.05f), 0u);
    EXPECT_EQ(playAfter(0.03f), 1u);
    EXPECT_EQ(playAfter(0.08f), 2u);
}

TEST_F(HapticManagerTest, PeriodicPulsesCarryTimeOverAndATimedStopOutlivesARestart) {
    Option().SetVibration(true);
    // A sixteenth of a second is exact in binary, so the frame times add up without rounding.
    platform.step = 0.0625f;
    Haptic().HapticMediumStart(0.125f);
    // Ignored while the first run lasts; with an interval of 0.01 there would be pulses in every
    // frame.
    Haptic().HapticMediumStart(0.01f);
    EXPECT_EQ(Pulses(7), "0010101");
    Haptic().HapticLightImpact();
    // The last counted frame left one medium pulse in the list and the light impact adds a second;
    // the platform gets the same pulse for both.
    EXPECT_EQ(platform.vibrations.at(0), platform.vibrations.at(1));

    Haptic()._HapticsHeavyFor(0.25f, 1);
    Haptic().HapticStopAll();
    Haptic().HapticHeavyStart(0.0625f);
    // The timed stop set before HapticStopAll still fires after 0.25 seconds, which is four
    // frames, and ends the new run.
    EXPECT_EQ(Pulses(7), "0111000");
}

}  // namespace
