/*
 * Flies icons of collected things to their counter and raises the amount as fading text.
 * ShowEffect and its routine twin both pass through _Start, which admits one show at a time;
 * _CoroutineRun then waits for a pending placement, runs the subclass's _CoroutineShowEffect and
 * returns the effect to the pool. Icons are kept between shows, so CleanupObjectPool kills their
 * tweens and hides them, and clears the flag that _Start tests.
 */
#include "game/effects/collection_flights.h"

#include "engine/core/text_format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/afx_global.h"
#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/core/my_helper.h"
#include "game/ui/kit/money_counter.h"

namespace {

constexpr float kMoveDuration = 0.5f;
constexpr float kTextDuration = 1.7f;
constexpr float kLeadIn = 0.05f;  // Lets a placement take effect.
constexpr float kRest = 0.1f;     // After each stage.
constexpr float kRise = 300;
constexpr float kSpreadDuration = 0.5f;
constexpr int kShuffleSwaps = 5;

constexpr float kBendStagger = 0.05f;

constexpr float kEnergyTextRise = 256;
constexpr float kEnergyPopScale = 2;
constexpr float kEnergyPopDuration = 0.25f;

constexpr float kCoinStagger = 0.02f;
constexpr float kCoinPopDuration = 0.3f;
// Counted from the moment an image appears: after the pop of 0.3 it rests for 0.15 before it
// flies.
constexpr float kCoinTakeOff = 0.45f;

void Hide(Node& icon) {
    tween::Kill(icon);
    icon.SetActive(false);
}

std::string Gain(float money) { return "+ " + AfxGlobal::MoneyToString(money); }

}  // namespace

void CollectionFlightBase::OnCreate() {
    if (Wired(_imageRoot) && Wired(_textCoin))
        SetActive(_textCoin, false);
}

void CollectionFlightBase::InitializeObjectPool() {
    // A pop undoes the last user's durations, so the setters have to be called after it.
    _durationMove = kMoveDuration;
    _durationText = kTextDuration;
}

void CollectionFlightBase::CleanupObjectPool() {
    // Left set, it would make _Start refuse every show of the next user.
    _bShowing = false;
    tween::Kill(_textCoin);
    Hide(_textCoin->GetNode());
}

RoutineHandle CollectionFlightBase::_Start(Show show) {
    // Reads and sets the flag in one step. A refused show gets an empty handle, and its onComplete
    // is dropped.
    if (std::exchange(_bShowing, true))
        return {};
    return StartRoutine(_CoroutineRun(std::move(show)));
}

Routine CollectionFlightBase::_StartAndWait(Show show) { co_await _Start(std::move(show)).Ended(); }

void CollectionFlightBase::_RaiseText(std::string_view text, Vec3 from, float height) {
    _textCoin->SetText(text);
    SetActive(_textCoin, true);
    tween::MoveLocal(_textCoin->GetNode(), from + axis::kUp * height, _durationText).From(from);
    // InQuad fades slowly at first: halfway through the rise the text still has an alpha of 1 -
    // 0.5 * 0.5 = 0.75.
    tween::Fade(*_textCoin, 0, _durationText).From(1).SetEase(Ease::InQuad);
}

Routine CollectionFlightBase::_CoroutineRun(Show show) {
    // Taken before the first wait, it guards the DestroySelf below: onComplete runs inside the
    // show and may already have returned the effect.
    const Lease<CollectionFlightBase> thisShowing = this;
    // _Place switches the root on a frame after the call, so the icons must not start before that.
    co_await Seconds(kLeadIn);
    co_await _CoroutineShowEffect(std::move(show));
    if (thisShowing)
        DestroySelf();
}

void PlacedCollectionFlight::ShowEffect(bool applyDestination, Vec3 posDestinationInScreen,
                                        bool showCoinText, int maxEffectImageCount, float money,
                                        Action onComplete) {
    _Start({applyDestination, posDestinationInScreen, showCoinText, maxEffectImageCount, money,
            std::move(onComplete)});
}

