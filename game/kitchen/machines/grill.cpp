/*
 * Keeps the items on a grill's points and takes them from waiting through cooking to cooked. The
 * point space holds the items, while three lists of point numbers sort them by status; _File keeps
 * a point in at most one list, so changes of status have to pass through it. Items can be timed
 * one by one with CheckIngredientCooked, or as a batch on one clock, from TryToStartCooking to
 * TryToMakeCookingComplete. PointGrill adds an effect to the push, and FryerBasket ties its
 * dipping and its refusal of new items to the batch.
 */
#include "game/kitchen/machines/grill.h"

#include "engine/tween/tween.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/effects/particle_effects.h"
#include "game/kitchen/food/menu_object.h"
#include "game/tables/static_data.h"

namespace {

constexpr float kDipDuration = 0.5f;

/// Also when the start lies further ahead than the whole time: it was taken from a clock that
/// has since been put back, and waiting for that clock to come round would hold the grill as long.
bool HasPassed(DateTime start, float seconds) {
    const double elapsed = (Time::UtcNow() - start).TotalSeconds();
    // With 10 seconds to cook, a start 60 seconds ahead gives -60, which is below -10 and counts
    // as passed. A start 5 seconds ahead gives -5 and still waits, 15 seconds in all.
    return elapsed >= seconds || elapsed < -seconds;
}

float CookingDurationOf(const KQPfCookableObjectBase& item) {
    if (const auto* menu = As<const KQPfMenuObjectBase>(&item))
        return Tables().MenuInfo.CookingDurationOf(menu->MenuType());
    return Tables().InventoryItemInfo().CookingDurationOf(item.InteractableType());
}

KQPfEffectParticleAutoDestroy* StartEffectAt(PoolId id, const Node& point, Node* parent) {
    auto* effect = Pool().PopupObject<KQPfEffectParticleAutoDestroy>(id, parent);
    // Without an effect from the pool the caller gets null, and cooking goes on unseen.
    if (effect) {
        effect->SetPosition(point.Position());
        effect->StartEffect();
    }
    return effect;
}

}  // namespace

void KQPfMachineGrillBase::_MyAwake() {
    KQPfInteractableObjectBase::_MyAwake();
    // The methods below use the point space without a null check.
    Wired(_spaces);
}

void KQPfMachineGrillBase::Cleanup() {
    KQPfInteractableObjectBase::Cleanup();
    RemoveAllIngredients();
}

bool KQPfMachineGrillBase::IsAcceptableIngredient(KQType type) const {
    const KQInteractableKind kind = InteractableKindOf(type);
    // Under the restriction one match is enough, by kind or by type. None doesn't match, even if a
    // list contains it.
    return !_acceptSpecificIngredientOnly ||
           (kind != KQInteractableKind::None && Contains(_acceptableKinds, kind)) ||
           (type != KQType::None && Contains(_acceptableIngredientTypes, type));
}

int KQPfMachineGrillBase::GetEmptyIndex() const {
    // Goes through the virtual GetEmptyIndices, so a basket that refuses new items gives -1 here
    // although points may be free.
    const std::vector<int> indices = GetEmptyIndices();
    return indices.empty() ? -1 : indices.front();
}

bool KQPfMachineGrillBase::TryToPushIngredientAt(int pointIndex, KQPfCookableObjectBase* ingredient,
                                                 bool withEffect, float delay) {
    if (!_spaces->TryToPushIngredientAt(pointIndex, ingredient, withEffect, delay))
        return false;
    // Filed only after the space has accepted the item, so a refused push leaves the lists as they
    // were.
    _File(pointIndex, ingredient->CookingStatus());
    return true;
}

KQPfCookableObjectBase* KQPfMachineGrillBase::PopupCookingIngredient(int pointIndex, Node* parent) {
    if (!PeekCookingIngredient(pointIndex))
        return nullptr;
    // No list stands for None, so this takes the point out of all three.
    _File(pointIndex, KQCookingStatus::None);
    return _spaces->TryToPopupIngredient(pointIndex, parent);
}

KQPfCookableObjectBase* KQPfMachineGrillBase::PeekCookingIngredient(int pointIndex) const {
    return _spaces->PeekIngredient(pointIndex);
}

const KQPfPointSpace::Occupants& KQPfMachineGrillBase::GetAllIngredientsInGrill() const {
    return _spaces->GetAllOccupyingIngredient();
}

KQType KQPfMachineGrillBase::GetFirstGrillingIngredientType() const {
    for (const auto& [point, item] : GetAllIngredientsInGrill())
        if (item)
            return item->InteractableType();
    return KQType::None;
}

void KQPfMachineGrillBase::RemoveAllIngredients() {
    _spaces->Cleanup();
    // The lists have to be emptied along with the space, or the counts taken from their sizes
    // would include points that hold nothing.
    _ForgetBatch();
    _grillWorkingStartTime = Time::UtcNow();
}

