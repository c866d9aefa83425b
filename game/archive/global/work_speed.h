#pragma once

#include "engine/core/ordered.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/people_types.h"

/// How fast the staff do each kind of work.
class KQWorkSpeedObject {
public:
    /// 1 for a kind that has none.
    float GetWorkSpeedMultiplier(KQWorkSpeedType workSpeedType) const;
    void _SetWorkSpeedMultiplier(KQWorkSpeedType workSpeedType, float multiplier);

private:
    OrderedMap<KQWorkSpeedType, float> _workSpeedMultiplier;
};

/// The upgrade level of each kind of work, from 1.
class ArchiveGlobalWorkSpeed : public FileArchiveBase {
public:
    ArchiveGlobalWorkSpeed() : FileArchiveBase(0x021416B4) {}

    int GetWorkSpeedLevel(KQWorkSpeedType workSpeedType) const;
    void SetWorkSpeedLevel(KQWorkSpeedType workSpeedType, int level, bool updateArchive);

    /// Always the same object, which follows later upgrades: keep it.
    std::shared_ptr<const KQWorkSpeedObject> GetWorkSpeedObject();

private:
    struct KQWorkSpeedInfo {
        KQWorkSpeedType WorkSpeedType = KQWorkSpeedType::None;
        int WorkSpeedLevel = 1;
        std::array<int, 3> _reserved{};

        void Transfer(ArchiveStream& io);
    };

    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
    void _RefreshMultipliers();

    OrderedMap<KQWorkSpeedType, KQWorkSpeedInfo> _workSpeedLevels;
    std::shared_ptr<KQWorkSpeedObject> _workSpeedObject = std::make_shared<KQWorkSpeedObject>();
};
