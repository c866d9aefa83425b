#pragma once

#include "game/catalog/catalog.h"
#include "game/core/object_pool.h"
#include "game/player/interaction_action.h"

class ArchiveFoodTruckWrapper;
class CharacterController;
class ControllerGame;
class KQPfADContainerBox;
class KQPfContainerBox;
class KQPfCookableObjectBase;
class KQPfCounterBase;
class KQPfDoorDetectorCollider;
class KQPfFurnitureInstallableArea;
class KQPfInteractableObjectBase;
class KQPfMachineBase;
class KQPfMenuServeTable;
class KQPfNPCADBase;
class KQPfNPCCustomer;
class KQPfNPCStaffBase;
class KQPfStaffOccupyFacilityBase;
class KQPfTipBox;
class KQPfTrayToMoveIngredients;
class KQPfUIAim;
class KQPfUICheckoutMethodBase;
class KQPfUIContainerBoxContents;
class KQPfUIContainerBoxItemCount;
class KQPfUIInputHandlerSimulator;
class KQPfUIInteractableActions;
class KQPfUIMenuServeTableApp;
class KQPfUIMenuServeTableAppItem;
class KQPfUIQueryCollectTipBox;
class KQPfUIQueryExitFacility;
class KQPfUIQueryFoodTruckToWork;
class KQPfUIQueryHireADStaff;
class KQPfUIQueryRecipePrice;
class KQPfUITipBoxContents;
class KQPfUITutorialCheckoutChatDialog;
class KQPfUITutorialDirectionToTarget;
class KQTaskMyGameMain;
class VirtualCamera;
struct KQStaticTaskInfoData;

/// The first-person player of one store day. It walks, looks and aims, is offered actions for what
/// it aims at or holds, and works at counters, machines and serve tables.
///
/// Its input is off until the day's task switches it on; by then that has given it its controller,
/// its task and its hands. Its sources are the `player_*.cpp`, one for each group below.
class KQPfCharacterPlayer : public KQObjectPoolItemBase {
public:
    enum class KQPlayerCheckoutStatus : int32_t {
        None,
        Checkout_WaitCustomer,
        Checkout_WaitPayFromCustomer,  ///< Until the card or the cash is tapped.
        Checkout_WaitPaymentComplete,  ///< The keypad or the drawer is open.
    };

    // Set by the template.
    Ref<KQPfUIInputHandlerSimulator> _inputSimulator;
    Ref<KQPfUIAim> _aim;
    Ref<KQPfUIInteractableActions> _uiInteractableAction;
    Ref<KQPfDoorDetectorCollider> _doorDetectorCollider;
    Ref<VirtualCamera> _characterCamera;
    /// In front of the camera, under a parent at eye height: its local height is the pitch.
    Ref<Node> _cameraLookAt;
    Ref<Node> _posEye;
    Ref<Node> _posWaist;
    float _minVerticalAngle = -45;
    float _maxVerticalAngle = 60;
    float _horizontalRotateSensitiveness = 10;  ///< Degrees for one look unit.
    float _verticalRotateSensitiveness = 10;    ///< The same, on average over the range.
    bool _inverseRotateHorizontally = false;
    bool _inverseRotateVertically = false;
    /// How quickly the view eases towards where the finger has taken it, per second: the rest of
    /// the way shrinks by e each 1/this seconds. Below about 60 the view drifts on visibly once
    /// the finger stops.
    float _lookEasing = 60;
    float _moveSpeed = 5;  ///< A full push walks at 0.707 of this, in metres a second.
    float _gravity = -9.8f;
    float _accelaration = 10;
    bool _moveByNavMesh = true;  ///< True switches the capsule off, and with it the walking.
    float _furnitureDefaultDistance = 8;  ///< Of a piece that is aimed at no floor for it.
    LayerMask _layerToCheckInstallable = kAllLayers;
    float _durationPickupItem = 0.5f;
    /// Nothing is dropped with a wall in this box; without it, in the held box's own.
    bool _detectWallWithVirtualBox = true;
    Vec3 _virtualBoxOffset{0, 1, 0.35f};
    Vec3 _virtualBoxExtents{0.25f, 0.25f, 0.7f};
    float _offsetCameraForUnoccupyFacility = 0.5f;  ///< The step back from a counter.

