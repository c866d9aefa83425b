#pragma once

#include "game/ui/phone/card_row.h"

class KQPfUIHandClick;
class KQPfUISimpleButton;

/// One section of the current branch: owned, on sale or locked. Its owner does the buying.
class KQPfUIOrderAppPageManageGrowthItem : public PhoneCard {
public:
    // Set by the template; only the two buttons are required.
    Ref<Node> _rootNormalSection;
    Ref<Node> _rootSpecialSection;  ///< For one that brings a counter.
    Ref<Node> _rootSpecialEffect;
    Ref<Label> _textSpecialEffect;
    Ref<Image> _imageNewServiceIcon;
    std::vector<Ref<Label>> _textSectionNames;
    std::vector<Ref<Label>> _textUnlockConditions;
    Ref<Label> _textUnlockPrice;
    Ref<Node> _rootLocked;
    Ref<Node> _rootOwned;
    Ref<Node> _rootNotOwned;
    Ref<KQPfUISimpleButton> _btnBuy;
    Ref<KQPfUISimpleButton> _btnForLocked;
    Ref<Node> _parentArrowTutorial;

    Callback<void(KQPfUIOrderAppPageManageGrowthItem&)> OnButtonPurchaseSection;

    /// From 1.
    int SectionLevel() const { return _sectionLevel; }
    void SetItemType(int sectionLevel);
    void RefreshUI();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    bool _IsOwned() const;
    bool _LacksStoreLevel() const;
    bool _LacksPreviousSection() const;
    std::string _UnlockConditions() const;
    void _ShowReward();
    void _OnButtonForLocked();

    int _sectionLevel = 0;
    Lease<KQPfUIHandClick> _handClick;
};

class KQPfUIOrderAppPageManageGrowthItemList : public CardRow<KQPfUIOrderAppPageManageGrowthItem> {
public:
    Callback<void(KQPfUIOrderAppPageManageGrowthItem&)> OnButtonPurchaseSection;

protected:
    void OnCreate() override;
};
