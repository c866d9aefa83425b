#pragma once

#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;

/// A truck or a branch in the list of the places where someone may work. Lists reuse it, so its
/// owner sets every state each time.
class KQPfUIWorkingStationForStaff : public Component {
public:
    // Set by the template.
    Ref<Node> _posCenter;  ///< Optional.
    Ref<Image> _icon;
    Ref<Image> _imgCheckmark;
    Ref<Image> _imgFull;  ///< Optional.
    Ref<Label> _textName;
    Ref<KQPfUISimpleButton> _button;

    // For the owner; one of the two is None.
    KQFoodTruckType CurrentFoodTruck = KQFoodTruckType::None;
    KQCityType CurrentBranch = KQCityType::None;

    /// Not while it is disabled.
    Callback<void(KQPfUIWorkingStationForStaff&)> OnButtonConfirm;

    void SetCheck(bool check);
    /// Of its button; the component itself stays enabled.
    void SetEnabled(bool enabled);
    void SetIcon(SpritePtr icon) { SetSprite(_icon, std::move(icon)); }
    void SetName(std::string_view name) { SetText(_textName, name); }
    void ShowFullMark(bool show);
    Vec3 GetCenterPosition() const { return (_posCenter ? *_posCenter : GetNode()).Position(); }

protected:
    void OnCreate() override;
};
