#pragma once

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "game/core/objects/pool_item.h"

class KQPfUIMoney;
class Label;

// Numbers that appear, drift and return to the pool by themselves, on game time.

/// A gain or a loss beside its counter.
class KQPfUIEffectMoneyEarningText : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivotMove;
    Ref<Label> _text;
    Vec2 _moveOffsetRatio{0, -0.05f};  ///< How far it sinks, in shares of the screen's size.
    float _durationMove = 1;
    float _durationFadeOut = 0.2f;

    /// Shows after `delay` seconds, hidden until then.
    void StartEffect(std::string_view strText, Color textColor, Vec3 posInUGUI, bool moveDown,
                     float delay = 0);
    /// The same, at the place that `place` gives once it is due and no dialog is popping up: what
    /// stands on the screen now, such as the figure that it waits for, may be gone by then, and a
    /// dialog that grows may come under it. Where `place` has lost its owner, at `posInUGUI`.
    void StartEffect(std::string_view strText, Color textColor, Callback<Vec3()> place,
                     Vec3 posInUGUI, bool moveDown, float delay);
    void StopEffect();

    void InitializeObjectPool() override { StopEffect(); }
    void CleanupObjectPool() override;

private:
    Routine _CoroutineShow(Vec3 posInUGUI, bool moveDown, float delay);

    Callback<Vec3()> _place;
};

/// What the earning events show at a counter: a gain rises in green and a loss sinks in red. Those
/// that come together at one counter, such as a sale and a reward, follow each other, each once the
/// last has gone. Nothing for less than a cent.
void ShowMoneyEarningText(const KQPfUIMoney& counter, float change);
/// Nothing for 0.
void ShowEnergyEarningText(const KQPfUIMoney& counter, int change);

/// "+3", which pops up, bobs and fades.
class KQPfUIEffectTextCount : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Label> _text;
    Vec3 _moveOffset{0, 128, 0};

    /// A negative count shows as 0.
    void StartEffect(int count, float delay);
    void StopEffect();

    void SetPositionInWorld(Vec3 posInWorld);
    /// Pixels from the centre of the screen.
    void SetPositionInScreen(Vec3 posInScreen);
    /// Canvas units from the centre.
    void SetPositionInUGUI(Vec3 posInUGUI) { _pivot->SetLocalPosition(posInUGUI); }
    void SetPositionToCenter() { SetPositionInScreen({}); }

    void CleanupObjectPool() override;

private:
    Routine _CoroutineShow(int count, float delay);
};

/// Lost life, over a point of the world.
class KQPfUIEffectLifeDecreased : public KQObjectPoolItemBase {
public:
    static constexpr float DEFAULT_FONT_SIZE = 48;

    // Set by the template.
    Ref<Node> _pivot;
    Ref<Label> _text;

    float FontSize() const;
    void SetFontSize(float size);
    void StartEffect(Color color, float decreaseLife, Vec3 posInWorld);
    void StopEffect();

    void InitializeObjectPool() override { StopEffect(); }
    void CleanupObjectPool() override;

private:
    Routine _CoroutineShow(Vec3 posInWorld);
};
