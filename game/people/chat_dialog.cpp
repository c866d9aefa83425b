#include "game/people/chat_dialog.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/core/my_helper.h"
#include "game/core/object_pool.h"
#include "game/tables/static_data.h"
#include "game/ui/tutorial/marker_band.h"

namespace {
constexpr float kPopInDuration = 0.25f;
}

bool KQPfCustomerChatDialog::_VeryfyAwake() {
    if (_verifiedAwake)
        return true;
    if (!Wired(_pivot) || !Wired(_rootOrderMenu) || !Wired(_iconMenus) || !Wired(_rootTalk) ||
        !Wired(_rootWithEmoji) || !Wired(_iconEmoji) || !Wired(_rootNoEmoji) ||
        !Wired(_textTalks) || !Wired(_tails) || !Wired(_veil))
        return false;
    _originalPivotScale = _pivot->LocalScale();
    _originalCanvasScale = _rootTalk->Parent()->LocalScale();
    _originalPivotPosition = _pivot->LocalPosition();
    _originalRootOrderMenuSize = _rootOrderMenu->Size();
    for (const RectTransform* tail : _tails)
        _tailHomes.push_back(tail->AnchoredPosition());
    return _verifiedAwake = true;
}

/// The balloons that show, in the order they appeared, each laid out clear of those before it.
/// That is done once the view has moved for the frame and the HUD has been laid out: any sooner, a
/// balloon lags a frame behind the player's turn or step, into the HUD that it keeps clear of.
class KQPfCustomerChatDialog::Shown : public Object {
public:
    Shown() { Engine::Current().On(Phase::UiLayout).Add(this, &Shown::_LayOut); }

    std::vector<Lease<KQPfCustomerChatDialog>> inOrder;

private:
    void _LayOut() {
        std::erase_if(inOrder, [](const auto& balloon) { return !balloon; });
        std::vector<Rect> placed;  // Screen pixels.
        for (KQPfCustomerChatDialog* balloon : inOrder) {
            if (!balloon->IsActiveAndEnabled())
                continue;
            FaceCamera(balloon->GetNode());
            balloon->_KeepOnScreen(placed);
        }
    }
};

void KQPfCustomerChatDialog::OnLateUpdate() {
    // One that has just come is the latest: it keeps clear of all laid out before it.
    Shown& shown = PerEngine<Shown>();
    if (std::ranges::find(shown.inOrder, this, &Lease<KQPfCustomerChatDialog>::Get) ==
        shown.inOrder.end())
        shown.inOrder.emplace_back(this);
    if (!_remainedToHide || (*_remainedToHide -= Time::Delta()) > 0)
        return;
    _onExit();
    DestroySelf();
}

const RectTransform* KQPfCustomerChatDialog::_Balloon() const {
    if (!_verifiedAwake)
        return nullptr;
    const Node& balloon = _rootTalk->IsActiveSelf()
                              ? *_rootTalk
                              : static_cast<const Node&>(_rootOrderMenu->GetNode());
    return balloon.IsActiveInHierarchy() ? balloon.Get<RectTransform>() : nullptr;
}

std::optional<Rect> KQPfCustomerChatDialog::ShownOnScreen() const {
    return _isBehindTheHud ? std::nullopt : _Projected();
}

std::optional<Rect> KQPfCustomerChatDialog::_Projected() const {
    const RectTransform* balloon = _Balloon();
    if (!balloon || !MyHelper::GetCamera())
        return std::nullopt;
    Vec2 min{kInfinity}, max{-kInfinity};
    for (const Vec3& corner : balloon->WorldCorners()) {
        const Vec3 projected = MyHelper::WorldToScreenPoint(corner);
        if (projected.z <= 0)
            return std::nullopt;
        min = glm::min(min, Vec2(projected));
        max = glm::max(max, Vec2(projected));
    }
    return Rect::FromCorners(min, max);
}