    // Its links.
    ControllerGame* GameController() const { return _gameController; }
    void SetGameController(ControllerGame* controller);
    /// Null outside a store day.
    KQTaskMyGameMain* ParentTask() const { return _parentTask; }
    void SetParentTask(KQTaskMyGameMain* task);
    void SetParentHand(Node* hand, KQPfTrayToMoveIngredients* tray);

    /// The reticle, the joystick and all touches on the world.
    void EnableInput(bool enable);
    /// Takes away every prompt and dialog that it has opened.
    void Cleanup();
    /// Destroys it; what it holds goes back to the pool.
    void DestroySelf(float delay = 0, float durationEffect = 0) override;

    // Moving and looking.
    void EnableCharacterController(bool enable);
    Vec3 GetPosition() const { return Position(); }
    /// Teleports it, and switches the capsule on.
    void SetPosition(Vec3 position) override;
    /// Both turn it at once, about the vertical.
    void SetHorizontalRotateAngle(float angle);
    void SetLookAt(Vec3 point);
    /// Turns it to the node over a moment, in which it is deaf to drags, taps and holds.
    void TryToShowCameraAtTarget(const Node* target);
    bool IsTurningToTarget() const { return _scriptedTurn.has_value(); }
    Node& GetBodyEyePoint() const { return _posEye ? *_posEye : GetNode(); }
    Node& GetBodyWaistPoint() const { return _posWaist ? *_posWaist : GetNode(); }
    VirtualCamera* GetCharacterCamera() const { return _characterCamera; }

    // What it is doing. Each is null when there is none.
    KQPfInteractableObjectBase* AimedInteractable() const { return _currentTargetInteractable; }
    KQPfContainerBox* GetHoldingContainerBox() const;
    KQPfInteractableObjectBase* FurnitureBeingPlaced() const {
        return _currentInstallableFurniture;
    }
    /// Whether that piece may stand where it is now.
    bool CanPlaceFurniture() const;
    /// The floor that the piece being placed stands on, under the crosshair or just ahead.
    KQPfFurnitureInstallableArea* AimedInstallableArea() const {
        return _currentFurnitureInstallableArea;
    }
    /// While a piece is being placed, the floor that the way to it leads to: of those with room
    /// left for it, the nearest to where placing began, or else the nearest that takes it.
    KQPfFurnitureInstallableArea* FloorForThePiece() const { return _floorForThePiece; }
    /// On that floor, the spot that the way leads to, where the piece is put down as it is turned:
    /// the roomiest for it, or the floor's middle when it has no room. Null when not placing.
    Node* SpotForThePiece() const { return _floorForThePiece ? _spotForThePiece.Get() : nullptr; }
    KQPfMachineBase* OccupyingMachine() const { return _currentMachine; }
    bool IsOccupyingCashierDesk() const { return _currentCounter; }
    bool IsOccupyingMenuServeTable() const { return _currentMenuServeTable; }
    bool IsOccupyingMachine() const { return _currentMachine; }
    bool IsOccupyingSomething() const;
    bool IsQueryRecipePriceShowing() const { return _dlgQueryRecipePrice; }
    KQPlayerCheckoutStatus CheckoutStatus() const { return _playerCheckoutStatus; }
    /// Whether a lesson over the whole screen would break into what the player is doing: a payment
    /// held out at the till or its panel, a station's recipes, the board of orders, or a dialog.
    bool IsInTheMiddleOfSomething() const;
    void NotifyPaymentComplement();

    /// What the buttons offer now.
    InteractionActions _GetCurrentAvailableInteractionActions() const;
    /// Does what a button does; an action that does not fit the moment does nothing.
    void _OnInvokeInteractionType(KQInteractionType action, Value param);
    /// Their names, with commas between them.
    static std::string Util_CountersToString(const std::vector<KQType>& counters);

    // The carry tray, which holds one type of ingredient from one truck.
    /// Whether it is in view.
    bool TrayToMove_IsHolding() const;
    KQType TrayToMove_GetCurrentIngredientType() const;
    int TrayToMove_GetOccupiedSpaceCount() const;
    int TrayToMove_GetEmptySpaceCount() const;
    bool TrayToMove_IsEmpty() const { return TrayToMove_GetOccupiedSpaceCount() == 0; }
    bool TrayToMove_HasSpaceToFill(int count) const;
    void TrayToMove_Show(bool show, bool withEffect, float delay = 0);
    bool TrayToMove_DO_PickUpIngredient(KQPfCookableObjectBase* item, bool withEffect, float delay);
    KQPfCookableObjectBase* TrayToMove_PopUpIngredient(Node* parent);

