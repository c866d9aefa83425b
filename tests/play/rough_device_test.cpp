/*
 * Plays the store while the simulated phone fails it: writes break at a chosen step, the clock
 * jumps, a frame lasts seconds, the game sits in the background. A typical test makes a sale so
 * that there is something new to save, brings on the trouble, and then compares the bytes in the
 * save folder or the books read from the running game. A FailingWrites object keeps writes failing
 * for as long as it lives, so its scope decides which steps meet the trouble and which come after
 * it. Most quits go through AskToQuit, which leaves the game free to stay open while it cannot
 * save.
 */
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/catalog/menu_type_list.h"
#include "game/flow/scene_manager.h"
#include "game/store/managers/day_and_night.h"
#include "game/tables/locale_handler.h"
#include "tests/play/play_test.h"
#include "tools/robot/books.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <fstream>

namespace {

constexpr double kYear = 365.0 * 24 * 3600;
/// Longer than the game waits before it tries a failed save again.
constexpr float kSecondsToRetry = 6;

using Folder = std::map<std::string, std::string>;

/// The phone misbehaves under the game: its disk, its clock, its speed and its owner's hand. The
/// game must play on, and keep what it saved before.
class RoughDevice : public PlayTest {
protected:
    RoughDevice() { SkipGuidance(); }

    // Maps each file's name to its bytes, so two snapshots are equal just when the same names hold
    // the same contents. A changed byte, a missing file or a leftover partial one all show as a
    // difference.
    Folder Snapshot() {
        Folder folder;
        for (const auto& entry : std::filesystem::directory_iterator(robot.Phone().SaveFolder())) {
            std::ifstream in(entry.path(), std::ios::binary);
            folder[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return folder;
    }

    /// A customer paid, served with a hot dog from the station.
    void SellOne() {
        // Proves that the sale counted in the running game, whether or not it could be written to
        // the disk.
        const float money = Money();
        jobs::TakePayment(robot, *Truck()._counterFront);
        jobs::Cook(robot, Station(), KQMenuType::HotDog_Classic);
        jobs::Serve(robot, *Truck()._menuServeTableFront);
        EXPECT_GT(Money(), money);
    }

    /// Runs frames while the game is open, for at most `seconds`.
    void RunWhileOpen(float seconds) {
        // Time is counted by the phone's step, so at 1/60 two seconds are about 120 frames. The
        // quit is checked before each frame, so none runs on an engine that has quit.
        for (float run = 0; run < seconds && !robot.GetEngine().HasQuit();
             run += robot.Phone().step)
            robot.GetEngine().RunFrame();
    }

    /// Closes the window, as a player does.
    void AskToQuit(float secondsAfter) {
        // The request is acted on in the frames that follow. Whether the game has closed by then
        // is left to the caller to check, as a failing save can hold it open.
        robot.Phone().next.quit = true;
        RunWhileOpen(secondsAfter);
    }

    /// What a relaunch finds: every file whole, and the books as they were.
    void ExpectRelaunchToKeep(const Books& books) {
        // The capture must start before the relaunch, to hold what is logged while the saves load.
        LogCapture log;
        Relaunch();
        EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr("damaged")));
        ExpectSameBooks(books, ReadBooks(), "after a relaunch");
    }
};

/// A write that fails at one step, for one reason, and what the player is told of it.
struct FailedWrite {
    // Also becomes part of the test's name and of its picture's file name, so it must be unique
    // and made of letters, digits or underscores.
    const char* name;
    files::WriteStep step;
    files::WriteFailure cause;
    // The key of a localized term, which Shows looks up, and not the text on the screen.
    std::string_view message;

