#include "tests/programs/eyes/sight.h"

#include <regex>

namespace {

// Colours measured from the game's own pictures. The guidance is a purer, brighter yellow than any
// paint in the world: the truck's yellow trim is more orange (about #F4AE2B) and darker in shade.
bool GuideYellow(Rgb c) { return c.r >= 235 && c.g >= 190 && c.b <= 140 && c.r - c.b >= 120; }
/// A task arrow seen through a wall is blended with it: more orange over the truck's red, paler
/// over white. Only its shape and outline tell it from the truck's trim then.
bool ArrowYellow(Rgb c) {
    return c.r >= 200 && c.g >= 140 && c.r >= c.g && c.r - c.b >= 60 && c.r - c.g <= 95 &&
           (c.g - c.b) * 2 >= c.r - c.b;
}
/// Chevrons are edged in a warm brown; the yellow paint of the delivery bays is not.
bool ChevronEdge(Rgb c) {
    return c.r >= 115 && c.r <= 185 && c.g >= 55 && c.g <= 110 && c.b <= 55 && c.r - c.g >= 45;
}
/// The lid of a trash can, whose yellow handle has a chevron's shape and stands against a tree.
bool LidGreen(Rgb c) { return c.g - c.r >= 50 && c.g - c.b >= 30; }
bool HandGreen(Rgb c) { return c.g >= 180 && c.g - c.r >= 50 && c.g - c.b >= 70 && c.r >= 80; }
bool HandGrey(Rgb c) {
    return c.r >= 160 && c.r <= 200 && std::abs(c.r - c.g) <= 10 && std::abs(c.g - c.b) <= 12;
}
/// The dark brown of the task panel and the pill.
bool PanelBrown(Rgb c) {
    return c.r >= 40 && c.r <= 90 && c.g >= 22 && c.g <= 65 && c.b >= 12 && c.b <= 55 &&
           c.r > c.g && c.g >= c.b;
}
bool OutlineGreen(Rgb c) { return c.g >= 200 && c.r <= 110 && c.b <= 110; }
/// The hint hand is a bluish white with an orange cuff.
bool HintWhite(Rgb c) {
    return c.r >= 200 && c.b >= 225 && c.b - c.r >= 5 && c.b - c.r <= 24 && c.g - c.r >= 0 &&
           c.g - c.r <= 6;
}
bool White(Rgb c) { return c.r >= 235 && c.g >= 235 && c.b >= 235; }
/// The close button's red, which is lighter at its top; the orange of a panel's title is not.
bool CloseRed(Rgb c) {
    return c.r >= 185 && c.r - c.g >= 110 && c.r - c.b >= 110 && std::abs(c.g - c.b) <= 40;
}
bool Dark(Rgb c) { return c.r + c.g + c.b < 270; }
bool HintCuff(Rgb c) { return c.r >= 225 && c.g >= 125 && c.g <= 172 && c.b <= 75; }

/// The top band of the screen holds the HUD, whose stars and borders are yellow too.
constexpr int kHudHeight = 110;

/// Whether the yellow in `b` is shaped as an arrow that points down: a narrow shaft over a wide
/// head that runs to a point.
bool PointsDown(const Picture& s, Box b) {
    std::vector<int> widths;
    for (int y = b.top; y < b.bottom; ++y)
        widths.push_back(CountPixels(s, {b.left, y, b.right, y + 1}, ArrowYellow));
    const int h = int(widths.size());
    const auto widest = std::max_element(widths.begin(), widths.end());
    const float at = float(widest - widths.begin()) / float(h);
    const int shaft = widths[h / 5];
    const int tip = widths[h * 19 / 20];
    return at > 0.35f && at < 0.9f && shaft < *widest * 0.75f && tip < *widest * 0.5f;
}

void FindGuidance(Sight& sight) {
    const Picture& s = sight.screen;
    const int edge = s.width / 10;
    for (const Blob& blob : FindBlobs(s, {0, kHudHeight, s.width, s.height}, GuideYellow, 60)) {
        const Box& b = blob.box;
        const bool atEdge = b.left < edge || b.right > s.width - edge || b.bottom > s.height - 40;
        const float tall = float(b.Height()) / float(b.Width());
        // The marker holds a dark "!".
        const Box middle{b.left + b.Width() / 4, b.top + b.Height() / 5, b.right - b.Width() / 4,
                         b.bottom - b.Height() / 5};
        if (blob.area >= 1500 && atEdge && blob.Fill() > 0.45f && b.Width() < 200 &&
            b.Height() < 200 && CountPixels(s, middle, Dark) >= 30)
            sight.markers.push_back(blob);
        else if (tall <= 1 / 1.2f && tall >= 1 / 4.5f && blob.Fill() > 0.18f &&
                 blob.Fill() < 0.5f && b.top > s.height / 3 &&
                 CountPixels(s, b.Grown(3), ChevronEdge) >= (b.Width() + b.Height()) / 2 &&
                 CountPixels(s, {b.left, b.bottom, b.right, b.bottom + 4}, LidGreen) < b.Width())
            sight.chevrons.push_back(blob);
    }
    for (const Blob& blob : FindBlobs(s, {0, kHudHeight, s.width, s.height}, ArrowYellow, 500)) {
        const Box& b = blob.box;
        const float tall = float(b.Height()) / float(b.Width());
        const bool marker =
            std::any_of(sight.markers.begin(), sight.markers.end(),
                        [&](const Blob& m) { return m.box.Contains(blob.centroid); });
        // Like all the guidance, the arrow is drawn with a dark brown outline.
        if (!marker && tall >= 0.95f && tall <= 2 && blob.Fill() > 0.4f && blob.Fill() < 0.75f &&
            b.Height() < 300 && PointsDown(s, b) &&
            CountPixels(s, b.Grown(4), PanelBrown) >= b.Width() + b.Height())
            sight.arrows.push_back(blob);
    }
}

void FindHand(Sight& sight) {
    const Picture& s = sight.screen;
    const Box lower{s.width / 2, s.height / 3, s.width, s.height};
    for (auto [test, state] :
         {std::pair{&HandGreen, HandButton::Green}, {&HandGrey, HandButton::Grey}})
        for (const Blob& blob : FindBlobs(s, lower, test, 3000)) {
            const Box& b = blob.box;
            const float ratio = float(b.Width()) / float(b.Height());
            // A hint hand over it may cut away a good part.
            // It holds a white hand.
            if (b.Width() >= 100 && b.Width() <= 240 && ratio > 0.75f && ratio < 1.33f &&
                blob.Fill() > 0.3f && CountPixels(s, b, White) >= 1500) {
                sight.hand = state;
                sight.handBox = b;
                return;
            }
        }
}

void FindHint(Sight& sight) {
    const Picture& s = sight.screen;
    for (const Blob& hand : FindBlobs(s, s.Whole(), HintWhite, 800)) {
        const Box& h = hand.box;
        if (h.Width() < 35 || h.Height() < 35 || h.Width() > 170 || h.Height() > 170 ||
            CountPixels(s, h.Grown(4), PanelBrown) < 150)
            continue;
        // The cuff is a solid orange band at the wrist; the finger is the white farthest from it.
        std::optional<Blob> cuff;
        for (const Blob& band : FindBlobs(s, h.Grown(30), HintCuff, 100))
            if (band.Fill() > 0.4f && band.area < 2500 &&
                (!cuff ||
                 std::hypot(band.centroid.x - hand.centroid.x, band.centroid.y - hand.centroid.y) <
                     std::hypot(cuff->centroid.x - hand.centroid.x,
                                cuff->centroid.y - hand.centroid.y)))
                cuff = band;
        if (!cuff)
            continue;
        Point tip = hand.centroid;
        float best = 0;
        for (int y = h.top; y < h.bottom; ++y)
            for (int x = h.left; x < h.right; ++x) {
                float far = std::hypot(float(x - cuff->centroid.x), float(y - cuff->centroid.y));
                if (far > best && HintWhite(s.At(x, y))) {
                    best = far;
                    tip = {x, y};
                }
            }
        const float dx = float(tip.x - cuff->centroid.x) / std::max(1.f, best);
        const float dy = float(tip.y - cuff->centroid.y) / std::max(1.f, best);
        sight.hint = Point{tip.x + int(dx * 8), tip.y + int(dy * 8)};
        return;
    }
}

void ReadPanels(Sight& sight, const std::string& workFolder) {
    const Picture& s = sight.screen;
    for (const Blob& blob : FindBlobs(s, s.Whole(), PanelBrown, 4000)) {
        const Box& b = blob.box;
        if (b.Width() < 250 || b.Height() < 30 || b.Height() > 140)
            continue;
        const bool top = b.top < s.height / 6;
        std::string text;
        for (const Line& line :
             Read(s, b.Grown(-6), {.ink = Ink::Light, .scale = 2, .layout = 6}, workFolder))
            for (const Word& word : line.words)
                // The task panel starts with a round icon, which reads as a letter or two.
                if (!top || word.box.left > b.left + b.Height() / 2)
                    text += (text.empty() ? "" : " ") + word.text;
        if (top && sight.task.empty()) {
            std::smatch progress;
            static const std::regex kProgress(R"(([0-9oO]+)\s*/\s*([0-9oO]+))");
            if (std::regex_search(text, progress, kProgress)) {
                auto number = [](std::string digits) {
                    std::replace(digits.begin(), digits.end(), 'o', '0');
                    std::replace(digits.begin(), digits.end(), 'O', '0');
                    return std::stoi(digits);
                };
                sight.done = number(progress[1]);
                sight.of = number(progress[2]);
                text = progress.prefix().str() + " " + progress.suffix().str();
            }
            sight.task = Plain(text);
        } else if (b.top > s.height / 2 && sight.label.empty()) {
            sight.label = Plain(text);
        }
    }
}

}  // namespace

