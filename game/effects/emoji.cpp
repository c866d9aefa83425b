/*
 * Shows one face out of a set, with an optional chat bubble, and hides it again after a time. The
 * face, the words and the position are set separately and stay as they are until changed, since
 * starting and hiding only switch the pivot. One routine at a time does the hiding.
 */
#include "game/effects/emoji.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/my_helper.h"
#include "game/ui/kit/optional_parts.h"

void KQPfUIEffectEmoji::OnCreate() {
    if (!Wired(_pivot) || !Wired(_moveObject) || !Wired(_textChatBubble) || !Wired(_textEmojiText))
        return;
    ShowEmojiText(false);
    ShowObject(false, false);
    SetEmojiType(KQEmojiType::Smile);
}

// A type without an entry in the list leaves no face active.
void KQPfUIEffectEmoji::SetEmojiType(KQEmojiType type) {
    for (const auto& [faceType, face] : _allEmojis)
        SetActive(face, faceType == type);
}

void KQPfUIEffectEmoji::SetEmojiText(std::string_view text) { SetText(_textEmojiText, text); }
void KQPfUIEffectEmoji::ShowEmojiText(bool show) { SetActive(_textChatBubble, show); }

void KQPfUIEffectEmoji::SetPositionInWorld(Vec3 posInWorld) {
    _moveObject->GetNode().SetPosition(MyHelper::WorldToOverlayPoint(posInWorld));
}

void KQPfUIEffectEmoji::SetPositionInScreen(Vec3 posInScreen) {
    _moveObject->SetAnchoredPosition(MyHelper::ScreenToUGUIPoint(posInScreen, &GetNode()));
}

void KQPfUIEffectEmoji::SetPositionInUGUI(Vec3 posInUGUI) {
    _moveObject->GetNode().SetLocalPosition(posInUGUI);
}

void KQPfUIEffectEmoji::StartEffect(float delay) {
    // Without this, the timer of an earlier start would hide the new showing too soon.
    StopAllRoutines();
    ShowObject(true, false);
    // A negative delay counts as 0. With a `_duration` of 2, a delay of 1 hides it after 3
    // seconds.
    StartRoutine(_CoroutineHideAfter(std::max(delay, 0.0f) + _duration));
}

void KQPfUIEffectEmoji::Cleanup() {
    StopAllRoutines();
    ShowObject(false, false);
}

Routine KQPfUIEffectEmoji::_CoroutineHideAfter(float seconds) {
    co_await Seconds(seconds);
    ShowObject(false, false);
}
