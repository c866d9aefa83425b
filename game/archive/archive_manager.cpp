#include "game/archive/archive_manager.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/quit_request.h"
#include "game/archive/stored_ids.h"
#include "game/catalog/menu_type_list.h"
#include "game/core/afx_global.h"
#include "game/core/define.h"
#include "game/core/managers.h"
#include "game/flow/scene_manager.h"
#include "game/tables/static_data.h"

#include <cstring>

namespace {

constexpr float kAppInfoSavingPeriod = 5;
/// Seconds between tries to save again what a full or read-only disk refused.
constexpr float kFailedSaveRetryPeriod = 5;
constexpr float kFailedSaveMessageSeconds = 4;
/// Seconds of failing between two showings of the message.
constexpr float kFailedSaveRetellPeriod = 30;
constexpr float kSecondsPerHour = 3600;
/// How long a closing game that could not save waits for space, trying again every second, before
/// it closes anyway; a tap closes it at once.
constexpr float kQuitWaitForSaveSeconds = 8;
constexpr float kQuitRetryPeriod = 1;

/// What the player and the terminal are told of why saving fails.
struct FailedSaveWords {
    std::string_view message;
    std::string_view messageAtQuit;  ///< Only where it is worth waiting.
    std::string cause;
    /// Whether the player may mend it while the closing game waits: free some space, or let the
    /// folder be written. Waiting does nothing for a path that is too long, or for what the game
    /// cannot name.
    bool worthWaitingAtQuit = true;
};

FailedSaveWords WordsForLastFailure() {
    switch (files::LastWriteFailure()) {
    case files::WriteFailure::NoSpace:
        return {"MessageSavingFailed", "MessageSavingFailedAtQuit", "the disk is full"};
    case files::WriteFailure::NotWritable:
        return {"MessageSavingFailedNotWritable", "MessageSavingFailedAtQuitNotWritable",
                "the save folder cannot be written to"};
    case files::WriteFailure::FolderGone:
        return {"MessageSavingFailedFolderGone", "MessageSavingFailedAtQuitFolderGone",
                "the save folder is gone and cannot be made again"};
    case files::WriteFailure::NameTooLong:
        return {"MessageSavingFailedNameTooLong",
                {},
                "the save folder's path is too long for the system",
                false};
    default: {
        const int error = files::LastWriteError();
        return {"MessageSavingFailedUnknown",
                {},
                error ? fmt::format("the system refused the write ({})", std::strerror(error))
                      : std::string("the system refused the write, without saying why"),
                false};
    }
    }
}

/// Closes the game once what failed to save is saved, after a while, or at a tap.
Routine QuitOnceSaved() {
    const FailedSaveWords words = WordsForLastFailure();
    LogWarning("saving failed as the game closes ({}); waiting before closing", words.cause);
    Hub().UtilShowInformMessageWithLocalizedKey(words.messageAtQuit, kQuitWaitForSaveSeconds);
    float untilRetry = kQuitRetryPeriod;
    // Slow frames count for less than they last, so the wall clock bounds the wait too.
    const DateTime deadline = Time::UtcNow().AddSeconds(kQuitWaitForSaveSeconds);
    for (float left = kQuitWaitForSaveSeconds; left > 0 && Time::UtcNow() < deadline;
         left -= Time::UnscaledDelta()) {
        co_await NextFrame();
        if (GetInput().PressBegan())
            break;
        if ((untilRetry -= Time::UnscaledDelta()) > 0)
            continue;
        untilRetry = kQuitRetryPeriod;
        if (FileArchiveBase::RetryFailedSaves())
            break;
    }
    Engine::Current().Quit();
}

std::filesystem::path PathOf(std::string_view fileName) {
    return AfxGlobal::GetArchivePathForSavingFile(fileName);
}

/// `repair` gives a record that failed to load the values of a fresh installation.
void LoadOrRepair(FileArchiveBase& record, std::string_view fileName,
                  const std::function<void()>& repair = {}) {
    if (record.Load(PathOf(fileName)))
        return;
    if (repair)
        repair();
    record.Save();
}

void LoadGroup(FileArchiveGroup& group, std::string_view prefix, int number) {
    group.Load(PathOf(fmt::format("{}_{}", prefix, number)));
}

void GiveStartingCurrencies(ArchiveItems& items) {
    items.SetMoney(Define::DefaultMoneyAtGameInstall);
    items.SetEnergy(Define::DefaultEnergyAtGameInstall);
    items.SetGem(Define::DefaultGemAtGameInstall);
    items.SetItemSpeedUpCount(1);
}

void GiveFirstBranchAndTruck(ArchiveGlobalItems& owned) {
    owned.AddRetainedBranch(Define::DefaultBranch, false);
    owned.SetCurrentBranch(Define::DefaultBranch, false);
    owned.AddRetainedFoodTruckType(Define::DefaultFoodTruckType, false);
    owned.AssignFoodTruck(Define::DefaultBranch, 0, Define::DefaultFoodTruckType, false);
}

}  // namespace

