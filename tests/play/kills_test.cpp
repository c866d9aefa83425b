#include "content/models/store/branch_plan.h"
#include "engine/platform/files.h"
#include "engine/sdk/ad_screen.h"
#include "game/catalog/menu_type_list.h"
#include "game/dialogs/queries.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/front/tip_box.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/kitchen/machines/machine.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tests/play/play_test.h"

#include <filesystem>
#include <functional>
#include <map>

namespace {

constexpr KQType kCounter = KQType::Counter_FrontDesk1;
constexpr Vec3 kTablePlace{-3.5f, 0, -8};
/// More writes than one of these takes, with those of the frames around it.
constexpr int kMostWrites = 24;

/// What the store pays the player for, played again from the same save with a kill after each of
/// its writes. After a relaunch the player has what they had before, or all of what it pays: never
/// the money while its source still stands, nor the source gone without the money.
class KilledInTheStore : public PlayTest {
protected:
    KilledInTheStore() {
        SkipGuidance();
        Archives().Status().BusinessLevel_SetCurrentLevel(3, true);
        Archives().Items().SetMoney(100);
        Archives().Items().Save();
    }

    /// The figures that one payment changes, read after a relaunch.
    using Figures = std::pair<float, float>;
    struct Case {
        std::function<void()> approach;  ///< Walks up to what is paid for.
        std::function<void()> take;      ///< Takes the payment.
        std::function<Figures()> read;
    };

    void ExpectWholeOrNone(const char* what, const Case& play) {
        Relaunch();
        const std::filesystem::path folder = robot.Phone().SaveFolder();
        std::map<std::filesystem::path, std::string> start;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            start[entry.path()] = files::Read(entry.path()).value_or("");
        const DateTime startTime = robot.Phone().utcNow;
        const auto relaunchFromTheStart = [&] {
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (!start.contains(entry.path()))
                    files::Remove(entry.path());
            for (const auto& [path, bytes] : start)
                files::Write(path, bytes);
            robot.Phone().utcNow = startTime;
            robot.RelaunchAfterKill();
            EnterStore();
        };
        const auto playFromTheStart = [&](int writes) {
            relaunchFromTheStart();
            play.approach();
            {
                const files::FailingWrites kill(files::WriteStep::Rename, writes);
                play.take();
            }
            robot.RelaunchAfterKill();
            EnterStore();
            return play.read();
        };
        relaunchFromTheStart();
        const Figures before = play.read();
        const Figures whole = playFromTheStart(INT32_MAX);
        ASSERT_NE(before, whole) << what;
        for (int writes = 0; writes <= kMostWrites; ++writes) {
            const Figures killed = playFromTheStart(writes);
            EXPECT_TRUE(killed == before || killed == whole)
                << what << " killed after " << writes << " writes: " << killed.first << " and "
                << killed.second << ", where before " << before.first << " and " << before.second
                << ", after " << whole.first << " and " << whole.second;
        }
    }
};

TEST_F(KilledInTheStore, TheJarPaysItsTipsWholeOrNotAtAll) {
    Records().TipBox().AddTip(kCounter, 4.5f, true);
    const Case jar{
        .approach =
            [this] {
                robot.GoTo(*Truck()._counterFront->_tipBox);
                robot.Tap(sight::ScreenCenter());
                const auto& dialog =
                    robot.WaitFor<KQPfUIQueryCollectTipBox>("the tip jar's dialog");
                robot.Wait(0.6f);
                robot.TapOn(*dialog._btnCollectByAD);
                // Its last frame comes next, so that the kill strikes at the payment.
                robot.WaitFor<AdScreen>("the video")._duration = 0;
            },
        .take =
            [this] {
                robot.WaitUntil("the jar to be empty", [] {
                    return Truck()._counterFront->_tipBox->GetCurrentTip() == 0;
                });
            },
        .read = [] { return Figures(Money(), Records().TipBox().GetTip(kCounter)); },
    };
    ExpectWholeOrNone("the jar", jar);
}

TEST_F(KilledInTheStore, ATablesTipIsPaidWholeOrNotAtAll) {
    const uint64_t table = SaveTable(kTablePlace);
    Branch().TrashInTable().SetTrashInfo(
        table, 0, {.TableID = table, .Trashes = {KQMenuType::HotDog_Classic}, .CashTip = 1.25f},
        true);
    const Case leftovers{
        .approach = [this, table] { robot.GoTo(*Stock().Table_Get(table)->PeekTrayTrash(0)); },
        .take =
            [this, table] {
                robot.Press(KQInteractionType::Trash_CleanUpTable);
                robot.WaitUntil("the table to be clear",
                                [table] { return !Stock().Table_Get(table)->HasTrayTrash(0); });
            },
        .read =
            [table] {
                const auto* saved = Branch().TrashInTable().TrashDataOfChair(table, 0);
                return Figures(Money(), saved ? saved->CashTip : -1);
            },
    };
    ExpectWholeOrNone("a table's tip", leftovers);
}

// The customer at the counter is not kept: a kill before the payment is on the disk sends them
// away with their money, and one after it keeps both the money and their order.
TEST_F(KilledInTheStore, APaymentIsBookedWholeOrNotAtAll) {
    for (const KQType type : {KQType::Ingredient_HotDog_Bun, KQType::Ingredient_HotDog_Sausage,
                              KQType::Ingredient_HotDog_Ketchup})
        Records().IngredientsStorage().AddIngredientInStorage(KQType::IngredientsStorage, type, 20,
                                                              true);
    Bill bill;
    const Case payment{
        .approach = [this, &bill] { bill = jobs::OpenPayment(robot, *Truck()._counterFront); },
        .take = [this, &bill] { jobs::EnterAmount(robot, jobs::AmountDue(bill)); },
        .read =
            [] {
                return Figures(
                    Money(),
                    float(Records().CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll()));
            },
    };
    ExpectWholeOrNone("a payment", payment);
}

}  // namespace

