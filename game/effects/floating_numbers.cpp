#include "game/effects/floating_numbers.h"
#include "game/catalog/pool_id_list.h"

#include <unordered_map>

#include "engine/core/text_format.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/money.h"
#include "game/core/my_helper.h"
#include "game/core/object_pool.h"
#include "game/ui/kit/money_counter.h"
#include "game/ui/kit/popups/dialog_base.h"
#include "game/ui/kit/title_band.h"
#include "game/ui/tutorial/hand_fit.h"
#include "game/ui/tutorial/marker_band.h"

namespace {

constexpr float kReturnMargin = 0.1f;

constexpr Color kGainColor{0, 1, 0, 1};
constexpr Color kLossColor{1, 0, 0, 1};
/// Canvas units between a counter's box and the change that shows under it, and the steps down
/// and aside that it takes to clear what stands there.
constexpr float kEarningGap = 8;
constexpr float kEarningStep = 30;
constexpr int kEarningSteps = 6;
/// Seconds, longer than any queue of earnings at one counter waits.
constexpr float kLongestWait = 10;
/// Seconds, longer than a dialog takes to pop up.
constexpr float kLongestPopIn = 0.8f;

constexpr float kCountPopDuration = 0.25f;
constexpr float kCountBobDepth = 32;
constexpr float kCountBobDuration = 0.5f;
constexpr float kCountHoldDuration = 1.1f;
constexpr float kCountFadeDuration = 0.5f;

constexpr float kLifeRise = 0.02f;  // Of the screen's height.
constexpr float kLifeRiseDuration = 1.5f;
constexpr float kLifeFadeDelay = 0.3f;

void KillTweens(const Node* pivot, const Label* text) {
    tween::Kill(pivot);
    tween::Kill(text);
}

/// Shows it at that point of the screen, and eases it `offset` away.
void Drift(Node& pivot, Vec3 position, Vec3 offset, float duration) {
    pivot.SetPosition(position);
    pivot.SetActive(true);
    if (duration > 0)
        tween::MoveLocal(pivot, pivot.LocalPosition() + offset, duration).SetEase(Ease::OutSine);
}

/// How long a new earning at this counter waits, on game time, for the last one to be gone (it
/// takes `spacing`): its drift is shorter than a line.
float WaitAt(const KQPfUIMoney& counter, float spacing) {
    static std::unordered_map<const KQPfUIMoney*, double> nextStart;
    const double now = Time::Now();
    std::erase_if(nextStart, [now](const auto& entry) { return entry.second <= now; });
    double& next = nextStart.try_emplace(&counter, now).first->second;
    // Further off than a long queue could take, it is from a clock that has started again.
    if (next - now > kLongestWait)
        next = now;
    const float wait = float(next - now);
    next += spacing;
    return wait;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.min, b.min), glm::max(a.Max(), b.Max()));
}

/// A counter with all of its parts, such as the icon and the button that stand out of its ends.
Rect WholeOnScreen(const KQPfUIMoney& counter) {
    Rect whole = ScreenRectOf(counter.GetNode());
    for (const RectTransform* part : counter.GetNode().GetAllInChildren<RectTransform>())
        whole = Union(whole, ScreenRectOf(part->GetNode()));
    return whole;
}

/// The place for a figure that drifts `drift` down from `at`, and is `size` large.
struct Sweep {
    Vec2 size;
    float drift = 0;

    Rect At(Vec2 at) const { return {at - size * 0.5f - Vec2{0, drift}, size + Vec2{0, drift}}; }
};

