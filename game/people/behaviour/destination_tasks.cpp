/*
 * Behaviour tasks that choose where a customer or staff member walks next and store that node in a
 * shared variable for later tasks. Most look up one point of a counter, table, chair, bin or box
 * and hand it to StorePoint. The menu wait is the involved one: it draws from the section's
 * points, treats a point as taken when it is another customer's destination, and falls back on a
 * spare spot of its own. CanLeaveSpareMenuWaitSpot tells when a customer on such a spot could move
 * to a regular point.
 */
#include "game/people/behaviour/destination_tasks.h"

#include "engine/navigation/navigation.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/people/behaviour/wait_line_tasks.h"
#include "game/store/city/branch_section.h"
#include "game/store/city/city.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/store/managers/customer_manager.h"
#include "game/store/points/random_points.h"
#include "game/store/points/wait_line.h"

#include <optional>
#include <ranges>
#include <span>

namespace {

/// More than any section holds.
constexpr int kMostMenuWaitPoints = 16;

const KQPfTableChairBase* ChairOf(const KQSharedTable& table, const SharedInt& chairIndex) {
    return table.Value() ? table.Value()->GetChairAt(chairIndex.Value()) : nullptr;
}

/// Whether a customer other than `customer` is bound for the point.
bool IsTakenByAnother(const Node* point, const KQPfNPCCustomer& customer) {
    // Compares destinations, not positions, so a point counts as taken while the other customer is
    // still walking to it.
    return std::ranges::any_of(GameManager().Customer().GetAllCustomers(), [&](auto* other) {
        return other != &customer && other->TargetDestination() == point;
    });
}

/// The spots of the crowd that waits for food from the customer's truck; none without a truck.
const std::vector<Ref<Node>>* MenuWaitPointsOf(const KQPfNPCCustomer& customer) {
    const KQPfFoodTruckBase* truck =
        GameManager().Stock().FoodTruck_Get(customer.TargetFoodTruckType());
    const KQPfCity* city = GameManager().City();
    const KQPfBranchSection* section =
        truck && city ? city->GetBranchSection(city->Section_GetNearestSection(truck->Position()))
                      : nullptr;
    const KQRandomPoints* points = section ? section->CustomerMenuWaitingPoints() : nullptr;
    return points ? &points->_randomPoints : nullptr;
}

}  // namespace

// True when the customer is bound for a place outside the regular points and at least one of those
// is free. It only answers; the new point is drawn by the task.
bool CanLeaveSpareMenuWaitSpot(const KQPfNPCCustomer& customer) {
    const std::vector<Ref<Node>>* points = MenuWaitPointsOf(customer);
    const Node* destination = customer.TargetDestination();
    if (!points || !destination || std::ranges::any_of(*points, [&](const Ref<Node>& point) {
            return point.Get() == destination;
        }))
        return false;
    return std::ranges::any_of(*points, [&](const Ref<Node>& point) {
        return point && !IsTakenByAnother(point, customer);
    });
}

TaskStatus KQBTSetTargetDestinationOfStoreEntrance::OnTick() {
    return StorePoint(storeResult,
                      GameManager().City_GetStoreRandomInitialEntrancePointForCustomer());
}

/// Points come round at random, each once a round; one that another customer has taken is passed
/// over. When every one of them is taken the customer waits on a spot of their own beside the
/// crowd, clear of everybody else's, rather than walking into somebody who stands on a taken one.
TaskStatus KQBTSetTargetDestinationOfStoreMenuWait::_Tick(KQPfNPCCustomer& customer) {
    const auto isTaken = [&](const Node* point) { return IsTakenByAnother(point, customer); };
    std::vector<Node*> seen;
    Node* point = nullptr;
    // Stops at the first free point. With five points, all taken, sixteen draws are enough to meet
    // each of them, so the spare search knows the whole crowd.
    for (int i = 0; i < kMostMenuWaitPoints && (!point || isTaken(point)); ++i) {
        point = GameManager().City_GetStoreRandomMenuWaitPointForCustomer(
            customer.TargetFoodTruckType());
        // Points repeat from round to round; keeping each once stops repeats from pulling the
        // centre towards them.
        if (point && !Contains(seen, point))
            seen.push_back(point);
    }
    // If no spare spot is found either, the customer shares the taken point drawn last.
    if (Node* spare = point && isTaken(point) ? _SpareSpotBeside(customer, seen) : nullptr)
        point = spare;
    return StorePoint(storeResult, point);
}

