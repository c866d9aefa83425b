#pragma once

#include "game/ui/kit/popups/dialog_base.h"

class ListRow;
class ListView;

/// One thing that a new level brings.
class KQPfUILevelUpUnlockItem : public Component {
public:
    // Set by the template.
    Ref<Image> _imageIcon;
    Ref<Label> _textTitle;
    Ref<Label> _textName;

    void SetIcon(SpritePtr icon) { SetSprite(_imageIcon, std::move(icon)); }
    void SetTitle(std::string_view title) { SetText(_textTitle, title); }
    void SetName(std::string_view name) { SetText(_textName, name); }
};

/// Celebrates a new business level and lists what it brings. It grants nothing, and is destroyed
/// when it closes.
class KQPfUIStoreLevelUpgraded : public DialogBase {
public:
    /// What a row of the list shows.
    struct _KQUnlockInfoData {
        SpritePtr icon;
        std::string title;
        std::string name;
    };

    // Set by the template.
    Ref<Label> _textCafeLevel;
    Ref<KQPfUISimpleButton> _btnOK;
    Ref<Node> _rootUnlockService;    ///< Shown when the list has rows,
    Ref<Node> _rootNoUnlockService;  ///< and this one when it has none.
    Ref<ListView> _listView;
    std::string _scrollViewPrefabItemName = "KQPfUILevelUpRewardItem";

    /// A reward of 0 is not listed. Without a callback it ends unshown.
    void ShowDialogBox(int storeLevel, int rewardEnergy, float rewardMoney, bool pauseTimer,
                       bool withEffect, Action onExit);
    const std::vector<_KQUnlockInfoData>& AllUnlockItems() const { return _allUnlockItems; }

    void CleanupObjectPool() override;
    void DestroySelf(float = 0, float = 0) override { GetNode().Destroy(); }

protected:
    void OnCreate() override;

private:
    void _RefreshUnlockItems(int storeLevel, int rewardEnergy, float rewardMoney);
    ListRow* _OnGetItemByIndex(ListView& list, int index);

    Action _onExit;
    std::vector<_KQUnlockInfoData> _allUnlockItems;
};
