#pragma once

#include "game/core/component_manager.h"
#include "game/core/objects/pool_item.h"
#include "game/core/pool_ids.h"

#include <deque>
#include <map>

class KQPfFoodTruckBase;
class KQPfVisualEffectRestockBase;
class KQPfVisualEffectSauceBottleSpread;

/// Hands out objects made from templates, and keeps those that come back for the next request.
///
/// Each maker gives the component `T` on the object's root, or null for a kind with no template.
/// A null parent leaves the object a root. A popped object stands at the world's origin, with
/// the rotation and the world scale that it had.
class ObjectPoolManager : public ComponentManager {
public:
    /// The instance that has waited longest, or a new one.
    template <class T>
    T* PopupObject(PoolId id, Node* parent = nullptr) {
        return _ComponentOf<T>(_Pop(id, parent));
    }
    /// Ends the object's leases. A second return, and null, are ignored.
    void ReturnObject(KQObjectPoolItemBase* object);
    /// Destroys all that waits; what is handed out is left alone.
    void CleanupAllObject();

    /// For what is never reused: no pool hook runs, and the template's pose is local to the parent.
    template <class T>
    T* CreateObject(PoolId id, Node* parent = nullptr) {
        return _ComponentOf<T>(_Create(id, parent));
    }

    /// Two machines of one station share a template; this tells a machine which of them it is.
    template <class T>
    T* PopupInteractableItem(KQType type, Node* parent) {
        return _ComponentOf<T>(_PopInteractable(type, parent));
    }
    /// With `fillIngredient` a main menu comes with all of its recipe in it.
    template <class T>
    T* PopupMenu(KQMenuType type, bool fillIngredient, Node* parent) {
        return _ComponentOf<T>(_PopMenu(type, fillIngredient, parent));
    }
    template <class T>
    T* PopupFoodWrapper(KQMenuType type, Node* parent) {
        return PopupObject<T>(WrapperPoolIdOf(type), parent);
    }
    template <class T>
    T* PopupCustomerCup(Node* parent) {
        return PopupObject<T>(CustomerCupPoolId(), parent);
    }
    template <class T>
    T* PopupCustomer(KQCustomerType type, Node* parent) {
        return PopupObject<T>(PoolIdOf(type), parent);
    }
    template <class T>
    T* PopupStaff(KQStaffType type, Node* parent) {
        return PopupObject<T>(PoolIdOf(type), parent);
    }
    template <class T>
    T* PopupUIPaymentMethod(KQPaymentType type, Node* parent) {
        return PopupObject<T>(PoolIdOf(type), parent);
    }
    template <class T = KQPfVisualEffectRestockBase>
    T* PopupVisualEffectSaucePouring(KQType sauceType, Node* parent) {
        return PopupObject<T>(SaucePouringPoolIdOf(sauceType), parent);
    }
    template <class T = KQPfVisualEffectSauceBottleSpread>
    T* PopupVisualEffectSauceBottleSpread(KQType sauceType, Node* parent) {
        return PopupObject<T>(SauceBottlePoolIdOf(sauceType), parent);
    }

    template <class T>
    T* CreateCity(KQCityType type, Node* parent) {
        return CreateObject<T>(PoolIdOf(type), parent);
    }
    template <class T>
    T* CreatePlayerCharacter(KQCharacterType type, Node* parent) {
        return CreateObject<T>(PoolIdOf(type), parent);
    }
    template <class T = KQPfFoodTruckBase>
    T* CreateFoodTruck(KQFoodTruckType type, Node* parent) {
        T* truck = CreateObject<T>(PoolIdOf(type), parent);
        if (truck)
            truck->SetFoodTruckType(type);
        return truck;
    }

private:
    template <class T>
    static T* _ComponentOf(const Node* node) {
        T* component = node ? node->Get<T>() : nullptr;
        if (node && !component)
            _ReportMissingComponent(*node, typeid(T));
        return component;
    }
    static void _ReportMissingComponent(const Node& node, const std::type_info& type);
    static Node* _Create(PoolId id, Node* parent);

    Node* _Pop(PoolId id, Node* parent);
    Node* _PopInteractable(KQType type, Node* parent);
    Node* _PopMenu(KQMenuType type, bool fillIngredient, Node* parent);
    KQObjectPoolItemBase* _TakeWaiting(PoolId id);

    std::map<PoolId, std::deque<Ref<KQObjectPoolItemBase>>> _objects;
};

/// The hub's pool.
ObjectPoolManager& Pool();
