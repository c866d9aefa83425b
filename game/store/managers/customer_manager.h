#pragma once

#include "engine/core/ordered.h"
#include "game/archive/truck/customer_waiting_menu.h"
#include "game/core/transform_value.h"
#include "game/store/managers/sub_manager.h"
#include "game/store/points/shuffle_bag.h"

class KQPfNPCCustomer;

/// Brings people into the branch until the closing hour: citizens, who only pass by, and customers,
/// who may come in. Each run of six of either kind has all six looks.
class KQGameManagerCustomer : public KQGameManagerBase {
public:
    // Set by the template.
    Ref<Node> _rootCustomer;

    void PauseSpawn() { _pauseSpawn = true; }
    void ResumeSpawn() { _pauseSpawn = false; }
    /// Within opening hours.
    bool CanSpawnCustomer() const;

    /// Seconds between two customers: less at higher levels, and while a promoter works.
    static float NextCustomerSpawnInterval(int businessLevel, int branchLevel);
    /// 99999 without a current branch.
    static float NextCustomerSpawnIntervalForCurrentStoreLevel();

    /// Brings back a customer who had paid before the app stopped. Without a placement they stand
    /// where they were spawned; its scale is ignored. Null for the order id 0 or with no branch.
    KQPfNPCCustomer* SpawnCustomerWaitingMenu(const KQMenuWaitingCustomerData& waitingData,
                                              std::optional<KQTransformValue> placement);
    /// Gives a customer or a citizen back to the pool; null is ignored.
    void RemoveCustomer(KQPfNPCCustomer* customer);

    // Customers report these themselves; null is ignored.
    void RegisterCustomerWaitingForMenu(KQPfNPCCustomer* customer);
    void UnregisterCustomerFromWaitingFormenu(KQPfNPCCustomer* customer);
    void NotifyCustomerEnterStore(KQPfNPCCustomer* customer);
    void NotifyCustomerLeaveStore(KQPfNPCCustomer* customer);

    /// Counts only those who have come in.
    bool IsStoreFull() const;
    /// All living customers, inside or still on their way.
    int GetCustomerCountToVisitStore() const { return CountOf(GetAllCustomers()); }
    std::vector<KQPfNPCCustomer*> GetAllCustomers() const;
    std::vector<KQPfNPCCustomer*> GetAllCitizens() const;
    std::vector<KQPfNPCCustomer*> GetAllCustomersWaitingMenu() const;

    static float GetTipOnCashierDeak(float totalPrice);
    static float GetTipOnTable(float totalPrice);

    /// Sends everybody back to the pool.
    void Cleanup() override;

private:
    using People = OrderedSet<Lease<KQPfNPCCustomer>>;

    /// The citizens or the customers.
    struct Stream {
        People people;
        ShuffleBag<KQCustomerType> nextTypes;
        float elapsed = 0;
        float nextSpawningInterval = 3;

        /// True, and starting over, when the interval has gone by.
        bool Advance(float deltaTime);
    };

    void _MyUpadate() override;
    void _OnStartGame() override;
    void _OnStopGame() override { Cleanup(); }

    static void _Join(People& people, KQPfNPCCustomer* customer);
    /// On a random route. A type of None and an id of 0 ask for the next.
    KQPfNPCCustomer* _SpawnCustomer(bool canVisitStore,
                                    KQCustomerType forceType = KQCustomerType::None,
                                    uint64_t forceID = 0);

    bool _pauseSpawn = false;
    Stream _citizens;
    Stream _customers;
    People _customerInStoreCache;
    People _customerWaitingMenuCache;
};
