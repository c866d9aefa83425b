#pragma once

#include "game/archive/archive_manager.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/store/food_truck.h"
#include "tests/support/game_test.h"

/// A real truck of the top level with all its stations and racks, empty, and somebody to work in
/// it.
class KitchenTest : public GameTest {
protected:
    /// Also puts back what the record says is on the trays, grills, racks and serve table.
    void OpenTruck(KQFoodTruckType type);
    /// The player goes to the first station that makes the menu, in a truck of that kind.
    void WorkOn(KQMenuType menu);

    /// Into the record and onto the tray.
    void Stock(KQType ingredient, int count, KQCookingStatus status = KQCookingStatus::Raw);
    /// Enough for that many, ready for the wrapper.
    void StockPrepared(KQMenuType menu, int portions = 1);

    /// Taps whatever the station's camera shows in the middle of that part.
    bool TapPart(const KQPfInteractableObjectBase* part);
    bool TapTray(KQType ingredient, KQCookingStatus status = KQCookingStatus::Raw);
    void TapRecipe(KQMenuType menu);
    /// Chooses and assembles a main menu, and waits until it is on a rack.
    void Assemble(KQMenuType menu);

    int OnTray(KQType ingredient, KQCookingStatus status = KQCookingStatus::Raw) const;
    int Finished(KQMenuType menu) const { return Records().CompletedMenu_GetCount(menu); }
    bool IsOnScreen(const std::string& text) const;

    /// By the records: in the storage, the boxes, on trays and grills, in finished and served
    /// menus.
    std::map<KQType, int> AllUnits() const;
    /// Every record has its object, and no other ingredient is about.
    void ExpectSceneMatchesRecords();

    ArchiveFoodTruckWrapper& Records() const {
        return *Archives().FoodTruckDataOf(truck->FoodTruckType());
    }

    Ref<KQPfFoodTruckBase> truck;
    Ref<KQPfMachineBase> station;
    /// These two only occupy things: their own behaviour is switched off.
    Ref<KQPfCharacterPlayer> player;
    Ref<KQPfNPCStaffBase> chef;
};