namespace {

// What the player carries from a box into a station is one unit moved: a kill neither loses it
// nor leaves it in both.
TEST_F(KilledInTheStore, AUnitPutFromABoxIntoAStationIsMovedWholeOrNotAtAll) {
    const uint64_t id = SaveBox(KQType::Ingredient_HotDog_Bun,
                                branch_plan::PlanOf(KQCityType::City1).delivery.position);
    const Case unit{
        .approach =
            [this, id] {
                jobs::PickUp(robot, *Stock().FindContainerBoxFor(id));
                robot.Press(KQInteractionType::BoxOpen);
                robot.GoTo(Station());
            },
        .take = [this] { robot.Press(KQInteractionType::BoxPlaceItem); },
        .read =
            [id] {
                return Figures(float(Branch().StockContainerBox().GetStockCount(id)),
                               float(Records().StockMachine().GetIngredientCount(
                                   Station().InteractableType(), KQCookingStatus::Raw,
                                   KQType::Ingredient_HotDog_Bun)));
            },
    };
    ExpectWholeOrNone("a unit", unit);
}

// A table put down leaves its box: a kill never leaves it both standing and still packed.
TEST_F(KilledInTheStore, ATableIsUnpackedWholeOrNotAtAll) {
    const KQType table = KQInteractableType::GetAllInventoryTables().front();
    const uint64_t id = SaveBox(table, branch_plan::PlanOf(KQCityType::City1).delivery.position);
    const Case unpacking{
        .approach =
            [this, id] {
                jobs::PickUp(robot, *Stock().FindContainerBoxFor(id));
                robot.Press(KQInteractionType::BoxOpen);
                robot.WalkTo(kTablePlace + Vec3{0, 0, 3});
                robot.LookAt(kTablePlace);
            },
        .take = [this] { robot.Press(KQInteractionType::PlaceFurniture_Place); },
        .read =
            [id, table] {
                return Figures(float(Branch().StockEtcInBranch().GetTotalCountOf(table)),
                               float(Branch().StockContainerBox().GetStockCount(id)));
            },
    };
    ExpectWholeOrNone("a table", unpacking);
}

TEST_F(KilledInTheStore, AUnitPutFromTheStorageIntoAStationIsMovedWholeOrNotAtAll) {
    constexpr KQType kBun = KQType::Ingredient_HotDog_Bun;
    Records().IngredientsStorage().AddIngredientInStorage(KQType::IngredientsStorage, kBun, 6,
                                                          true);
    const Case unit{
        .approach =
            [this] {
                jobs::FetchIngredient(robot, Truck(), kBun);
                robot.GoTo(Station());
            },
        .take = [this] { robot.Press(KQInteractionType::CookingMachine_PrepTray_Place); },
        .read =
            [] {
                return Figures(float(Records().IngredientsStorage().GetIngredientCountInStorage(
                                   KQType::IngredientsStorage, kBun)),
                               float(Records().StockMachine().Util_GetAllIngredientCountInFoodTruck(
                                   kBun, true, true, true)));
            },
    };
    ExpectWholeOrNone("a unit", unit);
}

}  // namespace
