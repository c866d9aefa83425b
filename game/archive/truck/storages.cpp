/*
 * Keeps what a truck stores outside its machines: ingredients by storage type, finished menus by
 * rack and slot, and boxes by shelf and slot. The three classes share no state, but work alike:
 * _Transfer moves the maps to or from the archive, getters fall back to a blank record, and
 * changes meant to be saved end in _Commit with a flag telling whether something changed. The rack
 * class also holds a total per menu, which has to move with each change to the slots. The shelf
 * class drops shelves that have become empty.
 */
#include "game/archive/truck/storages.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"

void ArchiveFoodTruckStorageIngrerdients::_OnClear() { _ingredientStorage.Clear(); }

void ArchiveFoodTruckStorageIngrerdients::_Transfer(ArchiveStream& io) {
    io(AtMost(record_bounds::Types(), _ingredientStorage));
}

// None gets the blank record before the map is asked, so an entry stored under None would never be
// read through here. GetIngredientStorage keeps the same rule for changes.
const KQDataTypeStorageIngredients& ArchiveFoodTruckStorageIngrerdients::_Read(
    KQType storageType) const {
    if (storageType == KQType::None)
        return Blank<KQDataTypeStorageIngredients>();
    return FindOrBlank(_ingredientStorage, storageType);
}

KQDataTypeStorageIngredients* ArchiveFoodTruckStorageIngrerdients::GetIngredientStorage(
    KQType storageType) {
    return storageType == KQType::None ? nullptr : _ingredientStorage.Find(storageType);
}

// A null result means either that the storage is missing or that it has no such item. Changes made
// through the pointer don't pass _Commit.
KQDataTypeStorageIngredientsItem* ArchiveFoodTruckStorageIngrerdients::GetIngredientStorageItem(
    KQType storageType, KQType ingredient) {
    auto* storage = GetIngredientStorage(storageType);
    return storage ? storage->GetStorageIngredientItem(ingredient) : nullptr;
}

bool ArchiveFoodTruckStorageIngrerdients::TryToAddEmptyIngredientsStorage(KQType storageType,
                                                                          bool updateArchive) {
    // A storage already bought is left alone, which protects its contents from the reset below.
    if (storageType == KQType::None || IsIngredientsStoragePurchased(storageType))
        return false;
    auto& storage = _ingredientStorage[storageType];
    // An entry may exist without being bought, since AddIngredientInStorage creates one on demand.
    // It is wiped here, so a newly bought storage starts empty. The purchase flag must be set
    // after the reset, which would clear it.
    storage = {};
    storage.SetIsPurchased(true);
    return _Commit(true, updateArchive);
}

bool ArchiveFoodTruckStorageIngrerdients::IsIngredientsStoragePurchased(KQType storageType) const {
    return _Read(storageType).GetIsPurchased();
}

int ArchiveFoodTruckStorageIngrerdients::GetIngredientStorageLevel(KQType storageType) const {
    return _Read(storageType).GetIngredientStorageLevel();
}

bool ArchiveFoodTruckStorageIngrerdients::SetIngredientStorageLevel(KQType storageType, int level,
                                                                    bool updateArchive) {
    auto* storage = GetIngredientStorage(storageType);
    // The && keeps a null storage from being used and turns it into false, so a missing storage
    // and a refused level both reach _Commit as no change.
    return _Commit(storage && storage->SetIngredientStorageLevel(level), updateArchive);
}

bool ArchiveFoodTruckStorageIngrerdients::AddIngredientInStorage(KQType storageType,
                                                                 KQType ingredient, int count,
                                                                 bool updateArchive) {
    if (storageType == KQType::None || ingredient == KQType::None)
        return false;
    // operator[] creates the storage if needed, so ingredients can be added before it is bought.
    // That is why None is refused first. The removing methods only look up, as there is nothing to
    // take from a storage that isn't there.
    return _Commit(_ingredientStorage[storageType].AddIngredientCount(ingredient, count),
                   updateArchive);
}

bool ArchiveFoodTruckStorageIngrerdients::RemoveIngredientInStorage(KQType storageType,
                                                                    KQType ingredient, int count,
                                                                    bool updateArchive) {
    auto* storage = GetIngredientStorage(storageType);
    return _Commit(storage && storage->RemoveIngredientCount(ingredient, count), updateArchive);
}

bool ArchiveFoodTruckStorageIngrerdients::AddMovingIngredientInStorage(KQType storageType,
                                                                       KQType ingredient, int count,
                                                                       bool updateArchive) {
    if (storageType == KQType::None || ingredient == KQType::None)
        return false;
    return _Commit(_ingredientStorage[storageType].AddMovingIngredientCount(ingredient, count),
                   updateArchive);
}

bool ArchiveFoodTruckStorageIngrerdients::RemoveMovingIngredientInStorage(KQType storageType,
                                                                          KQType ingredient,
                                                                          int count,
                                                                          bool updateArchive) {
    auto* storage = GetIngredientStorage(storageType);
    return _Commit(storage && storage->RemoveMovingIngredientCount(ingredient, count),
                   updateArchive);
}