// Tries eight directions around each point, first 0.8 away and then 1.6, and takes the clear place
// nearest the middle of the crowd. Null when both rings are full or off the ground.
Node* KQBTSetTargetDestinationOfStoreMenuWait::_SpareSpotBeside(KQPfNPCCustomer& customer,
                                                                std::span<Node* const> points) {
    // As far apart as the points themselves stand, so that two bodies never touch.
    constexpr float kApart = 0.8f;
    constexpr int kDirections = 8;
    constexpr int kRings = 2;
    std::vector<Vec3> taken;
    for (const Node* point : points)
        taken.push_back(point->Position());
    // Destinations are used here as well, which also covers the spare spots of other customers.
    for (const KQPfNPCCustomer* other : GameManager().Customer().GetAllCustomers())
        if (other != &customer && other->TargetDestination())
            taken.push_back(other->TargetDestination()->Position());
    // Nor on the way of the queue at the counter or of those who pick up their orders.
    for (const KQPfInteractableObjectBase* facility :
         {static_cast<const KQPfInteractableObjectBase*>(customer.TargetCounter()),
          static_cast<const KQPfInteractableObjectBase*>(ServeTableOf(customer))})
        if (const KQCustomerWaitLine* line = facility ? facility->WaitLine() : nullptr)
            for (int i = 0; i < line->GetWaitPointCount(); ++i)
                taken.push_back(line->GetWaitPointAt(i)->Position());
    Vec3 centre{};
    for (const Node* point : points)
        centre += point->Position() / float(points.size());
    const auto isClear = [&](Vec3 place) {
        // A place on the first ring lies exactly 0.8 from its own point. The small allowance keeps
        // rounding, say 0.79999, from rejecting it.
        return std::ranges::none_of(
            taken, [&](Vec3 other) { return Length(Flat(other - place)) < kApart - 1e-3f; });
    };
    const Node* nearest = nullptr;
    std::optional<Vec3> best;
    // The second ring is searched only when the first has no clear place, which keeps the crowd
    // tight.
    for (int ring = 1; ring <= kRings && !best; ++ring)
        for (const Node* point : points)
            for (int i = 0; i < kDirections; ++i) {
                const float angle = glm::two_pi<float>() * float(i) / kDirections;
                // For i = 2 the angle is a quarter turn, so the first ring tries 0.8 along z from
                // the point.
                const Vec3 place = point->Position() + Vec3{std::cos(angle), 0, std::sin(angle)} *
                                                           (kApart * float(ring));
                // The place must have walkable ground within 0.05. The sampled position, not the
                // computed one, is checked and used from here on.
                const auto onGround = Navigation::SamplePosition(place, 0.05f);
                if (!onGround || !isClear(*onGround))
                    continue;
                // On equal distances the earlier find stays.
                if (!best || Length(Flat(*onGround - centre)) < Length(Flat(*best - centre))) {
                    best = *onGround;
                    nearest = point;
                }
            }
    // nearest is set together with best, so it is not null once best has a value.
    if (!best || !nearest->Parent())
        return nullptr;
    // The node is made once and moved on later searches, so repeated waits do not add nodes to the
    // scene.
    if (!_spareSpot)
        _spareSpot = &nearest->Parent()->AddChild("SpareMenuWait");
    _spareSpot->SetPositionAndRotation(*best, nearest->Rotation());
    return _spareSpot;
}

TaskStatus KQBTSetTargetDestinationOfTargetCounter::_Tick(KQPfNPCCustomer& customer) {
    // The line is required even when the customer is leaving by an out point, which is read from
    // the counter.
    KQCustomerWaitLine* line = CounterLineOf(customer);
    if (!line)
        return TaskStatus::Failure;
    return StorePoint(
        storeResult, _setDestinationWithCustomerOutPoint
                         ? customer.TargetCounter()->GetCustomerGoOutPoint(_customerGoOutPointIndex)
                         : line->PeekPoint());
}

TaskStatus KQBTSetTargetDestinationOfMenuServeTable::_Tick(KQPfNPCCustomer& customer) {
    KQPfMenuServeTable* table = ServeTableOf(customer, TargetMenuServeTable.Value());
    // The variable must already hold a destination, which this task then replaces.
    if (!table || !TargetDestination.Value())
        return TaskStatus::Failure;
    return StorePoint(TargetDestination, table->WaitPoint_PeekRandomPoint());
}

TaskStatus KQBTSetTargetDestinationOfTable::OnTick() {
    const KQPfTableChairBase* chair = ChairOf(CurrentTable, CurrentChairIndex);
    return StorePoint(storeResult, chair ? &chair->GetCleaningPoint() : nullptr);
}

TaskStatus KQBTSetTargetDestinationOfTableChair::OnTick() {
    const KQPfTableChairBase* chair = ChairOf(CurrentTable, CurrentChairIndex);
    if (!chair)
        return TaskStatus::Failure;
    return StorePoint(storeResult,
                      IsSittingPoint ? &chair->GetSittingPoint() : &chair->GetEnteringTablePoint());
}

TaskStatus KQBTSetTargetDestinationOfTrashCan::OnTick() {
    const KQPfTrashCanBase* can = CurrentTrashCan.Value();
    return StorePoint(storeResult, can ? &can->GetStaffWorkingPoint() : nullptr);
}

// The box has no separate working point here; its own node is the destination.
TaskStatus KQBTSetTargetDestinationOfContainerBox::OnTick() {
    const KQPfContainerBox* box = TargetContainerBox.Value();
    return StorePoint(storeResult, box ? &box->GetNode() : nullptr);
}

TaskStatus KQBTStaffFindNearestTrashCan::OnTick() {
    KQPfTrashCanBase* can = GameManager().Stock().FindNearestTrashCan(
        GetNode().Position(), IncludeOutdoorTrashCan.Value(), IncludeIndoorTrashCan.Value());
    // When no bin is found, the variable keeps its earlier value and the task fails.
    if (can)
        StoreTrashCan.SetValue(can);
    // An unbound variable fails the task too, since later tasks could not read the result.
    return SucceedIf(can && StoreTrashCan.IsBound());
}