void KQPfMachineGrillBase::_ForgetBatch() {
    _readyIndexCache.clear();
    _cookingIndexCache.clear();
    _cookedIndexCache.clear();
    _grillWorkingStatus = KQGrillWorkingStatus::None;
}

// Takes the point out of every list, then appends it to the one for its status. If point 2 turns
// from Cooking to Cooked while the cooked list is {1, 0}, it leaves the cooking list and the
// cooked one becomes {1, 0, 2}.
void KQPfMachineGrillBase::_File(int pointIndex, KQCookingStatus status) {
    for (auto [points, statusOfPoints] : {std::pair{&_readyIndexCache, KQCookingStatus::Raw},
                                          {&_cookingIndexCache, KQCookingStatus::Cooking},
                                          {&_cookedIndexCache, KQCookingStatus::Cooked}}) {
        std::erase(*points, pointIndex);
        if (status == statusOfPoints)
            points->push_back(pointIndex);
    }
}

// The point must hold an item, which is dereferenced unchecked; callers get their points from
// _ItemsAt, which skips empty ones. Changing the item and its list together keeps the two in
// agreement.
void KQPfMachineGrillBase::_Advance(int pointIndex, KQCookingStatus status) {
    PeekCookingIngredient(pointIndex)->SetCookingStatus(status);
    _File(pointIndex, status);
}

// Gives a copy, so callers can advance items while they loop over it, although that alters the
// lists themselves.
std::vector<GrillItem> KQPfMachineGrillBase::_ItemsAt(const Points& points) const {
    std::vector<GrillItem> items;
    for (int point : points)
        if (KQPfCookableObjectBase* ingredient = PeekCookingIngredient(point))
            items.push_back({ingredient, point});
    return items;
}

std::vector<GrillItem> KQPfMachineGrillBase::GetCookingReadyIngredients() const {
    return _ItemsAt(_readyIndexCache);
}

std::vector<GrillItem> KQPfMachineGrillBase::GetCookingCookingIngredients() const {
    return _ItemsAt(_cookingIndexCache);
}

std::vector<GrillItem> KQPfMachineGrillBase::GetCookingCompleteIngredients(
    bool sortByCookingStartTime, bool noDuplicateIngredientType) const {
    std::vector<GrillItem> items = _ItemsAt(_cookedIndexCache);
    // Sorting comes before the choice by type, so together they give the oldest of each type.
    // Cooked items A from 10:02, B from 10:01 and A from 10:00 become A from 10:00, then B.
    // Unsorted, the order is that in which they were filed as cooked.
    if (sortByCookingStartTime)
        std::ranges::stable_sort(
            items, {}, [](const GrillItem& item) { return item.ingredient->CookingStartTime(); });
    if (!noDuplicateIngredientType)
        return items;
    OrderedMap<KQType, GrillItem> firstOfType;
    for (const GrillItem& item : items)
        firstOfType.Add(item.ingredient->InteractableType(), item);
    return firstOfType.Values();
}

int KQPfMachineGrillBase::GetIngredientCount(KQType ingredientType, bool ready, bool cooking,
                                             bool cooked) const {
    const auto countIn = [&](const Points& points) {
        return int(std::ranges::count(_ItemsAt(points), ingredientType, [](const GrillItem& item) {
            return item.ingredient->InteractableType();
        }));
    };
    // A point is in one list at most, so the sum counts no item twice.
    return (ready ? countIn(_readyIndexCache) : 0) + (cooking ? countIn(_cookingIndexCache) : 0) +
           (cooked ? countIn(_cookedIndexCache) : 0);
}

std::vector<int> KQPfMachineGrillBase::CheckIngredientCooked() {
    std::vector<int> cooked;
    for (const auto& [item, point] : GetCookingCookingIngredients()) {
        // Each item has its own clock: at 10 seconds of cooking, with items begun at 0 and 6, a
        // check at 12 marks the first and leaves the second.
        if (HasPassed(item->CookingStartTime(), CookingDurationOf(*item))) {
            _Advance(point, KQCookingStatus::Cooked);
            cooked.push_back(point);
        }
    }
    return cooked;
}

void KQPfMachineGrillBase::TryToFlipIngredients(const std::vector<int>& pointIndices) {
    for (const GrillItem& item : _ItemsAt(pointIndices))
        item.ingredient->DO_FlipIngredient();
}

void KQPfMachineGrillBase::TryToStartCooking() {
    // Going on while Working would restart the clock and run the start hook again, dipping a
    // basket that is already down.
    if (_grillWorkingStatus == KQGrillWorkingStatus::Working)
        return;
    for (const GrillItem& item : GetCookingReadyIngredients())
        _Advance(item.pointIndex, KQCookingStatus::Cooking);
    _OnGrillWorkingBegin();
    _grillWorkingStatus = KQGrillWorkingStatus::Working;
    _grillWorkingStartTime = Time::UtcNow();
}

