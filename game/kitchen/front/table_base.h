#pragma once

#include "game/archive/branch/trash_in_table.h"
#include "game/kitchen/interactable.h"

class KQPfCustomerTrayTrash;
class KQPfMenuObjectBase;
class KQPfMenuServeTableTray;
class KQPfNPCCustomer;
class KQPfNPCStaffBase;

/// A chair of a dining table. People face along its points' forward.
class KQPfTableChairBase : public Component {
public:
    // Set by the template; the chair's own node stands in for a null one.
    Ref<Node> _enteringTablePoint;  ///< Where a customer walks to.
    Ref<Node> _sittingPoint;        ///< On the floor, under the seat.
    Ref<Node> _cleaningPoint;       ///< Where a busser stands.

    Node& GetEnteringTablePoint() const { return _OrSelf(_enteringTablePoint); }
    Node& GetSittingPoint() const { return _OrSelf(_sittingPoint); }
    Node& GetCleaningPoint() const { return _OrSelf(_cleaningPoint); }
    /// Switches the collider on its node.
    void SetInteractable(bool interactable);

private:
    Node& _OrSelf(Node* point) const { return point ? *point : GetNode(); }
};

/// A dining table. For each chair it keeps who sits there, what lies in front of it and who clears
/// that. An index that names no chair gives false, -1 or null.
class KQPfTableBase : public KQPfInventoryItemBase {
public:
    struct _KQChairPair {
        Ref<Node> FoodPoint;  ///< Where the tray goes.
        Ref<KQPfTableChairBase> Chair;
    };

    // Set by the template.
    std::vector<_KQChairPair> _allChairs;

    int GetChairCount() const { return CountOf(_allChairs); }
    KQPfTableChairBase* GetChairAt(int chairIndex) const;
    /// These two give the table's own node for an index that names no chair.
    Node& GetCustomerEnteringTablePoint(int chairIndex) const;
    Node& GetCustomerSittingPoint(int chairIndex) const;
    Node* GetChairCleaningPoint(int chairIndex) const;

    /// The index of a free chair with nothing in front of it, at random; or -1.
    int TryOccupyTableForCustomer(KQPfNPCCustomer* customer);
    /// Whoever holds it.
    void UnOccupyCustomer(int chairIndex) { _occupiedChairCache.Remove(chairIndex); }
    bool IsChairOccupiedByCustomer(int chairIndex) const;
    int GetOccupiedChairCountForCustomer() const;
    int GetEmptyChairCountForCustomer(bool includeTrashChair) const;

    /// What lay there goes back to the pool.
    bool PushTrayOn(KQPfMenuServeTableTray* tray, int chairIndex);
    /// A bite, and putting it back.
    KQPfMenuObjectBase* PopupMenuFromTray(int chairIndex);
    void PushMenuIntoTray(int chairIndex, KQPfMenuObjectBase* menu);

    /// Leaves the leftovers and the tip in the tray's place, saved under the table's id.
    bool ChangeTrayToTrash(int chairIndex, float cashTip, bool updateArchive);
    /// Restores what was saved, on an empty place.
    bool CreateTrashTrayAt(int chairIndex,
                           const ArchiveBranchTrashInTable::ArchiveBranshDataTrashData& saved);
    /// Neither of these two touches the record.
    bool RemoveTrayTrash(int chairIndex);
    KQPfCustomerTrayTrash* PopupTrayTrash(int chairIndex);
    KQPfCustomerTrayTrash* PeekTrayTrash(int chairIndex) const;
    bool HasTrayTrash(int chairIndex) const { return PeekTrayTrash(chairIndex); }
    /// Of all the trash on the table, that which lies nearest `point`; null on a clean table.
    KQPfCustomerTrayTrash* NearestTrayTrash(Vec3 point) const;

    /// The first chair with trash that no busser has reserved; or -1.
    int GetChairIndexToClean() const;
    /// Both are false for an empty place.
    bool ReserveTableToClean(int chairIndex) { return _SetReserved(chairIndex, true); }
    bool UnreserveTableToClean(int chairIndex) { return _SetReserved(chairIndex, false); }

    bool Staff_CanOccupy(int chairIndex) const;
    /// One who works here already keeps their chair, and is told true.
    bool Staff_Occupy(KQPfNPCStaffBase* staff, int chairIndex);
    bool Staff_Unoccupy(KQPfNPCStaffBase* staff);
    bool Staff_IsOccupying() const;

    void Cleanup() override;
    void SetInteractable(bool interactable) override;
    bool CanPickUp() const override { return true; }
    /// Aimed at with free hands, a table with trash is cleared as its trash is: the aim need not
    /// find the tray itself.
    InteractionOffers GetInteractableActionsForTarget(KQPfInteractableObjectBase* holding) override;

protected:
    void _MyAwake() override;

private:
    /// A tray that is being eaten from, or the trash that it has become.
    struct _KQOccupiedTray {
        Lease<KQPfMenuServeTableTray> Tray;
        Lease<KQPfCustomerTrayTrash> TrayTrash;
        bool IsReservedByBusser = false;
    };

    KQPfCustomerTrayTrash* _MakeTrash(int chairIndex, const std::vector<KQMenuType>& eaten,
                                      float cashTip);
    bool _SetReserved(int chairIndex, bool reserved);

    // Somebody who has gone back to the pool holds nothing.
    OrderedMap<int, Lease<KQPfNPCCustomer>> _occupiedChairCache;
    OrderedMap<int, Lease<KQPfNPCStaffBase>> _occupyingStaffCache;
    OrderedMap<int, _KQOccupiedTray> _occupiedTray;
};
