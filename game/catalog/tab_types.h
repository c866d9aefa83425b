#pragma once

#include "engine/core/named_enum.h"

// clang-format off
/// The tabs of the two phone apps, and so their pages: hundreds for each main tab of the store's
/// app, thousands from 10000 up for the garage's.
NAMED_ENUM(KQTabMenuItemType,
    None = 0, OrderAppMain = 1, Play_Store = 100, Play_Store_Furniture = 102, Play_Manage = 200,
    Play_Manage_License = 201, Play_Manage_MenuPrice = 202, Play_Manage_BranchExpansion = 204,
    Play_Staff = 300, Play_Staff_FoodTruckCrew = 301, Play_Staff_Busser = 302,
    Play_Staff_WorkingSpeed = 303, Play_Bank = 500, Play_Bank_Bank = 501, Garage_Main = 10000,
    Garage_Main_StockUp = 11001, Garage_Main_TruckManagement = 12001,
    Garage_Main_TruckManagement_License = 12101, Garage_Main_TruckManagement_MenuPrice = 12201,
    Garage_Main_TruckManagement_Upgrade = 12301, Garage_Main_TruckManagement_AssignCrew = 12401,
    Garage_Main_BranchManagement = 13001, Garage_Main_BranchManagement_AssignFoodTruck = 13002,
    Garage_Main_BranchManagement_AssignBusser = 13003,
    Garage_Main_BranchManagement_Expansion = 13004, Garage_Main_CrewManagement = 14001,
    Garage_Main_CrewManagement_StaffList = 14002, Garage_Main_CrewManagement_Crew = 14011,
    Garage_Main_CrewManagement_Busser = 14021, Garage_Main_CrewManagement_WorkingSpeed = 14101,
    Garage_Main_Bank = 15001);
// clang-format on