/// On the counter's row, right beside it, to its left or else to its right, clear of `taken`, and
/// short of the next counter on the row, beside which it would read as that one's change: a row
/// laid out for it, as the garage's, leaves room for a figure beside each counter.
std::optional<Vec2> BesideTheCounter(const KQPfUIMoney& counter, const Sweep& sweep,
                                     const std::vector<Rect>& taken) {
    const Rect own = WholeOnScreen(counter);
    std::vector<Rect> others;
    for (const KQPfUIMoney* other : GetScenes().FindAll<KQPfUIMoney>())
        if (other != &counter &&
            other->GetNode().GetInParent<Canvas>() == counter.GetNode().GetInParent<Canvas>())
            others.push_back(WholeOnScreen(*other));
    const Rect screen{{0, 0}, Vec2(GetPlatform().ScreenSize())};
    const float y = counter.GetMoneyTextPosition().y + sweep.drift * 0.5f;
    const float step = kEarningStep * Canvas::ScaleFactor();
    const float gap = kEarningGap * Canvas::ScaleFactor() + sweep.size.x * 0.5f;
    for (const float way : {-1.0f, 1.0f})
        for (int steps = 0; steps <= kEarningSteps; ++steps) {
            const float x = (way < 0 ? own.min.x - gap : own.Max().x + gap) + way * step * steps;
            const Rect swept = sweep.At({x, y});
            const auto hit = [&](const Rect& rect) { return Overlaps(rect, swept); };
            if (std::ranges::any_of(others, hit) || !screen.Contains(swept.min) ||
                !screen.Contains(swept.Max()))
                break;
            if (std::ranges::none_of(taken, hit))
                return Vec2{x, y};
        }
    return std::nullopt;
}

/// Whether a dialog is growing to its size, as the daily report does as it pops up at closing: a
/// figure placed meanwhile could end up over it.
bool ADialogPopsIn() {
    constexpr float kFullSize = 0.999f;
    return std::ranges::any_of(GetScenes().FindAll<DialogBase>(), [](const DialogBase* dialog) {
        return dialog->IsShown() && dialog->_rootScale &&
               dialog->_rootScale->LocalScale().x < kFullSize;
    });
}

/// What a figure keeps clear of: buttons, texts, title bands and cards, such as the phone's pages,
/// over which it would read as part of them. With `evenUnderDims`, also the buttons that a dialog's
/// dim covers, since the dialog may be gone by the time that the change shows.
std::vector<Rect> TakenPlaces(bool evenUnderDims) {
    const Rect nowhere{Vec2{-kInfinity}, Vec2{0}};
    std::vector<Rect> taken = ControlsOnScreen(nowhere, evenUnderDims);
    std::ranges::copy(TextsOnScreen(false), std::back_inserter(taken));
    std::ranges::copy(TitleBandsOnScreen(), std::back_inserter(taken));
    std::ranges::copy(marker_band::Cards(), std::back_inserter(taken));
    return taken;
}

/// The place nearest `ideal`, a few steps down or aside at most, where the figure covers none of
/// `taken`.
std::optional<Vec2> NearestClear(Vec2 ideal, const Sweep& sweep, const std::vector<Rect>& taken) {
    const Rect screen{{0, 0}, Vec2(GetPlatform().ScreenSize())};
    const float step = kEarningStep * Canvas::ScaleFactor();
    std::optional<Vec2> best;
    float nearest = kInfinity;
    for (int down = 0; down <= kEarningSteps; ++down)
        for (int aside = -kEarningSteps; aside <= kEarningSteps; ++aside) {
            const Vec2 at = ideal + Vec2{float(aside), -float(down)} * step;
            const Rect swept = sweep.At(at);
            const auto hit = [&](const Rect& rect) { return Overlaps(rect, swept); };
            const float distance = Distance(at, ideal);
            if (distance < nearest && screen.Contains(swept.min) && screen.Contains(swept.Max()) &&
                std::ranges::none_of(taken, hit)) {
                best = at;
                nearest = distance;
            }
        }
    return best;
}