    // Found by GoogleTest when it prints the parameter, so a failure names the case and not the
    // raw bytes of the struct.
    friend void PrintTo(const FailedWrite& write, std::ostream* out) { *out << write.name; }
};

class WritesThatFail : public RoughDevice, public testing::WithParamInterface<FailedWrite> {};

TEST_P(WritesThatFail, LeaveTheOldSavesWholeTellThePlayerWhyAndSaveOnceTheyCan) {
    EnterStore();
    robot.Wait(1);
    const Folder before = Snapshot();
    {
        const files::FailingWrites fail(GetParam().step, 0, GetParam().cause);
        EXPECT_FALSE(Archives().Items().Save());
        EXPECT_TRUE(Shows(GetParam().message));
        robot.Shot(fmt::format("saving_failed_{}", GetParam().name));
        SellOne();
        robot.Phone().inBackground = true;
        robot.RunFrame();
        robot.Phone().inBackground = false;
        SellOne();
        // Two sales and a frame in the background have passed since the save failed, and none of
        // them may have touched the old files or left a new one beside them.
        EXPECT_EQ(Snapshot(), before);
    }
    // Writes work again since the block closed. The wait outlasts the pause before the game's next
    // try, so the folder must change with no further call to save.
    robot.Wait(kSecondsToRetry);
    const Books books = ReadBooks();
    EXPECT_NE(Snapshot(), before);
    robot.GetEngine().Quit();
    ExpectRelaunchToKeep(books);
    SellOne();
}

TEST_F(RoughDevice, ADiskStillFullAtQuitTellsThePlayerInTheGameUntilATapClosesIt) {
    EnterStore();
    // Read before the sale, which never reaches the disk: the relaunch must bring back the books
    // without it.
    const Books saved = ReadBooks();
    {
        const files::FailingWrites fail(files::WriteStep::Fill);
        SellOne();
        AskToQuit(2);
        ASSERT_FALSE(robot.GetEngine().HasQuit());
        EXPECT_TRUE(Shows("MessageSavingFailedAtQuit"));
        robot.Shot("saving_failed_at_quit");

        LogCapture log;
        robot.Phone().Press(0, {640, 360});
        // About six frames, short enough to put the closing down to the tap and not to the game
        // giving up by itself.
        RunWhileOpen(0.1f);
        EXPECT_TRUE(robot.GetEngine().HasQuit());
        EXPECT_THAT(log.Text(), testing::HasSubstr("could not save your latest progress"));
    }
    ExpectRelaunchToKeep(saved);
}

TEST_F(RoughDevice, AGameClosingOnAFullDiskSavesAndClosesOnceThereIsSpace) {
    EnterStore();
    // Held in an optional so that reset() can end the failure in mid-test, while the game is still
    // trying to close.
    std::optional<files::FailingWrites> fail(std::in_place, files::WriteStep::Fill);
    SellOne();
    const Books sold = ReadBooks();
    AskToQuit(2);
    ASSERT_FALSE(robot.GetEngine().HasQuit());

    fail.reset();
    RunWhileOpen(1.5f);
    EXPECT_TRUE(robot.GetEngine().HasQuit());
    ExpectRelaunchToKeep(sold);
}

TEST_F(RoughDevice, AGameThatCannotSaveClosesByItselfAfterAWhile) {
    EnterStore();
    const files::FailingWrites fail(files::WriteStep::Fill);
    SellOne();
    AskToQuit(2);
    ASSERT_FALSE(robot.GetEngine().HasQuit());
    // With the 2 seconds before, the game has 10 in all to give up, and nobody touches the screen.
    RunWhileOpen(8);
    EXPECT_TRUE(robot.GetEngine().HasQuit());
}

// Waiting mends neither a path that is too long nor what the game cannot name: it closes at once,
// and says on the terminal what it could not save, and why.
TEST_F(RoughDevice, AGameThatWaitingCannotHelpToSaveClosesAtOnce) {
    for (const files::WriteFailure cause :
         {files::WriteFailure::NameTooLong, files::WriteFailure::Other}) {
        // The round before ended with the engine quit, so each round needs a new launch. That
        // round's failure ended with its loop body, so this launch can write.
        robot.Relaunch();
        EnterStore();
        const files::FailingWrites fail(files::WriteStep::Create, 0, cause);
        SellOne();
        LogCapture log;
        // A tenth of a second is enough here, while a full disk keeps the game open for more than
        // 2 seconds.
        AskToQuit(0.1f);
        EXPECT_TRUE(robot.GetEngine().HasQuit()) << int(cause);
        EXPECT_THAT(log.Text(), testing::HasSubstr("could not save your latest progress"));
        EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr("disk is full")));
    }
}

TEST_F(RoughDevice, AFirstStartOnAFullDiskSaysSoOnceTheSplashHasGoneAndAgainWhileItLasts) {
    const std::string full = Localized("MessageSavingFailed");
    const files::FailingWrites fail(files::WriteStep::Fill);
    // An empty folder makes the next launch a first start. Writes fail already, so nothing can be
    // saved into it again.
    for (const auto& entry : std::filesystem::directory_iterator(robot.Phone().SaveFolder()))
        std::filesystem::remove_all(entry.path());
    robot.Relaunch();
    robot.Wait(0.5f);
    // Without this the next check would prove nothing, since the message may well show once the
    // splash has gone.
    ASSERT_TRUE(KQSceneManager::IsSplashShowing());
    EXPECT_FALSE(sight::FindText(full));
    robot.WaitUntil("the splash to end", [] { return !KQSceneManager::IsSplashShowing(); }, 30);
    EXPECT_TRUE(Shows("MessageSavingFailed"));
    robot.Wait(10);
    // The first message must be gone by now, or the last check could be met by that one still
    // standing instead of by a new one.
    EXPECT_FALSE(sight::FindText(full));
    robot.Wait(20);
    EXPECT_TRUE(Shows("MessageSavingFailed"));
}

