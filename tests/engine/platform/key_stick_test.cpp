/*
 * Turns key directions into touches of finger 1 on the platform's joystick and checks where the
 * game sees that finger.
 */
#include "engine/platform/key_stick.h"

#include "tests/support/engine_test.h"

namespace {

class KeyStickTest : public EngineTest {
protected:
    /// The finger as the game sees it after a frame with these keys.
    const Touch* Hold(Vec2 direction) {
        keys.Update(direction, platform.stick, platform.next.touches);
        RunFrames();
        return GetInput().FindTouch(1);
    }

    KeyStick keys{1};
};

TEST_F(KeyStickTest, KeysAreAFingerFromTheMiddleOfTheJoystickToItsRim) {
    EXPECT_EQ(Hold({0, 1}), nullptr) << "there is no joystick yet";

    platform.stick = {{200, 150}, 100};
    // The finger goes down in the middle and reaches the rim a frame later, at 150 + 100 = 250.
    EXPECT_EQ(Hold({0, 1})->position, Vec2(200, 150));
    EXPECT_EQ(Hold({0, 1})->position, Vec2(200, 250));
    // A diagonal is longer than 1, yet the finger stays on the rim.
    EXPECT_NEAR(Distance(Hold({1, 1})->position, platform.stick->center), 100, 0.01f);
    EXPECT_TRUE(Hold({0, 0})->IsOver());

    Hold({1, 0});
    Hold({1, 0});
    platform.stick.reset();
    EXPECT_TRUE(Hold({1, 0})->IsOver());
}

}  // namespace
