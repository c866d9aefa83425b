#include "tools/robot/prepared_saves.h"

#include "game/archive/archive_manager.h"
#include "game/tables/static_data.h"

namespace prepared {

void LearnEverything() {
    for (int i = 0; i < Tables().TaskInfo.GetTotalTaskCount(); ++i)
        Archives().PlayerTask().Play_SetCurrentTaskComplete(true);
    for (const TutorialID id : EnumValues<TutorialID>())
        Archives().Tutorial().AddTutorialShowCountForTutorialID(id, 100, true);
}

uint64_t SaveBox(KQType contents, Vec3 position) {
    KQArchiveTypeContainerBox box;
    box.ID = Archives().ID().GetNextInteractableID();
    box.StockType = contents;
    box.ContainerBoxSpaceType = Tables().InventoryItemInfo().GetSpaceTypeOf(contents);
    box.SetPosition(position);
    for (int i = 0; i < ContainableCountOf(box.ContainerBoxSpaceType); ++i)
        box.PushStock(Archives().ID().GetNextInteractableID());
    Archives().CurrentBranchData()->StockContainerBox().AddNewBox(box, true);
    return box.ID;
}

}  // namespace prepared
