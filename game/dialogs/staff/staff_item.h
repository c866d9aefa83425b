#pragma once

#include "game/catalog/people_types.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUIHandClick;
class KQPfUISimpleButton;

/// Base of the cards that introduce one kind of staff member.
class StaffCardBase : public Component {
public:
    // Set by the template.
    Ref<Node> _posCenter;  ///< Optional.
    Ref<Label> _textStaffRole;
    Ref<Label> _textStaffName;
    Ref<Label> _textStaffDescription;
    Ref<Image> _iconStaff;

    KQStaffType StaffType() const { return _staffType; }
    Vec3 GetCenterPosition() const { return (_posCenter ? *_posCenter : GetNode()).Position(); }

protected:
    bool _IsPortraitWired() const;
    void _ShowPortrait();

    KQStaffType _staffType = KQStaffType::None;
};

/// Offers someone for hire. It only shows and reports: its owner does the hiring. On its first
/// frame it takes both prices from the table, whatever it was given.
class KQPfUIManagingAppStaffItem : public StaffCardBase {
public:
    // Set by the template.
    Ref<Label> _textPermanantHiringCost;
    Ref<Label> _textTemopraryHiringCost;
    Ref<KQPfUISimpleButton> _btnHirePermanantly;
    Ref<Node> _rootButtonHireTemporiry;  ///< Holds the next two, which wait for the free hires.
    Ref<KQPfUISimpleButton> _btnHireTemporarilyByAD;
    Ref<KQPfUISimpleButton> _btnHireTemporarilyByEnergy;
    Ref<KQPfUISimpleButton> _btnHireForFree;
    Ref<Node> _parentArrowTutorial;  ///< Where the hand points while a garage task asks for a hire.

    Callback<void(KQPfUIManagingAppStaffItem&, KQItemPurchaseMethod)> OnButtonHireTemporarily;
    Callback<void(KQPfUIManagingAppStaffItem&)> OnButtonHirePermanantly;

    void SetStaffType(KQStaffType staffType, int energyToHirePermanent, int energyToHireTemporary);
    /// Nothing for an empty card.
    void RefreshUI();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void _BindTemporaryHire(KQPfUISimpleButton& button, KQItemPurchaseMethod method);
    bool _IsWantedByGarageTask() const;

    int _energyPriceToHireTemporary = 0;
    int _energyPriceToHirePermanantly = 0;
    Lease<KQPfUIHandClick> _handClick;
};
