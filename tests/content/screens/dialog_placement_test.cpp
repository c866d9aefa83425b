#include "content/screens/garage/hud.h"
#include "content/screens/kit/kit.h"
#include "engine/core/named_enum.h"
#include "engine/scene/template.h"
#include "game/catalog/pool_id.h"
#include "game/ui/hud/menu_garage_main.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/money_counter.h"
#include "game/ui/kit/popups/dialog_base.h"
#include "tests/support/game_test.h"

#include <gmock/gmock.h>

namespace {

/// In pixels.
struct Area {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};

    void Take(const RectTransform& rect) {
        for (const Vec3& corner : rect.WorldCorners()) {
            low = glm::min(low, Vec2(corner));
            high = glm::max(high, Vec2(corner));
        }
    }
    bool Overlaps(const Area& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y &&
               other.low.y < high.y;
    }
};

/// A counter with the icon and the add button that stand out of its ends.
Area AreaOf(const KQPfUIMoney& counter) {
    Area area;
    area.Take(kit::RectOf(counter.GetNode()));
    area.Take(kit::RectOf(counter._imgMoneyIcon->GetNode()));
    area.Take(kit::RectOf(counter._buttonAdd->GetNode()));
    return area;
}

/// The names from under `root` down to the component's node.
std::string PathWithin(const Node& root, const Component& component) {
    std::string path(component.GetNode().Name());
    for (const Node* node = component.GetNode().Parent(); node && node != &root;
         node = node->Parent())
        path = fmt::format("{}/{}", node->Name(), path);
    return path;
}

class DialogPlacementTest : public GameTest {};

// The HUD's counters stay in sight over a dialog, dimmed, and rewards fly to them; a close button
// on top of one reads as part of the counter. The store's HUD puts them in the same places.
TEST_F(DialogPlacementTest, NoCloseButtonStandsOnTheCountersOnAnyScreenShape) {
    constexpr IVec2 kScreens[] = {{1280, 720}, {2520, 1080}, {960, 720}, {640, 480}};
    std::vector<std::string> overlaps;
    for (const IVec2& screen : kScreens) {
        platform.screenSize = screen;
        Node& hudRoot = CreateNode("Hud");
        const KQPfUIMenuGarageMain& hud = AddGarageHud(hudRoot);
        for (const PoolId id : EnumValues<PoolId>()) {
            if (!GetResources().Find<Template>(PathOf(id)))
                continue;
            Node& made = *Instantiate(PathOf(id));
            auto* dialog = made.Get<DialogBase>();
            if (dialog && dialog->_btnExit) {
                dialog->_pivot->SetActive(true);
                RunFrames();
                Area close;
                close.Take(kit::RectOf(dialog->_btnExit->GetNode()));
                for (const KQPfUIMoney* counter : {hud._uiMoney.Get(), hud._uiEnergy.Get()})
                    if (close.Overlaps(AreaOf(*counter)))
                        overlaps.push_back(
                            fmt::format("{} at {}x{}", EnumName(id), screen.x, screen.y));
            }
            made.Destroy();
        }
        hudRoot.Destroy();
        RunFrames();
    }
    EXPECT_THAT(overlaps, testing::IsEmpty());
}

// Every button that a dialog shows is bound as the dialog is made, or by its part once the dialog
// is first shown, so that the player never taps one in vain.
TEST_F(DialogPlacementTest, EveryButtonThatADialogIsBuiltWithAnswersATap) {
    std::vector<std::string> unbound;
    for (const PoolId id : EnumValues<PoolId>()) {
        if (!GetResources().Find<Template>(PathOf(id)))
            continue;
        Node& made = *Instantiate(PathOf(id));
        if (auto* dialog = made.Get<DialogBase>(); dialog && dialog->_pivot) {
            // The parts under the pivot bind their own buttons once it is first shown.
            dialog->_pivot->SetActive(true);
            RunFrames();
            for (const auto* button : made.GetAllInChildren<KQPfUISimpleButton>())
                if (!button->OnButtonClicked)
                    unbound.push_back(
                        fmt::format("{}: {}", EnumName(id), PathWithin(made, *button)));
        }
        made.Destroy();
    }
    EXPECT_THAT(unbound, testing::IsEmpty()) << "buttons of dialogs that nothing listens to";
}

}  // namespace