    // Lessons for the guided tasks.
    void NotifyUserTaskStart(int taskIndex, const KQStaticTaskInfoData& task);
    void NotifyUserTaskComplete(int taskIndex, const KQStaticTaskInfoData& task);
    /// The look or the move lesson, which reports its task when it ends. Any component may run it.
    Routine CoroutineTryToStartTutorialForTask(KQTask taskType);
    /// Both are true when a hand has been put on the button.
    bool TryToShowTutorialForActionMenu(KQInteractionType action);
    bool TryToShowTutorialForLeaveFacility();

    // The offer to hire by video.
    /// Only on a morning after the first day's, and while a truck has room for more crew.
    void HireStaffByRV_TryToEnable(float duration);
    /// Only once no truck has.
    void HireStaffByRV_TryToDisable();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ScriptedTurn {
        Quat start;
        Quat end;
        float startHeight = 0;
        float endHeight = 0;
        float duration = 0;
        float elapsed = 0;
    };

    /// The look before and after this frame's easing.
    struct EasedLook {
        int64_t frame = -1;
        float dt = 0;
        Quat fromRotation;
        float fromHeight = 0;
        Quat toRotation;
        float toHeight = 0;
    };

    /// Where a piece lay in the held box before it was shown for placing.
    struct PackedPlace {
        Ref<Node> parent;
        Pose pose;
    };

    template <class Prompt>
    Prompt* _Popup(PoolId id) const {
        return Pool().PopupObject<Prompt>(id, &GetNode());
    }
    /// Shows that term for a second, and gives false.
    static bool _Refuse(std::string_view term);

    void OnUpdate() override;
    void _OnStoreClosingTime();
    void _OnCloseUIDailyReport();
    void _ReportTask(KQTask type, KQType item = KQType::None) const;
    void _ActivateCamera(VirtualCamera* camera, std::optional<float> blendTime = {}) const;

    // Motion.
    void _ComputeLookRange();
    void _UpdateForMove(float dt);
    void _OnRotatingDelta(float horizontal, float vertical);
    void _MoveLookTargets(float horizontal, float vertical);
    void _UpdateForRotateTarget();
    void _EaseLook(float dt);
    void _UpdateScriptedTurn(float dt);
    void _SetLookHeight(float height);
    /// Eases the look back to the horizon, as the view comes back from a facility or a talk.
    void _LevelTheLook();
    void _TryToShowCameraAtTrashCan();

    // Aiming.
    /// The name of what the reticle is on goes while the player works at a facility.
    void _ShowAimHint(bool show);
    /// It stays while what it names is aimed at, but waits while the view is turned for the player.
    void _ShowHint(const std::string& hint) const;
    /// Tells the player that the view is turned for them, by so many degrees over so many
    /// seconds, and keeps the aim's hints back meanwhile.
    void _SayTheViewTurns(float degrees, float seconds);
    void _UpdateForTheViewTurns();
    /// For a player that goes with its store, whose banner would stay on into the garage, and for
    /// one that takes what the banner names into the hands, where its label names it.
    void _ForgetAimHint();
    void _UpdateForAimingStaff();
    void _UpdateForAimingInteractable();
    KQPfInteractableObjectBase* _FindAimedInteractable() const;
    bool _IsLookingAsLowAsAllowed() const;
    void _OnEnterInteractable(KQPfInteractableObjectBase& object);
    /// A box in the hands keeps the aim off the counter, the stations and the pick-up window, which
    /// want them free: looking at one, the player is told to put the box down.
    void _UpdateForFacilityPastTheBox(const KQPfInteractableObjectBase* aimed);
    void _OnExitInteractable(KQPfInteractableObjectBase* object);
    /// What the reticle is on has changed: its prompt, contents and buttons are found again.
    void _LookAgainAtTarget();
    /// What the banner says for that target, with what is in the hands.
    std::string _AimHintFor(const KQPfInteractableObjectBase& object) const;
    /// The hands have changed what a tap on the target does: the banner says so.
    void _RetellAimHint();
    void _OnEnterStaff(KQPfNPCStaffBase& staff);
    void _ShowContentsOf(KQPfInteractableObjectBase& object);

