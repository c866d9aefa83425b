/*
 * Builds, holds and hands over the contents of one order. A for-here order becomes a list of menu
 * objects at points on the tray, and a to-go order becomes a single bag. The order type must be
 * set before anything is laid, because the laying methods check it and then clear what was there.
 * Handing over moves the objects to a new parent and takes them off this tray, so its next Cleanup
 * does not return them to the pool. Wrappers can be laid empty and filled later by PushForHereMenu
 * or PrepareForCustomerToEatOnTable.
 */
#include "game/kitchen/front/serve_tray.h"

#include "engine/render/renderer.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/chance.h"
#include "game/core/object_pool.h"
#include "game/kitchen/food/food_wrapper.h"
#include "game/kitchen/front/customer_cup.h"
#include "game/kitchen/placing.h"
#include "game/store/managers/living.h"

namespace {

/// A side's carton is a wrapper too, but its food is a part of it.
void FillWrapper(KQPfFoodWrapper& wrapper) {
    // The PeekFood check makes this harmless on a wrapper that already holds food, so it can be
    // called again before the customer eats.
    if (IsMenuHaveWrapper(wrapper.MenuType()) && !wrapper.PeekFood())
        wrapper.PushFood(
            Pool().PopupMenu<KQPfMenuObjectBase>(wrapper.MenuType(), true, &wrapper.GetNode()),
            false);
}

/// A finished menu as it is served; null when the pool has none.
KQPfMenuObjectBase* MakeMenu(KQMenuType type, Node& parent) {
    if (IsMenuTypeDrink(type)) {
        // Served full, so that the drink shows through the open top.
        auto* cup = Pool().PopupCustomerCup<KQPfCustomerCupBase>(&parent);
        if (cup) {
            cup->SetMenuType(type);
            cup->NotifyMenu(type);
            cup->SetFillAmount(1);
        }
        return cup;
    }
    // Menus without a wrapper come from the pool as they are; the others arrive as a wrapper with
    // the food put inside.
    if (!IsMenuHaveWrapper(type))
        return Pool().PopupMenu<KQPfMenuObjectBase>(type, true, &parent);
    auto* wrapper = Pool().PopupFoodWrapper<KQPfFoodWrapper>(type, &parent);
    if (wrapper)
        FillWrapper(*wrapper);
    return wrapper;
}

}  // namespace

void KQPfMenuServeCustomerTrayOrBag::Cleanup() {
    KQPfTweenObjectBase::Cleanup();
    _orderID = 0;
    _orderTypeOnTray = KQCustomerOrderType::None;
    ReturnToPool(_temporaryCup);
    ShowTrayRenderer(true);
}

bool KQPfMenuServeCustomerTrayOrBag::PushTemporaryCup(KQPfCustomerCupBase* cup, float duration) {
    // There is room for one cup. On false the cup is untouched and stays with the caller.
    if (!cup || _temporaryCup)
        return false;
    _temporaryCup = cup;
    cup->SetObjectParent(&GetNode());
    cup->DO_LocalReset(0, duration, true, true);
    return true;
}

KQPfCustomerCupBase* KQPfMenuServeCustomerTrayOrBag::PopUpTemporaryCup(Node* parent) {
    KQPfCustomerCupBase* cup = std::exchange(_temporaryCup, nullptr);
    if (cup)
        cup->SetObjectParent(parent);
    return cup;
}

void KQPfMenuServeCustomerTrayOrBag::ShowTrayRenderer(bool show) {
    if (_rendererTray)
        _rendererTray->SetEnabled(show);
}

void KQPfDeliveryBag::AddFood(KQPfInteractableObjectBase* food) {
    if (!food)
        return;
    food->SetObjectParent(&GetNode());
    // Food in the bag is hidden but stays its child, and returns to the pool with the bag's
    // Cleanup.
    food->ShowObject(false, false);
    _foods.emplace_back(food);
}

void KQPfDeliveryBag::Cleanup() {
    KQPfMenuServeCustomerTrayOrBag::Cleanup();
    // The list is emptied before its foods go back, so a second Cleanup finds nothing to return.
    for (auto& food : std::exchange(_foods, {}))
        ReturnToPool(food);
}

void KQPfMenuServeTableTray::_MyAwake() {
    if (Wired(_objTrayMesh))
        _UpdateUITrayMesh();
}

void KQPfMenuServeTableTray::Cleanup() {
    KQPfMenuServeCustomerTrayOrBag::Cleanup();
    _Clear();
}

void KQPfMenuServeTableTray::_Clear() {
    for (auto& menu : std::exchange(_forHereAllMenus, {}))
        ReturnToPool(menu);
    ReturnToPool(_toGoDeliveryBag);
    _UpdateUITrayMesh();
}

