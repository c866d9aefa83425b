#pragma once

#include "game/archive/truck/customer_waiting_menu.h"
#include "game/people/npc_base.h"

/// A customer, or a citizen who only passes by.
class KQPfNPCCustomer : public KQPfNPCBase {
public:
    void SetLookAt(Vec3 position);
    void StartMoving(Node* startPoint, Node* exitPoint, bool canVisitStore);
    /// Takes over a saved order (its id, its truck, a copy of its menus and both tips), and waits
    /// for it: the status becomes WaitingMenu.
    void RestoreWaitingOrder(const KQMenuWaitingCustomerData& waitingData);
};