    // Choosing and dispatching actions.
    InteractionActions _GetCurrentAvailableInteractionActionsForTap() const;
    InteractionActions _ActionsOfPresentWork() const;
    InteractionActions _ActionsToOccupyTarget() const;
    InteractionActions _ActionsForIngredients() const;
    InteractionActions _ActionsOfObjects() const;
    bool _HandleAction(KQInteractionType action, const Value& param);
    void _RefreshInteractableActions();

    // Taps and holds.
    bool _IsDeafToTouches() const { return _scriptedTurn || IsOccupyingSomething(); }
    void _OnTapObject(KQPfInteractableObjectBase* object);
    void _PerformTapAction(KQType tapped);
    void _OnHandleTapObjectTrayTrash(KQPfInteractableObjectBase& object);
    void _CollectMoneyAt(Vec3 place, float money) const;
    static ArchiveFoodTruckWrapper* _RecordsOfTipBox(const KQPfTipBox& tipBox);
    static float _SavedTipIn(const KQPfTipBox& tipBox);
    void _OnHandleTapObjectTipBox(KQPfTipBox& tipBox);
    void _ProcessCollectingTipBox(KQPfTipBox& tipBox, bool updateCollectDay);
    void _OnHandleTapObjectADContainerBox(KQPfADContainerBox& box);
    static void _ProcessCollectingADContainerBox(const KQPfADContainerBox& box);
    void _OnTapStaff(KQPfNPCStaffBase* staff);
    void _TryToShowQueryHireADStaff(KQPfNPCADBase& npc);
    void _TryToShowQueryFoodTruckToWork(KQPfNPCStaffBase& staff);
    void _BeginTalk(const KQPfNPCStaffBase& staff);
    void _EndTalk();
    bool _CanLift(const KQPfInteractableObjectBase* object) const;
    void _OnTouchHoldBegin(KQPfInteractableObjectBase* object);
    void _OnTouchHolding(KQPfInteractableObjectBase* object, float progress);
    void _OnTouchHoldEnd(KQPfInteractableObjectBase* object, bool success);
    void _HandleNotEnoughEnergy();

    // Prompts and tutorials.
    void _TryToCreateUIContainerBoxItemCountFor(const KQPfContainerBox& box);
    void _SetHeldBoxBadge(KQType type, int count);
    void _ClearHeldBoxBadge();
    void _TryToCreateUIContainerBoxContentsFor(KQType type, int count);
    void _TryToCreateUITipBoxInfo(const KQPfTipBox& tipBox);
    void _ClearContentsBadges();
    void _TryToShowUIExitFacility(KQInteractionType action, Value param);
    /// Null once the chain is done.
    static const KQStaticTaskInfoData* _CurrentTask();
    void _TryToShowTutorialHandActionMenuForTask(const InteractionActions& offered);
    KQInteractionType _ActionToTeachFor(KQTask task) const;
    /// True unless the task names an ingredient and the aim is on another bin or on none.
    bool _AimsAtBinOf(const KQStaticTaskInfoData& task) const;
    bool _CanShowTutorialDirectionToTarget() const;
    void _TryToShowTutorialForCheckout();
    void _TryToClearTutorialForCheckout();
    void _ClearCheckoutPanel();
    /// Each gives a measure, to be taken once a frame, of how much of that the player has done:
    /// 0 for nothing yet, 1 or more for enough.
    std::function<float()> _WatchLooking() const;
    std::function<float()> _WatchWalking() const;

    // Boxes.
    bool _HandleInteractableActionPickUp();
    void _TakeBoxInHand(KQPfContainerBox& box);
    bool _HandleInteractableActionDrop();
    /// Lets go of what is held, to fly where its velocity takes it; null where a wall is in the
    /// way.
    KQPfInteractableObjectBase* _TryToRelease();
    bool _IsBoxTooCloseToWall() const;
    Vec3 _GetDropForce() const;
    /// Lobs what has been let go of into the can's mouth, from where it falls in.
    static void _ThrowInto(KQPfInteractableObjectBase& thrown,
                           const KQPfInteractableObjectBase& can);
    KQPfInteractableObjectBase& _LetGo();
    bool _HandleInteractableActionBoxOpen();
    bool _HandleInteractableActionBoxClose();
    bool _HandleInteractableActionBoxPlaceItem();
    bool _HandleInteractableActionBoxThrowAway();
    bool _HandleInteractableActionBoxPlaceAtShelf();
    bool _HandleInteractableActionTrashCleanUpTable();
    bool _HandleInteractableActionCollectTips();
    bool _HandleInteractableActionCollectGift();
    /// A new saved box, which appears with a burst.
    static bool _CreateFullBox(KQType product, Vec3 position, Quat rotation);

