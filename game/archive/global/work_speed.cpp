/*
 * Stores an upgrade level for each kind of work and derives the speed multipliers from it through
 * the WorkingSpeed table. Only levels are saved; the multipliers live in one shared object that is
 * rewritten in place.
 */
#include "game/archive/global/work_speed.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"
#include "game/tables/static_data.h"

float KQWorkSpeedObject::GetWorkSpeedMultiplier(KQWorkSpeedType workSpeedType) const {
    return _workSpeedMultiplier.ValueOr(workSpeedType, 1);
}

void KQWorkSpeedObject::_SetWorkSpeedMultiplier(KQWorkSpeedType workSpeedType, float multiplier) {
    _workSpeedMultiplier[workSpeedType] = multiplier;
}

void ArchiveGlobalWorkSpeed::KQWorkSpeedInfo::Transfer(ArchiveStream& io) {
    // The reserved numbers hold their place in the record; leaving them out would shift what
    // follows.
    io(WorkSpeedType, WorkSpeedLevel, _reserved);
}

void ArchiveGlobalWorkSpeed::_OnClear() { _workSpeedLevels.Clear(); }

void ArchiveGlobalWorkSpeed::_Transfer(ArchiveStream& io) {
    io(AtMost(record_bounds::Kinds<KQWorkSpeedType>(), _workSpeedLevels));
}

int ArchiveGlobalWorkSpeed::GetWorkSpeedLevel(KQWorkSpeedType workSpeedType) const {
    return FindOrBlank(_workSpeedLevels, workSpeedType).WorkSpeedLevel;
}

void ArchiveGlobalWorkSpeed::SetWorkSpeedLevel(KQWorkSpeedType workSpeedType, int level,
                                               bool updateArchive) {
    // Add leaves an existing entry alone, so this only makes sure that a new one carries its own
    // kind. Levels below 1 are raised: -3 is stored as 1.
    _workSpeedLevels.Add(workSpeedType, {.WorkSpeedType = workSpeedType});
    _workSpeedLevels[workSpeedType].WorkSpeedLevel = std::max(level, 1);
    _RefreshMultipliers();
    _SaveIf(updateArchive);
}

std::shared_ptr<const KQWorkSpeedObject> ArchiveGlobalWorkSpeed::GetWorkSpeedObject() {
    // Loading and clearing change the levels without touching the multipliers, so they are brought
    // up to date here.
    _RefreshMultipliers();
    return _workSpeedObject;
}

void ArchiveGlobalWorkSpeed::_RefreshMultipliers() {
    for (const KQWorkSpeedType type : DescriptorElement::GetAllWorkSpeedTypes())
        _workSpeedObject->_SetWorkSpeedMultiplier(
            type, Tables().WorkingSpeed.GetWorkSpeedMultiplier(type, GetWorkSpeedLevel(type)));
}