void KQPfMenuServeTableTray::_UpdateUITrayMesh() {
    // Menus or a bag count as contents, but a temporary cup does not. Every method that changes
    // the contents calls this afterwards.
    const bool holdsSomething = !_forHereAllMenus.empty() || _toGoDeliveryBag;
    _objTrayMesh->SetActive(
        _trayMeshShowMode == _KQShowTrayMode::AlwaysShow ||
        (_trayMeshShowMode == _KQShowTrayMode::ShowWithMenuObject && holdsSomething));
}

std::vector<KQPfMenuObjectBase*> KQPfMenuServeTableTray::_Menus() const {
    return Living(_forHereAllMenus);
}

std::vector<KQPfFoodWrapper*> KQPfMenuServeTableTray::_Wrappers() const {
    std::vector<KQPfFoodWrapper*> wrappers;
    for (KQPfMenuObjectBase* menu : _Menus())
        if (auto* wrapper = As<KQPfFoodWrapper>(menu))
            wrappers.push_back(wrapper);
    return wrappers;
}

MenuCounts KQPfMenuServeTableTray::GetAllMenusOnTray() const {
    MenuCounts counts;
    for (const KQPfMenuObjectBase* menu : _Menus())
        ++counts[menu->MenuType()];
    return counts;
}

Node& KQPfMenuServeTableTray::_GetParentToAddMenu(KQMenuType menuType,
                                                  bool forMenuServeTable) const {
    Node* parent = &_CenterPoint();
    // The loop does not stop at a match, so the last fitting entry wins: if entry 0 fits by kind
    // and entry 2 by type, entry 2 is used. An entry needs both points to count, and without a
    // match the centre is used.
    for (const _KQMenuObjectPointInfo& info : _pointsForMenu) {
        const bool isForMenu = info.MenuType == menuType || info.MenuKind == MenuKindOf(menuType);
        if (isForMenu && menuType != kNoMenu && info.PointOnServing && info.PointOnCustomerTable)
            parent = forMenuServeTable ? info.PointOnServing : info.PointOnCustomerTable;
    }
    return *parent;
}

void KQPfMenuServeTableTray::_Place(KQPfMenuObjectBase& menu, bool forMenuServeTable,
                                    bool withEffect) {
    // The move ends a pop-in that is under way, so the menu takes its full size here.
    menu.AttachTo(_GetParentToAddMenu(menu.MenuType(), forMenuServeTable));
    // The reset moves the menu to the origin of its parent, so it must be attached to its point
    // first.
    menu.DO_LocalReset(0, PlacingDuration(withEffect), true, true,
                       Hop(KQAnimationCurveType::PlaceMenuOrBagOnTray));
    _forHereAllMenus.emplace_back(menu);
    _UpdateUITrayMesh();
}

bool KQPfMenuServeTableTray::AddForHereMenus(const MenuCounts& menus, bool forMenuServeTable) {
    if (OrderTypeOnTray() != KQCustomerOrderType::ForHere || menus.IsEmpty())
        return false;
    _Clear();
    // One object is made for each menu type, whatever its count: two of one menu and one of
    // another give two objects.
    for (const KQMenuType type : menus.Keys()) {
        if (KQPfMenuObjectBase* menu = MakeMenu(type, GetNode())) {
            _Place(*menu, forMenuServeTable, false);
            // The pop-in has to start after _Place, whose move would end it.
            menu->DO_LocalPopup(0, _durationMenuPopup, Vec3{1});
        }
    }
    return true;
}

bool KQPfMenuServeTableTray::PutForHereMenus(const std::vector<KQPfMenuObjectBase*>& menus,
                                             bool forMenuServeTable, bool withEffect) {
    if (OrderTypeOnTray() != KQCustomerOrderType::ForHere || menus.empty())
        return false;
    // This sends the tray's present menus back to the pool, so the menus passed in must no longer
    // be on its list. PopUpForHereTray takes them off the old tray first.
    _Clear();
    for (KQPfMenuObjectBase* menu : menus)
        if (menu)
            _Place(*menu, forMenuServeTable, withEffect);
    return true;
}

bool KQPfMenuServeTableTray::PutToGoBag() {
    if (OrderTypeOnTray() != KQCustomerOrderType::ToGo)
        return false;
    _Clear();
    _toGoDeliveryBag =
        Pool().PopupObject<KQPfDeliveryBag>(PoolId::KQPfDeliveryBag, &_CenterPoint());
    // The old contents are already gone when the pool has no bag, so the tray is left empty.
    if (!_toGoDeliveryBag)
        return false;
    _toGoDeliveryBag->ResetLocalTransform(true);
    _toGoDeliveryBag->DO_LocalPopup(0, _durationMenuPopup, Vec3{1});
    _UpdateUITrayMesh();
    return true;
}