void ListYellow(const Picture& s) {
    for (const Blob& blob : FindBlobs(s, {0, kHudHeight, s.width, s.height}, GuideYellow, 60))
        fmt::print("  yellow ({},{})-({},{}) area {} fill {:.2f}\n", blob.box.left, blob.box.top,
                   blob.box.right, blob.box.bottom, blob.area, blob.Fill());
}

namespace {

std::string Names(const std::vector<Blob>& blobs) {
    std::string names;
    for (const Blob& blob : blobs)
        names += fmt::format(" ({},{})", blob.centroid.x, blob.centroid.y);
    return names;
}

}  // namespace

std::string Sight::Describe() const {
    static constexpr const char* kHands[] = {"none", "grey", "green"};
    std::string text = fmt::format("task \"{}\" {}/{}, label \"{}\", hand {}", task, done, of,
                                   label, kHands[int(hand)]);
    if (!arrows.empty())
        text += ", arrows" + Names(arrows);
    if (!markers.empty())
        text += ", markers" + Names(markers);
    if (!chevrons.empty())
        text += fmt::format(", {} chevrons", chevrons.size());
    if (hint)
        text += fmt::format(", hint at ({},{})", hint->x, hint->y);
    if (close)
        text += fmt::format(", close at ({},{})", close->x, close->y);
    return text;
}

Sight See(Picture screen, const std::string& workFolder) {
    Sight sight{std::move(screen)};
    if (sight.screen.rgb.empty())
        return sight;
    FindGuidance(sight);
    FindHand(sight);
    FindHint(sight);
    for (const Blob& blob : FindBlobs(sight.screen, sight.screen.Whole(), CloseRed, 1200)) {
        // Round, with the white cross in its middle: not the stripes of an awning. Panels close
        // from their tops; low on the right, a hint hand can cut a square out of LEAVE.
        const Box& b = blob.box;
        if (b.top > sight.screen.height * 3 / 5)
            continue;
        const Box middle{b.left + b.Width() / 4, b.top + b.Height() / 4, b.right - b.Width() / 4,
                         b.bottom - b.Height() / 4};
        if (b.Width() >= 40 && b.Width() <= 110 && std::abs(b.Width() - b.Height()) < 12 &&
            blob.Fill() > 0.45f && CountPixels(sight.screen, middle, White) >= 100)
            sight.close = b.Centre();
    }
    sight.outlines = FindBlobs(sight.screen, sight.screen.Whole(), OutlineGreen, 40);
    ReadPanels(sight, workFolder);
    return sight;
}
