#pragma once

#include "game/effects/chat_bubble.h"
#include "game/level_mode/reward_data.h"

class KQPfUISimpleButton;
class KQUILayoutGrid;

/// Tells the player what was collected, until its button is tapped.
class KQPfUIConfirmCollect : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Label> _textTitle;
    Ref<Label> _textDescription;
    Ref<KQPfUISimpleButton> _btnCollect;
    Ref<Node> _rootCoinIcon;
    Ref<Node> _rootGoldIcon;

    void SetTitle(std::string_view str);
    void SetDescription(std::string_view str);
    /// The coin shows at first.
    void SetCollectItemCoin() { _ShowIcon(false); }
    void SetCollectItemGold() { _ShowIcon(true); }
    /// Without a callback it goes straight back to the pool.
    void ShowUI(Action onExit);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    void _ShowIcon(bool gold);
    void _OnButtonCollect();

    Action _OnExit;
};

/// One possible reward: its icon, and its chance or its amount.
class KQPfUIDialogRewardInfoItem : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Image> _imgIcon;
    Ref<Label> _textValue;

    void SetRewardInfo(const KQDialogRewardDataInfo& rewardData);
};

/// A speech bubble around a grid of rewards.
class KQPfUIDialogRewardInfo : public SpeechBubbleBase {
public:
    // Set by the template.
    Ref<KQUILayoutGrid> _layout;
    float _originalDurationShow = 1;

    /// The rows that it returns to the pool; it makes none itself.
    std::vector<Lease<KQPfUIDialogRewardInfoItem>> _rewardItems;

    /// It shows a frame and `delay` seconds later.
    void StartEffect(float delay, Action onComplete);
    void StopEffect();
    /// Removes the rows, and for data that is not empty fits the bubble to the grid.
    void SetRewardInfo(std::span<const KQDialogRewardDataInfo> data);
    void ShowChatFrameArrow(bool show);

    void Cleanup();
    void InitializeObjectPool() override { StopEffect(); }
    void CleanupObjectPool() override;

private:
    void _LayOut() override;
    void _OnFadeOut() override { _ReturnRows(); }
    void _ReturnRows();
    Routine _CoroutineShowNextFrame(float delay, Action onComplete);
};