    // Ingredients.
    bool _IsHoldingEmptyBox() const;
    bool _IsCarryingIngredients() const { return TrayToMove_IsHolding() && !TrayToMove_IsEmpty(); }
    /// The records of the facility's truck; null, with a hint, while another truck's stock is
    /// carried.
    ArchiveFoodTruckWrapper* _RecordsForCarriedIngredientsAt(
        const KQPfInteractableObjectBase* facility) const;
    /// Whether a tap on the pantry's crate would fill the carry tray: the crate has stock left.
    static bool _CanTakeFrom(const KQPfInteractableObjectBase& bin);
    bool _HandleInteractableActionIngredientStoragePickUp();
    bool _HandleInteractableActionIngredientStoragePlace();
    bool _HandleInteractableActionPrepTrayPlace();
    static bool _CheckPrepTrayTakes(const KQPfMachineBase& machine, KQType ingredient);
    static void _PutIntoPrepTray(KQPfMachineBase& machine, KQPfCookableObjectBase& ingredient);
    void _OnPrepTrayFilled(KQPfMachineBase& machine, KQType ingredient, KQInteractionType otherWay);

    // Working at a facility.
    bool _Occupy(KQPfStaffOccupyFacilityBase& facility);
    bool _Unoccupy(KQPfStaffOccupyFacilityBase& facility);
    void _SetFreeToRoam(bool isFree);
    void _StepBackFrom(const KQPfStaffOccupyFacilityBase& facility);
    bool _HandleInteractableActionOccupyMachine(KQPfMachineBase& machine);
    bool _HandleInteractableActionUnccupyMachine(KQPfMachineBase& machine);
    bool _HandleInteratableActionStartMenuServeTable(KQPfMenuServeTable& table);
    bool _HandleInteratableActionStopMenuServeTable(KQPfMenuServeTable& table);
    void _OnButtonServeMenu(KQPfMenuServeTable& table, KQPfUIMenuServeTableAppItem& row);
    void _OnButtonServeMenuDisabled(KQPfMenuServeTable& table, KQPfUIMenuServeTableAppItem& row);
    void _OnXPBoostApplied();
    bool _HandleInteractableActionMenuSetPrice();
    void _OnButtonAcqureMenu(KQPfUIQueryRecipePrice& dialog, KQMenuType menu);

    // The checkout.
    bool _HandleInteractableActionStartCashierDeskCheckout(KQPfCounterBase& counter);
    bool _HandleInteractableActionStopCashierDeskCheckout(KQPfCounterBase& counter);
    void _UpdateForCheckout();
    void _HandleCheckoutWaitCustomer(KQPfNPCCustomer& customer);
    void _HandleCheckoutWaitPayFromCustomer(KQPfNPCCustomer& customer);
    void _OfferPaymentOnceHeldOut(KQPfNPCCustomer& customer);
    void _OpenPaymentPanel(KQPfNPCCustomer& customer);
    void _ShowMoneyGuideFor(KQPaymentType type) const;
    void _OnPaymentValueChanged(KQPaymentType paymentType, float value);
    void _OnPaymentComplete(KQPaymentType paymentType, float value);

    // Furniture.
    void _UpdateForAimingInstallableArea();
    void _UpdateForPositionOfInstallableItem();
    /// The floor aimed at, or else the one under where the piece stands free; with its spot set.
    KQPfFurnitureInstallableArea* _FindInstallableAreaFor(
        const KQPfInteractableObjectBase& piece) const;
    Vec3 _FreePreviewPosition(const KQPfInteractableObjectBase& piece) const;
    void _TryToLift(KQPfInteractableObjectBase& piece);
    void _TryToUnpackFurniture();
    void _PackFurnitureAgain();
    void _BeginPlacing(KQPfInteractableObjectBase& piece);
    void _EndPlacing();
    /// Finds the floor and the spot on it that the way leads to, turning the piece a quarter when
    /// it may and only that makes room for it.
    void _LeadToASpotForThePiece(bool mayTurnIt);
    /// Off every floor for the piece, the banner says which way the spot lies; on a floor, what is
    /// in the way, when something is.
    void _ShowPlacingHint();
    bool _HandleInteractableActionRotateFurniture(bool inverse);
    bool _HandleInteractableActionPlaceFurniture();
    /// Says why the piece cannot stand where it is; always false.
    bool _RefusePlacing();
    bool _HandleInteractableActionRepackFurniture();

