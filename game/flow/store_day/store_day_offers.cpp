// Visitors and gifts that come with a video.
#include "game/archive/archive_manager.h"
#include "game/archive/branch/branch_wrapper.h"
#include "game/core/audio_manager.h"
#include "game/core/chance.h"
#include "game/core/define.h"
#include "game/core/managers.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/people/ad_base.h"
#include "game/store/city/city.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/kit/popups/banners.h"

namespace {

constexpr float kCheckPeriod = 10;
/// Store-clock seconds; nothing is offered closer to the closing hour.
constexpr float kLastOfferMargin = 3600;

bool CheckPeriodicCheck(const KQTaskMyGameMain::_KQPeriodicCheckInfo& checker) {
    const KQGameManagerDayAndNight& clock = GameManager().DayAndNight();
    return checker.InvokeCount < checker.InvokeMaxCount &&
           clock.GetCurrentDay() >= checker.InvokeMinDay &&
           Time::Now() - checker.LastInvokeTime > checker.InvokeMinPeriod &&
           clock.RemainedSecondsToClosingTime() >= kLastOfferMargin &&
           clock.IsElapsedSecondsPassed(checker.GetInvokeSecondsInGameWorld());
}

/// A truck runs low on an ingredient of which it holds, with the boxes in the branch, at most this
/// share of what its trays and storages take.
constexpr int kLowStockShare = 4;

KQCityType CurrentBranch() { return Archives().GlobalItems().CurrentBranch(); }

/// Metres from the gift's spot within which a box keeps the next gift away: a box that a gift left
/// there would stand inside it, under its sign.
constexpr float kGiftSpotRadius = 1;

bool IsBoxOnSpot(const Node& spot) {
    return std::ranges::any_of(GameManager().Stock().ContainerBox_GetAll(), [&](const auto* box) {
        return !box->IsBoxHeld() &&
               Distance(Flat(box->Position()), Flat(spot.Position())) < kGiftSpotRadius;
    });
}

/// Units of each product in the boxes of the branch, on the floor and on the shelves.
IngredientCounts StockInBoxes() {
    IngredientCounts units;
    ArchiveBranchWrapper* branch = Archives().BranchDataOf(CurrentBranch());
    if (!branch)
        return units;
    const ArchiveBranchStockContainerBox& boxes = branch->StockContainerBox();
    for (const uint64_t id : boxes.GetAllBoxes().Keys())
        units[boxes.GetStockType(id)] += boxes.GetStockCount(id);
    return units;
}

}  // namespace

/// The boxed ingredients that a truck of the branch runs low on, each once. Only what a truck held
/// at some check of the day counts: one never stocked is not running low.
std::vector<KQType> KQTaskMyGameMain::_IngredientsRunningLow() {
    const IngredientCounts inBoxes = StockInBoxes();
    std::vector<KQType> low;
    for (ArchiveFoodTruckWrapper* truck : Archives().FoodTruckDataIn(CurrentBranch())) {
        OrderedSet<KQType>& stocked = _ingredientsStockedToday[truck->MyFoodTruckType];
        const auto menus = Archives().Util_GetAllAcquiredMenus(truck->MyFoodTruckType);
        for (const KQType ingredient : Tables().MenuInfo.Util_GetIngredientCountFor(menus).Keys()) {
            const int room = truck->Util_GetMaxIngredientCountToFill(ingredient, true, true);
            const int held = truck->StockMachine().Util_GetAllIngredientCountInFoodTruck(
                                 ingredient, true, true, true) +
                             truck->IngredientsStorage().Util_GetAllIngredientCount(ingredient) +
                             inBoxes.ValueOr(ingredient);
            if (held > 0)
                stocked.Add(ingredient);
            const bool boxed = Tables().InventoryItemInfo().GetSpaceTypeOf(ingredient) !=
                               KQContainerSpaceType::None;
            if (boxed && stocked.Contains(ingredient) && held * kLowStockShare <= room &&
                std::ranges::find(low, ingredient) == low.end())
                low.push_back(ingredient);
        }
    }
    return low;
}

namespace {

/// One of the two whose full box is worth most.
KQType ChooseGift(std::vector<KQType> candidates) {
    std::ranges::stable_sort(candidates, {}, [](KQType type) {
        return Tables().InventoryItemInfo().GetPriceOfInventory(type);
    });
    const int count = CountOf(candidates);
    return candidates[RandomGenerator::GetRange(std::max(0, count - 2), count)];
}

}  // namespace