Routine PlacedCollectionFlight::CoroutineShowEffect(bool applyDestination,
                                                    Vec3 posDestinationInScreen, bool showCoinText,
                                                    int maxEffectImageCount, float money,
                                                    Action onComplete) {
    return _StartAndWait({applyDestination, posDestinationInScreen, showCoinText,
                          maxEffectImageCount, money, std::move(onComplete)});
}

void PlacedCollectionFlight::CleanupObjectPool() {
    CollectionFlightBase::CleanupObjectPool();
    _imageRoot->SetActive(true);
    if (_initialPosition)
        _imageRoot->SetLocalPosition(_initialPosition->LocalPosition());
}

void PlacedCollectionFlight::_Place(Vec3 position, bool inWorld) {
    _imageRoot->SetActive(false);
    StartRoutine(_CoroutinePlace(position, inWorld));
}

Routine PlacedCollectionFlight::_CoroutinePlace(Vec3 position, bool inWorld) {
    co_await NextFrame();
    _imageRoot->SetActive(true);
    // World positions are converted only now, a frame after the call; screen positions are used as
    // they are.
    _imageRoot->SetPosition(inWorld ? MyHelper::WorldToOverlayPoint(position) : position);
}

void KQPfUIEffectEnergyCollected::CleanupObjectPool() {
    PlacedCollectionFlight::CleanupObjectPool();
    if (_imageEnergy)
        Hide(_imageEnergy->GetNode());
}

Routine KQPfUIEffectEnergyCollected::_CoroutineShowEffect(Show show) {
    if (!Wired(_imageEnergy)) {
        // Without an icon there is nothing to show, but the caller may be waiting for the
        // callback.
        show.onComplete();
        co_return;
    }
    if (show.showText)
        _RaiseText(FormatText("+{0}", TruncateToInt(show.money)), _textOffset, kEnergyTextRise);
    Node& icon = _imageEnergy->GetNode();
    icon.SetActive(true);
    icon.SetLocalPosition({});
    // Grows from nothing to double size; OutBack swings a little past 2 before it settles. The
    // flight below brings the scale back to 1.
    tween::Scale(icon, Vec3{kEnergyPopScale}, kEnergyPopDuration)
        .From(Vec3{0})
        .SetEase(Ease::OutBack);
    co_await Seconds(kEnergyPopDuration + kRest);

    if (show.applyDestination) {
        tween::Move(icon, show.destination, DurationMove());
        tween::Scale(icon, Vec3{1}, DurationMove());
    }
    co_await Seconds(DurationMove() + kRest);
    show.onComplete();
}

void CountedCollectionFlight::CleanupObjectPool() {
    PlacedCollectionFlight::CleanupObjectPool();
    for (Node* icon : _allImages)
        Hide(*icon);
}

// Picks the number of icons and readies them at the root's origin. The span points into _allImages
// and is held across waits, so nothing may add icons during a show; _Start keeps to this by
// refusing a second one.
std::span<const Ref<Node>> CountedCollectionFlight::_VeryfyImageCount(const Show& show) {
    if (!Wired(_prefabImage))
        return {};
    // 40 units with bounds of 1 and 15 give 15, and a cap of 6 lowers that to 6. An amount of 0.5
    // is cut to 0 and raised to 1. The cap comes last, so it can go below the minimum.
    int count = Clamp(TruncateToInt(show.money), _minImageCount, _maxImageCount);
    if (show.maxImageCount > 0)
        count = std::min(count, show.maxImageCount);
    while (CountOf(_allImages) < count)
        _allImages.emplace_back(Instantiate(_prefabImage, _imageRoot));

    // A negative bound from the template would turn into a huge size_t without the max.
    const auto icons = std::span(_allImages).first(size_t(std::max(count, 0)));
    for (Node* icon : icons) {
        icon->SetLocalPose({});
        icon->SetActive(true);
    }
    return icons;
}

