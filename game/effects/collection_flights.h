#pragma once

#include "engine/scene/template.h"
#include "engine/tween/curve.h"
#include "game/core/objects/pool_item.h"

struct AudioClip;
class Image;
class KQPfUIMoney;
class Label;

/// Base of the effects in which what was collected flies to its counter, on game time. Pop one,
/// place it if it can be placed, and show it; it returns to the pool by itself. A show during
/// another is ignored, and one that is returned early does not call back.
class CollectionFlightBase : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _imageRoot;
    Ref<Label> _textCoin;

    /// Seconds of one icon's flight and of the amount's rise: 0.5 and 1.7 after every pop. What is
    /// not above 0 becomes 0.01.
    float DurationMove() const { return _durationMove; }
    void SetDurationMove(float seconds) { _durationMove = seconds > 0 ? seconds : 0.01f; }
    float DurationText() const { return _durationText; }
    void SetDurationText(float seconds) { _durationText = seconds > 0 ? seconds : 0.01f; }

    void InitializeObjectPool() override;
    void CleanupObjectPool() override;

protected:
    struct Show {
        bool applyDestination = false;
        Vec3 destination{0};  ///< On the screen.
        bool showText = false;
        int maxImageCount = 0;
        float money = 0;
        Action onComplete;
        Ref<KQPfUIMoney> effectOnArrive;
    };

    void OnCreate() override;

    virtual Routine _CoroutineShowEffect(Show show) = 0;

    RoutineHandle _Start(Show show);
    /// The show runs on the effect, whoever waits for it.
    Routine _StartAndWait(Show show);
    /// From that local position straight up, fading.
    void _RaiseText(std::string_view text, Vec3 from, float height);

private:
    Routine _CoroutineRun(Show show);

    float _durationMove = 0.5f;
    float _durationText = 1.5f;
    bool _bShowing = false;
};

/// Base of the flights that can start anywhere.
class PlacedCollectionFlight : public CollectionFlightBase {
public:
    // Set by the template.
    Ref<Node> _initialPosition;  ///< Where it starts when it is not placed.
    Vec3 _textOffset{128, 128, 0};

    /// Both act a frame later.
    void SetPositionInWorld(Vec3 posInWorld) { _Place(posInWorld, true); }
    void SetPositionInUGUI(Vec3 posInUGUI) { _Place(posInUGUI, false); }

    /// `maxEffectImageCount` caps the icons when it is above 0.
    void ShowEffect(bool applyDestination, Vec3 posDestinationInScreen, bool showCoinText,
                    int maxEffectImageCount, float money, Action onComplete);
    /// The same, for a routine to wait for.
    Routine CoroutineShowEffect(bool applyDestination, Vec3 posDestinationInScreen,
                                bool showCoinText, int maxEffectImageCount, float money,
                                Action onComplete);

    void CleanupObjectPool() override;

private:
    void _Place(Vec3 position, bool inWorld);
    Routine _CoroutinePlace(Vec3 position, bool inWorld);
};

/// One bolt that pops up large and shrinks on its way.
class KQPfUIEffectEnergyCollected : public PlacedCollectionFlight {
public:
    // Set by the template.
    Ref<Image> _imageEnergy;

    void CleanupObjectPool() override;

private:
    Routine _CoroutineShowEffect(Show show) override;
};

/// Base of the flights with one icon for each whole unit of the amount.
class CountedCollectionFlight : public PlacedCollectionFlight {
public:
    enum class _KQTextType : int32_t { Default, Dollar };

    // Set by the template.
    Template _prefabImage;
    _KQTextType _textType = _KQTextType::Default;
    int _minImageCount = 1;
    int _maxImageCount = 15;

    void CleanupObjectPool() override;

protected:
    /// Shows the icons of this show, at the root's origin.
    std::span<const Ref<Node>> _VeryfyImageCount(const Show& show);
    void _ShowAmount(const Show& show);

private:
    std::vector<Ref<Node>> _allImages;  ///< Those that a show does not need stay hidden.
};

/// The icons spread into a ring and then fly all at once.
class KQPfUIEffectCoinCollectedCircle : public CountedCollectionFlight {
public:
    // Set by the template.
    float _moveCircleRadius = 160;

private:
    Routine _CoroutineShowEffect(Show show) override;
};

/// The icons pop up in a heap and then fly one by one, on a bent path.
class KQPfUIEffectCoinCollectedBend : public CountedCollectionFlight {
public:
    // Set by the template.
    Vec2 _coinSpawnRangeExtent{80, 80};
    Curve _curveMoveSpeedPattern = Curve::Linear({{0, 0}, {1, 1}});
    float _bezierControlPointPosX = 0.25f;  ///< Shares of the way.
    float _bezierControlPointPosYSizeRatio = 0.5f;
    const AudioClip* _sfxCoinCollected = nullptr;

    /// `effectOnArrive`, which may be null, pulses for each icon.
    void ShowEffect(bool applyDestination, Vec3 posDestination, bool showCoinText,
                    int maxEffectImageCount, float money, Action onComplete,
                    KQPfUIMoney* effectOnArrive);
    Routine CoroutineShowEffect(bool applyDestination, Vec3 posDestination, bool showCoinText,
                                int maxEffectImageCount, float money, Action onComplete,
                                KQPfUIMoney* effectOnArrive);

private:
    Routine _CoroutineShowEffect(Show show) override;
    void _Scatter(std::span<const Ref<Node>> icons);
    Routine _CoroutineMoveImageTo(Ref<Node> image, Vec3 destination, float delay,
                                  Ref<KQPfUIMoney> effectOnArrive);
};

/// The images of its template pop up where they lie, and fly one by one.
class KQPfUIEffectCoinCollected : public CollectionFlightBase {
public:
    /// Without a destination the images rise.
    void ShowEffect(bool applyDestination, Vec3 posDestinationInScreen, bool showCoinText,
                    float money, Action onComplete);
    Routine CoroutineShowEffect(bool applyDestination, Vec3 posDestinationInScreen,
                                bool showCoinText, float money, Action onComplete);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    Routine _CoroutineShowEffect(Show show) override;
    Routine _MoveImageTo(int index, std::optional<Vec3> destination);

    std::vector<Ref<Image>> _allImages;
    std::vector<Vec3> _originalPosition;  ///< Local, so that the window may change its size.
    Vec3 _origianlPositionOfTextCoin{0};
};

class KQPfUIEffectGemCollected : public KQPfUIEffectCoinCollected {};
