#pragma once

#include "game/kitchen/interactable.h"

class Image;
class KQPfBoxStorageContainer;
class KQPfContainerBox;
class Label;

/// One slot of a box shelf, with a panel that tells what its box holds.
class KQPfBoxStorageBase : public KQPfInteractableObjectBase {
public:
    // Set by the template.
    Ref<Node> _parentBox;
    Ref<Node> _rootCanvas;     ///< The panel.
    Ref<Image> _iconContents;  ///< Optional.
    Ref<Label> _textContents;  ///< Optional.

    // Set by its shelf.
    Ref<KQPfBoxStorageContainer> StorageContainerRef;
    int StorageIndex = -1;

    bool IsFull() const { return PeekBox(); }
    /// False when it is full.
    bool AddBox(KQPfContainerBox& box, bool withEffect);
    KQPfContainerBox* PeekBox() const { return _box; }
    /// The box keeps its link to the slot; see KQPfContainerBox::LeaveShelf.
    KQPfContainerBox* PopupBox(Node* parent);

    /// Its box goes back to the pool too.
    void Cleanup() override;
    KQCustomerWaitLine* WaitLine() const override;
    /// It never falls.
    void EnableGravity(bool) override { KQPfInteractableObjectBase::EnableGravity(false); }

protected:
    void _MyAwake() override;

private:
    void _UpdateUIContents();

    Lease<KQPfContainerBox> _box;
};

/// A shelf whose slots hold one box each. The player keeps its record.
class KQPfBoxStorageContainer : public KQPfInventoryItemBase {
public:
    // Set by the template.
    Ref<Node> _pointStaffVisiting;  ///< Optional.
    std::vector<Ref<KQPfBoxStorageBase>> _storages;
    Ref<Node> _rootRaycastBlocker;    ///< Keeps the aim from passing through it; optional.
    Ref<Node> _staffStockPlacePoint;  ///< Optional.

    Node* StaffPlacePoint() const { return _staffStockPlacePoint; }
    Node& GetStaffVisitingPoint() const;

    int GetStorageCount() const { return CountOf(_storages); }
    /// Null outside the range.
    KQPfBoxStorageBase* GetStorageOf(int index) const { return ElementOrDefault(_storages, index); }
    KQPfBoxStorageBase* GetLastStorage() const { return GetStorageOf(GetStorageCount() - 1); }
    /// -1 when it is full.
    int FindEmptyStorageIndex() const;

    void Cleanup() override;
    void ShowAllStorages(bool show) override;
    void SetInteractable(bool interactable) override;
    bool CanPickUp() const override { return true; }

protected:
    void _OnVerifyAwake() override;

private:
    bool _isStorageShowing = true;
};