void CountedCollectionFlight::_ShowAmount(const Show& show) {
    if (!show.showText)
        return;
    _RaiseText(_textType == _KQTextType::Dollar
                   ? "+ " + AfxGlobal::PriceToString(show.money, false, true, true)
                   : Gain(show.money),
               _textOffset, kRise);
    // _VeryfyImageCount may just have added icons; as the last sibling the text is not drawn
    // beneath those beside it.
    _textCoin->GetNode().SetAsLastSibling();
}

Routine KQPfUIEffectCoinCollectedCircle::_CoroutineShowEffect(Show show) {
    const auto icons = _VeryfyImageCount(show);
    if (icons.empty())
        co_return;
    _ShowAmount(show);
    if (icons.size() > 1) {
        for (size_t i = 0; i < icons.size(); ++i) {
            // Even steps around the circle: index 1 of 4 gets a quarter turn and, with a radius of
            // 160, goes to (0, 160).
            const float angle = 2 * kPi * float(i) / float(icons.size());
            const Vec3 direction{std::cos(angle), std::sin(angle), 0};
            tween::MoveLocal(*icons[i], direction * _moveCircleRadius, kSpreadDuration);
        }
        co_await Seconds(kSpreadDuration + kRest);
    }
    if (show.applyDestination)
        for (Node* icon : icons)
            tween::Move(*icon, show.destination, DurationMove());
    co_await Seconds(DurationMove() + kRest);
    show.onComplete();
}

void KQPfUIEffectCoinCollectedBend::ShowEffect(bool applyDestination, Vec3 posDestination,
                                               bool showCoinText, int maxEffectImageCount,
                                               float money, Action onComplete,
                                               KQPfUIMoney* effectOnArrive) {
    _Start({applyDestination, posDestination, showCoinText, maxEffectImageCount, money,
            std::move(onComplete), effectOnArrive});
}

Routine KQPfUIEffectCoinCollectedBend::CoroutineShowEffect(bool applyDestination,
                                                           Vec3 posDestination, bool showCoinText,
                                                           int maxEffectImageCount, float money,
                                                           Action onComplete,
                                                           KQPfUIMoney* effectOnArrive) {
    return _StartAndWait({applyDestination, posDestination, showCoinText, maxEffectImageCount,
                          money, std::move(onComplete), effectOnArrive});
}

Routine KQPfUIEffectCoinCollectedBend::_CoroutineShowEffect(Show show) {
    const auto icons = _VeryfyImageCount(show);
    if (icons.empty())
        co_return;
    _Scatter(icons);
    _ShowAmount(show);
    co_await Seconds(kSpreadDuration + kRest);

    float delay = 0;
    if (show.applyDestination) {
        for (const int i : UtilShuffler::GetShuffledListInt(0, CountOf(icons), kShuffleSwaps)) {
            StartRoutine(
                _CoroutineMoveImageTo(icons[i], show.destination, delay, show.effectOnArrive));
            // Added after the last icon as well: four icons leave at 0, 0.05, 0.1 and 0.15, while
            // the wait below lasts 0.2 plus one flight. onComplete therefore comes after the last
            // arrival.
            delay += kBendStagger;
        }
    } else {
        Hub().Audio->PlaySfxAudioClip(_sfxCoinCollected);
    }
    co_await Seconds(delay + DurationMove());
    show.onComplete();
}

void KQPfUIEffectCoinCollectedBend::_Scatter(std::span<const Ref<Node>> icons) {
    for (Node* icon : icons) {
        if (icons.size() > 1) {
            const Vec2 share{RandomGenerator::value(), RandomGenerator::value()};
            // Maps a share from 0..1 to -extent..extent: 0.25 with an extent of 80 gives -40. A
            // lone icon stays in the centre.
            icon->SetLocalPosition({_coinSpawnRangeExtent * (share * 2.0f - 1.0f), 0});
        }
        tween::Scale(*icon, Vec3{1}, kSpreadDuration).From(Vec3{0}).SetEase(Ease::OutBack);
    }
}