/// Under the counter's figure, clear of its box, so that the new figure can be read at once; where
/// a button, a text or a panel's title band stands right under the counter, at the nearest place
/// clear of them; where all under it is taken, as by a phone's app right under the counters, beside
/// the counter; and where a dialog's dim covers the buttons under it, over them. A gain rises to
/// there from below, and a loss sinks from there. In screen pixels.
Vec3 EarningStart(const KQPfUIMoney& counter, const KQPfUIEffectMoneyEarningText& effect,
                  bool isLoss) {
    const Vec3 figure = counter.GetMoneyTextPosition();
    float bottom = figure.y;
    if (const auto* box = counter.GetNode().Get<RectTransform>())
        for (const Vec3& corner : box->WorldCorners())
            bottom = std::min(bottom, corner.y);
    const float scale = Canvas::ScaleFactor();
    const Sweep sweep{effect._text->RenderedSize() * scale,
                      std::abs(effect._moveOffsetRatio.y) * float(GetPlatform().ScreenSize().y)};
    const Vec2 ideal{figure.x, bottom - kEarningGap * scale - sweep.size.y * 0.5f};
    const std::vector<Rect> taken = TakenPlaces(true);
    std::optional<Vec2> best = NearestClear(ideal, sweep, taken);
    if (!best)
        best = BesideTheCounter(counter, sweep, taken);
    if (!best)
        best = NearestClear(ideal, sweep, TakenPlaces(false));
    return {best.value_or(ideal) - Vec2{0, isLoss ? 0 : sweep.drift}, 0};
}

void ShowEarningText(const KQPfUIMoney& counter, std::string_view text, bool isLoss) {
    auto* effect =
        Pool().PopupObject<KQPfUIEffectMoneyEarningText>(PoolId::KQPfUIEffectMoneyEarningText);
    if (!effect)
        return;
    effect->_text->SetText(text);
    const float wait = WaitAt(counter, effect->_durationMove + effect->_durationFadeOut);
    // Placed once it is due: placed now, it would keep clear of the figure that it waits for.
    const Lease<KQPfUIEffectMoneyEarningText> showing = effect;
    effect->StartEffect(text, isLoss ? kLossColor : kGainColor,
                        {&counter,
                         [&counter, showing, isLoss] {
                             return showing ? EarningStart(counter, *showing, isLoss) : Vec3{0};
                         }},
                        EarningStart(counter, *effect, isLoss), isLoss, wait);
}

}  // namespace

void KQPfUIEffectMoneyEarningText::StartEffect(std::string_view strText, Color textColor,
                                               Vec3 posInUGUI, bool moveDown, float delay) {
    StartEffect(strText, textColor, nullptr, posInUGUI, moveDown, delay);
}

void KQPfUIEffectMoneyEarningText::StartEffect(std::string_view strText, Color textColor,
                                               Callback<Vec3()> place, Vec3 posInUGUI,
                                               bool moveDown, float delay) {
    _text->SetText(strText);
    _text->SetColor(textColor);
    _place = std::move(place);
    StartRoutine(_CoroutineShow(posInUGUI, moveDown, delay));
}

void KQPfUIEffectMoneyEarningText::StopEffect() {
    _pivotMove->SetActive(false);
    KillTweens(_pivotMove, _text);
}

void KQPfUIEffectMoneyEarningText::CleanupObjectPool() {
    StopEffect();
    _place = nullptr;
    _text->SetText({});
}

Routine KQPfUIEffectMoneyEarningText::_CoroutineShow(Vec3 posInUGUI, bool moveDown, float delay) {
    co_await EndOfFrame();
    StopEffect();
    if (delay > 0)
        co_await Seconds(delay);
    if (_place) {
        const double latest = Time::UnscaledNow() + kLongestPopIn;
        co_await Until([latest] { return !ADialogPopsIn() || Time::UnscaledNow() >= latest; });
        posInUGUI = _place.Take()();
    }
    _place = nullptr;
    const Vec3 sink{_moveOffsetRatio * Vec2(GetPlatform().ScreenSize()), 0};
    Drift(*_pivotMove, posInUGUI, moveDown ? sink : -sink, _durationMove);
    if (_durationFadeOut > 0)
        tween::Fade(*_text, 0, _durationFadeOut).From(1).SetDelay(_durationMove);
    co_await Seconds(_durationMove + _durationFadeOut + kReturnMargin);
    DestroySelf();
}

