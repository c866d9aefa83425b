/*
 * Searches a view for texts and icons and prints it as a trace. The searches go through the lists
 * in their stored order and return pointers into the view, which hold only while that view lives
 * and its lists are unchanged.
 */
#include "tools/robot/by_sight/screen_view.h"

#include <fmt/format.h>
#include <algorithm>

namespace by_sight {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character goes in as unsigned because tolower is undefined for negative values, which
    // bytes of accented letters can be.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool Contains(std::string_view text, std::string_view part) {
    return Lower(text).find(Lower(part)) != std::string::npos;
}

const ScreenText* ScreenView::Find(std::string_view text) const {
    const ScreenText* found = nullptr;
    for (const ScreenText& candidate : texts)
        if (candidate.text == text && (!found || (candidate.tappable && !found->tappable)))
            found = &candidate;
    return found;
}

const ScreenIcon* ScreenView::FindIcon(std::string_view name) const {
    const ScreenIcon* found = nullptr;
    for (const ScreenIcon& candidate : icons)
        if (candidate.name == name && (!found || (candidate.tappable && !found->tappable)))
            found = &candidate;
    return found;
}

const ScreenText* ScreenView::FindContaining(std::string_view part) const {
    const std::string wanted = Lower(part);
    // Tappable or not, the first match wins. An empty part matches any text.
    for (const ScreenText& candidate : texts)
        if (Lower(candidate.text).find(wanted) != std::string::npos)
            return &candidate;
    return nullptr;
}

std::string Describe(const ScreenView& view) {
    const auto point = [](const std::optional<Vec2>& at) {
        // A dash stands for guidance that is not shown.
        return at ? fmt::format("{:.0f},{:.0f}", at->x, at->y) : std::string("-");
    };
    std::string line = fmt::format(
        "{:7.1f} task \"{}\" {} reticle \"{}\" hand {} arrow {} marker {} chevrons {} hints {}",
        view.seconds, view.task, view.taskCount, view.aimLabel,
        view.hand ? (view.hand->green ? "green" : "grey") : "-", point(view.taskArrow),
        point(view.marker ? std::optional(view.marker->point) : std::nullopt), view.chevrons.size(),
        view.hints.size());
    line += view.outline ? " outlined\n   " : "\n   ";
    for (const ScreenText& text : view.texts)
        line += fmt::format(" [{}]", text.text);
    for (const ScreenIcon& icon : view.icons)
        line += fmt::format(" <{}>", icon.name);
    return line;
}

}  // namespace by_sight
