#pragma once

#include "engine/core/ordered.h"
#include "engine/scene/component.h"
#include "game/store/points/shuffle_bag.h"

/// A row of points, index 0 at the front, and who has booked which. It only keeps the books: the
/// occupants walk there, move up and leave by themselves. An occupant is any object, always the
/// same one for a person; null holds no point, and neither does one that is back in the pool.
class BookablePoints : public Component {
public:
    /// -1 for one who holds none.
    int GetOccupyedPointIndex(const Object* occupyingObject) const;
    /// Nobody moves up by this.
    void UnoccupyPoint(const Object* occupyingObject);
    /// Whether the new point is free is the caller's concern.
    void ChangeOccupyingPoint(const Object* obj, int newWaitPointIndex);
    /// `index` - 1 when that point is free, else -1.
    int GetEmptyPointInFrontOf(int index) const;
    /// How many hold a point.
    int GetCurrentOccuypingPointCount() const;
    /// Every point is held; true without points.
    bool IsFull() const;
    /// Each point once a round, held or not; its own node when there is none.
    Node* PeekRandomPoint();

    // Those who wait nearby without a point.
    void WaitingObject_Register(const Object* obj);
    void WaitingObject_Unregister(const Object* obj);
    int WaitingObject_GetCount() const;

    /// Forgets everybody.
    void Cleanup();

protected:
    virtual const std::vector<Ref<Node>>& _Points() const = 0;

    Node* _PointAt(int index) const { return ElementOrDefault(_Points(), index); }
    std::vector<int> _AllIndices() const;
    bool _IsHeld(int index) const;
    /// The free point right behind the last held one in that order; -1 when the last is held.
    int _TailOf(const std::vector<int>& order) const;
    /// Returns the point at `index`, and books it if there is such a point and an occupant.
    Node* _Book(const Object* occupant, int index);

private:
    struct Booking {
        Lease<const Object> occupant;
        int index;
    };

    std::vector<Booking> _bookings;
    std::vector<Lease<const Object>> _waitingObject;
    ShuffleBag<Ref<Node>> _remainedPointsForRandomPeek;
};

/// The queue at a facility.
class KQCustomerWaitLine : public BookablePoints {
public:
    // Set by the template.
    std::vector<Ref<Node>> _waitPoints;
    /// A newcomer joins at the tail, or without this takes a random free point.
    bool _waitPointHasOrder = true;

    /// The point that the object holds already, or else a new one. Null when the line is full and,
    /// in an ordered line, while the last point is held.
    Node* OccupyPoint(const Object* occupyingObject);
    Node* OccupyTail(const Object* occupyingObject) { return OccupyPoint(occupyingObject); }
    /// What a newcomer would get.
    Node* PeekPoint() { return OccupyPoint(nullptr); }

    int GetWaitPointCount() const { return CountOf(_waitPoints); }
    Node* GetWaitPointAt(int index) const { return _PointAt(index); }

private:
    const std::vector<Ref<Node>>& _Points() const override { return _waitPoints; }
    int _RandomFreeIndex() const;
};

/// Points that several may share.
class KQOccupiablePoints : public BookablePoints {
public:
    // Set by the template.
    std::vector<Ref<Node>> _allPoints;

    /// Joins at the tail of the points, taken in their own or in a random order. When the last of
    /// them is held, it is shared if that is allowed; otherwise the result is null.
    Node* OccupyPoint(const Object* occupyingObject, bool occupyRandomly,
                      bool allowDuplicatePoints);
    Node* PeekPoint() { return OccupyPoint(nullptr, true, false); }

    int GetPointCount() const { return CountOf(_allPoints); }
    Node* GetPointAt(int index) const { return _PointAt(index); }
    /// The lower index wins a tie; -1 without points.
    int GetNearestPointIndex(Vec3 posFrom) const;

private:
    const std::vector<Ref<Node>>& _Points() const override { return _allPoints; }
};
