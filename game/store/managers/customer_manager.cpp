/*
 * Runs two timed streams of people, citizens and customers, and takes each person from the object
 * pool onto a random route through the city. Each frame advances both timers, and a stream that is
 * due spawns one person unless its limit is reached. Customers then report entering, leaving and
 * waiting, which fills two further sets beside the streams' own. The sets hold leases, and counts
 * and lists go through Living.
 */
#include "game/store/managers/customer_manager.h"

#include "game/archive/archive_manager.h"
#include "game/core/economy.h"
#include "game/core/object_pool.h"
#include "game/people/customer.h"
#include "game/people/spawn_points.h"
#include "game/store/city/city.h"
#include "game/store/game_manager.h"
#include "game/store/managers/living.h"
#include "game/tables/static_data.h"

namespace {

// Stands in for an interval when no branch is current, so that in practice the timer does not come
// due.
constexpr float kNever = 99999;

float RandomPeriod(Vec2 range) { return Lerp(range.x, range.y, RandomGenerator::value()); }

float NextCitizenPeriod() { return RandomPeriod(Tables().StoreOption.CitizenSpawningPeriodRange); }

/// Null outside a store day.
KQNPCSpawnPoints* Routes() {
    const KQPfCity* city = GameManager().City();
    return city ? city->CustomerSpawnPoints() : nullptr;
}

}  // namespace

bool KQGameManagerCustomer::Stream::Advance(float deltaTime) {
    elapsed += deltaTime;
    if (elapsed < nextSpawningInterval)
        return false;
    elapsed = 0;
    return true;
}

// A negative initial delay asks for an ordinary random period instead; a delay of 0 is taken as it
// is, and spawns on the first frame that gets past the checks in _MyUpadate.
void KQGameManagerCustomer::_OnStartGame() {
    const KQStaticDataStoreOption& option = Tables().StoreOption;
    _citizens.nextSpawningInterval =
        option.CitizenSpawnInitialDelay < 0 ? NextCitizenPeriod() : option.CitizenSpawnInitialDelay;
    _customers.nextSpawningInterval = option.CustomerSpawnInitialDelay < 0
                                          ? NextCustomerSpawnIntervalForCurrentStoreLevel()
                                          : option.CustomerSpawnInitialDelay;
}

void KQGameManagerCustomer::_MyUpadate() {
    // Returning before Advance makes both timers stand still, so a pause does not save up people
    // who would all appear when it ends.
    if (!IsGameStarted() || _pauseSpawn || GameManager().DayAndNight().IsTimeStoreClosed() ||
        !Routes())
        return;
    const KQStaticDataStoreOption& option = Tables().StoreOption;
    if (_citizens.Advance(Time::Delta())) {
        _citizens.nextSpawningInterval = NextCitizenPeriod();
        if (CountOf(GetAllCitizens()) < option.MaximumCitizenInCity)
            _SpawnCustomer(false);
    }
    if (_customers.Advance(Time::Delta())) {
        // The next interval is drawn even when the limit then refuses the spawn, so a place that
        // becomes free is filled only when the next period has run out.
        _customers.nextSpawningInterval = NextCustomerSpawnIntervalForCurrentStoreLevel();
        if (GetCustomerCountToVisitStore() < option.MaximumCustomerToVisitStore)
            _SpawnCustomer(true);
    }
}

bool KQGameManagerCustomer::CanSpawnCustomer() const {
    return GameManager().Util_IsTimeInStoreOpeningTime();
}

// The order counts: level reductions first, then the promoter's ratio, and the minimum last so
// that nothing gets below it. Level 1 takes nothing off, and only the business level is capped.
// Say 20 seconds are drawn, business level 4 is capped at 3 with 2 seconds a level, and branch
// level 2 takes 1 second: that leaves 15. A ratio of 0.5 makes it 7.5, and a minimum of 8 raises
// it to 8.
float KQGameManagerCustomer::NextCustomerSpawnInterval(int businessLevel, int branchLevel) {
    const KQStaticDataStoreOption& option = Tables().StoreOption;
    float period = RandomPeriod(option.CustomerSpawningPeriodRange);
    businessLevel = std::min(businessLevel, option.CustomerFasterSpawnMaxBusinessLevel);
    if (businessLevel > 1)
        period -= option.CustomerFasterSpawnPeriodPerBusinessLevel * float(businessLevel - 1);
    if (branchLevel > 1)
        period -= option.CustomerFasterSpawnPeriodPerBranchLevel * float(branchLevel - 1);
    if (Archives().Staff().PRStaff_IsWorking(option.PRStaff_WorkingDuration))
        period *= option.PRStaff_CustomerSpawnRatio;
    return std::max(period, option.CustomerMinimumSpawningPeriod);
}

float KQGameManagerCustomer::NextCustomerSpawnIntervalForCurrentStoreLevel() {
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    if (!branch)
        return kNever;
    return NextCustomerSpawnInterval(Archives().Status().BusinessLevel_GetCurrentLevel(),
                                     branch->GlobalData().GetCurrentBranchSectionLevel());
}