float KQTaskMyGameMain::_KQPeriodicCheckInfo::GetInvokeSecondsInGameWorld() const {
    return float((InvokeHourInGameWorld * 60 + InvokeMinuteInGameWorld) * 60 +
                 InvokeSecondInGameWorld);
}

void KQTaskMyGameMain::_UpdateForCreateAD(float deltaTime) {
    if (!IsTaskStarted())
        return;
    _elapsedForPeriodChecker += deltaTime;
    if (_elapsedForPeriodChecker < kCheckPeriod)
        return;
    _elapsedForPeriodChecker = 0;
    if (CheckPeriodicCheck(_adInvesterChecker) && TryToCreateADInvestor()) {
        _adInvesterChecker.LastInvokeTime = Time::Now();
        ++_adInvesterChecker.InvokeCount;
    }
    // A truck that runs low is offered a full box of what it lacks for a video.
    if (!GameManager().Stock().HasADContainerBoxInMap()) {
        _adContainerBoxCandidates = _IngredientsRunningLow();
        TryToCreateADContainerBox(Define::RV_AD_ContainerBox_Ready_Duration_InRealWorld);
    }
}

bool KQTaskMyGameMain::TryToCreateADInvestor() {
    return _city && GameManager().NPC().CreateInvestor(_city->GetADInvestor_SpawnPoints(),
                                                       _city->GetADInvestor_ReadyPoints());
}

KQPfNPCADBase* KQTaskMyGameMain::TryToCreateADPRStaff() {
    if (!_city ||
        Archives().Staff().PRStaff_IsWorking(Tables().StoreOption.PRStaff_WorkingDuration))
        return nullptr;
    return GameManager().NPC().CreatePRStaff(_city->GetADPromoter_SpawnPoints(),
                                             _city->GetADPromoter_ReadyPoints());
}

void KQTaskMyGameMain::NotifyADStaffHired(KQStaffType staffType) {
    KQPfNPCADBase* visitor = GameManager().NPC().GetCurrentADStaff(staffType);
    if (!visitor || !_city)
        return;
    const ArchiveGlobalStaff& staff = Archives().Staff();
    const bool isPromoter = staffType == KQStaffType::ADStaff_PRStaff;
    visitor->SetWaypoints(_city->ADStaff_GetWaypointFor(staffType));
    visitor->SetHired(staff.PRStaff_GetHiredStartDay(), staff.PRStaff_GetHiredStartSeconds(),
                      isPromoter ? Tables().StoreOption.PRStaff_WorkingDuration : 0);
}

bool KQTaskMyGameMain::_CheckConditionForSpawnADContainerBox() const {
    return _adContainerBoxChecker.InvokeCount <= _adContainerBoxChecker.InvokeMaxCount &&
           Archives().DayAndNight().GetCurrentDay() > 1 &&
           GameManager().DayAndNight().RemainedSecondsToClosingTime() > kLastOfferMargin;
}

bool KQTaskMyGameMain::TryToCreateADContainerBox(float durationInRealWorld) {
    KQGameManagerStock& stock = GameManager().Stock();
    Node* spawnPoint = _city ? _city->GetADContainerBoxSpawnPoint() : nullptr;
    if (_adContainerBoxCandidates.empty() || !spawnPoint || stock.HasADContainerBoxInMap() ||
        IsBoxOnSpot(*spawnPoint) || !_CheckConditionForSpawnADContainerBox())
        return false;
    const KQType gift = ChooseGift(_adContainerBoxCandidates);
    const int count =
        KQInteractableType::ContainableCountOf(Tables().InventoryItemInfo().GetSpaceTypeOf(gift));
    stock.CreateNewADContainerBoxAt(gift, count, spawnPoint, durationInRealWorld);

    ++_adContainerBoxChecker.InvokeCount;
    if (KQPfUIWhatToDo* banner = KQPfUIWhatToDo::Instance())
        banner->ShowWhatToDo("<#00ff00>" + Localized(terms::TextNewGiftArrived) + "</color>");
    Hub().Audio->PlaySfxGiftArrived();
    return true;
}
