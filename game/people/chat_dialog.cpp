#include "game/people/chat_dialog.h"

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
        !Wired(_rootWithEmoji) || !Wired(_iconEmoji) || !Wired(_rootNoEmoji) || !Wired(_textTalks))
        return false;
    _originalPivotScale = _pivot->LocalScale();
    _originalPivotPosition = _pivot->LocalPosition();
    _originalRootOrderMenuSize = _rootOrderMenu->Size();
    return _verifiedAwake = true;
}

void KQPfCustomerChatDialog::OnLateUpdate() {
    FaceCamera(GetNode());
    _KeepBelowTheHud();
    if (!_remainedToHide || (*_remainedToHide -= Time::Delta()) > 0)
        return;
    _onExit();
    DestroySelf();
}

void KQPfCustomerChatDialog::_KeepBelowTheHud() {
    if (!_verifiedAwake)
        return;
    _pivot->SetLocalPosition(_originalPivotPosition);
    const Node& balloon = _rootTalk->IsActiveSelf()
                              ? *_rootTalk
                              : static_cast<const Node&>(_rootOrderMenu->GetNode());
    const auto* rect = balloon.Get<RectTransform>();
    if (!rect || !balloon.IsActiveInHierarchy() || !MyHelper::GetCamera())
        return;
    Vec2 min{kInfinity}, max{-kInfinity};
    float lowest = kInfinity, highest = -kInfinity;  // Metres, in the world.
    for (const Vec3& corner : rect->WorldCorners()) {
        const Vec3 projected = MyHelper::WorldToScreenPoint(corner);
        if (projected.z <= 0)
            return;
        min = glm::min(min, Vec2(projected));
        max = glm::max(max, Vec2(projected));
        lowest = std::min(lowest, corner.y);
        highest = std::max(highest, corner.y);
    }
    const Rect onScreen = Rect::FromCorners(min, max);
    if (onScreen.size.y < 1)
        return;
    float lower = 0;  // Screen pixels.
    for (const Rect& control : marker_band::TopBandControls())
        if (control.min.x < max.x && min.x < control.Max().x && control.min.y < max.y &&
            min.y < control.Max().y)
            lower = std::max(lower, max.y - control.min.y);
    // Farther down it would hide the face it speaks for; a bubble so covered stays partly so.
    lower = std::min(lower, onScreen.size.y);
    if (lower > 0)
        _pivot->SetLocalPosition(_originalPivotPosition -
                                 Vec3{0, lower * (highest - lowest) / onScreen.size.y, 0});
}

void KQPfCustomerChatDialog::Cleanup() {
    _onExit = nullptr;
    _remainedToHide.reset();
    if (!_verifiedAwake)
        return;
    tween::Kill(_pivot);
    _pivot->SetLocalScale(_originalPivotScale);
    _pivot->SetLocalPosition(_originalPivotPosition);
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
