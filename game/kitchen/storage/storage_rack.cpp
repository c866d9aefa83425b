/*
 * Gives the shelves of a rack and the rack that searches them. A shelf passes pushes, pops and
 * lookups on to its storage space; it adds only the list of menus that it takes and the offset at
 * which an object wants to lie. On waking, the rack tells its shelves whose they are, then answers
 * each search by asking them in order and returning the first match. A search moves nothing, so
 * the caller pushes or pops on the shelf that it was given, and should do so before another pop
 * can shift the places.
 */
#include "game/kitchen/storage/storage_rack.h"

#include "game/kitchen/food/menu_object.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"

void KQPfStorageBase::_MyAwake() {
    FurnitureCompartment::_MyAwake();
    Wired(_storageSpace);
}

void KQPfStorageBase::Cleanup() {
    FurnitureCompartment::Cleanup();
    _storageSpace->Cleanup();
}

KQCustomerWaitLine* KQPfStorageBase::WaitLine() const {
    // Null until the rack has set itself in _OnVerifyAwake, and for a shelf that stands without
    // one.
    return StorageRackRef ? StorageRackRef->WaitLine() : nullptr;
}

std::vector<KQMenuType> KQPfStorageBase::GetAcceptableMenus() const {
    // A menu may come both from its kind and from the additional list; the set keeps it once.
    OrderedSet<KQMenuType> menus;
    for (KQMenuKind kind : _acceptableMenuKinds)
        for (KQMenuType menu : GetAllMenuTypesFor(kind))
            menus.Add(menu);
    for (KQMenuType menu : _additionalAcceptableMenuTypes)
        menus.Add(menu);
    // Last, so that neither source can make a shelf accept kNoMenu.
    menus.Remove(kNoMenu);
    return menus.ToVector();
}

bool KQPfStorageBase::_CanPlaceStockInStorage(KQType stockItem,
                                              const KQPfInteractableObjectBase* target) {
    return target &&
           Tables().InventoryItemInfo().CanPlaceInStorage(stockItem, target->InteractableType());
}

const KQPfStorageSpace::Menus& KQPfStorageBase::GetAllRetainedMenus() const {
    return _storageSpace->GetAllRetainedMenus();
}

KQPfMenuObjectBase* KQPfStorageBase::PeekMenuObjectAt(int index) const {
    return _storageSpace->PeekMenuitem(index);
}

StoredMenu KQPfStorageBase::HasMenuInSpace(KQMenuType menuType) const {
    return _storageSpace->HasMenuInSpace(menuType);
}

int KQPfStorageBase::FindIndexForObjectInStorage(const KQPfMenuObjectBase* obj) const {
    return _storageSpace->FindIndexForObjectInSpace(obj);
}

bool KQPfStorageBase::TryToPushMenuItem(int indexToPush, KQPfMenuObjectBase* menuObject,
                                        bool withEffect, float delayTime) {
    // The object is asked for its offsets only if there is one; a null goes on to the space, which
    // refuses it.
    const bool offsets = menuObject && _applyMenuObjectOffsetInStorage;
    return _storageSpace->TryToPushMenuItem(
        indexToPush, menuObject, offsets ? menuObject->OffsetStorageLocalPos() : Vec3{0},
        offsets ? menuObject->OffsetStorageLocalEulerAngle() : Vec3{0}, withEffect, delayTime);
}

KQPfMenuObjectBase* KQPfStorageBase::TryToPopupMenuItem(KQMenuType menuType, Node* parent) {
    return _storageSpace->TryToPopupMenuItem(menuType, parent);
}

KQPfMenuObjectBase* KQPfStorageBase::TryToPopupMenuItem(int index, Node* parent) {
    return _storageSpace->TryToPopupMenuItem(index, parent);
}

void KQPfStorageRack::_OnVerifyAwake() {
    KQPfInventoryItemBase::_OnVerifyAwake();
    Wired(_storages);
    // StorageIndex is the position in _storages, so reordering the shelves later would make it
    // wrong.
    for (int index = 0; index < GetStorageCount(); ++index) {
        _storages[index]->StorageRackRef = this;
        _storages[index]->StorageIndex = index;
    }
}

std::string KQPfStorageRack::GetDescriptionWhatToDo() const {
    const std::string hint = KQPfInventoryItemBase::GetDescriptionWhatToDo();
    return hint.empty() ? KQLocaleHandler::NameOf(InteractableType()) : hint;
}

bool KQPfStorageRack::HasStorage(const KQPfStorageBase* storage) const {
    return storage && Contains(_storages, storage);
}

// Full shelves count too, just as FindStorageToFill ignores what a shelf accepts; a caller that
// needs both must check the shelf.
bool KQPfStorageRack::IsAcceptableMenu(KQMenuType menu) const {
    return std::ranges::any_of(
        _storages, [&](const KQPfStorageBase* storage) { return storage->IsAcceptableMenu(menu); });
}

KQPfStorageBase* KQPfStorageRack::FindStorageToFill() const {
    for (KQPfStorageBase* storage : _storages)
        if (!storage->IsStorageFull())
            return storage;
    return nullptr;
}

RackPlace KQPfStorageRack::FindStorageToPopupMenu(KQMenuType menuType) const {
    for (KQPfStorageBase* storage : _storages)
        if (const StoredMenu stored = storage->HasMenuInSpace(menuType))
            return {storage, stored.menuObject, stored.pushPointIndex};
    return {};
}

RackPlace KQPfStorageRack::FindStorageOfObject(const KQPfMenuObjectBase* obj) const {
    // Place 0 is a real one, hence the test for >= 0. The object is read back from the shelf
    // because the one passed in is const.
    for (KQPfStorageBase* storage : _storages)
        if (const int index = storage->FindIndexForObjectInStorage(obj); index >= 0)
            return {storage, storage->PeekMenuObjectAt(index), index};
    return {};
}
