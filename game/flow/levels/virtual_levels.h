#pragma once

#include "game/archive/format/file_archive.h"

/// How many resources numbered 1, 2, 3 ... there are, up to 10000, found in at most 17 tests.
/// The numbers must have no gaps.
int CountNumberedResources(const std::function<bool(int number)>& exists);

/// The order in which the level maps are played, and the player's place in it. A real index names
/// a map (0 is "Levels/Level1"); a virtual index counts every level played, replays too.
class VirtualLevels {
public:
    enum class LevelType : int32_t { None = -1, LevelNormal = 0, LevelBonus = 1 };

    struct KQVirtualLevelFileNameInfo {
        std::string ArchiveNameOrder;
        std::string ArchiveNameStatus;
        std::string LevelFolderName;
        std::string LevelBonusFolderName;
        std::string LevelFileNamePrefix;

        /// Whether all five are set.
        bool IsDataValid() const;
    };

    // Set before Initialize. The game leaves them as they are.
    bool _shuffleLevels = false;                        ///< When all levels are played again.
    int _EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING = 0;  ///< First levels that are not played again.
    bool _UseBonusLevel = false;
    int BONUS_LEVEL_PERIOD = 5;  ///< Every so many levels one is a bonus level.

    void InitializeName(KQVirtualLevelFileNameInfo nameInfo) {
        _fileNameInfo = std::move(nameInfo);
    }

    /// Counts the maps and loads the two files. Makes a new order when there is none, when it is
    /// used up or stands at a missing map, or when maps have come or gone and some were never
    /// cleared.
    void Initialize();

    /// Clears and saves the order.
    void Cleanup();

    /// Clears and saves the order and all progress.
    void CleanupForEaseUserData();

    /// The resource path of the map; empty when there is none.
    std::string GetPathOfCurrentPlayingLevel() const;

    /// False, and -1, for a position outside the order.
    bool IndexOrderToRealLevelIndex(int indexInOrder, int& realLevelIndex) const;

    int GetCurrentPlayingLevelIndexInOrder() const { return _status.currentIndexInLevelOrder; }

    /// -1 when the order is used up or empty.
    int GetCurrentRealLevelIndex() const;
    int GetCurrentVirtualLevelIndex() const { return currentPlayingVirtualLevelIndex; }

    // Counted among the levels of one kind; without bonus levels both are the virtual index.
    int GetCurrentVirtualLevelIndexOfNormal() const;
    int GetCurrentVirtualLevelIndexOfBonus() const;

    // -1 before the first.
    int GetLastClearedVirtualLevelIndex() const { return _status.lastClearedVirtualLevelIndex; }
    int GetLastClearedRealLevelIndex() const { return _status.lastClearedRealLevelIndex; }

    bool IsCurrentLevelBonus() const { return _currentPlayingLevelType == LevelType::LevelBonus; }

    void NotifyCurrentLevelCleared();
    void MoveToNextVirtualLevel();

private:
    class ArchiveVirtualLevelOrder : public FileArchiveBase {
    public:
        int totalUsedRealLevelCount = 0;  ///< The maps that there were when the order was made.
        std::vector<int> realLevelIndexOrder;

        ArchiveVirtualLevelOrder() : FileArchiveBase(0x4829CA3A, 0) {}

    private:
        void _OnClear() override;
        void _Transfer(ArchiveStream& io) override;
    };

    class ArchiveVirtualLevelStatus : public FileArchiveBase {
    public:
        int lastClearedRealLevelIndex = -1;
        int lastClearedVirtualLevelIndex = -1;
        int currentIndexInLevelOrder = 0;
        int lastClearedBonusRealLevelIndex = -1;
        int levelClearCountAfterLastBonusLevel = 0;

        ArchiveVirtualLevelStatus() : FileArchiveBase(0x329DE4F1, 0) {}

        /// False when a damaged file gave indices that cannot be counted on from.
        bool IsSound() const;

    private:
        void _OnClear() override;
        void _Transfer(ArchiveStream& io) override;

        std::array<int, 3> _reserved{};
    };

    std::string _PathOf(const std::string& folderName, int level) const;
    int _CalculateMaxLevelInFolder(const std::string& folderName) const;
    bool _IsLevelExistInFolder(int level, const std::string& folderName) const;
    void _RebuildRealLevelIndexOrder(int totalRealLevelCount);
    bool _IsBonusLevelDue() const;
    int _NextBonusRealLevelIndex() const;

    KQVirtualLevelFileNameInfo _fileNameInfo;
    ArchiveVirtualLevelOrder _order;
    ArchiveVirtualLevelStatus _status;
    int currentPlayingVirtualLevelIndex = 0;
    LevelType _currentPlayingLevelType = LevelType::LevelNormal;
    int _currentBonusRealLevelIndex = -1;
    int _totalLevelCount = 0;
    int _totalBonusLevelCount = 0;
};
