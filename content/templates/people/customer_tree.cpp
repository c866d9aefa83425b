#include "content/templates/people/customer_tree.h"

#include "engine/behaviour/builders.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/table_base.h"
#include "game/people/behaviour/destination_tasks.h"
#include "game/people/behaviour/meal_tasks.h"
#include "game/people/behaviour/move_tasks.h"
#include "game/people/behaviour/pick_up_tasks.h"
#include "game/people/behaviour/visit_tasks.h"
#include "game/people/behaviour/wait_line_tasks.h"
#include "game/store/points/wait_line.h"

namespace {

using namespace bt;
using Customer = KQPfNPCCustomer;
using enum KQNPCAnimType;

constexpr KQType kServeTable = KQType::MenuServeTable_Front;
/// Metres within which a point on the way counts as passed.
constexpr float kPassingDistance = 0.6f;
/// More than lies between a chair and the spot beside it.
constexpr float kChairReach = 2;
// Seconds.
constexpr float kThanking = 0.8f;
constexpr float kSettling = 0.4f;

/// Where a newcomer would join the queue at the customer's counter now; none when it is full.
Node* EndOfCounterLineOf(const Customer& customer) {
    KQCustomerWaitLine* line = CounterLineOf(customer);
    return line ? line->PeekPoint() : nullptr;
}

KQCustomerWaitLine* PickUpLineOf(const Customer& customer) {
    const KQPfMenuServeTable* table = ServeTableOf(customer);
    return table ? table->WaitLine() : nullptr;
}

/// Holds the tree's variables while it is put together.
class CustomerTree {
public:
    explicit CustomerTree(Customer& customer) : _customer(customer) {}

    TaskPtr Build() const {
        using enum KQCustomerStatus;
        return bt::Repeat(Selector(When(Stroll, Arrive()), When(MovingInStore, Order()),
                                   When(WaitingMenu, Collect()), When(EatInTable, Eat()), Leave()));
    }

private:
    // The stages. One that fails falls through to leaving.

    TaskPtr Arrive() const {
        return Sequence(
            Leaf<KQBTCustomerIsStoreInWay>(), Leaf<KQBTCustomerCanVisitStore>(),
            Leaf<KQBTSetTargetDestinationOfStoreEntrance>([&](auto& t) { t.storeResult = _goal; }),
            WalkPast(_goal), Leaf<KQBTCustomerCanVisitStore>(), Leaf<KQBTCustomerEnterStore>(),
            Become(KQCustomerStatus::MovingInStore));
    }

    TaskPtr Order() const {
        return Selector(
            Sequence(While(Invert(Leaf<KQBTCustomerShouldGoOutStore>()), Sequence(Queue(), Pay())),
                     Leaf<KQBTCustomerRegisterInWaitingMenu>(),
                     Become(KQCustomerStatus::WaitingMenu), Wait(kThanking), MakeWay()),
            AlwaysFail(LeaveCounter()));
    }

    TaskPtr Collect() const {
        return Sequence(
            UntilSuccess(Sequence(AlwaysSucceed(WalkToWaitingSpot()), WaitForFood())),
            UntilSuccess(Leaf<KQBTCustomerOccupyMenuServeTable>([&](auto& t) {
                t.TargetMenuServeTable = kServeTable;
                t.TargetDestination = _goal;
            })),
            Walk(), MoveUpToFront(_pickUpLine), Leaf<KQBTCustomerTryToPickupMenu>(),
            Leaf<KQBTCustomerUnoccupyMenuServeTable>(
                [](auto& t) { t.TargetMenuServeTable = kServeTable; }),
            Leaf<KQBTCustomerRegisterInWaitingMenu>([](auto& t) { t.IsRegister = false; }),
            Leaf<KQBTCustomerDoAfterGetMenu>());
    }

    TaskPtr Eat() const {
        return Sequence(
            Selector(Sequence(SitDown(), Dine(), StandUp()), Leaf<KQBTCustomerForceChangeToGo>()),
            Become(KQCustomerStatus::GoExit));
    }

    TaskPtr Leave() const {
        return Sequence(Become(KQCustomerStatus::GoExit), Leaf<KQBTCustomerLeaveStore>(),
                        WalkPast(SharedTransform::Bind(_customer, &Customer::ExitPoint)),
                        Leaf<KQBTCustomerReturnToPool>());
    }

    // At the counter.

