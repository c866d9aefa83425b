#pragma once

#include "engine/core/ordered.h"
#include "engine/scene/component.h"

/// A list of points in a template, from which sets of ready points are filled.
class KQStaffReadyPointInfo : public Component {
public:
    // Set by the template.
    std::vector<Ref<Node>> _internalPoints;

    const std::vector<Ref<Node>>& GetAllPoints() const { return _internalPoints; }
};

/// Points where idle staff wait, booked so that no two share one. A freed point is offered again
/// only when the others have run out. An empty set gives null.
class KQStaffReadyPoints : public Component {
public:
    // Set by the template.
    std::vector<Ref<KQStaffReadyPointInfo>> _initialReadyPointInfo;

    /// Null, and a point that is there already, are ignored.
    void AddReadyPoint(Node* point);
    void AddReadyPoints(const std::vector<Ref<Node>>& points);
    void AddReadyPoints(const KQStaffReadyPointInfo* info);
    /// Drops all points, the initial ones too, and all bookings.
    void CleanupPoints();
    const std::vector<Ref<Node>>& GetAllPoints() const { return _allPoints; }

    /// With no point free, or no object, both give a random point and book nothing. Neither frees a
    /// point that the object holds already.
    Node* OccupyNearestPoint(const Object* objectToOccupy, Vec3 posInWorld);
    Node* OccupyRandomPoint(const Object* occupyingObject);
    void TryToUnoccupytPoint(const Object* occupyingObject);
    Node* GetOccupyingPoint(const Object* occupyingObject) const;

    /// Any point, booked or not.
    Node* PeekRandomPoint() const;
    /// The same, but an empty set gives its own node.
    Node* GetRandomPointWithMinimalOverlap();

protected:
    void OnCreate() override;

private:
    void _VerifyPeekPoint();
    Node* _Book(const Object* occupant, Node* point);

    std::vector<Ref<Node>> _allPoints;
    std::vector<Ref<Node>> _currentPossiblePoints;
    OrderedSet<Ref<Node>> _occupiedPoints;
    OrderedMap<Ref<const Object>, Ref<Node>> _occupiedPointsReverse;
};
