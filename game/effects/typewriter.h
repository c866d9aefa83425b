#pragma once

#include "engine/scene/component.h"

class Label;

/// Types a text into a label, at most one piece a frame, on game time. What is still hidden is laid
/// out already, so that nothing jumps.
class KQTextEffectShowUp : public Component {
public:
    enum class KQTextSplitMethod : int32_t { Character, Word };

    // Set by the template.
    Ref<Label> _text;
    KQTextSplitMethod _splitMethod = KQTextSplitMethod::Word;
    float _initialDelay = 0.2f;

    /// Drops the callback of a text that is still being typed. An empty text is complete at once.
    void StartEffect(std::string_view str, Action onComplete);
    /// Empties the label.
    void Cleanup();

    /// Seconds between two pieces; with 0 or less all show at once. Every start resets it to 0.02.
    void SetTextShowUpPeriod(float period) { _showUpPeriod = period; }
    float GetTextShowUpPeriod() const { return _showUpPeriod; }

protected:
    void OnCreate() override;

private:
    enum class _KQStatus : int32_t { None, InitialDelay, Started };

    static constexpr float _defaultShowUpPeriod = 0.02f;

    void OnUpdate() override;
    void _ShowNextPiece();

    Action _onComplete;
    _KQStatus _status = _KQStatus::None;
    float _showUpPeriod = _defaultShowUpPeriod;
    float _elapsed = 0;
    std::string _wholeText;
    size_t _shownLength = 0;  ///< In bytes.
    int _shownPieces = 0;
};
