// Visitors and gifts that come with a video.
#include "game/archive/archive_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/chance.h"
#include "game/core/managers.h"
#include "game/flow/store_day/store_day.h"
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
        !_CheckConditionForSpawnADContainerBox())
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
