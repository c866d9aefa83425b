/*
 * Shows one workplace in a list and passes itself to OnButtonConfirm on a click, so one handler
 * can serve every row; the click is bound only when icon, checkmark, name and button are wired.
 */
#include "game/dialogs/kitchen/working_station_for_staff.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ui/kit/buttons/simple_button.h"

void KQPfUIWorkingStationForStaff::OnCreate() {
    if (Wired(_icon) && Wired(_imgCheckmark) && Wired(_textName) && Wired(_button))
        _button->OnClick(this, [this] { OnButtonConfirm(*this); });
}

void KQPfUIWorkingStationForStaff::SetCheck(bool check) { SetActive(_imgCheckmark, check); }
void KQPfUIWorkingStationForStaff::SetEnabled(bool enabled) {
    if (_button)
        _button->SetEnabled(enabled);
}
void KQPfUIWorkingStationForStaff::ShowFullMark(bool show) { SetActive(_imgFull, show); }
