#pragma once

#include "game/core/objects/pool_item.h"

class CanvasGroup;
class Image;
class Label;

/// A gauge over a point of the world, which fades away when no new value comes.
class KQPfUIHUDProgress : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<CanvasGroup> _pivot;
    Ref<Image> _imageFill;
    Ref<Label> _textCustom;
    bool _showCustomText = false;
    bool _fadeOutOnNoChange = true;
    float _fadeOutBreakTime = 3;  ///< Seconds at full strength.
    float _fadeOutDuration = 1;

    /// Kept within 0..1.
    void SetValue(float value, bool showHUD);
    float GetValue() const;
    void SetCustomText(std::string_view text);
    bool ShowCustomText() const { return _showCustomText; }
    void SetShowCustomText(bool show);
    void ShowProgressBar(bool show) { SetObjectActive(show); }
    void SetPositionInWorld(Vec3 posInWorld);

    bool IsVisible() const override { return _remained > 0; }
    void Cleanup() { _SetRemained(0); }
    void CleanupObjectPool() override { Cleanup(); }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void _SetRemained(float seconds);

    float _remained = 0;  ///< Until it has faded.
};
