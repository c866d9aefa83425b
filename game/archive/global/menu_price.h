#pragma once

#include "game/archive/elements/counts.h"
#include "game/archive/format/file_archive.h"

/// The recipes that the player may sell, and the price asked for each.
class ArchiveFoodTruckMenuPrice : public FileArchiveBase {
public:
    struct KQMenuPriceInfo {
        float CurrentPrice = 0;
        float PreviousMaxPrice = 0;     ///< The highest price ever set.
        int PreviousMaxPaidEnergy = 0;  ///< Paid so far for raising it.

        void Transfer(ArchiveStream& io);
    };

    /// Its reserved words are read back, so they belong to the body.
    ArchiveFoodTruckMenuPrice() : FileArchiveBase(0x01AABB12, 0) {}

    /// Every hot-dog, taco and burger menu is licensed from the start; only drinks have to be
    /// acquired.
    bool IsMenuAcquired(KQMenuType menu) const;
    void AcquireMenu(KQMenuType menu, bool updateArchive);
    void UtilTryUnlockAllDefaultMenu(bool updateArchive);

    /// Only those that went through `AcquireMenu`.
    std::vector<KQMenuType> GetAllAcquiredMenus() const;

    /// Every licensed menu of the kind: main dishes, then sides.
    std::vector<KQMenuType> GetAllAcquiredMenusFor(KQFoodTruckKind foodTruckKind) const;

    const OrderedMap<KQMenuType, KQMenuPriceInfo>& GetAllMenuPrices() const { return _menuPrices; }

    /// The market price, not rounded to cents.
    float GetDefaultPriceOf(KQMenuType menu) const;

    /// The player's price, else the default one.
    float GetPriceOf(KQMenuType menu) const;
    bool IsPriceSet(KQMenuType menu) const;
    void SetPriceOf(KQMenuType menu, float price, bool updateArchive);

    int GetPreviousMaxPaidEnergy(KQMenuType menu) const;

    /// Call `SetPriceOf` first: a menu without a price gets the price 0.
    void AddPaidEnergyOf(KQMenuType menu, int paidEnergy, bool updateArchive);

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    OrderedMap<KQMenuType, int> _menuAcquired;  ///< Only the keys count.
    OrderedMap<KQMenuType, KQMenuPriceInfo> _menuPrices;
    std::array<int, 5> _reserved{};
};
