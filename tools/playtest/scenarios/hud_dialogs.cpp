#include "game/archive/archive_manager.h"
#include "game/dialogs/achievements.h"
#include "game/dialogs/settings.h"
#include "game/services/publisher/settings_window.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tools/playtest/scenario.h"
#include "tools/robot/jobs.h"

namespace {

/// Opens a dialog by its button on the HUD, and closes it by its own.
template <class Dialog>
void OpenAndClose(Robot& robot, const KQPfUISimpleButton& opener,
                  Ref<KQPfUISimpleButton> Dialog::* closer, std::string_view name) {
    robot.TapOn(opener);
    const Dialog& dialog = robot.WaitFor<Dialog>(name);
    robot.Wait(1);
    robot.Shot(name);
    robot.TapOn(*(dialog.*closer));
    robot.WaitUntil(fmt::format("{} to close", name), [] { return !sight::Find<Dialog>(); });
}

/// A rich player's first morning, for the look of large amounts on the HUD and its dialogs.
std::string PlayHudDialogs(Robot& robot) {
    constexpr float kFortune = 987654.32f;
    Archives().Items().SetMoney(kFortune);
    jobs::EnterStore(robot);
    jobs::TakeLessons(robot);
    const auto& hud = robot.WaitFor<KQPfUIMenuPlaying>("the HUD");
    robot.Shot("hud");
    OpenAndClose(robot, *hud._btnSettings, &KQPfUISetting::_btnResume, "settings");
    OpenAndClose(robot, *hud._btnAchievement, &KQPfUIAchievements::_btnExit, "achievements");

    // No button of the game opens the publisher's own window, so it is shown as its service would.
    SettingManager& publisher = *PNManager::Instance()->settingManager;
    publisher.Show();
    robot.Wait(1);
    robot.Shot("publisher_settings");
    robot.TapOn(*publisher.settingsWindow->bClose);
    robot.WaitUntil("the publisher's settings to close",
                    [&] { return !publisher.settingsWindow->GetNode().IsActiveSelf(); });
    return fmt::format(
        "opened and closed the settings, the achievements and the publisher's settings with "
        "${:.2f}",
        Archives().Items().Money());
}

const Scenario kHudDialogs(
    "hud-dialogs",
    "opens the settings and the achievements from the HUD of a rich player, and the publisher's "
    "settings",
    PlayHudDialogs);

}  // namespace