bool KQPfMachineGrillBase::CheckGrillWorkingComplete() const {
    // The first item found sets the time for the whole batch. An empty grill has no type and so
    // doesn't complete.
    const KQType type = GetFirstGrillingIngredientType();
    return _grillWorkingStatus == KQGrillWorkingStatus::Working && type != KQType::None &&
           HasPassed(_grillWorkingStartTime, Tables().InventoryItemInfo().CookingDurationOf(type));
}

// Doesn't look at the clock; CheckGrillWorkingComplete is there for that. The guard keeps the
// completion hook from running again for a batch that is already Complete.
void KQPfMachineGrillBase::TryToMakeCookingComplete() {
    if (_grillWorkingStatus == KQGrillWorkingStatus::Complete)
        return;
    for (const GrillItem& item : GetCookingCookingIngredients())
        _Advance(item.pointIndex, KQCookingStatus::Cooked);
    _OnGrillWorkingComplete();
    _grillWorkingStatus = KQGrillWorkingStatus::Complete;
}

void KQPfMachineGrillBase::TryToSetCookingStatusReady() {
    // _ForgetBatch clears the lists as well as the status, so items still on the points would
    // vanish from the counts and getters.
    if (_grillWorkingStatus != KQGrillWorkingStatus::None)
        _ForgetBatch();
}

void KQPfMachineGrillBase::UpdateWorkingStatus() {
    // Cooking outranks cooked: two items cooking beside one cooked give Working. No hook runs
    // here.
    if (!_cookingIndexCache.empty())
        _grillWorkingStatus = KQGrillWorkingStatus::Working;
    else if (!_cookedIndexCache.empty())
        _grillWorkingStatus = KQGrillWorkingStatus::Complete;
    else if (_readyIndexCache.empty())
        _grillWorkingStatus = KQGrillWorkingStatus::None;
}

bool PointGrill::TryToPushIngredientAt(int pointIndex, KQPfCookableObjectBase* ingredient,
                                       bool withEffect, float delay) {
    if (!KQPfMachineGrillBase::TryToPushIngredientAt(pointIndex, ingredient, withEffect, delay))
        return false;
    // Follows the accepted push, so a refused item shows no effect at the point.
    if (withEffect)
        StartEffectAt(PoolId::KQPfEffectBurgerGrillWorking, *GetPointOf(pointIndex), nullptr);
    return true;
}

void FryerBasket::_OnVerifyAwake() {
    KQPfMachineGrillBase::_OnVerifyAwake();
    if (!_workingEffectPivot)
        _workingEffectPivot = GetNode();
    // _SetDip adds its offset to this rest position. Taken in the middle of a dip, it would leave
    // the pivot displaced afterwards.
    _workingEffectPivotOriginalLocalPos = _workingEffectPivot->LocalPosition();
}

void FryerBasket::Cleanup() {
    KQPfMachineGrillBase::Cleanup();
    ReturnToPool(_effectHeatDistortion);
    // The tween has to end before the reset, or its next step would overwrite the raised pose.
    tween::Kill(this);
    _SetDip(0);
}

std::vector<int> FryerBasket::GetEmptyIndices() const {
    // Complete closes the basket as well as Working, so nothing raw joins a finished batch. It
    // opens again when the status is back at None.
    if (GetWorkingStatus() != KQGrillWorkingStatus::None)
        return {};
    return KQPfMachineGrillBase::GetEmptyIndices();
}

void FryerBasket::_OnGrillWorkingBegin() {
    _Dip(0, 1);
    // Returns an effect left from an earlier batch before the lease is given a new one.
    ReturnToPool(_effectHeatDistortion);
    if (_posHeatDistortionEffect)
        _effectHeatDistortion =
            StartEffectAt(PoolId::KQPfEffectHeatDistortion, *_posHeatDistortionEffect, &GetNode());
}

void FryerBasket::_OnGrillWorkingComplete() {
    _Dip(1, 0);
    ReturnToPool(_effectHeatDistortion);
}

void FryerBasket::_Dip(float from, float to) {
    // Makes sure that the pivot and its rest position are set, since _SetDip uses both.
    _VerifyAwake();
    // Ends a dip still under way, so that two tweens don't move the pivot at once. The new one
    // begins at `from`, wherever the old one had got to.
    tween::Kill(this);
    tween::Number(this, from, to, kDipDuration, [this](float ratio) {
        _SetDip(ratio);
    }).SetEase(Ease::Linear);
}

void FryerBasket::_SetDip(float ratio) {
    // Height is an offset from the rest position, while the angles replace the pivot's own. A
    // quarter of a second into the half-second dip the ratio is 0.5, and all four curves are read
    // there.
    _workingEffectPivot->SetLocalPosition(_workingEffectPivotOriginalLocalPos +
                                          axis::kUp * _workingEffectMovePatternY.Evaluate(ratio));
    _workingEffectPivot->SetLocalEulerAngles({_workingEffectRotateX.Evaluate(ratio),
                                              _workingEffectRotateY.Evaluate(ratio),
                                              _workingEffectRotateZ.Evaluate(ratio)});
}
