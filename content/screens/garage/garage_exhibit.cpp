/*
 * Brings up the real garage scene for the gallery, with its phone on a chosen tab. The archive is
 * changed first, then the scene is loaded, and the tab is opened after a delay, since the app only
 * exists once the scene has built itself. AddGarageExhibit wraps such a start in an exhibit that
 * waits long enough for both.
 */
#include "content/screens/garage/garage_exhibit.h"

#include "engine/render/exhibit.h"
#include "engine/scene/scenes.h"
#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/flow/scene_manager.h"
#include "game/garage/garage_menu_app.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace garage_exhibit {
namespace {

/// Until the garage has built itself and shown its phone.
constexpr float kGarageReady = 1.5f;
/// Until the page has slid in and the camera has moved to what it is about.
constexpr float kPageSettled = 1.5f;

}  // namespace

void ShowGarageOn(KQTabMenuItemType mainTab, KQTabMenuItemType subTab, std::function<void()> then) {
    Archives().GlobalItems().SetStartSellingBegun(false, false);
    TryToCountTutorial(TutorialID::InitialIntroductionOnTapTaskScreen);
    TryToCountTutorial(TutorialID::MenuButton_Achievement);
    GetScenes().Load(std::string(KQSceneManager::kGarage));
    Hub().InvokeDelayFunction(kGarageReady,
                              {Owner::Forever(), [mainTab, subTab, then] {
                                   // Without an app the tab is skipped, but `then` still runs.
                                   if (auto* app = GetScenes().Find<KQPfUIGarageMenuApp>())
                                       app->SetActiveTabMenu(mainTab, subTab);
                                   if (then)
                                       then();
                               }});
}

void AddGarageExhibit(Resources& resources, std::string name, std::function<void()> start) {
    AddExhibit(resources, std::move(name),
               {.prepare = [start](Node&) { start(); },
                .seconds = kGarageReady + kPageSettled,
                .needsGame = true});
}

}  // namespace garage_exhibit