int ArchiveFoodTruckStorageIngrerdients::GetMovingIngredientCountInStorage(
    KQType storageType, KQType ingredient) const {
    return _Read(storageType).GetMovingIngredientCount(ingredient);
}

// Doesn't go through _Commit and has no updateArchive, so the reset causes no save by itself.
bool ArchiveFoodTruckStorageIngrerdients::ResetIngredientOnMovingTray(KQType storageType) {
    auto* storage = GetIngredientStorage(storageType);
    return storage && storage->ResetIngredientOnMovingTray();
}

int ArchiveFoodTruckStorageIngrerdients::GetIngredientCountInStorage(KQType storageType,
                                                                     KQType ingredient) const {
    return _Read(storageType).GetIngredientCount(ingredient);
}

// Returns a copy, which doesn't follow later changes to the storage.
IngredientCounts ArchiveFoodTruckStorageIngrerdients::GetAllIngredientCount(
    KQType storageType) const {
    return _Read(storageType).GetAllStorageIngredients();
}

// Sums over the stored entries without asking whether they are bought: 5 in one storage and 3 in
// another give 8.
int ArchiveFoodTruckStorageIngrerdients::Util_GetAllIngredientCount(KQType ingredient) const {
    return SumOver(_ingredientStorage,
                   [&](const auto& entry) { return entry.second.GetIngredientCount(ingredient); });
}

// Merges the storages by ingredient. If one holds 2 of an ingredient and another holds 1 of it and
// 4 of a second, the result is 3 and 4. As above, purchase plays no part.
IngredientCounts ArchiveFoodTruckStorageIngrerdients::Util_GetAllIngredients() const {
    IngredientCounts counts;
    for (const auto& [type, storage] : _ingredientStorage)
        AddCounts(counts, storage.GetAllStorageIngredients());
    return counts;
}

void ArchiveFoodTruckStorageRack::KQCompletedMenuDataInOneStorage::Transfer(ArchiveStream& io) {
    io(AtMost(record_bounds::kMenusInSlot, MenuTypes), _reserved);
}

// The fields are passed without names, so their order is the layout of the record. _reserved goes
// through as well; leaving it out would shift what follows.
void ArchiveFoodTruckStorageRack::KQStorageRackData::Transfer(ArchiveStream& io) {
    io(StorageRackType, IsStoragePurchased, AtMost(record_bounds::kSlots, CompletedMenuData),
       _reserved);
}

// Both members go together: totals left behind would be added to those of the next load.
void ArchiveFoodTruckStorageRack::_OnClear() {
    _storageRacks.Clear();
    _retainedMenuCountCache.Clear();
}

void ArchiveFoodTruckStorageRack::_Transfer(ArchiveStream& io) {
    io(AtMost(record_bounds::Types(), _storageRacks));
    // The totals aren't stored in the archive but rebuilt from the slots after a load. _CountMenus
    // adds to the cache instead of replacing it, so the cache must be empty when a load starts.
    // Doing this on a save would double the totals.
    if (io.IsReading())
        for (const auto& [type, rack] : _storageRacks)
            _CountMenus(rack, +1);
}

// Adds each once per menu in the rack's slots: +1 when a rack comes in, -1 when its contents are
// about to go. A slot with the same menu twice moves that total by 2.
void ArchiveFoodTruckStorageRack::_CountMenus(const KQStorageRackData& rack, int each) {
    for (const auto& [index, slot] : rack.CompletedMenuData)
        for (const KQMenuType menu : slot.MenuTypes)
            _retainedMenuCountCache[menu] += each;
}

bool ArchiveFoodTruckStorageRack::HasStorageRack(KQType rackType) const {
    return FindOrBlank(_storageRacks, rackType).IsStoragePurchased;
}

bool ArchiveFoodTruckStorageRack::AddStorageRack(KQType rackType, bool updateArchive) {
    if (rackType == KQType::None)
        return false;
    // A rack already bought counts as success, but nothing is changed or saved.
    if (HasStorageRack(rackType))
        return true;
    KQStorageRackData& rack = _storageRacks[rackType];
    // An entry that isn't bought may hold menus, and the next line wipes them, so they must leave
    // the totals first. If it holds two of a menu whose total is 5, the total becomes 3. For an
    // entry just created this does nothing.
    _CountMenus(rack, -1);
    rack = {.StorageRackType = rackType, .IsStoragePurchased = true};
    return _Commit(true, updateArchive);
}

const ArchiveFoodTruckStorageRack::Slots& ArchiveFoodTruckStorageRack::GetAllCompletedMenuFor(
    KQType rackType) const {
    return FindOrBlank(_storageRacks, rackType).CompletedMenuData;
}

