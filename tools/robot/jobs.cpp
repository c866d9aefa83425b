/*
 * Joins the robot's single steps into a day at the store, from the first picture through lessons
 * and tasks to the garage. Progress is read from the player's saved task index and the static task
 * table, so a job has worked when the game's own count moves. WorkAt and Leave keep the rule that
 * the other jobs build on: the player holds one post at a time and gives it up before walking to
 * the next. Closing the branch is a chain of dialogs in which each answer has to be seen before
 * the next tap.
 */
#include "tools/robot/jobs.h"

#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"

#include "game/archive/archive_manager.h"
#include "game/dialogs/close_branch.h"
#include "game/dialogs/daily_report.h"
#include "game/dialogs/kitchen/order_board.h"
#include "game/flow/scene_manager.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/machines/machine.h"
#include "game/player/character_player.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/slide_in_panels.h"
#include "game/ui/tutorial/tutorial_base.h"
#include "game/ui/tutorial/tutorial_dialogs.h"

namespace jobs {
namespace {

constexpr float kLaunchSeconds = 30;
/// Seconds that the view takes to arrive at a facility.
constexpr float kArrivalSeconds = 1.1f;
/// Seconds that the report takes to count its figures up.
constexpr float kReportSeconds = 6;
/// For a tap that may have gone to a pop-up instead: the seconds to wait, and the tries.
constexpr float kAnswerSeconds = 3;
constexpr int kMostTaps = 3;

// The counter and the serve table have actions of their own, and everything else is treated as a
// machine. A new kind of facility that is none of these needs its own case here, or WorkAt will
// press the machine's action at it.
KQInteractionType ActionToOccupy(const KQPfStaffOccupyFacilityBase& facility) {
    if (As<const KQPfCounterBase>(&facility))
        return KQInteractionType::Counter_StartCheckout;
    return As<const KQPfMenuServeTable>(&facility) ? KQInteractionType::MenuServeTable_Occupy
                                                   : KQInteractionType::Machine_Occupy;
}

// Does nothing unless the task is the current one, so it can be called for a lesson that is
// already over. The practice itself has to fulfil the task, because the lesson ends only when the
// current task changes. The name labels both the wait and the picture.
template <class Lesson>
void TakeLesson(Robot& robot, KQTask task, std::string_view name,
                const std::function<void()>& practise) {
    if (CurrentTask() != task)
        return;
    robot.WaitFor<Lesson>(name);
    robot.Wait(0.6f);
    robot.Shot(name);
    practise();
    robot.WaitUntil("the lesson to end", [&] { return CurrentTask() != task; });
}

}  // namespace

void EnterStore(Robot& robot) {
    // A person waits for the picture, and the view comes to the player's eyes behind the fade.
    robot.WaitUntil(
        "the store to open",
        [&] {
            // A missing camera or brain counts as a view at rest, so only a blend that is really
            // running holds the player back. The stick has to be there as well.
            const Camera* camera = Camera::Main();
            const CameraBrain* brain = camera ? camera->GetNode().Get<CameraBrain>() : nullptr;
            return robot.Device().stick.has_value() && !(brain && brain->IsBlending());
        },
        kLaunchSeconds);
    // One pop-up can follow another, so this goes on until a try finds none to dismiss.
    while (robot.TryToDismissPopup()) {
    }
}

void TakeLessons(Robot& robot) {
    // A fifth of the screen's width, so 400 pixels on a screen 2000 wide. The second sweep is the
    // first one reversed, which brings the view back to about where it began.
    const Vec2 sweep{float(robot.Device().ScreenSize().x) / 5, 0};
    TakeLesson<KQPfUITutorialInputControlRotate>(robot, KQTask::Task_TutorialRotate, "look_lesson",
                                                 [&] {
                                                     robot.Stick({0, 0}, 0.5f, sweep);
                                                     robot.Stick({0, 0}, 0.5f, -sweep);
                                                 });
    // The look lesson returns only once its task has changed, so the move lesson can already be
    // current here and both can be taken in one call.
    TakeLesson<KQPfUITutorialInputControlMove>(robot, KQTask::Task_TutorialMove, "move_lesson",
                                               [&] { robot.Stick({0, 1}, 0.8f); });
}

KQTask CurrentTask() {
    const auto* task =
        Tables().TaskInfo.TaskOf(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex());
    return task ? task->TaskType : KQTask::None;
}

KQPfFoodTruckBase& Truck() {
    const std::vector<KQPfFoodTruckBase*> trucks = GameManager().Stock().FoodTruck_GetAll();
    if (trucks.empty())
        FailPlay("there is no truck");
    return *trucks.front();
}

// Counts on the truck having a main station, as the first of the list is taken unasked.
KQPfMachineBase& Station() { return *Truck().Machine_GetAll(true).front(); }

bool DoStoreTask(Robot& robot, std::vector<Bill>& bills) {
    // The index is kept for the whole job, since the chain may move on to another task as soon as
    // the deed counts, and the wait below must still ask about this one.
    const int index = Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex();
    const KQStaticTaskInfoData* task = Tables().TaskInfo.TaskOf(index);
    if (!task)
        return false;
    // Taken before the deed, because the deed may already have counted by the time its function
    // returns.
    const int doneBefore = Archives().PlayerTask().Play_GetTaskClearedCount(index);
    switch (task->TaskType) {
        using enum KQTask;
    case Task_CheckoutCustomer: bills.push_back(TakePayment(robot, *Truck()._counterFront)); break;
    case Task_EnterMachineToCook: WorkAt(robot, Station()); break;
    case Task_CookMenu: Assemble(robot, Station(), task->TargetRecipeType); break;
    case Task_ServeCustomer: Serve(robot, *Truck()._menuServeTableFront); break;
    case Task_Ingredient_PickUp:
        FetchIngredient(robot, Truck(), task->TargetInteractableType);
        break;
    case Task_Ingredient_PlaceOnMachine: EmptyCarryTray(robot, Station()); break;
    case Task_GrillIngredient: GrillBatch(robot, Station(), task->TargetInteractableType); break;
    default: return false;
    }
    robot.WaitUntil(fmt::format("{} to count", EnumName(task->TaskType)), [&] {
        // More than before is enough: a batch that lifts the count from 2 to 5 passes just as a
        // single step to 3 does.
        return Archives().PlayerTask().Play_GetTaskClearedCount(index) > doneBefore;
    });
    return true;
}

void SkipIntroductions() {
    for (const TutorialID id :
         {TutorialID::InitialIntroductionGameScreen, TutorialID::InitialIntroductionTaskScreen,
          TutorialID::MenuButton_OrderApp, TutorialID::MenuButton_CloseBranch,
          TutorialID::MenuButton_Achievement})
        TryToCountTutorial(id);
}

void CloseBranch(Robot& robot, const std::function<void()>& onReport) {
    // At a station or the pick-up window the first day's button waits to be introduced until the
    // player has left it.
    if (robot.Player().IsOccupyingMachine() || robot.Player().IsOccupyingMenuServeTable())
        Leave(robot);
    const KQPfUISimpleButton& close =
        robot.WaitFor<KQPfUIMenuPlaying>("the HUD").ButtonCloseBranch();
    robot.WaitUntil("the Close Branch button", [&] { return close.IsVisible(); });
    robot.Wait(1);
    robot.Shot("ready_to_close");
    // A pop-up that opens with the tap, such as a level reached by the last serving, takes it.
    for (int taps = 1;; ++taps) {
        robot.TapOn(close);
        if (robot.TryWaitUntil([] { return sight::Find<KQPfUIDialogQueryCloseBranch>(); },
                               kAnswerSeconds) ||
            taps == kMostTaps)
            break;
    }
    // The loop above also ends after its third tap without an answer, about 9 seconds in all. In
    // that case this wait is what reports the missing question.
    const auto& question = robot.WaitFor<KQPfUIDialogQueryCloseBranch>("the closing question");
    robot.Wait(1);
    robot.Shot("closing_question");
    robot.TapOn(*question._btnYes);
    // Customers who have paid and still wait get their money back.
    robot.WaitUntil("the daily report or the refund", [] {
        return sight::Find<KQPfUIDailyReport>() ||
               sight::Find<KQPfUIDialogConfirmCloseStoreWithRefund>();
    });
    // A yes that comes just as the crew changes what the question names only shows the new figures.
    for (int taps = 0; taps < kMostTaps; ++taps) {
        // Looked up anew in each round, as an answered question may be gone or may have come back
        // with new figures. With no refund to give, the loop ends at once.
        const auto* refund = sight::Find<KQPfUIDialogConfirmCloseStoreWithRefund>();
        if (!refund)
            break;
        robot.Wait(1);
        robot.Shot("refund");
        robot.TapOn(*refund->_btnYes);
        // The result can be ignored: the next round sees whether the question still stands, and
        // the wait after the loop settles whether the report has come.
        robot.TryWaitUntil([] { return sight::Find<KQPfUIDailyReport>() != nullptr; },
                           kAnswerSeconds);
    }

    const auto& report = robot.WaitFor<KQPfUIDailyReport>("the daily report");
    // Called before the pause for the count-up, so the figures on the screen may still be running
    // while the callback works.
    if (onReport)
        onReport();
    robot.Wait(kReportSeconds);
    robot.Shot("report");
    robot.TapOn(*report._btnStartNextDay);
    WaitForGarage(robot);
    robot.Wait(1);
    robot.Shot("garage");
}

void WaitForGarage(Robot& robot) {
    // Only the name of the current scene is compared. Whoever needs the picture to have settled
    // has to wait a little longer, as CloseBranch does.
    robot.WaitUntil("the garage",
                    [] { return GetScenes().CurrentName() == KQSceneManager::kGarage; });
}

// A player who is already at this facility stays there, so jobs at the same station can follow one
// another without any walking. From any other post the player leaves first.
void WorkAt(Robot& robot, KQPfStaffOccupyFacilityBase& facility) {
    if (facility.IsOccupiedByPlayer())
        return;
    Leave(robot);
    robot.GoTo(facility);
    robot.Press(ActionToOccupy(facility));
    robot.WaitUntil("work to begin", [&] { return facility.IsOccupiedByPlayer(); });
    // The facility counts as occupied while the view is still on its way, and a tap aimed at a
    // moving part could miss it.
    robot.Wait(kArrivalSeconds);
}

void Leave(Robot& robot) {
    if (!robot.Player().IsOccupyingSomething())
        return;
    // The serve table fills the screen with its order board, which has an exit of its own; the
    // other posts share one exit button.
    if (robot.Player().IsOccupyingMenuServeTable())
        robot.TapOn(*robot.WaitFor<KQPfUIMenuServeTableApp>("the order board")._btnExit);
    else
        robot.TapOn(*robot.WaitFor<KQPfUIQueryExitFacility>("the exit button")._btnExitFacility);
    // Callers walk off right after this, so it returns only when the player is really free.
    robot.WaitUntil("work to end", [&] { return !robot.Player().IsOccupyingSomething(); });
}

}  // namespace jobs
