#pragma once

#include "engine/behaviour/task.h"

class KQPfNPCCustomer;

/// A whole visit, from the street back to the street. The customer's status picks the stage, so a
/// citizen only leaves, and somebody who is restored from the save starts by waiting for food.
TaskPtr BuildCustomerTree(KQPfNPCCustomer& customer);
