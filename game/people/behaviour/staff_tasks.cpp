/*
 * Answers whether the store's closing time has come and whether the managers exist, and removes a
 * staff member by their NPC_ID.
 */
#include "game/people/behaviour/staff_tasks.h"

#include "game/core/managers.h"
#include "game/store/game_manager.h"

TaskStatus KQBTIsStoreClosingTime::OnTick() {
    return SucceedIf(GameManager().DayAndNight().IsTimeStoreClosed());
}

TaskStatus KQBTIsStoreOpened::OnTick() { return SucceedIf(Managers::HasInstance()); }

TaskStatus KQBTStaffReturnToPool::_Tick(KQPfNPCStaffBase& staff) {
    GameManager().Staff().RemoveStaff(staff.NPC_ID);
    return TaskStatus::Success;
}
