#include "game/people/chat_dialog.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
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
        !Wired(_textTalks) || !Wired(_tails))
        return false;
    _originalPivotScale = _pivot->LocalScale();
    _originalPivotPosition = _pivot->LocalPosition();
    _originalRootOrderMenuSize = _rootOrderMenu->Size();
    for (const RectTransform* tail : _tails)
        _tailHomes.push_back(tail->AnchoredPosition());
    return _verifiedAwake = true;
}

void KQPfCustomerChatDialog::OnLateUpdate() {
    FaceCamera(GetNode());
    _KeepOnScreen();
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

/// Screen pixels to move a balloon down so that no control along the top covers it; by at most its
/// own height, as farther down it would hide the face it speaks for.
float DownBelowTheHud(const Rect& balloon) {
    float lower = 0;
    for (const Rect& control : marker_band::TopBandControls())
        if (control.min.x < balloon.Max().x && balloon.min.x < control.Max().x &&
            control.min.y < balloon.Max().y && balloon.min.y < control.Max().y)
            lower = std::max(lower, balloon.Max().y - control.min.y);
    return std::min(lower, balloon.size.y);
}

}  // namespace

void KQPfCustomerChatDialog::_KeepOnScreen() {
    if (!_verifiedAwake)
        return;
    _pivot->SetLocalPosition(_originalPivotPosition);
    _KeepTailsOverTheSpeaker(0, 0);
    const RectTransform* balloon = _Balloon();
    std::optional<Rect> shown = ShownOnScreen();
    if (!shown || shown->size.x < 1 || shown->size.y < 1)
        return;
    // The world's metres for a pixel rightwards and upwards on the screen, along the balloon.
    const auto corners = balloon->WorldCorners();
    const Vec2 bottomLeft = Vec2(MyHelper::WorldToScreenPoint(corners[0]));
    const float across = MyHelper::WorldToScreenPoint(corners[3]).x - bottomLeft.x;
    const float up = MyHelper::WorldToScreenPoint(corners[1]).y - bottomLeft.y;
    if (std::abs(across) < 1 || std::abs(up) < 1)
        return;
    const Vec3 alongWidth = corners[3] - corners[0];
    const Vec3 perPixelRight = alongWidth / across;
    const Vec3 perPixelUp = (corners[1] - corners[0]) / up;

    // Towards the side of the view a metre spans more pixels: a second step makes up for it.
    const Vec3 home = _pivot->Position();
    const float screenWidth = float(GetPlatform().ScreenSize().x);
    Vec3 aside{0};
    for (int step = 0; step < 2 && shown; ++step) {
        const float right = SidewaysOntoTheScreen(*shown, screenWidth);
        if (right == 0)
            break;
        aside += right * perPixelRight;
        // Farther it would leave its speaker behind.
        if (glm::length(aside) > glm::length(alongWidth))
            aside *= glm::length(alongWidth) / glm::length(aside);
        _pivot->SetPosition(home + aside);
        shown = ShownOnScreen();
    }
    const float lower = shown ? DownBelowTheHud(*shown) : 0;
    _pivot->SetPosition(home + aside - lower * perPixelUp);
    _KeepTailsOverTheSpeaker(
        glm::dot(aside, alongWidth) / glm::dot(alongWidth, alongWidth) * balloon->Size().x,
        balloon->Size().x);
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
    _pivot->SetLocalScale(_originalPivotScale);
    _pivot->SetLocalPosition(_originalPivotPosition);
    _KeepTailsOverTheSpeaker(0, 0);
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
