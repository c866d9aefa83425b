/*
 * Books points for objects out of a list of free candidates. A booking takes the point off the
 * candidates and enters it in the occupied set and in a map from occupant to point; freeing it
 * clears the set and the map but leaves the candidates alone. _VerifyPeekPoint refills the
 * candidates from the unoccupied points once they have run out.
 */
#include "game/store/points/staff_ready_points.h"

#include "game/core/chance.h"
#include "game/store/points/nearest.h"

void KQStaffReadyPoints::OnCreate() {
    for (const KQStaffReadyPointInfo* info : _initialReadyPointInfo)
        AddReadyPoints(info);
}

void KQStaffReadyPoints::AddReadyPoint(Node* point) {
    // RemoveFirst takes out one copy, so a point listed twice would still be on offer after it was
    // booked.
    if (!point || Contains(_allPoints, point))
        return;
    _allPoints.emplace_back(point);
    _currentPossiblePoints.emplace_back(point);
}

void KQStaffReadyPoints::AddReadyPoints(const std::vector<Ref<Node>>& points) {
    for (Node* point : points)
        AddReadyPoint(point);
}

void KQStaffReadyPoints::AddReadyPoints(const KQStaffReadyPointInfo* info) {
    if (info)
        AddReadyPoints(info->GetAllPoints());
}

void KQStaffReadyPoints::CleanupPoints() {
    _allPoints.clear();
    _currentPossiblePoints.clear();
    _occupiedPoints.Clear();
    _occupiedPointsReverse.Clear();
}

Node* KQStaffReadyPoints::OccupyNearestPoint(const Object* objectToOccupy, Vec3 posInWorld) {
    _VerifyPeekPoint();
    return _Book(objectToOccupy, NearestOf(_currentPossiblePoints, posInWorld));
}

Node* KQStaffReadyPoints::OccupyRandomPoint(const Object* occupyingObject) {
    return _Book(occupyingObject, RandomGenerator::PickOne(_currentPossiblePoints));
}

Node* KQStaffReadyPoints::_Book(const Object* occupant, Node* point) {
    if (!occupant || !point)
        return PeekRandomPoint();
    RemoveFirst(_currentPossiblePoints, point);
    _occupiedPoints.Add(point);
    _occupiedPointsReverse[occupant] = point;
    return point;
}

void KQStaffReadyPoints::TryToUnoccupytPoint(const Object* occupyingObject) {
    // The map tells which point to free, so its entry has to go last.
    _occupiedPoints.Remove(GetOccupyingPoint(occupyingObject));
    _occupiedPointsReverse.Remove(occupyingObject);
}

Node* KQStaffReadyPoints::GetOccupyingPoint(const Object* occupyingObject) const {
    return _occupiedPointsReverse.ValueOr(occupyingObject);
}

Node* KQStaffReadyPoints::PeekRandomPoint() const { return RandomGenerator::PickOne(_allPoints); }

Node* KQStaffReadyPoints::GetRandomPointWithMinimalOverlap() {
    _VerifyPeekPoint();
    Node* point = PeekRandomPoint();
    return point ? point : &GetNode();
}

void KQStaffReadyPoints::_VerifyPeekPoint() {
    if (!_currentPossiblePoints.empty())
        return;
    // Take points A, B and C. A is booked and freed, then B and C are booked: the candidates are
    // empty, and the refill brings back A alone.
    for (const Ref<Node>& point : _allPoints)
        if (point && !_occupiedPoints.Contains(point))
            _currentPossiblePoints.push_back(point);
}