// Route and branch are checked before a type is taken, so a call that fails on either does not use
// up a look from the stream's bag. A forced type leaves the bag alone, and a forced ID takes no
// new one from the archive.
KQPfNPCCustomer* KQGameManagerCustomer::_SpawnCustomer(bool canVisitStore, KQCustomerType forceType,
                                                       uint64_t forceID) {
    const auto* route = Routes() ? Routes()->GetRandomSpawnPoint() : nullptr;
    if (!route || !Archives().CurrentBranchData())
        return nullptr;
    // Citizens and customers each have their own set and their own bag, so spawning one kind does
    // not disturb the run of looks in the other.
    Stream& stream = canVisitStore ? _customers : _citizens;
    const KQCustomerType type =
        forceType != KQCustomerType::None
            ? forceType
            : stream.nextTypes.Take(DescriptorElement::GetAllCustomerTypes());
    auto* customer = Pool().PopupCustomer<KQPfNPCCustomer>(type, _rootCustomer);
    if (!customer)
        return nullptr;

    const Node& start = *route->SpawnPoint;
    customer->SetPositionBesideOthers(start.Position());
    customer->SetLookAt(start.Position() + start.Forward());
    customer->NPC_ID = forceID != 0 ? forceID : Archives().ID().GetNextCustomerID();
    customer->GetNode().SetName(fmt::format("KQPfNPCCustomer-{}", customer->NPC_ID));
    customer->SetAgentAvoidancePriority(GameManager().GetNextAvoidancePriority_Customer());
    customer->StartMoving(route->SpawnPoint, route->ExitPoint, canVisitStore);
    _Join(stream.people, customer);
    return customer;
}

// Goes through the ordinary spawn, so the customer has a route and counts among the customers, but
// neither the limit nor the closing hour is tested here.
KQPfNPCCustomer* KQGameManagerCustomer::SpawnCustomerWaitingMenu(
    const KQMenuWaitingCustomerData& waitingData, std::optional<KQTransformValue> placement) {
    if (waitingData.OrderID == 0)
        return nullptr;
    KQPfNPCCustomer* customer =
        _SpawnCustomer(true, waitingData.CustomerType, waitingData.CustomerID);
    if (!customer)
        return nullptr;
    // Has to follow the spawn, which puts the customer at the start of the route.
    if (placement) {
        customer->SetPosition(placement->OriginalPosition);
        customer->SetRotation(placement->OriginalRotation);
    }
    customer->RestoreWaitingOrder(waitingData);
    RegisterCustomerWaitingForMenu(customer);
    return customer;
}

void KQGameManagerCustomer::RemoveCustomer(KQPfNPCCustomer* customer) {
    if (!customer)
        return;
    // The caller need not know which stream the person belongs to, so both are tried. The sets for
    // entering and waiting are left alone.
    _customers.people.Remove(customer);
    _citizens.people.Remove(customer);
    customer->DestroySelf(0, 0);
}

void KQGameManagerCustomer::_Join(People& people, KQPfNPCCustomer* customer) {
    // An entry from this object's previous use would otherwise stand in the way.
    people.Remove(customer);
    if (customer)
        people.Add(customer);
}

void KQGameManagerCustomer::RegisterCustomerWaitingForMenu(KQPfNPCCustomer* customer) {
    _Join(_customerWaitingMenuCache, customer);
}

void KQGameManagerCustomer::UnregisterCustomerFromWaitingFormenu(KQPfNPCCustomer* customer) {
    _customerWaitingMenuCache.Remove(customer);
}

void KQGameManagerCustomer::NotifyCustomerEnterStore(KQPfNPCCustomer* customer) {
    _Join(_customerInStoreCache, customer);
}

void KQGameManagerCustomer::NotifyCustomerLeaveStore(KQPfNPCCustomer* customer) {
    _customerInStoreCache.Remove(customer);
}

// Reaching the maximum already counts as full. Without a current branch the answer is false.
bool KQGameManagerCustomer::IsStoreFull() const {
    ArchiveBranchWrapper* branch = Archives().CurrentBranchData();
    return branch && CountOf(Living(_customerInStoreCache)) >=
                         branch->GlobalData().GetMaximumCustomerToVisitStore();
}

std::vector<KQPfNPCCustomer*> KQGameManagerCustomer::GetAllCustomers() const {
    return Living(_customers.people);
}

std::vector<KQPfNPCCustomer*> KQGameManagerCustomer::GetAllCitizens() const {
    return Living(_citizens.people);
}

std::vector<KQPfNPCCustomer*> KQGameManagerCustomer::GetAllCustomersWaitingMenu() const {
    return Living(_customerWaitingMenuCache);
}

float KQGameManagerCustomer::GetTipOnCashierDeak(float totalPrice) {
    return AfxNumberBalancing::GetTipOnCashierDeak(totalPrice);
}

float KQGameManagerCustomer::GetTipOnTable(float totalPrice) {
    return AfxNumberBalancing::GetTipOnTable(totalPrice);
}

void KQGameManagerCustomer::Cleanup() {
    // Each stream's set is emptied before its first person is destroyed, so nothing that happens
    // during DestroySelf can change the list being walked.
    for (Stream* stream : {&_customers, &_citizens})
        for (KQPfNPCCustomer* person : Living(std::exchange(stream->people, {})))
            person->DestroySelf(0, 0);
    _customerInStoreCache.Clear();
    _customerWaitingMenuCache.Clear();
}
