#pragma once

#include "engine/core/ordered.h"
#include "engine/scene/component.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/object_types.h"

class KQPfNPCStaffBase;
class VirtualCamera;

// The garage's 3D views behind the phone: the truck, and the corner where the staff wait.

/// What each view of the garage has: a camera to look at it by default.
class KQPfGarageElementBase : public Component {
public:
    // Set by the template.
    Ref<VirtualCamera> _cmDefaultFreeLook;

    VirtualCamera* GetDefaultCamera() const { return _cmDefaultFreeLook; }
    virtual void DestroySelf() { GetNode().Destroy(); }

protected:
    void OnCreate() override { _MyAwake(); }
    void OnStart() override { _MyStart(); }
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
};

/// The corner where the staff wait; the garage only looks at it.
class KQPfGarageElementStaff : public KQPfGarageElementBase {};

/// One place of a machine, a rack or a storage in a truck. A new one drops into it from above.
class KQPfGarageElementFoodTruck_Facility : public Component {
public:
    // Set by the template.
    Ref<Node> _pivot;  ///< What shows.
    Vec3 _offsetVisual{0, 3, 0};

    void ShowFacility(bool show);
    /// Plays the sound, and drops the facility into place if it shows.
    void ShowVisual_Appear();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Vec3 _originalLocalPos{0};
};

/// A truck kind's model in the garage: its look at each level, the places of its facilities, and
/// the roof that lifts off to show its kitchen.
class KQPfGarageFoodTruck : public Component {
public:
    struct _KQFoodTruckUpgradeLevelInfo {
        int UpgradeLevel = 0;
        Ref<Node> RootObject;
        Ref<Node> RootCutOut;  ///< Optional: the level's part of what lifts, under `_cutOutTarget`.
    };
    struct _KQFacilityInfo {
        KQType FacilityType = KQType::None;
        Ref<KQPfGarageElementFoodTruck_Facility> Facility;
    };

    // Set by the template.
    Ref<Node> _cutOutTarget;  ///< What lifts.
    Ref<Node> _cutOutPosNone;
    Ref<Node> _cutOutPosFull;
    std::vector<_KQFoodTruckUpgradeLevelInfo> _upgradeLevels;
    std::vector<_KQFacilityInfo> _facilityInfos;

    /// A level without a look shows none.
    void SetVisible_FoodTruckLevel(int level);
    void SetVisible_SetFacility(const OrderedSet<KQType>& facilityTypes);
    /// Seconds; 0 or less is at once. A new request starts from wherever the roof is.
    void SetVisible_SetCutOut(bool showCutOut, float duration);
    void ShowVisual_FacilityPopup(KQType facilityToShowUp);

    bool IsCuttingOut() const { return _cutoutFlag; }

protected:
    void OnCreate() override { _VerifyAwake(); }

private:
    void OnUpdate() override;
    void _VerifyAwake();

    OrderedMap<int, _KQFoodTruckUpgradeLevelInfo> _upgradeLevelCache;
    OrderedMap<KQType, Ref<KQPfGarageElementFoodTruck_Facility>> _facilityCache;
    bool _awakeVerified = false;
    bool _cutoutFlag = false;
    float _cutoutElapsed = 0;
    float _cutoutDuration = 0;
    Vec3 _cutoutPosFrom{0};
    Vec3 _cutoutPosTo{0};
};

/// The crew of the truck on show, standing in a row before it.
class KQPfGarageElementFoodTruck_Crews : public Component {
public:
    // Set by the template.
    Ref<Node> _rootCrew;        ///< Shown only while the crew are looked at.
    Ref<Node> _rootCrewPoints;  ///< Each child is a place to stand.

    void ShowCrew(bool show);
    /// False without the records' services; crew beyond the places are left out.
    bool TryToRefreshFoodTruckCrews(KQFoodTruckType foodTruckType);

    int CrewCount() const { return _allCrew.Count(); }

protected:
    void OnDestroy() override { _RemoveAll(); }

private:
    void _VerifyAwake();
    void _RemoveAll();

    OrderedMap<int, Ref<KQPfNPCStaffBase>> _allCrew;
    std::vector<Ref<Node>> _crewPointsCache;
    bool _awakeVerified = false;
};

/// The selected truck, at its level and with what it owns, and how much of it shows.
class KQPfGarageElementFoodTruck : public KQPfGarageElementBase {
public:
    enum class KQFoodTruckVisibleMode : int32_t {
        None = 0,
        ShowFull = 1,
        ShowUpgradeFacility = 2,
        ShowCrew = 3
    };
    struct _KQFoodTruckElementInfo {
        KQFoodTruckKind FoodTruckKind = KQFoodTruckKind::None;
        Ref<KQPfGarageFoodTruck> FoodTruck;
    };

    // Set by the template; the three cameras are required.
    std::vector<_KQFoodTruckElementInfo> _allFoodTrucks;
    KQFoodTruckKind _defaultTruckKind = KQFoodTruckKind::FoodTruck_HotDog;
    Ref<KQPfGarageElementFoodTruck_Crews> _foodTruckCrewHandler;  ///< Optional.
    Ref<VirtualCamera> _camNormal;        ///< For the recipes and the prices.
    Ref<VirtualCamera> _camUpgradeTruck;  ///< Looks in through the lifted roof.
    Ref<VirtualCamera> _camShowCrew;

    /// The roof takes this long to lift or settle.
    static constexpr float kCutOutDuration = 0.5f;

    // The controller sets these two, then refreshes.
    KQFoodTruckVisibleMode _currentVisibleMode = KQFoodTruckVisibleMode::None;
    KQFoodTruckType _currentFoodTruckType = KQFoodTruckType::None;

    void SetVisibleMode(KQFoodTruckVisibleMode mode) { _currentVisibleMode = mode; }
    void SetCurrentFoodTruck(KQFoodTruckType truck) { _currentFoodTruckType = truck; }
    VirtualCamera* GetCameraForNormal() const { return _camNormal; }
    VirtualCamera* GetCameraForUpgradeTruck() const { return _camUpgradeTruck; }
    VirtualCamera* GetCameraForShowCrew() const { return _camShowCrew; }
    /// Null when the truck's kind has no model.
    KQPfGarageFoodTruck* CurrentVisibleTruck() const { return _currentVisibleTruck; }

    /// Brings the view in line with the truck, the mode and the truck's records.
    void Refresh(bool forceUpdate);
    /// When that truck is on show: the new machine or rack drops into its place.
    void ShowVisual_FacilityPopup(KQFoodTruckType foodTruck, KQType facilityToShowUp);

protected:
    void _MyAwake() override;

private:
    bool _RefreshModel(bool forceUpdate);
    bool _RefreshMode(bool forceUpdate);
    bool _RefreshCrew(bool forceUpdate);

    OrderedMap<KQFoodTruckKind, Ref<KQPfGarageFoodTruck>> _foodTruckCache;
    KQFoodTruckVisibleMode _previousVisibleMode = KQFoodTruckVisibleMode::None;
    KQFoodTruckType _previousFoodTruckType = KQFoodTruckType::None;
    Ref<KQPfGarageFoodTruck> _currentVisibleTruck;
    bool _awakeVerified = false;
};