ArchiveManager& Archives() { return *Hub().Archive; }

ArchiveManager::~ArchiveManager() { FileArchiveBase::CloseJournal(); }

void ArchiveManager::Initialize() {
    FileArchiveBase::ReplayJournal(GetPlatform().SaveFolder());
    _LoadGlobalRecords();
    _LoadGroups();
    // Last, because the counters are moved past the ids in all the other records: lost, or left
    // behind them by a kill while their last save waited, they never give an id again.
    LoadOrRepair(_archiveID, Define::FileNameArchiveID);
    SkipStoredIDs(*this);
    _archiveID.Save();
    FileArchiveBase::FinishReplay();
    _SettleUnpaidHires();
    _ProvideFirstTruck();
    _FinishClosedDay();
    // When saving fails as the player closes the game, it says so and waits a little for space.
    PerEngine<QuitRequest>().onAsked.Add(this, [this] {
        _TryToSaveArchiveAppInfo();
        if (FileArchiveBase::RetryFailedSaves() || !WordsForLastFailure().worthWaitingAtQuit)
            return;
        PerEngine<QuitRequest>().Postpone();
        StartRoutine(QuitOnceSaved());
    });
    Engine::Current().onQuit.Add(this, &ArchiveManager::_SaveAtQuit);
    IGameManager::Initialize();
}

void ArchiveManager::_LoadGlobalRecords() {
    using namespace Define;
    LoadOrRepair(_archiveAppInfo, FileNameArchiveAppInfo, [this] {
        _archiveAppInfo.InstallDate = Time::UtcNow();
        _archiveAppInfo.AppVersion = GetPlatform().AppVersion();
    });
    LoadOrRepair(_archiveItems, FileNameArchiveItems,
                 [this] { GiveStartingCurrencies(_archiveItems); });
    LoadOrRepair(_archiveGlobalItems, FileNameArchiveGlobalItems,
                 [this] { GiveFirstBranchAndTruck(_archiveGlobalItems); });
    LoadOrRepair(_archiveDayAndNight, FileNameArchiveDayAndNight);
    LoadOrRepair(_archiveFoodTruckMenuPrice, FileNameArchiveFoodTruckMenuPrice, [this] {
        _archiveFoodTruckMenuPrice.AcquireMenu(KQMenuType::HotDog_Classic, false);
    });
    LoadOrRepair(_archiveWorkSpeed, FileNameArchiveWorkSpeed);
    LoadOrRepair(_archiveStaff, FileNameArchiveStaff);
    LoadOrRepair(_archiveLevelClearStatus, FileNameArchiveLevelClearStatus);
    LoadOrRepair(_archiveLifeHeart, FileNameArchiveLifeHeart, [this] {
        _archiveLifeHeart.AddRemainedHeart(ArchiveLifeHeart::MAX_HEART_COUNT, true);
    });
    LoadOrRepair(_archiveCharacters, FileNameArchiveCharacters, [this] {
        _archiveCharacters.AddCharacter(KQCharacterType::PlayerCharacter1, 1);
        _archiveCharacters.CurrentPlayerCharacterType = KQCharacterType::PlayerCharacter1;
    });
    LoadOrRepair(_archiveBoosterStatus, FileNameArchiveBoosterStatus);
    LoadOrRepair(_archiveOption, FileNameArchiveOption);
    LoadOrRepair(_archiveStatus, FileNameArchiveStatus);
    LoadOrRepair(_archivePlayerTask, FileNameArchivePlayerTask);
    LoadOrRepair(_archiveRVStatus, FileNameArchiveRVStatus);
    LoadOrRepair(_archiveUnlockStatus, FileNameArchiveUnlockStatus);
    LoadOrRepair(_archiveDailyReport, FileNameArchiveDailyReport);
    LoadOrRepair(_archiveAchievement, FileNameArchiveAchievements,
                 [this] { StartRoutine(_CoroutineAchievement_SaveDefaultValue()); });
    LoadOrRepair(_archiveTutorial, FileNameArchiveTutorial);
    LoadOrRepair(_archiveLevelLog, FileNameArchiveLevelLog);
    LoadOrRepair(_archiveNotification, FileNameArchiveNotification);
}

void ArchiveManager::_LoadGroups() {
    for (const KQCityType city : DescriptorElement::GetAllCityTypes())
        LoadGroup(_archiveTerritoryData[city], Define::FileNameArchiveTerritoryData, int(city));
    for (const KQFoodTruckType type : KQInteractableType::GetAllFoodTruckTypes()) {
        ArchiveFoodTruckWrapper& truck = _archiveFoodTruckData[type];
        truck.MyFoodTruckType = type;
        LoadGroup(truck, Define::FileNameArchiveFoodTruck, int(type));
    }
}

