#include "game/flow/open_settings.h"

#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/dialogs/settings.h"

void OpenSettings(Lease<KQPfUISetting>& dialog, Action onHome) {
    if (dialog)
        return;
    dialog = Pool().PopupObject<KQPfUISetting>(PoolId::KQPfUISetting);
    if (!dialog)
        return;
    dialog->OnButtonClickHome = std::move(onHome);
    dialog->SetModeMain();
    // The lease ends when the dialog goes back to the pool, so its exit need not be heard.
    dialog->ShowUI(true, true, nullptr);
}
