#include "engine/physics/rigidbody.h"
#include "engine/ui/label.h"
#include "game/catalog/pool_id_list.h"
#include "game/kitchen/boxes/ad_container_box.h"
#include "game/kitchen/boxes/box_shelf.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/kitchen/machines/machine.h"
#include "game/tables/locale_handler.h"
#include "tests/support/branch_test.h"

namespace {

using enum KQInteractionType;

constexpr KQType kBun = KQType::Ingredient_HotDog_Bun;
constexpr uint64_t kBoxID = 30001;

class Boxes : public BranchTest {
protected:
    /// Saved and registered, like one that has been delivered.
    static KQPfContainerBox& AddBox(KQType contents, int count, Vec3 position = {},
                                    uint64_t id = kBoxID) {
        KQArchiveTypeContainerBox saved;
        saved.ID = id;
        saved.SelfType = Tables().InventoryItemInfo().Util_ContainerBoxOf(contents);
        saved.StockType = contents;
        for (int i = 1; i <= count; ++i)
            saved.PushStock(id * 100 + i);
        Records().AddNewBox(saved, true);
        return *Stock().CreateNewContainerBoxAt(saved, position, {}, id);
    }
    static ArchiveBranchStockContainerBox& Records() {
        return Archives().CurrentBranchData()->StockContainerBox();
    }
};

TEST_F(Boxes, EveryDeliveryFillsItsBoxExactly) {
    int withFurniture = 0;
    for (const KQType type : KQInteractableType::GetAllInventoryTypes()) {
        const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(type);
        if (!item || item->DeliveryBox == KQType::None)
            continue;
        SCOPED_TRACE(EnumName(type));
        const int count = ContainableCountOf(item->SpaceType);
        const KQPfContainerBoxSpace& space =
            *AddBox(type, count, {}, ToInt(type)).ContainerBoxSpace();
        EXPECT_EQ(space.GetCurrentOccupyCount(), count);
        EXPECT_TRUE(space.IsFull());
        withFurniture += space._DoesContainInstallableItem();
        if (type == kBun)
            EXPECT_FALSE(space._DoesContainInstallableItem());
    }
    EXPECT_GT(withFurniture, 0);
}

TEST_F(Boxes, OffersFollowTheFlapsAndTheTarget) {
    KQPfInteractableObjectBase* can = AddCity()._outdoorTrashCans[0];
    KQPfInteractableObjectBase* station = AddTruck()._cookingStations[0];
    auto* slot = Pool()
                     .PopupObject<KQPfBoxStorageContainer>(PoolId::KQPfBoxStorageContainer)
                     ->GetStorageOf(0);
    KQPfContainerBox& box = AddBox(kBun, 1);
    EXPECT_EQ(box.GetInteractableActionsForTarget(nullptr), InteractionOffers{CommonPickUp});
    box.OnPickUp();
    EXPECT_TRUE(box.GetInteractableActionsForTarget(nullptr).empty());

    const auto offersAt = [&](KQPfInteractableObjectBase* target) {
        return box.GetInteractableActionsForHolding(target);
    };
    EXPECT_EQ(offersAt(slot), (InteractionOffers{BoxPlaceAtShelf, BoxOpen, CommonDrop}));
    EXPECT_EQ(offersAt(station), (InteractionOffers{BoxOpen, CommonDrop}));
    box.OpenBox(false);
    EXPECT_EQ(offersAt(can), (InteractionOffers{BoxClose, BoxThrowAway}));
    EXPECT_EQ(offersAt(nullptr), (InteractionOffers{BoxClose, CommonDrop}));

    ASSERT_TRUE(box.ContainerBoxSpace()->PopupInventoryItem(nullptr));
    EXPECT_EQ(offersAt(station), (InteractionOffers{BoxPlaceItem, BoxClose, CommonDrop}));
    EXPECT_TRUE(Contains(box.GetAvailableAimingTypesOnHolding(), station->InteractableType()));
    EXPECT_FALSE(box.ContainerBoxSpace()->CanPushItem(KQType::Ingredient_HotDog_Sausage));
}

TEST_F(Boxes, ADroppedBoxFallsNoFasterThanItsLimitAndSavesWhereItRests) {
    AddCity();
    KQPfContainerBox& box = AddBox(kBun, 2, {1, 8, 2});
    box.SetIsFlying(true);
    box.StartTrackingTransform();
    float fastest = 0;
    ASSERT_TRUE(RunUntil([&] {
        fastest = std::max(fastest, Length(box.GetNode().Get<Rigidbody>()->Velocity()));
        return !box.IsFlying();
    }));
    EXPECT_NEAR(fastest, 6, 0.25f);
    RunFor(3);
    const Vec3 rest = box.Position();
    EXPECT_NEAR(rest.y, 0, 0.05f);

    Relaunch();
    EXPECT_TRUE(IsNear(Records().BoxOf(kBoxID)->TransformValue.OriginalPosition, rest, 0.02f));
}

TEST_F(Boxes, AReusedBoxIsEmptyShutAndStillSwings) {
    KQPfContainerBox& box = AddBox(kBun, 3);
    const Lease bun(box.ContainerBoxSpace()->PeekInventoryItem());
    box.OpenBox(true);
    box.OnPickUp();
    box.StartBoxEffect();
    RunFor(0.2f);
    Stock().RemoveInteractableObject(kBoxID, 0, true);
    EXPECT_FALSE(bun);

    ASSERT_EQ(&AddBox(kBun, 0, {}, kBoxID + 1), &box);
    EXPECT_TRUE(box.IsEmptyBox() && !box.IsBoxOpened() && box.CanPickUp());
    const auto tilt = [&] { return Angle(box._boxEffect->_rootEffect->LocalRotation(), Quat{}); };
    box.StartBoxEffect();
    RunFor(0.35f);
    EXPECT_GT(tilt(), 10);
    RunFor(0.6f);
    EXPECT_NEAR(tilt(), 0, 0.1f);
}

TEST_F(Boxes, ATrashCanTakesOnlyTheBoxThatIsThrownAtItAndThenForgetsIt) {
    KQPfTrashCanBase& can = *AddCity()._outdoorTrashCans[0];
    std::vector<KQPfInteractableObjectBase*> thrownAway;
    can.OnHandleThrowAway = {
        Owner::Forever(),
        [&](KQPfTrashCanBase*, KQPfInteractableObjectBase* box) { thrownAway.push_back(box); }};
    KQPfContainerBox& empty = AddBox(kBun, 0, {0, 0, 0});
    KQPfContainerBox& other = AddBox(kBun, 2, {2, 0, 0}, kBoxID + 1);
    const auto throwAtCan = [&](KQPfContainerBox& box) {
        box.SetPosition(can.GetNode().TransformPoint({0, 1.1f, 2}));
        box.AddForce(-can.GetNode().Forward() * 300.f);
        RunFor(1);
        box.SetPosition({float(box.ID() - kBoxID) * 2, 0, 0});
        RunFor(1);
    };

    can.SetAcceptableObject(&empty);
    throwAtCan(other);
    EXPECT_TRUE(thrownAway.empty());
    throwAtCan(empty);
    throwAtCan(empty);
    EXPECT_EQ(thrownAway, std::vector<KQPfInteractableObjectBase*>{&empty});

    // One that missed, and has come back from the pool with new stock, is another box.
    can.SetAcceptableObject(&other);
    Stock().RemoveInteractableObject(other.ID(), 0, true);
    throwAtCan(AddBox(kBun, 8, {}, kBoxID + 2));
    EXPECT_EQ(thrownAway.size(), 1u);
}

TEST_F(Boxes, ATrashCanThatIsOpenKeepsItsCountdown) {
    auto& can = *As<KQPfTrashCan>(AddCity()._outdoorTrashCans[0].Get());
    can.OpenTrashCan(true, 0.5f);
    RunFor(0.3f);
    can.OnEnterRaycastTarget();
    RunFor(0.3f);
    EXPECT_FALSE(can.IsOpened());
    can.OnEnterRaycastTarget();
    RunFor(2);
    EXPECT_TRUE(can.IsOpened());
}

TEST_F(Boxes, AShelfSlotHoldsOneBoxAndNamesItsContents) {
    auto& shelf = *Pool().PopupObject<KQPfBoxStorageContainer>(PoolId::KQPfBoxStorageContainer);
    KQPfBoxStorageBase& slot = *shelf.GetStorageOf(0);
    KQPfContainerBox& buns = AddBox(kBun, 3);
    const Lease empty(&AddBox(kBun, 0, {}, kBoxID + 1));
    ASSERT_TRUE(slot.AddBox(buns, false));
    EXPECT_FALSE(slot.AddBox(*empty, false));
    EXPECT_EQ(slot._textContents->Text(), KQLocaleHandler::NameOf(kBun) + "\n3/8");
    EXPECT_EQ(shelf.FindEmptyStorageIndex(), 1);

    buns.LeaveShelf(nullptr);
    EXPECT_FALSE(buns.BoxStorageRef() || slot._rootCanvas->IsActiveSelf());
    ASSERT_TRUE(slot.AddBox(*empty, false));
    EXPECT_EQ(slot._textContents->Text(), "EMPTY");
    shelf.DestroySelf();
    EXPECT_FALSE(empty);
}

TEST_F(Boxes, AGiftShowsOnlyWithAProduct) {
    auto& gift = *Pool().PopupObject<KQPfADContainerBox>(PoolId::KQPfADContainerBoxItem);
    gift.ShowBox(kBun, 0);
    EXPECT_FALSE(gift.IsVisible());
    gift.ShowBox(kBun, 8);
    gift.SetRemainedTime(90);
    EXPECT_TRUE(gift._pivot->IsActiveSelf());
    EXPECT_EQ(gift._textRemainedSecond->Text(), "01:30");
    gift.DestroySelf();
    EXPECT_EQ(gift.ADProductType(), KQType::None);
}

}  // namespace