namespace {

/// Screen pixels to move a balloon right (or left, below zero) so that it lies whole between the
/// screen's sides, with a small gap, and clear of the controls along the sides at its height where
/// there is room between them.
float SidewaysOntoTheScreen(const Rect& balloon, float screenWidth) {
    constexpr float kGap = 0.01f;  ///< Of the screen's width.
    const float gap = kGap * screenWidth;
    if (balloon.size.x + 2 * gap > screenWidth)
        return 0;
    float left = gap, right = screenWidth - gap;
    for (const Rect& control : marker_band::SideControls()) {
        if (control.min.y >= balloon.Max().y || balloon.min.y >= control.Max().y)
            continue;
        if (control.Center().x > screenWidth / 2)
            right = std::min(right, control.min.x - gap);
        else
            left = std::max(left, control.Max().x + gap);
    }
    if (right - left < balloon.size.x) {
        left = gap;
        right = screenWidth - gap;
    }
    return balloon.min.x < left ? left - balloon.min.x : std::min(0.0f, right - balloon.Max().x);
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

/// Screen pixels to move a balloon down so that no control or card along the top covers it; by at
/// most its own height, as farther down it would hide the face it speaks for.
float DownBelowTheHud(const Rect& balloon) {
    float lower = 0;
    for (const Rect& control : marker_band::TopBandControls())
        if (Overlaps(control, balloon))
            lower = std::max(lower, balloon.Max().y - control.min.y);
    return std::min(lower, balloon.size.y);
}

/// Screen pixels to move a balloon up so that no card below the top band, as that of a panel that
/// stands open, covers its foot; by at most its own height, as farther up it would leave the face
/// it speaks for.
float UpOffTheCards(const Rect& balloon) {
    float higher = 0;
    for (const Rect& card : marker_band::Cards())
        if (Overlaps(card, balloon) && card.Max().y < balloon.Max().y)
            higher = std::max(higher, card.Max().y - balloon.min.y);
    return std::min(higher, balloon.size.y);
}

/// Screen pixels to move a balloon so that it lies over none of the `others`, which keep their
/// places: up above them, where it stays below the screen's top and the HUD; else sideways, the
/// shorter way that stays on the screen; else up as far as there is room. None where it is clear
/// already.
Vec2 AwayFromTheOthers(const Rect& balloon, const std::vector<Rect>& others, Vec2 screen) {
    constexpr float kGap = 0.01f;  ///< Of the screen's height.
    const float gap = kGap * screen.y;
    const auto firstOver = [&](const Rect& rect) {
        const Rect margin{rect.min - Vec2{0, gap}, rect.size + Vec2{0, 2 * gap}};
        return std::ranges::find_if(others,
                                    [&](const Rect& other) { return Overlaps(margin, other); });
    };
    if (firstOver(balloon) == others.end())
        return Vec2{0};
    // Each step clears one of them for good, as it only moves one way.
    const auto cleared = [&](auto&& step) {
        Vec2 moved{0};
        for (size_t i = 0; i <= others.size(); ++i) {
            const auto over = firstOver({balloon.min + moved, balloon.size});
            if (over == others.end())
                return std::optional(moved);
            moved += step(Rect{balloon.min + moved, balloon.size}, *over);
        }
        return std::optional<Vec2>();
    };
    // What lies below the HUD and no farther off the screen's sides than it did.
    const auto fits = [&](Vec2 moved) {
        const Rect at{balloon.min + moved, balloon.size};
        return at.min.x >= std::min(0.0f, balloon.min.x) &&
               at.Max().x <= std::max(screen.x, balloon.Max().x) && at.Max().y <= screen.y &&
               std::ranges::none_of(marker_band::TopBandControls(),
                                    [&](const Rect& control) { return Overlaps(control, at); });
    };
    const std::optional up = cleared(
        [&](const Rect& at, const Rect& other) { return Vec2{0, other.Max().y + gap - at.min.y}; });
    if (up && fits(*up))
        return *up;
    const std::optional right = cleared(
        [&](const Rect& at, const Rect& other) { return Vec2{other.Max().x + gap - at.min.x, 0}; });
    const std::optional left = cleared(
        [&](const Rect& at, const Rect& other) { return Vec2{other.min.x - gap - at.Max().x, 0}; });
    // Farther than its width it would leave its speaker behind.
    std::optional<Vec2> sideways;
    for (const std::optional<Vec2>& way : {right, left})
        if (way && std::abs(way->x) <= balloon.size.x && fits(*way) &&
            (!sideways || std::abs(way->x) < std::abs(sideways->x)))
            sideways = way;
    if (sideways)
        return *sideways;
    // Else up as far as the room below the HUD and the screen's top allows.
    float room = screen.y - balloon.Max().y;
    for (const Rect& control : marker_band::TopBandControls())
        if (control.min.x < balloon.Max().x && balloon.min.x < control.Max().x &&
            control.min.y >= balloon.Max().y)
            room = std::min(room, control.min.y - balloon.Max().y);
    return Vec2{0, std::clamp(up ? up->y : 0.0f, 0.0f, std::max(room, 0.0f))};
}

/// The world's metres for a pixel rightwards and upwards on the screen, along the balloon where it
/// lies now: towards the view's sides and top, and more so close by, a metre spans more pixels.
struct PerPixel {
    Vec3 right, up;
};

std::optional<PerPixel> MetresPerPixel(const RectTransform& balloon) {
    const auto corners = balloon.WorldCorners();
    const Vec2 bottomLeft = Vec2(MyHelper::WorldToScreenPoint(corners[0]));
    const float across = MyHelper::WorldToScreenPoint(corners[3]).x - bottomLeft.x;
    const float up = MyHelper::WorldToScreenPoint(corners[1]).y - bottomLeft.y;
    if (std::abs(across) < 1 || std::abs(up) < 1)
        return std::nullopt;
    return PerPixel{(corners[3] - corners[0]) / across, (corners[1] - corners[0]) / up};
}

}  // namespace

bool KQPfCustomerChatDialog::_ReachesBehindTheEye() const {
    const Node& chosen = _rootTalk->IsActiveSelf() ? *_rootTalk : _rootOrderMenu->GetNode();
    const auto* balloon = chosen.Get<RectTransform>();
    if (!balloon || !MyHelper::GetCamera())
        return false;
    return std::ranges::any_of(balloon->WorldCorners(), [](const Vec3& corner) {
        return MyHelper::WorldToScreenPoint(corner).z <= 0;
    });
}

void KQPfCustomerChatDialog::_KeepOnScreen(std::vector<Rect>& placed) {
    if (!_verifiedAwake)
        return;
    _pivot->SetLocalPosition(_originalPivotPosition);
    _KeepTailsOverTheSpeaker(0, 0);
    _KeepReadable();
    // Turned to the eye, the balloon of somebody at the player's shoulder reaches past it: drawn,
    // it would be smeared over the screen's edge and the buttons there.
    const bool behind = _ReachesBehindTheEye();
    SetActive(_rootTalk->Parent(), !behind);
    if (behind)
        return _HideBehindTheHud(false);
    const RectTransform* balloon = _Balloon();
    std::optional<Rect> shown = _Projected();
    if (!shown || shown->size.x < 1 || shown->size.y < 1)
        return _HideBehindTheHud(false);
    const auto corners = balloon->WorldCorners();
    const Vec3 alongWidth = corners[3] - corners[0];
    const Vec3 alongHeight = corners[1] - corners[0];
    if (!MetresPerPixel(*balloon))
        return _HideBehindTheHud(false);

    const Vec3 home = _pivot->Position();
    Vec3 aside{0}, down{0}, up{0};
    const auto place = [&] {
        _pivot->SetPosition(home + aside - down + up);
        shown = _Projected();
    };
    // Moves the balloon by `pixels` of where it lies, along that way on the screen, and by at most
    // `farthest`: farther it would leave its speaker behind, or hide the face it speaks for. Each
    // step measures the pixels where the balloon lies now; a second makes up for the change on its
    // way.
    const auto shift = [&](Vec3& moved, const auto& pixels, Vec3 PerPixel::* way, float farthest) {
        for (int step = 0; step < 2 && shown; ++step) {
            const float by = pixels(*shown);
            const std::optional perPixel = MetresPerPixel(*balloon);
            if (by == 0 || !perPixel)
                break;
            moved += by * (*perPixel).*way;
            if (glm::length(moved) > farthest)
                moved *= farthest / glm::length(moved);
            place();
        }
    };
    const float screenWidth = float(GetPlatform().ScreenSize().x);
    shift(
        aside, [&](const Rect& at) { return SidewaysOntoTheScreen(at, screenWidth); },
        &PerPixel::right, glm::length(alongWidth));
    // And so down below the HUD, or up off a card that it stands on.
    shift(down, DownBelowTheHud, &PerPixel::up, glm::length(alongHeight));
    shift(up, UpOffTheCards, &PerPixel::up, glm::length(alongHeight));
    if (const std::optional perPixel = MetresPerPixel(*balloon); shown && perPixel) {
        const Vec2 away = AwayFromTheOthers(*shown, placed, Vec2(GetPlatform().ScreenSize()));
        aside += away.x * perPixel->right;
        up += away.y * perPixel->up;
        place();
    }
    // Away from the middle of the view the balloon is drawn a little larger: its top may have
    // grown into the HUD again.
    shift(down, DownBelowTheHud, &PerPixel::up, glm::length(alongHeight));
    _HideBehindTheHud(shown && marker_band::IsCoveredByTheHud(*shown));
    if (shown && !_isBehindTheHud)
        placed.push_back(*shown);
    _KeepTailsOverTheSpeaker(
        glm::dot(aside, alongWidth) / glm::dot(alongWidth, alongWidth) * balloon->Size().x,
        balloon->Size().x);
}

void KQPfCustomerChatDialog::_KeepReadable() {
    Node& canvas = *_rootTalk->Parent();
    canvas.SetLocalScale(_originalCanvasScale);
    const RectTransform* balloon = _Balloon();
    const std::optional<Rect> shown = _Projected();
    if (!_rootTalk->IsActiveSelf() || !balloon || !shown || balloon->Size().y <= 0)
        return;
    float text = kInfinity;  // Units of the balloon's canvas.
    for (const Label* label : _textTalks)
        if (label->IsActiveAndEnabled() && !label->Text().empty())
            text = std::min(text, label->Layout().fontSize);
    const float pixelsPerUnit = shown->size.y / balloon->Size().y;
    const float onScreen = text * pixelsPerUnit;
    const float wanted = _smallestTextOnScreen * Canvas::ScaleFactor();
    if (onScreen > 0 && onScreen < wanted)
        canvas.SetLocalScale(_originalCanvasScale * (wanted / onScreen));
}

void KQPfCustomerChatDialog::_HideBehindTheHud(bool hide) {
    _isBehindTheHud = hide;
    _veil->SetAlpha(hide ? 0 : 1);
}

void KQPfCustomerChatDialog::_KeepTailsOverTheSpeaker(float units, float balloonWidth) {
    const float reach = std::max(0.0f, balloonWidth / 2 - _tailInset);
    const float back = std::clamp(-units, -reach, reach);
    for (size_t i = 0; i < _tails.size(); ++i)
        if (_tails[i])
            _tails[i]->SetAnchoredPosition(_tailHomes[i] + Vec2{back, 0});
}

void KQPfCustomerChatDialog::Cleanup() {
    _onExit = nullptr;
    _remainedToHide.reset();
    if (!_verifiedAwake)
        return;
    tween::Kill(_pivot);
    SetActive(_rootTalk->Parent(), true);
    _pivot->SetLocalScale(_originalPivotScale);
    _pivot->SetLocalPosition(_originalPivotPosition);
    _rootTalk->Parent()->SetLocalScale(_originalCanvasScale);
    _KeepTailsOverTheSpeaker(0, 0);
    _HideBehindTheHud(false);
}

void KQPfCustomerChatDialog::ShowChatDialogMenu(const std::vector<KQMenuType>& menuTypes,
                                                Action onExit, float duration) {
    _StartCountdown(std::move(onExit), duration);
    std::vector<SpritePtr> icons;
    for (const KQMenuType menu : menuTypes) {
        const auto* info = Tables().MenuInfo.MenuInfoOf(menu);
        icons.push_back(info ? info->MenuIconSecond() : nullptr);
    }
    _ShowIcons(icons);
}

void KQPfCustomerChatDialog::ShowChatDialogEmoji(KQNPCEmotionType emotionType, Action onExit,
                                                 float duration) {
    _StartCountdown(std::move(onExit), duration);
    _ShowIcons({Hub().Sprites->SpriteOfNPCEmotion(emotionType)});
}

void KQPfCustomerChatDialog::ShowChatDialogTalk(std::string_view strTalk, SpritePtr spriteEmoji,
                                                Action onExit, float duration) {
    _StartCountdown(std::move(onExit), duration);
    if (!_VeryfyAwake())
        return;
    SetActive(_rootOrderMenu, false);
    _rootTalk->SetActive(true);
    _rootWithEmoji->SetActive(spriteEmoji != nullptr);
    _rootNoEmoji->SetActive(spriteEmoji == nullptr);
    _iconEmoji->SetSprite(std::move(spriteEmoji));
    for (Label* label : _textTalks)
        label->SetText(strTalk);
    _ShowEffectShowUp();
}

void KQPfCustomerChatDialog::_StartCountdown(Action onExit, float duration) {
    if (duration <= 0)
        return;
    _remainedToHide = duration;
    _onExit = std::move(onExit);
}

void KQPfCustomerChatDialog::_ShowIcons(const std::vector<SpritePtr>& icons) {
    if (!_VeryfyAwake())
        return;
    SetActive(_rootOrderMenu, true);
    _rootTalk->SetActive(false);
    if (icons.empty())
        return;

    const int count = std::min(CountOf(icons), CountOf(_iconMenus));
    for (int i = 0; i < CountOf(_iconMenus); ++i) {
        SetActive(_iconMenus[i], i < count);
        _iconMenus[i]->SetSprite(ElementOrDefault(icons, i));
    }
    _rootOrderMenu->SetSize(_originalRootOrderMenuSize +
                            Vec2{_sizeIconMenu.x * float(count - 1), 0});
    _ShowEffectShowUp();
}

void KQPfCustomerChatDialog::_ShowEffectShowUp() {
    tween::Kill(_pivot);
    tween::Scale(*_pivot, _originalPivotScale, kPopInDuration).From(Vec3{0}).SetEase(Ease::OutBack);
}

KQPfCustomerChatDialog* PopChatDialog(Node& speaker, Vec3 localPosition) {
    auto* bubble =
        Pool().PopupObject<KQPfCustomerChatDialog>(PoolId::KQPfCustomerChatDialog, &speaker);
    if (bubble)
        bubble->SetLocalPosition(localPosition);
    return bubble;
}

void FaceCamera(Node& node) {
    if (const Camera* camera = Camera::Main())
        node.LookAt(node.Position() + Flat(camera->GetNode().Position() - node.Position()));
}
