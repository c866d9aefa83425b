/*
 * Keeps bookings as pairs of an occupant and a point index, and works out from them which points
 * are held and where the tail lies. Both OccupyPoint methods first return the point that the
 * object holds already; otherwise they choose an index and pass it to _Book, where -1 books
 * nothing and gives null. An occupant can turn null while its entry is still listed, so counts and
 * searches skip such entries, and the next removal erases them.
 */
#include "game/store/points/wait_line.h"

#include "game/store/points/nearest.h"

#include <numeric>

int BookablePoints::GetOccupyedPointIndex(const Object* occupyingObject) const {
    for (const Booking& booking : _bookings)
        if (occupyingObject && booking.occupant == occupyingObject)
            return booking.index;
    return -1;
}

void BookablePoints::UnoccupyPoint(const Object* occupyingObject) {
    std::erase_if(_bookings, [&](const Booking& booking) {
        return !booking.occupant || booking.occupant == occupyingObject;
    });
}

void BookablePoints::ChangeOccupyingPoint(const Object* obj, int newWaitPointIndex) {
    _Book(obj, newWaitPointIndex);
}

int BookablePoints::GetEmptyPointInFrontOf(int index) const {
    // Index 3 gives 2 if that is free. Index 0 has nothing in front, and -1, from an object
    // without a point, fails the same test.
    return index > 0 && !_IsHeld(index - 1) ? index - 1 : -1;
}

int BookablePoints::GetCurrentOccuypingPointCount() const {
    return int(std::ranges::count_if(
        _bookings, [](const Booking& booking) { return booking.occupant != nullptr; }));
}

bool BookablePoints::IsFull() const {
    return std::ranges::all_of(_AllIndices(), [this](int index) { return _IsHeld(index); });
}

Node* BookablePoints::PeekRandomPoint() {
    Node* point = _remainedPointsForRandomPeek.Take(_Points());
    return point ? point : &GetNode();
}

void BookablePoints::WaitingObject_Register(const Object* obj) {
    // Removing the object first keeps it from being counted twice when it registers again.
    WaitingObject_Unregister(obj);
    if (obj)
        _waitingObject.emplace_back(obj);
}

void BookablePoints::WaitingObject_Unregister(const Object* obj) {
    std::erase_if(_waitingObject,
                  [&](const Object* waiting) { return !waiting || waiting == obj; });
}

int BookablePoints::WaitingObject_GetCount() const {
    return int(std::ranges::count_if(_waitingObject,
                                     [](const Object* waiting) { return waiting != nullptr; }));
}

void BookablePoints::Cleanup() {
    _bookings.clear();
    _waitingObject.clear();
}

std::vector<int> BookablePoints::_AllIndices() const {
    std::vector<int> indices(_Points().size());
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

bool BookablePoints::_IsHeld(int index) const {
    return std::ranges::any_of(_bookings, [&](const Booking& booking) {
        return booking.occupant && booking.index == index;
    });
}

int BookablePoints::_TailOf(const std::vector<int>& order) const {
    int tail = -1;
    // Walks from the back to the first held point. With five points and 0 and 2 held, it passes 4
    // and 3 and stops at 2, so the tail is 3, and the gap at 1 is not offered.
    for (auto index = order.rbegin(); index != order.rend() && !_IsHeld(*index); ++index)
        tail = *index;
    return tail;
}

Node* BookablePoints::_Book(const Object* occupant, int index) {
    Node* point = _PointAt(index);
    if (point && occupant) {
        // An occupant has one booking at most, so the old one goes first; ChangeOccupyingPoint
        // relies on this to move somebody. An index without a point never gets here, and the old
        // booking then stays.
        UnoccupyPoint(occupant);
        _bookings.push_back({occupant, index});
    }
    return point;
}

Node* KQCustomerWaitLine::OccupyPoint(const Object* occupyingObject) {
    // A null object holds nothing, so a peek goes on to choose a point, and _Book returns it
    // without booking.
    if (Node* held = _PointAt(GetOccupyedPointIndex(occupyingObject)))
        return held;
    return _Book(occupyingObject, _waitPointHasOrder ? _TailOf(_AllIndices()) : _RandomFreeIndex());
}

int KQCustomerWaitLine::_RandomFreeIndex() const {
    std::vector<int> free = _AllIndices();
    std::erase_if(free, [this](int index) { return _IsHeld(index); });
    return free.empty() ? -1 : Shuffled(free).front();
}

Node* KQOccupiablePoints::OccupyPoint(const Object* occupyingObject, bool occupyRandomly,
                                      bool allowDuplicatePoints) {
    if (Node* held = _PointAt(GetOccupyedPointIndex(occupyingObject)))
        return held;
    if (_allPoints.empty())
        return nullptr;
    const std::vector<int> order = occupyRandomly ? Shuffled(_AllIndices()) : _AllIndices();
    const int tail = _TailOf(order);
    // In the order 2, 0, 1 with 1 held, the tail is -1 even if 2 and 0 are free, and sharing gives
    // 1. The order has a last element because an empty list has returned above.
    return _Book(occupyingObject, tail < 0 && allowDuplicatePoints ? order.back() : tail);
}

int KQOccupiablePoints::GetNearestPointIndex(Vec3 posFrom) const {
    Node* nearest = NearestOf(_allPoints, posFrom);
    return nearest ? IndexOf(_allPoints, nearest) : -1;
}
