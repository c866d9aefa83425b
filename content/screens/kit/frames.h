#pragma once

#include "content/screens/kit/basics.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/popups/dialog_base.h"
#include "game/ui/kit/tab_menu.h"

namespace kit {

struct DialogLook {
    Vec2 size{1000, 620};  ///< Of the panel; at most 1800 by 980.
    std::string title;
    Tone tone = tone::kOrange;
    bool closable = true;        ///< Has a close button.
    bool closesOutside = false;  ///< A tap beside the panel is a second close button.
    int sortOrder = order::kDialog;
};

/// A modal panel over the dimmed screen.
struct DialogFrame {
    Node& pivot;  ///< All of it, blocker included; inactive at first.
    Node& panel;  ///< What pops in.
    Label& title;
    Node& body;  ///< Under the title band, within the margins.
    KQPfUISimpleButton* close;
    KQPfUISimpleButton* outside;
};

/// Makes `root` a canvas with a frame on it.
DialogFrame AddDialogFrame(Node& root, const DialogLook& look);
/// The panel of the frame that AddDialogFrame put on `root`; null when it put none there.
Node* DialogPanelOf(const Node& root);
/// The same on the dialog's node, and sets the four references of DialogBase.
DialogFrame AddDialog(DialogBase& dialog, const DialogLook& look);

/// What a footer takes from the bottom of a dialog's body: `at::Fill({.bottom = kFooterHeight})`.
inline constexpr float kFooterHeight = kButtonSize.y + 28;
/// A centred row for a dialog's buttons, the refusing one first. Give them `at::Size(kButtonSize)`.
Node& AddFooter(Parent body);

/// A phone held sideways, with an app on it. It catches every touch on it.
struct PhoneFrame {
    Node& phone;   ///< All of it: what slides in.
    Node& appBar;  ///< Coloured, across the top: for the title, counters and a close button.
    Node& page;    ///< The rest of the screen, within the margins.
};

inline constexpr Vec2 kPhoneSize{1840, 1020};

PhoneFrame AddPhone(Parent parent, const Tone& tone,
                    const Placement& placement = at::Center(kPhoneSize));

struct Tab {
    KQTabMenuItemType type;
    /// Without one, the tab shows the hub's icon for its type, if that has one.
    std::optional<Icon> icon;
};

struct TabBarLook {
    /// A column has its icons above its titles, and wants to be about 220 wide. A row wants to be
    /// 88 high, and has no room for icons unless its tabs bring their own.
    Axis axis = Axis::Horizontal;
    Tone tone = tone::kOrange;
    float tabLength = 0;  ///< With 0 the tabs share the bar.
};

/// Two or more tabs, which get their titles from their types. The bar is the handler's `_tabMenu`.
KQPfUIMyGameTabMenuHandler& AddTabBar(Parent parent, const Placement& placement,
                                      const std::vector<Tab>& tabs, const TabBarLook& look = {});

}  // namespace kit
