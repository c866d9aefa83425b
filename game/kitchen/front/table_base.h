#pragma once

#include "game/kitchen/interactable.h"

class KQPfNPCCustomer;

/// A dining table with its chairs.
class KQPfTableBase : public KQPfInventoryItemBase {
public:
    int GetEmptyChairCountForCustomer(bool includeTrashChair) const;
    /// The index of the chair, or -1.
    int TryOccupyTableForCustomer(KQPfNPCCustomer* customer);
    void UnOccupyCustomer(int chairIndex, KQPfNPCCustomer* customer);
    /// -1 when there is none.
    int GetChairIndexToClean() const;
    bool Staff_CanOccupy(int chairIndex) const;
};
