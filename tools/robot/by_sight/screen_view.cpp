#include "tools/robot/by_sight/screen_view.h"

#include <algorithm>

namespace by_sight {

std::string Lower(std::string_view text) {
    std::string lower(text);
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
    for (const ScreenText& candidate : texts)
        if (Lower(candidate.text).find(wanted) != std::string::npos)
            return &candidate;
    return nullptr;
}

}  // namespace by_sight
