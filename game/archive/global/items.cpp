#include "game/archive/global/items.h"

#include "game/archive/format/archive_stream.h"

void ArchiveItems::_OnClear() {
    _flags = {};
    _money = 0;
    _gem = _energy = _videoTicket = _itemCountSpeedUp = 0;
}

void ArchiveItems::_Transfer(ArchiveStream& io) {
    double money = _money;
    io(_flags.before, _flags.byCity, _flags.byTruckType, _flags.byTruckKind, _flags.after);
    io(money, _gem, _energy, _videoTicket, _itemCountSpeedUp);
    if (!io.IsReading())
        return;
    SetMoney(float(money));
    SetGem(_gem);
    SetEnergy(_energy);
    SetVideoTicket(_videoTicket);
}

void ArchiveItems::ConsumeItemSpeedUp() {
    if (_itemCountSpeedUp > 0)
        --_itemCountSpeedUp;
}
