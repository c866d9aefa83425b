#include "tests/support/purchase_kills.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/rect_transform.h"
#include "game/catalog/menu_type_list.h"
#include "game/dialogs/prices/menu_price_item.h"
#include "game/order_app/cart.h"
#include "game/order_app/inventory_item.h"
#include "game/order_app/recipe_item.h"
#include "game/order_app/store_pages.h"
#include "game/ui/hud/current_order.h"
#include "tests/game/order_app/order_app_test.h"

namespace {

constexpr KQMenuType kDrink = KQMenuType::DrinkLemonLime;

/// What the store sells the player, paid in money or energy, each killed after each of its writes.
class StorePurchaseKillTest : public PurchaseKills<OrderAppTest> {
protected:
    StorePurchaseKillTest() {
        SkipGuidance();
        Archives().Status().BusinessLevel_SetCurrentLevel(99, true);
        Archives().Items().SetMoney(100'000);
        Archives().Items().SetEnergy(1'000);
        Archives().Items().Save();
        RunFrames();
        KeepTheStart();
    }

    /// Drinks alone need a licence, and the tables list none.
    static void ListDrinkOnSale() {
        KQStaticDataMenuInfo& table = KQStaticData::Instance()->MenuInfo;
        auto row = table._menus.front();
        row.MenuType = kDrink;
        row.MenuAcquiringPrice = 20;
        row.UnlockStoreLevel = 1;
        table._menus.push_back(row);
        table.InitializeData();
    }

    static void QueueADelivery() {
        Archives().CurrentBranchData()->Order().AddNewOrder(
            {.OrderID = Archives().ID().GetNextOrderID(),
             .OrderItems = std::vector(2, KQType::Ingredient_HotDog_Bun),
             .DeliveryDuration = 3600},
            true);
    }

public:
    void BuyCart() {
        Open(Tab::Play_Store);
        TapOn(The<KQPfUIOrderAppStoreInventoryItem>(1)._btnAddToCart);
        TapOn(The<KQPfUIOrderAppStoreInventoryItem>(0)._btnAddToCart);
        TapOn(The<KQPfUIOrderAppCart>()._btnBuy);
    }
    void BuyLicence() {
        ListDrinkOnSale();
        Open(Tab::Play_Manage, Tab::Play_Manage_License);
        TapOn(The<KQPfUIOrderAppPageManageRecipeItem>()._btnAcquire);
    }
    void BuyHigherPrice() {
        Open(Tab::Play_Manage, Tab::Play_Manage_MenuPrice);
        auto& card = The<KQPfUIOrderAppPageManageMenuPriceItem>();
        TapOn(card._sliderPrice);
        ASSERT_GT(card.CurrentEnergyPrice(), 0);
        TapOn(card._btnConfirm);
    }
    /// Taps the speed-up of the delivery, and returns its price.
    int SpeedUpDelivery() {
        const KQPfUICurrentOrder& panel = Hud().UICurrentOrder();
        EXPECT_TRUE(panel._btnSpeedUp->GetNode().IsActiveInHierarchy());
        const int price = std::stoi(panel._btnSpeedUp->MainTitle());
        Tap(panel._btnSpeedUp->GetNode().Get<RectTransform>()->WorldCenter());
        return price;
    }
    static int Boxes() {
        return Archives().CurrentBranchData()->StockContainerBox().GetAllBoxes().Count();
    }
    static size_t Deliveries() {
        return Archives().CurrentBranchData()->Order().GetAllPendingOrders().size();
    }
};

TEST_F(StorePurchaseKillTest, AKilledPurchaseIsWholeOrNotMade) {
    ExpectWholeOrNotMade("a cart", [this] { BuyCart(); });
    ExpectWholeOrNotMade("a licence", [this] { BuyLicence(); });
    ExpectWholeOrNotMade("a higher price", [this] { BuyHigherPrice(); });
}

// The boxes it brings save where they come to rest, and the rest of the order comes as the day goes
// on, so the speed-up is judged by what it gives and takes rather than by the bytes of its files.
TEST_F(StorePurchaseKillTest, AKilledSpeedUpDeliversOnceAndIsPaidOnce) {
    QueueADelivery();
    const std::tuple before(Energy(), Boxes(), Deliveries());
    KeepTheStart();
    // Written one by one, without the journal, its records take more than twenty writes.
    for (int writes = 0; writes <= 3 * kMostWrites; ++writes) {
        int price = 0;
        BuyFromTheStart([&] { price = SpeedUpDelivery(); }, writes,
                        [this] {
                            StartDay();
                            RunFor(2);
                        });
        ASSERT_GT(price, 0);
        // Once one box has come, the rest of the order is due, and comes as the day goes on.
        StartDay();
        RunFor(3);
        const auto& [energy, boxes, deliveries] = before;
        const std::tuple after(Energy(), Boxes(), Deliveries());
        EXPECT_TRUE(after == before ||
                    after == std::tuple(energy - price, boxes + 2, deliveries - 1))
            << "killed after " << writes << " writes: energy " << std::get<0>(after) << ", boxes "
            << std::get<1>(after) << ", deliveries " << std::get<2>(after);
    }
}

}  // namespace
