#pragma once

#include "game/kitchen/storage/compartmented.h"
#include "game/kitchen/storage_space.h"

class KQPfStorageRack;

/// One shelf of a rack of finished menus. Whoever puts one in or takes one out books that.
class KQPfStorageBase : public FurnitureCompartment {
public:
    // Set by the template.
    Ref<KQPfStorageSpace> _storageSpace;
    std::vector<KQMenuKind> _acceptableMenuKinds;
    std::vector<KQMenuType> _additionalAcceptableMenuTypes;
    bool _applyMenuObjectOffsetInStorage = false;

    Ref<KQPfStorageRack> StorageRackRef;  ///< The rack sets it.

    void Cleanup() override;
    KQCustomerWaitLine* WaitLine() const override;

    std::vector<KQMenuType> GetAcceptableMenus() const;
    bool IsAcceptableMenu(KQMenuType menu) const { return Contains(GetAcceptableMenus(), menu); }
    bool IsStorageFull() const { return _storageSpace->IsFull(); }
    /// -1 when it is full.
    int GetEmptyPushIndex() const { return _storageSpace->GetEmptyPushIndex(); }
    const KQPfStorageSpace::Menus& GetAllRetainedMenus() const;
    KQPfMenuObjectBase* PeekMenuObjectAt(int index) const;
    StoredMenu HasMenuInSpace(KQMenuType menuType) const;
    /// -1 when it is not here.
    int FindIndexForObjectInStorage(const KQPfMenuObjectBase* obj) const;

    /// With kAnyPlace (-1) even a full one takes it. What it accepts is the caller's concern.
    bool TryToPushMenuItem(int indexToPush, KQPfMenuObjectBase* menuObject, bool withEffect,
                           float delayTime);
    KQPfMenuObjectBase* TryToPopupMenuItem(KQMenuType menuType, Node* parent);
    KQPfMenuObjectBase* TryToPopupMenuItem(int index, Node* parent);

protected:
    void _MyAwake() override;

    /// Whether the target is a machine that takes that stock.
    static bool _CanPlaceStockInStorage(KQType stockItem, const KQPfInteractableObjectBase* target);
};

/// Where in a rack a menu object lies; false when it is not there.
struct RackPlace {
    KQPfStorageBase* storage = nullptr;
    KQPfMenuObjectBase* menuObject = nullptr;
    int pushPointIndex = -1;

    explicit operator bool() const { return storage; }
};

/// Shelves on which finished menus wait to be served: a piece of a truck, or of a station.
class KQPfStorageRack : public CompartmentedFurniture<KQPfStorageBase> {
public:
    /// Its name, unless it has a hint.
    std::string GetDescriptionWhatToDo() const override;
    bool CanPickUp() const override { return true; }

    bool HasStorage(const KQPfStorageBase* storage) const;
    bool IsAcceptableMenu(KQMenuType menu) const;
    /// The first that is not full, or null.
    KQPfStorageBase* FindStorageToFill() const;
    bool HasSpaceToFill() const { return FindStorageToFill(); }
    /// In the first storage that holds one.
    RackPlace FindStorageToPopupMenu(KQMenuType menuType) const;
    RackPlace FindStorageOfObject(const KQPfMenuObjectBase* obj) const;

protected:
    void _OnVerifyAwake() override;
};