void ShowMoneyEarningText(const KQPfUIMoney& counter, float change) {
    if (AfxGlobal::RoundMoney(change) != 0)
        ShowEarningText(counter, AfxGlobal::PriceToString(change, true, true, true), change < 0);
}

void ShowEnergyEarningText(const KQPfUIMoney& counter, int change) {
    if (change != 0)
        ShowEarningText(counter, fmt::format("{:+}", change), change < 0);
}

void KQPfUIEffectTextCount::StartEffect(int count, float delay) {
    StartRoutine(_CoroutineShow(std::max(count, 0), delay));
}

void KQPfUIEffectTextCount::StopEffect() {
    KillTweens(_pivot, _text);
    _pivot->SetLocalScale(1);
    _text->SetText({});
}

void KQPfUIEffectTextCount::SetPositionInWorld(Vec3 posInWorld) {
    _pivot->SetPosition(MyHelper::WorldToOverlayPoint(posInWorld));
}

void KQPfUIEffectTextCount::SetPositionInScreen(Vec3 posInScreen) {
    SetPositionInUGUI(MyHelper::ScreenToUGUIPoint(posInScreen, &GetNode()));
}

void KQPfUIEffectTextCount::CleanupObjectPool() {
    StopEffect();
    _text->SetAlpha(1);
}

Routine KQPfUIEffectTextCount::_CoroutineShow(int count, float delay) {
    StopEffect();
    if (delay > 0)
        co_await Seconds(delay);
    _text->SetText(FormatText("+{0}", count));
    const Vec3 top = _pivot->LocalPosition() + _moveOffset;
    tween::MoveLocal(*_pivot, top, kCountPopDuration).SetEase(Ease::OutSine);
    tween::Scale(*_pivot, Vec3{1}, kCountPopDuration).From(Vec3{0});
    tween::MoveLocalY(*_pivot, top.y - kCountBobDepth, kCountBobDuration)
        .SetDelay(kCountPopDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(kLoopForever, Loop::Yoyo);
    co_await Seconds(kCountPopDuration + kCountHoldDuration);
    tween::Fade(*_text, 0, kCountFadeDuration).From(1);
    co_await Seconds(kCountFadeDuration + kReturnMargin);
    DestroySelf();
}

float KQPfUIEffectLifeDecreased::FontSize() const { return _text->FontSize(); }

void KQPfUIEffectLifeDecreased::SetFontSize(float size) { _text->SetFontSize(size); }

void KQPfUIEffectLifeDecreased::StartEffect(Color color, float decreaseLife, Vec3 posInWorld) {
    _text->SetColor(color);
    _text->SetText(FormatText("{0:0.#}", decreaseLife));
    StartRoutine(_CoroutineShow(posInWorld));
}

void KQPfUIEffectLifeDecreased::StopEffect() {
    _pivot->SetActive(false);
    KillTweens(_pivot, _text);
}

void KQPfUIEffectLifeDecreased::CleanupObjectPool() {
    StopEffect();
    SetFontSize(DEFAULT_FONT_SIZE);
}

Routine KQPfUIEffectLifeDecreased::_CoroutineShow(Vec3 posInWorld) {
    co_await EndOfFrame();
    StopEffect();
    const Vec3 rise{0, kLifeRise * float(GetPlatform().ScreenSize().y), 0};
    Drift(*_pivot, MyHelper::WorldToOverlayPoint(posInWorld), rise, kLifeRiseDuration);
    tween::Fade(*_text, 0, kLifeRiseDuration - kLifeFadeDelay).From(1).SetDelay(kLifeFadeDelay);
    co_await Seconds(kLifeRiseDuration + kReturnMargin);
    DestroySelf();
}