bool ArchiveFoodTruckStorageRack::AddCompletedMenu(KQType rackType, int slotIndex, KQMenuType menu,
                                                   bool updateArchive) {
    KQStorageRackData* rack = _storageRacks.Find(rackType);
    if (!rack || rackType == KQType::None || menu == kNoMenu)
        return false;
    // Creates the slot if it is new. The rack itself must exist, but needn't be bought. The total
    // in the next line has to rise with it, or GetRetainedMenuCount would drift from the slots.
    rack->CompletedMenuData[slotIndex].MenuTypes.push_back(menu);
    ++_retainedMenuCountCache[menu];
    return _Commit(true, updateArchive);
}

bool ArchiveFoodTruckStorageRack::ConsumeCompletedMenuAmount(KQType rackType, int slotIndex,
                                                             KQMenuType menu, bool updateArchive) {
    KQStorageRackData* rack = _storageRacks.Find(rackType);
    auto* slot = rack ? rack->CompletedMenuData.Find(slotIndex) : nullptr;
    // RemoveLast changes the slot, so it stands last in the condition: it runs only after the
    // other checks have passed. The total below then falls only when a menu has really left. A
    // slot emptied this way stays in the map.
    if (!slot || rackType == KQType::None || !RemoveLast(slot->MenuTypes, menu))
        return false;
    --_retainedMenuCountCache[menu];
    return _Commit(true, updateArchive);
}

int ArchiveFoodTruckStorageRack::GetRetainedMenuCount(KQMenuType menu) const {
    return menu == kNoMenu ? 0 : _retainedMenuCountCache.ValueOr(menu);
}

bool ArchiveFoodTruckStorageRack::_HasMenu(KQMenuType menu, int count) const {
    // Without the test for a positive count, asking for 0 would succeed even for a menu that was
    // never stored.
    return count > 0 && GetRetainedMenuCount(menu) >= count;
}

// Each wanted menu needs an entry in the totals that is at least as large: 2 wanted and 3 retained
// passes, 4 wanted fails. An empty request passes, as all_of is true for an empty range.
bool ArchiveFoodTruckStorageRack::_HasAllMenus(const MenuCounts& menus) const {
    return std::ranges::all_of(menus, [this](const auto& wanted) {
        const int* retained = _retainedMenuCountCache.Find(wanted.first);
        return retained && *retained >= wanted.second;
    });
}

void ArchiveFoodTruckBoxShelf::_OnClear() { _boxInShelf.Clear(); }

void ArchiveFoodTruckBoxShelf::_Transfer(ArchiveStream& io) {
    io(AtMost(record_bounds::kPlacedObjects, record_bounds::kSlots, _boxInShelf));
    // Runs after loading and after saving alike, as the direction isn't checked. It keeps the rule
    // that a shelf in the map has at least one slot in use.
    for (const uint64_t shelfID : _boxInShelf.Keys())
        if (GetAllBoxesInShelf(shelfID).IsEmpty())
            _boxInShelf.Remove(shelfID);
}

const ArchiveFoodTruckBoxShelf::Slots& ArchiveFoodTruckBoxShelf::GetAllBoxesInShelf(
    uint64_t shelfID) const {
    return FindOrBlank(_boxInShelf, shelfID);
}

bool ArchiveFoodTruckBoxShelf::AddBoxInShelf(uint64_t shelfID, int slotIndex, uint64_t boxID,
                                             bool updateArchive) {
    // Creates shelf and slot as needed. A box already in the slot is replaced without notice, so
    // check GetAllBoxesInShelf first if that matters.
    _boxInShelf[shelfID][slotIndex].BoxID = boxID;
    return _Commit(true, updateArchive);
}

bool ArchiveFoodTruckBoxShelf::TryToRemoveBoxFromShelf(uint64_t shelfID, int slotIndex, uint64_t,
                                                       bool updateArchive) {
    Slots* slots = _boxInShelf.Find(shelfID);
    if (!slots)
        return false;
    // The outcome is kept before the shelf may be dropped, because slots points into the map and
    // can't be used once its entry is removed.
    const bool removed = slots->Remove(slotIndex);
    if (slots->IsEmpty())
        _boxInShelf.Remove(shelfID);
    _Commit(removed, updateArchive);
    // True means that the shelf was found, not that the slot held a box. An unused slot gives true
    // as well, but _Commit is told that nothing changed.
    return true;
}

bool ArchiveFoodTruckBoxShelf::TryToRemoveBoxFromShelf(uint64_t boxID, bool updateArchive) {
    uint64_t foundShelf = 0;
    int foundSlot = -1;
    // Only notes the place and leaves the removal until after the loop, since removing the shelf's
    // last box would drop the entry being visited. The search goes on after a match, so if two
    // shelves name the box, the later one in map order is used.
    for (const auto& [shelfID, slots] : _boxInShelf) {
        const auto slot = std::ranges::find_if(
            slots, [boxID](const auto& entry) { return entry.second.BoxID == boxID; });
        if (slot != slots.end()) {
            foundShelf = shelfID;
            foundSlot = slot->first;
        }
    }
    // A foundShelf of 0 stands for no match, and the && then skips the removal.
    return foundShelf != 0 && TryToRemoveBoxFromShelf(foundShelf, foundSlot, boxID, updateArchive);
}
