/*
 * Names the kinds of cell that behaviour tasks read with Value() and write with SetValue(), so
 * that tasks bound to one cell agree on its type. The task that joins a line, for example, stores
 * it in a KQSharedWaitLine, from which other tasks move up or leave. Since a new cell may hold
 * null, tasks test the object they get before they use it.
 */
#pragma once

#include "engine/behaviour/shared_variable.h"
#include "game/people/customer.h"
#include "game/people/staff_base.h"

// The aliases only name these classes; a source that calls into one includes its header itself, as
// utility_tasks.cpp does for the box.
class KQPfContainerBox;
class KQPfCustomerTrayTrash;
class KQPfTrashCanBase;

// The cells through which people's tasks pass values. A new one holds null, 0 or an empty list.
using SharedBool = SharedVariable<bool>;
using SharedInt = SharedVariable<int>;
using SharedFloat = SharedVariable<float>;
using SharedVector3 = SharedVariable<Vec3>;
using SharedTransform = SharedVariable<Ref<Node>>;

using KQSharedContainerBox = SharedVariable<Lease<KQPfContainerBox>>;
using KQSharedCounter = SharedVariable<Ref<KQPfCounterBase>>;
using KQSharedCustomer = SharedVariable<Lease<KQPfNPCCustomer>>;
using KQSharedCustomerStatus = SharedVariable<KQCustomerStatus>;
using KQSharedCustomerTalkType = SharedVariable<KQCustomerTalkType>;
using KQSharedInteractableObject = SharedVariable<Lease<KQPfInteractableObjectBase>>;
using KQSharedInteractableType = SharedVariable<KQType>;
using KQSharedMachine = SharedVariable<Ref<KQPfMachineBase>>;
using KQSharedMenuType = SharedVariable<KQMenuType>;
using KQSharedMenuTypeList = SharedVariable<std::vector<KQMenuType>>;
using KQSharedNPCAnimType = SharedVariable<KQNPCAnimType>;
using KQSharedStaffHiringStatus = SharedVariable<KQStaffHiringStatus>;
using KQSharedStaffStatus = SharedVariable<KQPfNPCStaffBase::KQStaffStatus>;
using KQSharedTable = SharedVariable<Lease<KQPfTableBase>>;
using KQSharedTrashCanBase = SharedVariable<Ref<KQPfTrashCanBase>>;
using KQSharedTrayTrash = SharedVariable<Lease<KQPfCustomerTrayTrash>>;
using KQSharedWaitLine = SharedVariable<Ref<KQCustomerWaitLine>>;
