/*
 * Looks for one of five kinds of pop-up and taps it away. FindPopup pairs a match with its root
 * node and, where one button must be touched, that button. DismissPopup works from that pair alone
 * and takes an empty root as the sign that the pop-up has gone.
 */
#include "tools/robot/popups.h"

#include "game/dialogs/introductions.h"
#include "game/dialogs/store_level_upgraded.h"
#include "game/services/rate_my_app.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/overlays.h"
#include "tools/robot/session.h"
#include "tools/robot/sight.h"

namespace {

constexpr float kReadingSeconds = 2.5f;
constexpr float kSecondsBetweenTaps = 1;
constexpr int kMostTaps = 10;

template <class T>
std::optional<Popup> ClosedByAnyTap(std::string_view name) {
    const T* found = sight::Find<T>();
    return found ? std::optional(Popup{name, found->GetNode()}) : std::nullopt;
}

template <class T>
std::optional<Popup> ClosedBy(std::string_view name, auto button) {
    const T* found = sight::Find<T>();
    return found ? std::optional(Popup{name, found->GetNode(), (found->*button)->GetNode()})
                 : std::nullopt;
}

}  // namespace

std::optional<Popup> FindPopup() {
    // The list is built whole, so all five searches run on each call; the order settles only which
    // pop-up wins when two are up.
    for (const std::optional<Popup>& popup : {
             ClosedByAnyTap<KQPfUIInitialIntroductionScreen>("introduction"),
             ClosedByAnyTap<TaskIntroductionBase>("task_introduction"),
             ClosedBy<KQPfUIStoreLevelUpgraded>("level_up", &KQPfUIStoreLevelUpgraded::_btnOK),
             ClosedByAnyTap<KQPfUITutorialMenuButton>("new_button"),
             ClosedBy<KQPfUIRateMyApp>("rating", &KQPfUIRateMyApp::_btnNotSubmit),
         })
        if (popup)
            return popup;
    return std::nullopt;
}

void DismissPopup(Session& session, const Popup& popup) {
    const auto isGone = [&] { return !popup.root; };
    // One that goes by itself within 2.5 s gets neither picture nor tap.
    if (session.TryWaitUntil(isGone, kReadingSeconds))
        return;
    session.Shot(popup.name);
    for (int taps = 0; taps < kMostTaps; ++taps) {
        // Looked up afresh each time; a button without a touch point gets no tap, yet the round
        // counts towards the ten.
        if (const auto point =
                popup.button ? sight::TouchPointOf(*popup.button) : sight::ScreenCenter())
            session.Tap(*point);
        if (session.TryWaitUntil(isGone, kSecondsBetweenTaps))
            return;
    }
    FailPlay("the pop-up \"{}\" does not close", popup.name);
}
