#include "tools/gallery/dialog_check.h"

#include "content/launch.h"
#include "content/screens/kit/frames.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/catalog/pool_id_list.h"
#include "game/ui/kit/popups/dialog_base.h"

namespace {

struct DialogParts {
    const Node* pivot;  ///< Active while it is shown.
    const Node* panel;  ///< What must lie on the screen.
};

/// A dialog's parts, when the root holds one: a dialog component, or the kit's dialog frame.
std::optional<DialogParts> DialogPartsOf(const Node& root) {
    if (const auto* dialog = root.Get<DialogBase>(); dialog && dialog->_pivot) {
        // A panel that only slides a button in has no part that pops in.
        const Node* panel = dialog->_rootScale ? dialog->_rootScale.Get() : dialog->_pivot.Get();
        return DialogParts{dialog->_pivot, panel};
    }
    if (const Node* panel = kit::DialogPanelOf(root))
        return DialogParts{panel->Parent(), panel};
    return std::nullopt;
}

/// Some of it lies on the screen, at a size that can be seen.
bool IsOnScreen(const Node& panel) {
    const RectTransform* rect = panel.Get<RectTransform>();
    if (!rect)
        return false;
    Vec2 low{kInfinity}, high{-kInfinity};
    for (const Vec3& corner : rect->WorldCorners()) {
        low = glm::min(low, Vec2(corner));
        high = glm::max(high, Vec2(corner));
    }
    const Vec2 seen = glm::min(high, Vec2(GetPlatform().ScreenSize())) - glm::max(low, Vec2{0});
    return seen.x >= 1 && seen.y >= 1;
}

bool IsSeen(const Canvas& canvas, const DialogParts& dialog) {
    return canvas.IsEnabled() && canvas.IsOnScreen() && dialog.pivot->IsActiveInHierarchy() &&
           IsOnScreen(*dialog.panel);
}

/// Calls `visit(node, parts)` for each dialog that is seen on a screen canvas.
template <class Visit>
void ForEachSeenDialog(Visit visit) {
    for (const Node* root : GetScenes().Roots())
        for (const Canvas* canvas : root->GetAllInChildren<Canvas>()) {
            const Node& node = canvas->GetNode();
            if (const auto dialog = DialogPartsOf(node); dialog && IsSeen(*canvas, *dialog))
                visit(node, *dialog);
        }
}

/// The panel's size on the screen over the size that its canvas gives it.
float ShareOfItsSize(const Node& canvas, const DialogParts& dialog) {
    const Vec3 share = dialog.panel->WorldScale() / canvas.WorldScale();
    return std::min(share.x, share.y);
}

}  // namespace

std::set<std::string> ShownDialogs() {
    std::set<std::string> shown;
    ForEachSeenDialog([&](const Node& node, const DialogParts&) { shown.insert(node.Name()); });
    return shown;
}

bool IsADialogArriving() {
    bool arriving = false;
    ForEachSeenDialog([&](const Node&, const DialogParts& dialog) {
        arriving |= tween::IsRunningOn(dialog.panel);
    });
    return arriving;
}

bool DialogsAreWhole(std::string_view picture) {
    // A pop-in overshoots a little and comes back to 1.
    constexpr float kWhole = 0.999f;
    bool whole = true;
    ForEachSeenDialog([&](const Node& node, const DialogParts& dialog) {
        const float share = ShareOfItsSize(node, dialog);
        if (share >= kWhole)
            return;
        fmt::print(stderr,
                   "gallery: {}: the dialog {} is drawn at {:.0f}% of its size: take its "
                   "picture once it has opened\n",
                   picture, node.Name(), share * 100);
        whole = false;
    });
    return whole;
}

bool EveryDialogIsShown(const std::set<std::string>& shown) {
    HeadlessPlatform platform;
    Engine engine(platform);
    InstallContent();
    StartServices();

    bool everyOne = true;
    for (const PoolId id : EnumValues<PoolId>()) {
        const std::string path = PathOf(id);
        if (!IsTemplateId(id) || shown.contains(std::string(EnumName(id))) ||
            !GetResources().Find<Template>(path))
            continue;
        Node& made = *Instantiate(path);
        if (DialogPartsOf(made)) {
            fmt::print(stderr,
                       "gallery: no picture shows the dialog {}: give it an exhibit that "
                       "pops it and opens it\n",
                       path);
            everyOne = false;
        }
        made.Destroy();
    }
    return everyOne;
}
