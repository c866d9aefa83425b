#include "game/archive/global/items.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/record_bounds.h"

namespace {
constexpr double kLargestMoney = std::numeric_limits<float>::max();
}

void ArchiveItems::_OnClear() {
    _flags = {};
    _money = 0;
    _gem = _energy = _videoTicket = _itemCountSpeedUp = 0;
}

void ArchiveItems::_Transfer(ArchiveStream& io) {
    double money = _money;
    using namespace record_bounds;
    io(_flags.before, AtMost(Branches(), _flags.byCity), AtMost(Trucks(), _flags.byTruckType),
       AtMost(Kinds<KQFoodTruckKind>(), _flags.byTruckKind), _flags.after);
    io(money, _gem, _energy, _videoTicket, _itemCountSpeedUp);
    if (!io.IsReading())
        return;
    // A file may hold money that no float can: what is not a number reads as none, and the rest
    // stays within a float's range.
    SetMoney(std::isnan(money) ? 0 : float(std::clamp(money, -kLargestMoney, kLargestMoney)));
    io.Bound(_gem, 0, kCurrency);
    io.Bound(_energy, 0, kCurrency);
    io.Bound(_videoTicket, 0, kCurrency);
    io.Bound(_itemCountSpeedUp, 0, kCurrency);
}

void ArchiveItems::ConsumeItemSpeedUp() {
    if (_itemCountSpeedUp > 0)
        --_itemCountSpeedUp;
}