bool KQPfMenuServeTableTray::PushForHereMenu(KQPfMenuObjectBase* menu, bool forMenuServeTable,
                                             bool withEffect) {
    if (OrderTypeOnTray() != KQCustomerOrderType::ForHere || !menu)
        return false;
    const KQMenuType type = menu->MenuType();
    // Mains and sides may only go into a wrapper of their own type that is still empty. Anything
    // else, such as a drink, gets its own point on the tray.
    if (!IsMenuTypeMain(type) && !IsMenuTypeSide(type)) {
        _Place(*menu, forMenuServeTable, withEffect);
        return true;
    }
    for (KQPfFoodWrapper* wrapper : _Wrappers()) {
        if (wrapper->MenuType() == type && !wrapper->PeekFood()) {
            wrapper->PushFood(menu, true);
            return true;
        }
    }
    // No wrapper was waiting for this menu, so it has not been moved and the caller still has it.
    return false;
}

std::vector<KQPfMenuObjectBase*> KQPfMenuServeTableTray::PopupAllForHereMenus(Node* parent) {
    const std::vector<KQPfMenuObjectBase*> menus = _Menus();
    for (KQPfMenuObjectBase* menu : menus)
        menu->SetObjectParent(parent);
    // Only the list is emptied. The order id and type stay until Cleanup, so the caller can still
    // read them.
    _forHereAllMenus.clear();
    _UpdateUITrayMesh();
    return menus;
}

KQPfDeliveryBag* KQPfMenuServeTableTray::PopUpToGoBag(Node* parent) {
    KQPfDeliveryBag* bag = std::exchange(_toGoDeliveryBag, nullptr);
    if (!bag)
        return nullptr;
    bag->SetObjectParent(parent);
    // The bag carries the order's id and type with it, since the table's tray loses both in its
    // Cleanup.
    bag->SetOrderID(OrderID());
    bag->SetOrderTypeOnTray(OrderTypeOnTray());
    _UpdateUITrayMesh();
    return bag;
}

KQPfMenuServeTableTray* KQPfMenuServeTableTray::PopUpForHereTray(Node* parent,
                                                                 bool forMenuServeTable,
                                                                 bool withEffect) {
    auto* tray = Pool().PopupObject<KQPfMenuServeTableTray>(PoolId::KQPfMenuServeTableTray, parent);
    // Nothing has been moved yet, so on null the order still lies here complete.
    if (!tray)
        return nullptr;
    tray->SetOrderID(OrderID());
    // PutForHereMenus refuses a tray that is not marked for here, so the type is copied before the
    // menus.
    tray->SetOrderTypeOnTray(OrderTypeOnTray());
    // The new tray takes the world pose of this one, so it appears exactly where the order was
    // lying.
    tray->GetNode().SetPositionAndRotation(Position(), Rotation());
    tray->SetLocalScale(Vec3{1});
    // The menus leave this tray's list before the other tray lays them out, so the Cleanup below
    // does not return them to the pool.
    tray->PutForHereMenus(PopupAllForHereMenus(&tray->GetNode()), forMenuServeTable, withEffect);
    Cleanup();
    return tray;
}

void KQPfMenuServeTableTray::PrepareForCustomerToEatOnTable() {
    for (KQPfMenuObjectBase* menu : _Menus()) {
        Node& place = _GetParentToAddMenu(menu->MenuType(), false);
        // Menus already at their point for the customer's table are left alone, so no needless
        // move starts.
        if (menu->GetNode().Parent() != &place) {
            menu->AttachTo(place);
            menu->DO_LocalReset(0, kPlacingDuration, true, true);
        }
    }
    for (KQPfFoodWrapper* wrapper : _Wrappers()) {
        wrapper->OpenLid(wrapper->DurationOpen());
        // A wrapper laid without food gets it now, so that PopupRandomMenu has something to take
        // from it.
        FillWrapper(*wrapper);
    }
}

KQPfMenuObjectBase* KQPfMenuServeTableTray::PopupRandomMenu() {
    std::vector<KQPfFoodWrapper*> wrappers = _Wrappers();
    // Only food inside wrappers can be picked, and the wrapper itself stays on the tray. Once all
    // are empty the result is null.
    std::erase_if(wrappers, [](const KQPfFoodWrapper* wrapper) { return !wrapper->PeekFood(); });
    return wrappers.empty() ? nullptr : RandomGenerator::PickOne(wrappers)->PopupFood(&GetNode());
}

void KQPfMenuServeTableTray::ShowAllDrinkMenu(bool show) {
    for (KQPfMenuObjectBase* menu : _Menus())
        if (IsMenuTypeDrink(menu->MenuType()))
            menu->ShowObject(show, false);
}