    /// On the way they make for wherever the queue ends by then, so that they never walk into one
    /// who has taken the place that they were making for.
    TaskPtr Queue() const {
        TaskPtr join = Sequence(
            Leaf<KQBTCustomerFindTargetCounter>(),
            Leaf<KQBTSetTargetDestinationOfTargetCounter>([&](auto& t) { t.storeResult = _goal; }),
            WalkPast(_endOfCounterLine, true), Leaf<KQBTNPCCounterOccupy>([&](auto& t) {
                t.CurrentWaitLine = _counterLine;
                t.SetMoveDestinationAfterOccupy = true;
                t.MoveDestination = _goal;
            }));
        return Sequence(
            Selector(std::move(join), GiveUp(KQCustomerTalkType::NoAvailableCounter_Random)),
            Become(KQCustomerStatus::WaitCounter), Walk(), MoveUpToFront(_counterLine));
    }

    /// Registering and choosing share a tick, so that no cashier sees a customer without an order.
    TaskPtr Pay() const {
        return Sequence(
            UntilSuccess(Leaf<KQBTCustomerRegisterCounter>()), Become(KQCustomerStatus::BuildOrder),
            Selector(Leaf<KQBTCustomerBuildOrder>(),
                     Sequence(Leaf<KQBTCustomerUnregisterCounter>(),
                              GiveUp(KQCustomerTalkType::NoIngredient_Random))),
            Become(KQCustomerStatus::Checkingout),
            UntilSuccess(Check([&customer = _customer] { return customer.DidPaymentComplete(); })));
    }

    TaskPtr LeaveCounter() const {
        return Sequence(Leaf<KQBTCustomerUnregisterCounter>(), LeaveLine());
    }

    TaskPtr LeaveLine() const {
        return Leaf<KQBTNPCWaitLineUnoccupy>([&](auto& t) { t.CurrentWaitLine = _counterLine; });
    }

    /// One who has paid keeps their place in the line until they have stepped out of it, so that
    /// the next does not walk up into them.
    TaskPtr MakeWay() const {
        return Sequence(Leaf<KQBTCustomerUnregisterCounter>(), AlwaysSucceed(StepAside()),
                        LeaveLine());
    }

    TaskPtr StepAside() const {
        return Sequence(Leaf<KQBTSetTargetDestinationOfTargetCounter>([&](auto& t) {
                            t._setDestinationWithCustomerOutPoint = true;
                            t._customerGoOutPointIndex = 0;
                            t.storeResult = _goal;
                        }),
                        WalkPast(_goal));
    }

    TaskPtr WalkToWaitingSpot() const {
        return Sequence(
            Leaf<KQBTSetTargetDestinationOfStoreMenuWait>([&](auto& t) { t.storeResult = _goal; }),
            Leaf<KQBTMoveToTransform>([&](auto& t) {
                t.TargetDestination = _goal;
                t.LookForwardRandomAngle = true;
                t.LookForwardRandomAngleRange = {-25, 25};
            }));
    }

    /// Until the food is ready. One who waits beside the crowd, since every spot of it was taken,
    /// stops waiting as soon as a spot frees, so as to go there.
    TaskPtr WaitForFood() const {
        const auto canMoveUp = [&customer = _customer] {
            return CanLeaveSpareMenuWaitSpot(customer);
        };
        return While(Invert(Check(canMoveUp)), Leaf<KQBTCustomerCheckMenuPrepared>());
    }

    // At the table.

    TaskPtr SitDown() const {
        return Sequence(Leaf<KQBTCustomerOccupyEmptyTable>([&](auto& t) {
                            t.OccupyingTable = _table;
                            t.OccupyingTableChairIndex = _chair;
                            t.SetDestinationOnSuccess = true;
                            t.TargetDestination = _goal;
                        }),
                        Walk(), Leaf<KQBTCustomerPutTrayOnTable>([&](auto& t) {
                            t.CurrentTable = _table;
                            t.CurrentChairIndex = _chair;
                        }),
                        Play(Customer_Upper_None), Wait(kSettling), Play(Customer_IdleSitDown),
                        SlideTo(true));
    }

    TaskPtr Dine() const {
        return Leaf<KQBTCustomerEatFoodOnTable>([&](auto& t) {
            t.DurationEat = SharedFloat::Bind(_customer, &Customer::EatingDurationAtTable);
            t.CurrentTable = _table;
            t.CurrentChairIndex = _chair;
        });
    }