void ArchiveManager::_SettleUnpaidHires() {
    std::vector<uint64_t> unpaid;
    for (const auto& [staffID, staff] : _archiveStaff.GetAllStaff())
        if (staff.UnpaidEnergy > 0)
            unpaid.push_back(staffID);
    for (const uint64_t staffID : unpaid) {
        // The game stopped between saving the hire and saving the energy record. When the energy
        // is still what it was before, it was never taken: take it now, and only then settle.
        const ArchiveGlobalStaff::KQStaffInfoData& staff =
            *_archiveStaff.GetAllStaff().Find(staffID);
        if (_archiveItems.Energy() == staff.EnergyBeforePayment) {
            _archiveItems.SetEnergy(staff.EnergyBeforePayment - staff.UnpaidEnergy);
            _archiveItems.Save();
        }
        _archiveStaff.SetUnpaidEnergy(staffID, 0, 0, true);
    }
}

void ArchiveManager::_ProvideFirstTruck() {
    const int count = Define::IngredientCountForInitialProviding;
    ArchiveFoodTruckWrapper& truck = _archiveFoodTruckData.at(Define::DefaultFoodTruckType);
    truck.Util_TryToProvideInitialMachineAndStorage(true);
    truck.Util_TryToOpenDefaultFacility(true);
    truck.Util_TryToProvideDefaultIngredientsInFoodTruck(count, count, true);
}

void ArchiveManager::_FinishClosedDay() {
    // The branch was closed, but the app ended on the day's report, before its button paid the
    // stars and began the next day. Do both now, in the button's order, so that a kill in between
    // only repeats this: the energy first, unless it is already more than it was before paying,
    // then the figures, then the clock.
    if (!_archiveDayAndNight.DoesPlayerClickedCloseCafe())
        return;
    if (const int owed = _archiveDayAndNight.StarEnergyOwed();
        owed > 0 && _archiveItems.Energy() == _archiveDayAndNight.EnergyBeforeStarEnergy()) {
        _archiveItems.SetEnergy(_archiveItems.Energy() + owed);
        _archiveItems.Save();
    }
    _archiveDailyReport.ResetData(true);
    _archiveDayAndNight.SetCurrentDay(TruncateToInt(_archiveDayAndNight.GetCurrentDay() + 1.0),
                                      false);
    _archiveDayAndNight.SetElapsedSeconds(float(Tables().StoreOption.OpeningHour) * kSecondsPerHour,
                                          false);
    _archiveDayAndNight.SetPlayerClickedCloseCafe(false, true);
}

Routine ArchiveManager::_CoroutineAchievement_SaveDefaultValue() {
    // The tables may be made after the hub.
    co_await NextFrame();
    _archiveAchievement.TryToUpdateValue(KQWorkedBy::ByPlayer, KQAchievementType::FranchiseLevel,
                                         true, 1, {}, false, true);
}

void ArchiveManager::OnStart() { _archiveFoodTruckMenuPrice.UtilTryUnlockAllDefaultMenu(true); }

void ArchiveManager::OnUpdate() {
    _UpdateForTotalPlaytimeSinceInstall(Time::Delta());
    _WatchFailedSaves(Time::UnscaledDelta());
    FileArchiveBase::WriteHeldSaves();
}

void ArchiveManager::_WatchFailedSaves(float deltaTime) {
    if (!FileArchiveBase::HasUnsavedRecords()) {
        _toldOfFailedSaves = false;
        _untilFailedSavesRetold = 0;
        return;
    }
    const FailedSaveWords words = WordsForLastFailure();
    if (!std::exchange(_toldOfFailedSaves, true))
        LogWarning("saving failed: {}; trying again", words.cause);
    // Behind the splash the message would not be seen: it waits for the first scene after it,
    // and comes again for as long as saving fails.
    _untilFailedSavesRetold -= deltaTime;
    if (_untilFailedSavesRetold <= 0 && !KQSceneManager::IsSplashShowing()) {
        Hub().UtilShowInformMessageWithLocalizedKey(words.message, kFailedSaveMessageSeconds);
        _untilFailedSavesRetold = kFailedSaveRetellPeriod;
    }
    _elapsedFromLastRetry += deltaTime;
    if (_elapsedFromLastRetry < kFailedSaveRetryPeriod)
        return;
    _elapsedFromLastRetry = 0;
    FileArchiveBase::RetryFailedSaves();
}

void ArchiveManager::_SaveAtQuit() {
    _TryToSaveArchiveAppInfo();
    if (FileArchiveBase::RetryFailedSaves())
        return;
    // No frame is drawn after this: the player saw the message while the game waited to close.
    LogWarning(
        "Curbside could not save your latest progress: {}. What changed since saving failed is "
        "lost.",
        WordsForLastFailure().cause);
}

void ArchiveManager::_UpdateForTotalPlaytimeSinceInstall(float deltaTime) {
    if (status() != ManagerStatus::Started)
        return;
    _archiveAppInfo.TotalSecondsSinceAppInstall += deltaTime;
    _elapsedFromLastAppInfoSaving += deltaTime;
    if (_elapsedFromLastAppInfoSaving >= kAppInfoSavingPeriod) {
        _TryToSaveArchiveAppInfo();
        _elapsedFromLastAppInfoSaving = 0;
    }
}
