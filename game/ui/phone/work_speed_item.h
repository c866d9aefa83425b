#pragma once

#include "game/catalog/catalog.h"
#include "game/ui/phone/card_row.h"

class KQPfUIProgressBarMaskFill;
class KQPfUISimpleButton;

/// Shows how far one kind of work has been sped up, and the price of the next level. Its owner does
/// the buying.
class KQPfUIManagingAppWorkSpeedItem : public PhoneCard {
public:
    // Set by the template.
    Ref<Image> _iconWorkSpeedType;
    Ref<KQPfUIProgressBarMaskFill> _progressBar;  ///< Its second value is the next level.
    Ref<Label> _textName;
    Ref<Label> _textDescription;
    Ref<Label> _textCurrentLevel;
    Ref<Label> _textTotalSpeedPercent;
    Ref<Label> _textUpgradeQuantity;
    Ref<Node> _rootMAX;
    Ref<Node> _rootNotMAX;
    Ref<KQPfUISimpleButton> _btnUpgrade;

    Callback<void(KQPfUIManagingAppWorkSpeedItem&)> OnButtonUpgade;

    KQWorkSpeedType WorkSpeedType() const { return _workSpeedType; }
    void SetItemType(KQWorkSpeedType type);
    void RefreshUI();
    Node& GetCenterPointOfButton() const;

protected:
    void OnCreate() override;
    /// Shows the level saved by then.
    void OnStart() override { RefreshUI(); }

private:
    void _ShowBonus(int level, int maxLevel);

    KQWorkSpeedType _workSpeedType = KQWorkSpeedType::None;
};
