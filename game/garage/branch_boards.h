#pragma once

#include "engine/core/ordered.h"
#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/people_types.h"
#include "game/core/objects/pool_item.h"
#include "game/garage/garage_elements.h"

class Label;

/// A toy truck on a branch's board. It holds one of each kind and shows the one asked for.
class KQPfGarage_Symbol_Truck : public KQObjectPoolItemBase {
public:
    struct _KQSymbolTypeInfo {
        KQFoodTruckKind TruckType = KQFoodTruckKind::None;
        Ref<Node> TruckObject;
    };

    // Set by the template.
    std::vector<_KQSymbolTypeInfo> _truckTypeInfos;

    /// A type outside the three kinds shows nothing.
    void SetTruckType(KQFoodTruckType truckType);

protected:
    void OnCreate() override { _VerifyAwake(); }

private:
    void _VerifyAwake();

    OrderedMap<KQFoodTruckKind, Ref<Node>> _truckCache;
    bool _awakeVerified = false;
};

/// A busser on a board; they all look alike.
class KQPfGarage_Symbol_Staff : public KQObjectPoolItemBase {
public:
    void SetStaffType(KQStaffType /*staffType*/) {}
};

/// One branch's board: a model of its square with its name, toys for its trucks and bussers, a
/// highlight while it is selected, and a camera.
class KQPfGarage_Branch : public Component {
public:
    /// Staff id and type.
    using Bussers = std::vector<std::pair<uint64_t, KQStaffType>>;

    // Set by the template; all but the name and the point roots are required.
    KQCityType _branchType = KQCityType::None;
    Ref<Node> _branchMesh;  ///< The highlight.
    Ref<Label> _textBranchName;
    Ref<Node> _rootPointTruck;  ///< Each child is the place of a truck, in site order.
    Ref<Node> _rootPointCrew;   ///< Each child is the place of a busser.
    Ref<Node> _rootSymbols;
    Ref<VirtualCamera> _cmForBranch;

    KQCityType BranchType() const { return _branchType; }
    void SetVisible_Selected(bool selected);
    /// Replaces the toys; those beyond the places stand at the board's origin.
    void SetVisible_FoodTrucks(const std::vector<KQFoodTruckType>& trucks);
    void SetVisible_Staffs(const Bussers& bussers);
    VirtualCamera* GetCameraForBranch() const { return _cmForBranch; }

    int TruckSymbolCount() const { return int(_symbolTruckCache.size()); }
    int BusserSymbolCount() const { return int(_symbolStaffCache.size()); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void _VerifyAwake();
    /// Puts one of `count` new symbols at each of `points` in turn (at the board's origin beyond
    /// them), in place of those in `symbols`; `dress` gives the i-th its look.
    template <class Symbol, class Dress>
    void _ReplaceSymbols(std::vector<Ref<Symbol>>& symbols, PoolId id,
                         const std::vector<Ref<Node>>& points, size_t count, Dress dress);

    std::vector<Ref<Node>> _pointsTruck;
    std::vector<Ref<Node>> _pointsCrew;
    std::vector<Ref<KQPfGarage_Symbol_Truck>> _symbolTruckCache;
    std::vector<Ref<KQPfGarage_Symbol_Staff>> _symbolStaffCache;
    bool _awakeVerified = false;
};

/// The boards of all branches.
class KQPfGarageElementBranch : public KQPfGarageElementBase {
public:
    struct _KQBranchElementInfo {
        KQCityType BranchType = KQCityType::None;
        Ref<KQPfGarage_Branch> Branch;
    };

    // Set by the template.
    std::vector<_KQBranchElementInfo> _allBranches;

    /// Highlights that branch's board alone.
    void SetBranchType(KQCityType branchType);
    KQCityType CurrentBranchType() const { return _currentBranchType; }
    void SetAssignedFoodTrucks(KQCityType branchType, const std::vector<KQFoodTruckType>& trucks);
    void SetAssignedBussers(KQCityType branchType, const KQPfGarage_Branch::Bussers& bussers);
    /// Null for a city without a board.
    VirtualCamera* GetCameraForBranch(KQCityType branchType);
    KQPfGarage_Branch* BoardOf(KQCityType branchType);

protected:
    void _MyAwake() override { _VerifyAwake(); }

private:
    void _VerifyAwake();

    OrderedMap<KQCityType, Ref<KQPfGarage_Branch>> _branchCache;
    KQCityType _currentBranchType = KQCityType::None;
    bool _awakeVerified = false;
};