    Ref<ControllerGame> _gameController;
    Ref<KQTaskMyGameMain> _parentTask;
    Ref<Node> _parentHand;
    Ref<KQPfTrayToMoveIngredients> _trayToMoveIngredients;
    Ref<CharacterController> _characterController;

    float _currentSpeed = 0;
    float _targetRotateH = 0;          ///< The yaw that it eases to.
    float _targetCameraLootAtPos = 0;  ///< The height that the look-at point eases to.
    bool _flagRotateH = false;
    bool _flagRotateV = false;
    float _cameraLootAtMinPos = 0;
    float _cameraLootAtMaxPos = 0;
    float _cameraLookAtMoveSpeed = 1;  ///< Height for one look unit.
    std::optional<ScriptedTurn> _scriptedTurn;
    std::optional<double> _theViewTurnsUntil;  ///< Game time until which that is said.
    EasedLook _easedLook;

    Lease<KQPfInteractableObjectBase> _currentTargetInteractable;
    bool _hadTarget = false;  ///< Tells a target that has vanished from none.
    std::string _aimHint;     ///< What the banner was given for the target; it goes with it.
    Ref<KQPfInteractableObjectBase> _facilityPastTheBox;
    /// What the banner says of it, apart from the target's hint: the target that the aim has just
    /// left takes its own hint away, and must not take this one.
    std::string _pastTheBoxHint;
    Lease<KQPfNPCStaffBase> _currentTargetStaff;
    Lease<KQPfInteractableObjectBase> _currentHoldingInteractable;
    KQFoodTruckType _trayTruck = KQFoodTruckType::None;  ///< Whose stock the carry tray holds.
    Lease<KQPfInteractableObjectBase> _currentInstallableFurniture;
    Ref<KQPfFurnitureInstallableArea> _currentFurnitureInstallableArea;
    PackedPlace _packedPlace;  ///< Without a parent for a piece that has been lifted.
    std::string _placingHint;  ///< What the banner says while the piece is being placed.
    Ref<KQPfFurnitureInstallableArea> _floorForThePiece;
    Ref<Node> _spotForThePiece;  ///< Under the floor that the way leads to.

    KQPlayerCheckoutStatus _playerCheckoutStatus = KQPlayerCheckoutStatus::None;
    /// Whose payment was asked for and is not yet in their raised hand.
    Lease<KQPfNPCCustomer> _paymentToOffer;
    Ref<KQPfCounterBase> _currentCounter;
    Ref<KQPfMenuServeTable> _currentMenuServeTable;
    Ref<KQPfMachineBase> _currentMachine;

    Lease<KQPfUIQueryRecipePrice> _dlgQueryRecipePrice;
    Lease<KQPfUIQueryFoodTruckToWork> _dlgQueryFoodTruckToWork;
    Lease<KQPfUIQueryHireADStaff> _dlgQueryHireADStaff;
    Lease<KQPfUICheckoutMethodBase> _uiPaymentMethod;
    Lease<KQPfUIMenuServeTableApp> _uiMenuServeTableApp;
    Lease<KQPfUIQueryExitFacility> _uiQueryExitFacility;
    Lease<KQPfUIQueryCollectTipBox> _uiQueryCollectTipBox;
    Lease<KQPfUIContainerBoxItemCount> _uiContainerBoxItemCount;
    Lease<KQPfUIContainerBoxContents> _uiContainerBoxContents;
    Lease<KQPfUITipBoxContents> _uiTipBoxContents;
    Lease<KQPfUITutorialDirectionToTarget> _tutorialDirectionToTarget;
    Lease<KQPfUITutorialCheckoutChatDialog> _uiTutorialCheckoutChatDialog;
};