Routine KQPfUIEffectCoinCollectedBend::_CoroutineMoveImageTo(Ref<Node> image, Vec3 destination,
                                                             float delay,
                                                             Ref<KQPfUIMoney> effectOnArrive) {
    const Vec3 from = image->Position();
    const float across = Clamp01(_bezierControlPointPosX);
    // From (0, 0) to (400, 200), shares of 0.25 and 0.5 put the control point at (100, 100). Only
    // the horizontal share is clamped, so a vertical one above 1 bends the path beyond the
    // destination's height.
    const Vec3 control =
        from + (destination - from) * Vec3{across, _bezierControlPointPosYSizeRatio, across};
    // Time starts below zero by the delay, and Clamp01 holds the progress at 0 until it is used
    // up, so the icon waits at the start of its curve.
    for (float elapsed = -delay; elapsed < DurationMove(); elapsed += Time::Delta()) {
        const float t = _curveMoveSpeedPattern.Evaluate(Clamp01(elapsed / DurationMove()));
        image->SetPosition(AfxGlobal::Bezier_GetPositionAt(from, destination, control, t));
        co_await NextFrame();
    }
    image->SetActive(false);
    Hub().Audio->PlaySfxAudioClip(_sfxCoinCollected);
    if (effectOnArrive)
        effectOnArrive->ShowMoneyEarningEffect();
}

void KQPfUIEffectCoinCollected::OnCreate() {
    CollectionFlightBase::OnCreate();
    _origianlPositionOfTextCoin = _textCoin->GetNode().LocalPosition();
    AfxGlobal::FindComponentAndAddInArray<Image>(_imageRoot, false, _allImages);
    for (const Image* image : _allImages) {
        _originalPosition.push_back(image->GetNode().LocalPosition());
        Hide(image->GetNode());
    }
}

void KQPfUIEffectCoinCollected::ShowEffect(bool applyDestination, Vec3 posDestinationInScreen,
                                           bool showCoinText, float money, Action onComplete) {
    // The 0 is the icon cap, which this effect does not read: it flies each image of its template.
    _Start(
        {applyDestination, posDestinationInScreen, showCoinText, 0, money, std::move(onComplete)});
}

Routine KQPfUIEffectCoinCollected::CoroutineShowEffect(bool applyDestination,
                                                       Vec3 posDestinationInScreen,
                                                       bool showCoinText, float money,
                                                       Action onComplete) {
    return _StartAndWait(
        {applyDestination, posDestinationInScreen, showCoinText, 0, money, std::move(onComplete)});
}

void KQPfUIEffectCoinCollected::CleanupObjectPool() {
    CollectionFlightBase::CleanupObjectPool();
    for (const Image* image : _allImages)
        Hide(image->GetNode());
}

Routine KQPfUIEffectCoinCollected::_CoroutineShowEffect(Show show) {
    if (_allImages.empty())
        co_return;
    if (show.showText)
        _RaiseText(Gain(show.money), _origianlPositionOfTextCoin, kRise);
    const auto destination = show.applyDestination ? std::optional(show.destination) : std::nullopt;
    for (const int i : UtilShuffler::GetShuffledListInt(0, CountOf(_allImages), kShuffleSwaps)) {
        StartRoutine(_MoveImageTo(i, destination));
        // With the default flight of 0.5, ten images take 0.2 to start and 0.95 more passes, so
        // onComplete comes at 1.15, just after the last arrival at 0.18 + 0.95 = 1.13.
        co_await Seconds(kCoinStagger);
    }
    co_await Seconds(kCoinTakeOff + DurationMove());
    show.onComplete();
}

Routine KQPfUIEffectCoinCollected::_MoveImageTo(int index, std::optional<Vec3> destination) {
    Node& image = _allImages[index]->GetNode();
    image.SetActive(true);
    // The last flight left the image elsewhere, and the fallback target below is measured from
    // this position.
    image.SetLocalPosition(_originalPosition[index]);
    tween::Scale(image, Vec3{1}, kCoinPopDuration).From(Vec3{0});
    tween::Move(image, destination.value_or(image.Position() + axis::kUp * kRise), DurationMove())
        .SetDelay(kCoinTakeOff);
    co_await Seconds(kCoinTakeOff + DurationMove() + kRest);
    image.SetActive(false);
}