    TaskPtr StandUp() const {
        return Sequence(Wait(kSettling), Play(Customer_StandUp), SlideTo(false), Wait(kSettling),
                        Leaf<KQBTCustomerUnoccupyFromTable>([&](auto& t) {
                            t.OccupyingTable = _table;
                            t.OccupyingTableChairIndex = _chair;
                            t.TipOnTable = SharedFloat::Bind(_customer, &Customer::TipOnTable);
                        }));
    }

    /// Onto the seat or off it. A chair is not on the navigation mesh, so the whole way is a glide.
    TaskPtr SlideTo(bool seat) const {
        return Sequence(Leaf<KQBTSetTargetDestinationOfTableChair>([&](auto& t) {
                            t.CurrentTable = _table;
                            t.CurrentChairIndex = _chair;
                            t.IsSittingPoint = seat;
                            t.storeResult = _goal;
                        }),
                        Leaf<KQBTMoveToTransform>([&](auto& t) {
                            t.TargetDestination = _goal;
                            t.OverrideStopDistance = true;
                            t.StopDistance = kChairReach;
                            t.PlaceInExactPosition = true;
                            t.PlayAnim = false;
                        }));
    }

    // Small steps.

    /// To the goal, ending turned its way.
    TaskPtr Walk() const {
        return Leaf<KQBTMoveToTransform>([&](auto& t) { t.TargetDestination = _goal; });
    }

    static TaskPtr WalkPast(const SharedTransform& point, bool followsPoint = false) {
        return Leaf<KQBTMoveToTransform>([&](auto& t) {
            t.TargetDestination = point;
            t.LookForwardOnArrival = false;
            t.OverrideStopDistance = true;
            t.StopDistance = kPassingDistance;
            t.FollowsTarget = followsPoint;
        });
    }

    TaskPtr MoveUpToFront(const KQSharedWaitLine& line) const {
        TaskPtr takeNextPoint = Leaf<KQBTMoveToNextWaitLine>([&](auto& t) {
            t.CurrentWaitLine = line;
            t.TargetDestination = _goal;
        });
        return Decorate<KQBTRepeatUntilFirstWaitLine>(Sequence(std::move(takeNextPoint), Walk()),
                                                      [&](auto& t) { t.CurrentWaitLine = line; });
    }

    /// Says why, and fails, so that they say it on their way out: standing, they would seem to
    /// speak for whoever stands nearer the player in the same line of sight.
    static TaskPtr GiveUp(KQCustomerTalkType reason) {
        return AlwaysFail(
            Leaf<KQBTCustomerShowTalk>([&](auto& t) { t.CustomerTalkType = reason; }));
    }

    static TaskPtr Play(KQNPCAnimType anim) {
        return Leaf<KQBTCustomerSetAnim>([&](auto& t) { t.AnimTypeToSet = anim; });
    }

    TaskPtr Become(KQCustomerStatus status) const {
        return Leaf<KQBTCustomerSetStatus>([&](auto& t) {
            t.statusValue = status;
            t.storeResult = _status;
        });
    }

    TaskPtr When(KQCustomerStatus status, TaskPtr stage) const {
        return Sequence(Leaf<KQBTCustomerStatusComparison>([&](auto& t) {
                            t.status1 = _status;
                            t.status2 = status;
                        }),
                        std::move(stage));
    }

    // They live in the customer, who forgets them on the way back to the pool.
    Customer& _customer;
    KQSharedCustomerStatus _status = KQSharedCustomerStatus::Bind(
        _customer, &Customer::CurrentStatus, &Customer::SetCurrentStatus);
    SharedTransform _goal = SharedTransform::Bind(_customer, &Customer::TargetDestination,
                                                  &Customer::SetTargetDestination);
    KQSharedWaitLine _counterLine = KQSharedWaitLine::Bind(_customer, &Customer::CurrentWaitLine,
                                                           &Customer::SetCurrentWaitLine);
    KQSharedWaitLine _pickUpLine = KQSharedWaitLine::Bind(_customer, PickUpLineOf);
    SharedTransform _endOfCounterLine = SharedTransform::Bind(_customer, EndOfCounterLineOf);
    KQSharedTable _table = KQSharedTable::Bind(_customer, &Customer::CurrentTableToEat,
                                               &Customer::SetCurrentTableToEat);
    SharedInt _chair = SharedInt::Bind(_customer, &Customer::CurrentTableChairIndex,
                                       &Customer::SetCurrentTableChairIndex);
};

}  // namespace

TaskPtr BuildCustomerTree(KQPfNPCCustomer& customer) { return CustomerTree(customer).Build(); }
