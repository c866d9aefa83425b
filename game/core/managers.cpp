#include "game/core/game_manager_contract.h"
