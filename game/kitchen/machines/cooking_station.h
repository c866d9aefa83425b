#pragma once

#include "game/kitchen/machines/machine.h"

class KQPfUIAskYesNo;
struct GrillItem;

/// What main and side stations share: taps that move stock from raw trays over a grill to cooked
/// trays, and from there, as a menu, to a rack. Nothing moves unless the record can follow.
class CookingStation : public KQPfMachineBase {
public:
    /// Seconds that the message of full racks holds still: it says what to do about them, which
    /// takes longer to read than a plain refusal.
    static constexpr float kNoRoomReadingTime = 3;

    void Cleanup() override;
    bool Simulate_TapObject(KQType tapObjectType, Value param1 = {}, Value param2 = {}) override;
    /// False unless somebody works here, and the part is its own.
    bool _OnObjectTapped(KQPfInteractableObjectBase* tapObject, bool byPlayer) override;

protected:
    void _MyAwake() override;
    void _OnUnoccupyingByPlayer(KQPfCharacterPlayer& player) override;

    // These are called only in a truck, and the first only for a tray that holds something.
    virtual bool _ProcessTapPreparationTray(KQPfPrepTrayBase& tray, bool byPlayer) = 0;
    virtual bool _ProcessTapGrill(KQPfMachineGrillBase& grill, bool byPlayer) = 0;
    virtual bool _ProcessTapFoodWrapper(KQPfFoodWrapper&) { return false; }

    // None of these three saves the record; the first two give null when it has no such unit.
    KQPfCookableObjectBase* _TakeAndDebit(KQPfPrepTrayBase& tray);
    /// An item that is put down `Cooking` starts at once; a `Raw` one waits for its batch.
    KQPfCookableObjectBase* _MoveFromTrayToGrill(KQPfPrepTrayBase& tray,
                                                 KQPfMachineGrillBase& grill,
                                                 KQCookingStatus status, float delay);
    bool _MoveFromGrillToTray(KQPfMachineGrillBase& grill, const GrillItem& item,
                              KQPfPrepTrayBase& tray, float delay);
    /// Saves the record, and brings the hand and the refill offer up to date.
    void _FinishStep(bool byPlayer);

    /// Tells the player when there is none.
    bool _CheckSpaceForMenu(KQMenuType menu, bool byPlayer) const;
    /// Why the menu is refused, and what to do about it: serve what is on the racks.
    virtual void _SayThereIsNoRoomFor(KQMenuType menu) const;
    /// Its own rack, then the truck's; with all full, its own last storage.
    KQPfStorageBase& _FindStorageFor(KQMenuType menu) const;
    /// Saves the menu where it lies, with the debits made for it, and announces it.
    void _BookCompletedMenu(ArchiveFoodTruckWrapper& truck, const KQPfStorageBase& storage,
                            KQMenuType menu);

    /// Asks whether to throw away all that is on it.
    void _TryToShowQueryRemoveIngredients(KQPfMachineGrillBase& grill, std::string_view messageKey);

private:
    void _TryToEmptyGrill(KQPfMachineGrillBase& grill);

    Lease<KQPfUIAskYesNo> _uiQueryRemoveIngredients;
};
