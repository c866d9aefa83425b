#pragma once

#include "game/catalog/guide_types.h"
#include "game/ui/kit/optional_parts.h"

#include <map>

/// A line of advice. It holds at most one tip of each kind, and shows that of the lowest kind.
class KQPfUIGameTip : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Label> _textGameTip;
    bool _hideUIOnNoTip = true;

    void SetCurrentGameTipType(KQTipType type);
    /// Whichever tip of that one's kind it holds.
    void RemoveGameTip(KQTipType type);
    void RemoveAllTips();
    /// While a dialog holds the screen the line is hidden: over the dim it would read as part of
    /// the dialog. It comes back with the dialog's going.
    void SetCoveredByDialog(bool covered);

protected:
    void OnCreate() override { Wired(_textGameTip); }

private:
    KQTipType _NextGameTipInPending() const;
    void _UpdateUI();

    std::map<KQTipKind, KQTipType> _pendingTip;
    bool _coveredByDialog = false;
};
