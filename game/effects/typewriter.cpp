/*
 * Reveals a text in a label piece by piece. StartEffect stores the text, and OnUpdate counts out
 * the initial delay and then calls _ShowNextPiece once a period. From the first piece on the label
 * holds the whole text, with the rest in a transparent colour. The last piece ends the effect and
 * runs the callback.
 */
#include "game/effects/typewriter.h"

#include "engine/ui/label.h"
#include "engine/ui/text/markup.h"

namespace {

size_t SkipTags(std::string_view text, size_t at) {
    // Loops because tags may follow each other: in "<b><i>x" it stops at the x.
    while (const size_t length = MarkupTagLength(text.substr(at)))
        at += length;
    return at;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (size_t at = SkipTags(text, 0); at < text.size(); at = SkipTags(text, at + 1))
        plain += text[at];
    return plain;
}

}  // namespace

void KQTextEffectShowUp::OnCreate() {
    // A text started before creation is not wiped.
    if (Wired(_text) && _status == _KQStatus::None)
        _text->SetText({});
}

void KQTextEffectShowUp::StartEffect(std::string_view str, Action onComplete) {
    std::string text(str);  // It may be the label's own.
    // This also resets the period, so a caller's own must be set after StartEffect.
    Cleanup();
    if (!_text || text.empty())
        return onComplete();
    _onComplete = std::move(onComplete);
    _wholeText = std::move(text);
    _status = _KQStatus::InitialDelay;
}

void KQTextEffectShowUp::Cleanup() {
    _status = _KQStatus::None;
    _showUpPeriod = _defaultShowUpPeriod;
    _elapsed = 0;
    _shownLength = 0;
    _shownPieces = 0;
    _onComplete = nullptr;
    if (_text)
        _text->SetText({});
}

void KQTextEffectShowUp::OnUpdate() {
    if (_status == _KQStatus::None)
        return;
    _elapsed += Time::Delta();
    if (_status == _KQStatus::InitialDelay) {
        if (_elapsed >= _initialDelay) {
            _elapsed = 0;
            _status = _KQStatus::Started;
        }
    } else if (_elapsed >= _showUpPeriod) {
        // Carries the remainder over: a frame of 0.03 seconds against a period of 0.02 leaves 0.01
        // for the next piece.
        _elapsed -= _showUpPeriod;
        _ShowNextPiece();
    }
}

void KQTextEffectShowUp::_ShowNextPiece() {
    const std::string_view text = _wholeText;
    if (_showUpPeriod <= 0) {
        _shownLength = text.size();
    } else if (_splitMethod == KQTextSplitMethod::Word) {
        // After the first piece the shown part ends at a space, which the search must step over.
        // "to be or" is cut at 2, 5 and 8, the last being the text's size.
        const size_t wordStart = _shownLength + (_shownPieces > 0 ? 1 : 0);
        _shownLength = std::min(text.find(' ', wordStart), text.size());
    } else {
        // Takes the tags on both sides of the character, so a cut never splits one. "<b>x</b>" is
        // complete after one piece.
        const size_t start = SkipTags(text, _shownLength);
        _shownLength = SkipTags(text, start + Utf8CharacterLength(text.substr(start)));
    }
    ++_shownPieces;

    if (_shownLength < text.size()) {
        // A colour tag would make the hidden words show.
        _text->SetText(fmt::format("{}<color=#00000000>{}</color>", text.substr(0, _shownLength),
                                   WithoutTags(text.substr(_shownLength))));
        return;
    }
    _text->SetText(text);
    // The status is cleared before the callback runs, so the callback may start the next text.
    _status = _KQStatus::None;
    _onComplete.Take()();
}
