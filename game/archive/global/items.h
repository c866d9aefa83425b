#pragma once

#include "engine/core/ordered.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"

/// The player's currencies. The caller rounds the money, saves the record and sends the event.
class ArchiveItems : public FileArchiveBase {
public:
    ArchiveItems() : FileArchiveBase(0x423F34DB) {}

    float Money() const { return _money; }
    void SetMoney(float money) { _money = money; }

    // A negative amount is stored as 0.
    int Gem() const { return _gem; }
    void SetGem(int gem) { _gem = std::max(gem, 0); }
    int Energy() const { return _energy; }
    void SetEnergy(int energy) { _energy = std::max(energy, 0); }
    int VideoTicket() const { return _videoTicket; }
    void SetVideoTicket(int tickets) { _videoTicket = std::max(tickets, 0); }

    bool CanUseItemSpeedUp() const { return _itemCountSpeedUp != 0; }
    void ConsumeItemSpeedUp();
    void SetItemSpeedUpCount(int count) { _itemCountSpeedUp = count; }

private:
    /// The file has them; they mean nothing to the game.
    struct UnusedFlags {
        std::array<bool, 4> before{};
        OrderedMap<KQCityType, bool> byCity;
        OrderedMap<KQFoodTruckType, bool> byTruckType;
        OrderedMap<KQFoodTruckKind, bool> byTruckKind;
        std::array<bool, 5> after{};
    };

    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    UnusedFlags _flags;
    float _money = 0;
    int _gem = 0;
    int _energy = 0;
    int _videoTicket = 0;
    int _itemCountSpeedUp = 0;
};