TEST_F(RoughDevice, ASaveFolderDeletedInPlayIsMadeAgainWithAllThatWasSaved) {
    EnterStore();
    SellOne();
    const std::filesystem::path folder = robot.Phone().SaveFolder();
    // Counts the files whose names start with the prefix, each adding 1 or 0. The iterator throws
    // if the folder does not exist, so a folder that was not made again fails the test too.
    const auto records = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            count += entry.path().filename().string().starts_with("abadata_");
        return count;
    };
    const int saved = records();
    std::filesystem::remove_all(folder);
    SellOne();
    // One sale follows the deletion, yet the count must be whole again: the game has to write all
    // its records and not just those the sale changed.
    EXPECT_EQ(records(), saved);
    EXPECT_TRUE(files::Exists(folder / "preferences"));

    // A file in its place: the folder cannot be made again until it goes.
    std::filesystem::remove_all(folder);
    // Creates an ordinary file at the folder's path, closed again at the end of the statement. No
    // folder of that name can be made while it stands.
    ASSERT_TRUE(std::ofstream(folder).good());
    EXPECT_FALSE(Archives().Items().Save());
    EXPECT_TRUE(Shows("MessageSavingFailedFolderGone"));
    std::filesystem::remove(folder);
    robot.Wait(kSecondsToRetry);
    EXPECT_EQ(records(), saved);
    const Books books = ReadBooks();
    robot.GetEngine().Quit();
    ExpectRelaunchToKeep(books);
}

// Each row runs the test above once, under its own name. The three rows for a full disk expect the
// same message at different steps, as the message follows the cause and not the step.
INSTANTIATE_TEST_SUITE_P(
    EachStepAndCause, WritesThatFail,
    testing::Values(FailedWrite{"CreateOnAFullDisk", files::WriteStep::Create,
                                files::WriteFailure::NoSpace, "MessageSavingFailed"},
                    FailedWrite{"FillOnAFullDisk", files::WriteStep::Fill,
                                files::WriteFailure::NoSpace, "MessageSavingFailed"},
                    FailedWrite{"RenameOnAFullDisk", files::WriteStep::Rename,
                                files::WriteFailure::NoSpace, "MessageSavingFailed"},
                    FailedWrite{"CreateInAFolderThatCannotBeWritten", files::WriteStep::Create,
                                files::WriteFailure::NotWritable, "MessageSavingFailedNotWritable"},
                    FailedWrite{"RenameInAFolderThatIsGone", files::WriteStep::Rename,
                                files::WriteFailure::FolderGone, "MessageSavingFailedFolderGone"},
                    FailedWrite{"CreateWithAPathTooLong", files::WriteStep::Create,
                                files::WriteFailure::NameTooLong, "MessageSavingFailedNameTooLong"},
                    FailedWrite{"FillForAReasonNotNamed", files::WriteStep::Fill,
                                files::WriteFailure::Other, "MessageSavingFailedUnknown"}),
    [](const testing::TestParamInfo<FailedWrite>& info) { return std::string(info.param.name); });

TEST_F(RoughDevice, AClockSetAYearAwayPlaysOn) {
    EnterStore();
    SellOne();
    for (const double jump : {kYear, -kYear}) {
        // The first round puts the clock a year ahead and the second takes that year back, both
        // while the game is running.
        robot.Phone().utcNow = robot.Phone().utcNow.AddSeconds(jump);
        robot.Wait(2);
        SellOne();
        const Books books = ReadBooks();
        ExpectSoundBooks(books);
        robot.GetEngine().Quit();
        ExpectRelaunchToKeep(books);
    }
    robot.Relaunch(-kYear);
    EnterStore();
    SellOne();
}

TEST_F(RoughDevice, ASlowFrameOrALongAbsenceLosesNothing) {
    EnterStore();
    SellOne();
    const double dayClock = GameManager().DayAndNight().GetCurrentTime().TotalHours();
    // One frame that lasts 5 seconds, as if the phone had hung. The step goes back to 1/60 right
    // after it, so the sale below runs at normal speed.
    robot.Phone().step = 5;
    robot.RunFrame();
    robot.Phone().step = 1.0f / 60;
    EXPECT_GT(GameManager().DayAndNight().GetCurrentTime().TotalHours(), dayClock);
    SellOne();

    const Books books = ReadBooks();
    const Folder before = Snapshot();
    robot.Phone().inBackground = true;
    for (int frame = 0; frame < 600; ++frame)
        robot.RunFrame();
    // The 600 frames make 10 seconds at 1/60. The snapshot dates from before the game left the
    // foreground, so even the leaving may not change a file.
    EXPECT_EQ(Snapshot(), before);
    robot.Phone().inBackground = false;
    robot.Wait(1);
    ExpectSameBooks(books, ReadBooks(), "back from the background");
    SellOne();
    ExpectSoundBooks(ReadBooks());
}

}  // namespace
