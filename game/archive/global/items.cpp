#include "game/archive/global/items.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/record_bounds.h"

void ArchiveItems::_OnClear() {
    _flags = {};
    _money = 0;
    _gem = _energy = _videoTicket = _itemCountSpeedUp = 0;
}

void ArchiveItems::_Transfer(ArchiveStream& io) {
    double money = std::isfinite(_money) ? _money : 0;
    using namespace record_bounds;
    io(_flags.before, AtMost(Branches(), _flags.byCity), AtMost(Trucks(), _flags.byTruckType),
       AtMost(Kinds<KQFoodTruckKind>(), _flags.byTruckKind), _flags.after);
    io(money, _gem, _energy, _videoTicket, _itemCountSpeedUp);
    if (!io.IsReading())
        return;
    // A file may hold money that no float can, or more than any play makes: what is not a number
    // reads as none, and the rest comes within the range that the counters show.
    const double bounded = std::isnan(money) ? 0 : std::clamp(money, -kMoney, kMoney);
    if (bounded != money)
        io.Bound(money, -kMoney, kMoney);
    SetMoney(float(bounded));
    io.Bound(_gem, 0, kCurrency);
    io.Bound(_energy, 0, kCurrency);
    io.Bound(_videoTicket, 0, kCurrency);
    io.Bound(_itemCountSpeedUp, 0, kCurrency);
}

void ArchiveItems::ConsumeItemSpeedUp() {
    if (_itemCountSpeedUp > 0)
        --_itemCountSpeedUp;
}
