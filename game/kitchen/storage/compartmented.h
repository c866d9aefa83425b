#pragma once

#include "engine/core/containers.h"
#include "game/kitchen/interactable.h"

/// Furniture that is a row of compartments, each an interactable of its own, which are switched,
/// hidden and cleaned up with it.
template <class Compartment>
class CompartmentedFurniture : public KQPfInventoryItemBase {
public:
    // Set by the template.
    std::vector<Ref<Compartment>> _storages;
    Ref<Node> _rootRaycastBlocker;    ///< Active while it is interactable; optional.
    Ref<Node> _staffStockPlacePoint;  ///< Optional.

    Node* StaffPlacePoint() const { return _staffStockPlacePoint; }
    int GetStorageCount() const { return CountOf(_storages); }
    /// Null outside the range.
    Compartment* GetStorageOf(int index) const { return ElementOrDefault(_storages, index); }
    Compartment* GetLastStorage() const { return GetStorageOf(GetStorageCount() - 1); }

    void SetInteractable(bool interactable) override {
        KQPfInventoryItemBase::SetInteractable(interactable);
        SetActive(_rootRaycastBlocker, interactable);
        for (Compartment* storage : _storages)
            storage->SetInteractable(interactable);
    }

    void ShowAllStorages(bool show) override {
        for (Compartment* storage : _storages)
            storage->ShowObject(show, false);
    }

    void Cleanup() override {
        KQPfInventoryItemBase::Cleanup();
        for (Compartment* storage : _storages)
            storage->Cleanup();
    }
};

/// One of those compartments: it never falls, and rays find it but nothing bumps into it.
class FurnitureCompartment : public KQPfInteractableObjectBase {
public:
    int StorageIndex = -1;  ///< Its number in the furniture, which sets it.

    void EnableGravity(bool) override { KQPfInteractableObjectBase::EnableGravity(false); }

protected:
    void _MyAwake() override;
};
