/*
 * Holds the pending tips in a map from kind to tip and redraws the line when they change or a
 * dialog covers it. The map is sorted by kind, so its first entry is the tip to show, and removing
 * that one brings up the next.
 */
#include "game/ui/hud/game_tip.h"

#include "engine/ui/label.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"

namespace {

std::string TextOf(KQTipType tip) {
    switch (tip) {
    case KQTipType::OpenTheStore: return Localized(terms::TextOpenYourStore);
    case KQTipType::CloseStoreAndReview: return Localized(terms::MessageCloseCafeAndReview);
    case KQTipType::NoStock: return Localized(terms::MessageNoStockInCafe);
    default: return {};
    }
}

}  // namespace

void KQPfUIGameTip::SetCurrentGameTipType(KQTipType type) {
    _pendingTip[TipKindOf(type)] = type;
    _UpdateUI();
}

void KQPfUIGameTip::RemoveGameTip(KQTipType type) {
    if (_pendingTip.erase(TipKindOf(type)))
        _UpdateUI();
}

void KQPfUIGameTip::RemoveAllTips() {
    _pendingTip.clear();
    _UpdateUI();
}

void KQPfUIGameTip::SetCoveredByDialog(bool covered) {
    // Acts on a change alone, so it can be called on every frame.
    if (std::exchange(_coveredByDialog, covered) != covered)
        _UpdateUI();
}

KQTipType KQPfUIGameTip::_NextGameTipInPending() const {
    return _pendingTip.empty() ? KQTipType::None : _pendingTip.begin()->second;
}

void KQPfUIGameTip::_UpdateUI() {
    const KQTipType tip = _NextGameTipInPending();
    // With _hideUIOnNoTip off, the line stays up without a tip, with empty text.
    GetNode().SetActive(!_coveredByDialog && (!_hideUIOnNoTip || tip != KQTipType::None));
    SetText(_textGameTip, TextOf(tip));
}
