#pragma once

#include "game/core/objects/scene_object.h"

class Image;
class Label;
class RectTransform;

/// A face that shows for a moment, with a few words if it is given any.
class KQPfUIEffectEmoji : public SceneObjectProperty {
public:
    enum class KQEmojiType : int32_t { Smile, Angry };
    struct _KQEmojiObjct {
        KQEmojiType EmojiType = KQEmojiType::Smile;
        Ref<Node> EmojiObject;
    };

    // Set by the template.
    Ref<Node> _pivot;
    Ref<RectTransform> _moveObject;
    float _duration = 2;
    std::vector<_KQEmojiObjct> _allEmojis;
    Ref<Image> _textChatBubble;
    Ref<Label> _textEmojiText;

    void SetEmojiType(KQEmojiType type);
    void SetEmojiText(std::string_view text);
    void ShowEmojiText(bool show);

    void SetPositionInWorld(Vec3 posInWorld);
    void SetPositionInScreen(Vec3 posInScreen);
    void SetPositionInUGUI(Vec3 posInUGUI);
    /// To its anchor.
    void SetPositionToCenter() { SetPositionInScreen(Vec3{0}); }

    /// Shows it now, and for `delay` seconds longer than usual.
    void StartEffect(float delay);
    void Cleanup();

    using SceneObjectProperty::ShowObject;
    void ShowObject(bool show, bool /*withEffect*/) override { SetActive(_pivot, show); }

protected:
    void OnCreate() override;

private:
    Routine _CoroutineHideAfter(float seconds);
};
