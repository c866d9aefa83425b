/*
 * Shows on the garage's boards which branch is selected and which trucks and bussers each one has.
 * The element finds the board for a city and hands the lists on; the board then swaps its toys for
 * new ones, and a truck toy shows the model of its kind. Lookups are built once, on creation or at
 * the first call that needs them, so the setters work in either order. Changes to the template's
 * lists after that have no effect.
 */
#include "game/garage/branch_boards.h"

#include "engine/ui/label.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/tables/locale_handler.h"

void KQPfGarage_Symbol_Truck::_VerifyAwake() {
    if (_awakeVerified)
        return;
    _awakeVerified = true;
    for (const _KQSymbolTypeInfo& info : _truckTypeInfos) {
        // The first entry for a kind wins; later ones are neither stored nor hidden.
        if (!info.TruckObject || _truckCache.Contains(info.TruckType))
            continue;
        _truckCache.Add(info.TruckType, info.TruckObject);
        info.TruckObject->SetActive(false);
    }
}

void KQPfGarage_Symbol_Truck::SetTruckType(KQFoodTruckType truckType) {
    _VerifyAwake();
    // Types are narrowed to a kind first, since the models are stored by kind. Each stored model
    // is switched on or off, so a toy can be given another type without a reset.
    const KQFoodTruckKind kind = FoodTruckKindOf(truckType);
    for (const auto& [cachedKind, object] : _truckCache)
        SetActive(object.Get(), cachedKind == kind);
}

void KQPfGarage_Branch::OnCreate() {
    // Without a city or one of these parts the highlight stays as the template left it, and the
    // places are gathered when toys are first asked for.
    if (_branchType == KQCityType::None || !Wired(_branchMesh) || !Wired(_rootSymbols) ||
        !Wired(_cmForBranch))
        return;
    _branchMesh->SetActive(false);
    _VerifyAwake();
}

void KQPfGarage_Branch::OnStart() {
    if (_textBranchName)
        _textBranchName->SetText(KQLocaleHandler::NameOfBranch(_branchType));
}

void KQPfGarage_Branch::_VerifyAwake() {
    if (_awakeVerified)
        return;
    _awakeVerified = true;
    if (!_rootPointTruck)
        return;
    for (Node* point : _rootPointTruck->Children()) {
        if (!point)
            return;
        _pointsTruck.emplace_back(*point);
    }
    // Places for bussers are read only when there is at least one for trucks. Without them the
    // bussers stand at the board's origin.
    if (_pointsTruck.empty() || !_rootPointCrew)
        return;
    for (Node* point : _rootPointCrew->Children()) {
        if (!point)
            return;
        _pointsCrew.emplace_back(*point);
    }
}

void KQPfGarage_Branch::SetVisible_Selected(bool selected) {
    SetActive(_branchMesh.Get(), selected);
}

void KQPfGarage_Branch::SetVisible_FoodTrucks(const std::vector<KQFoodTruckType>& trucks) {
    _VerifyAwake();
    _ReplaceSymbols(
        _symbolTruckCache, PoolId::KQPfGarage_Symbol_Truck, _pointsTruck, trucks.size(),
        [&](KQPfGarage_Symbol_Truck& symbol, size_t i) { symbol.SetTruckType(trucks[i]); });
}

void KQPfGarage_Branch::SetVisible_Staffs(const Bussers& bussers) {
    _VerifyAwake();
    // Only the type is passed on; the staff id plays no part in the look or the place.
    _ReplaceSymbols(
        _symbolStaffCache, PoolId::KQPfGarage_Symbol_Staff, _pointsCrew, bussers.size(),
        [&](KQPfGarage_Symbol_Staff& symbol, size_t i) { symbol.SetStaffType(bussers[i].second); });
}

// Defined here and not in the header because it is private and both of its uses are in this file.
template <class Symbol, class Dress>
void KQPfGarage_Branch::_ReplaceSymbols(std::vector<Ref<Symbol>>& symbols, PoolId id,
                                        const std::vector<Ref<Node>>& points, size_t count,
                                        Dress dress) {
    for (const Ref<Symbol>& symbol : symbols)
        if (symbol)
            symbol->GetNode().Destroy();
    symbols.clear();
    for (size_t i = 0; i < count; ++i) {
        auto* symbol = Pool().PopupObject<Symbol>(id, _rootSymbols.Get());
        // A symbol the pool cannot supply is left out, yet the index moves on, so the others keep
        // their own place and look. If the second of three fails, the third still stands at the
        // third place and the count is 2.
        if (!symbol)
            continue;
        dress(*symbol, i);
        // With two places and three trucks, indices 0 and 1 get the places and index 2 falls back
        // to the board's own node.
        const Node& point = i < points.size() && points[i] ? *points[i] : GetNode();
        symbol->GetNode().SetPositionAndRotation(point.Position(), point.Rotation());
        symbols.emplace_back(*symbol);
    }
}

void KQPfGarageElementBranch::_VerifyAwake() {
    if (_awakeVerified)
        return;
    _awakeVerified = true;
    // The key is the city in the entry, not the one the board itself carries, and the first board
    // listed for a city is kept.
    for (const _KQBranchElementInfo& info : _allBranches)
        if (info.Branch && !_branchCache.Contains(info.BranchType))
            _branchCache.Add(info.BranchType, info.Branch);
}

KQPfGarage_Branch* KQPfGarageElementBranch::BoardOf(KQCityType branchType) {
    _VerifyAwake();
    const Ref<KQPfGarage_Branch>* board = _branchCache.Find(branchType);
    // There are two ways to null: the city is not in the map, or its board no longer exists.
    return board ? board->Get() : nullptr;
}

void KQPfGarageElementBranch::SetBranchType(KQCityType branchType) {
    _VerifyAwake();
    _currentBranchType = branchType;
    // Every board is told, so the earlier highlight goes out in the same pass. A city without a
    // board is still recorded as current and leaves all of them dark.
    for (const auto& [city, board] : _branchCache)
        if (city != KQCityType::None && board)
            board->SetVisible_Selected(city == branchType);
}

void KQPfGarageElementBranch::SetAssignedFoodTrucks(KQCityType branchType,
                                                    const std::vector<KQFoodTruckType>& trucks) {
    if (KQPfGarage_Branch* board = BoardOf(branchType))
        board->SetVisible_FoodTrucks(trucks);
}

void KQPfGarageElementBranch::SetAssignedBussers(KQCityType branchType,
                                                 const KQPfGarage_Branch::Bussers& bussers) {
    if (KQPfGarage_Branch* board = BoardOf(branchType))
        board->SetVisible_Staffs(bussers);
}

VirtualCamera* KQPfGarageElementBranch::GetCameraForBranch(KQCityType branchType) {
    KQPfGarage_Branch* board = BoardOf(branchType);
    return board ? board->GetCameraForBranch() : nullptr;
}
