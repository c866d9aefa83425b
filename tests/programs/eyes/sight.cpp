#include "tests/programs/eyes/sight.h"

#include <cmath>
#include <numbers>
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
/// Pixels up from the bottom in which a marker at the edge stands.
constexpr int kEdgeBand = 40;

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

/// A marker runs to a point: its tip lies farther from its "!" than this, in radii of a disc of
/// the marker's area. A round badge's rim lies about one radius from its middle.
constexpr float kLeastPointedness = 1.35f;
/// Of the length from a marker's "!" to its tip, how far past the tip the thing that it points at
/// lies: the pin stops a little short of it.
constexpr float kPastTheTip = 0.25f;
/// Pixels of dark in the dot of the "!".
constexpr int kLeastStroke = 10;

/// Whether, from `from`, each way along the rows and the columns meets the yellow of the box `b`:
/// the "!" of a marker is ringed by it, while the ground in a chevron's notch is open to one side.
bool RingedByYellow(const Picture& s, const Box& b, Point from) {
    for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        bool met = false;
        for (Point p = from; !met && b.Contains(p); p = {p.x + dx, p.y + dy})
            met = GuideYellow(s.At(p.x, p.y));
        if (!met)
            return false;
    }
    return true;
}

/// The middle of the dark "!" inside the yellow `blob`: an upright bar over a dot, each ringed by
/// the yellow. The arrow over a target and the chevrons have dark outlines, but no such mark.
std::optional<Point> MarkIn(const Picture& s, const Blob& blob) {
    const Box& b = blob.box;
    std::vector<Blob> strokes;
    for (const Blob& stroke : FindBlobs(s, b.Grown(-2), Dark, kLeastStroke))
        if (stroke.box.Width() * 3 <= b.Width() && stroke.box.Height() * 2 <= b.Height() &&
            Dark(s.At(stroke.centroid.x, stroke.centroid.y)) &&
            RingedByYellow(s, b, stroke.centroid))
            strokes.push_back(stroke);
    for (const Blob& bar : strokes)
        for (const Blob& dot : strokes)
            if (bar.box.Height() * 2 >= bar.box.Width() * 3 && dot.area < bar.area &&
                dot.box.top >= bar.box.bottom - 1 &&
                dot.box.top <= bar.box.bottom + bar.box.Width() * 2 &&
                std::abs(dot.centroid.x - bar.centroid.x) <= bar.box.Width())
                return Point{(bar.box.left + bar.box.right) / 2,
                             (bar.box.top + dot.box.bottom) / 2};
    return std::nullopt;
}

/// Reads the yellow `blob` as a marker: a dark "!" that it rings, and a tip far from it. The "!"
/// stands in the middle of the pin's round head, so the yellow farthest from it is the tip.
std::optional<Marker> ReadMarker(const Picture& s, const Blob& blob) {
    const Box& b = blob.box;
    // Like all the guidance, it is drawn with a dark brown outline.
    if (CountPixels(s, b.Grown(6), PanelBrown) < b.Width() + b.Height())
        return std::nullopt;
    const std::optional<Point> found = MarkIn(s, blob);
    if (!found)
        return std::nullopt;
    const Point mark = *found;
    Point tip = mark;
    float reach = 0;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
            if (const float far = std::hypot(float(x - mark.x), float(y - mark.y));
                far > reach && GuideYellow(s.At(x, y))) {
                reach = far;
                tip = {x, y};
            }
    if (reach < kLeastPointedness * std::sqrt(float(blob.area) / std::numbers::pi_v<float>))
        return std::nullopt;
    Marker marker{blob, tip, float(tip.x - mark.x) / reach, float(tip.y - mark.y) / reach, {}};
    const Point target{tip.x + int(marker.dx * reach * kPastTheTip),
                       tip.y + int(marker.dy * reach * kPastTheTip)};
    // At the edge it points off the screen, or at the HUD's band, from below it.
    const int edge = s.width / 10;
    if (target.x > edge && target.x < s.width - edge && target.y > kHudHeight &&
        target.y < s.height - kEdgeBand)
        marker.target = target;
    return marker;
}

void FindGuidance(Sight& sight) {
    const Picture& s = sight.screen;
    for (const Blob& blob : FindBlobs(s, {0, kHudHeight, s.width, s.height}, GuideYellow, 60)) {
        const Box& b = blob.box;
        const float tall = float(b.Height()) / float(b.Width());
        if (blob.area >= 1500 && blob.Fill() > 0.45f && b.Width() < 200 && b.Height() < 200)
            if (std::optional<Marker> marker = ReadMarker(s, blob)) {
                sight.markers.push_back(*marker);
                continue;
            }
        if (tall <= 1 / 1.2f && tall >= 1 / 4.5f && blob.Fill() > 0.18f && blob.Fill() < 0.5f &&
            b.top > s.height / 3 &&
            CountPixels(s, b.Grown(3), ChevronEdge) >= (b.Width() + b.Height()) / 2 &&
            CountPixels(s, {b.left, b.bottom, b.right, b.bottom + 4}, LidGreen) < b.Width())
            sight.chevrons.push_back(blob);
    }
    for (const Blob& blob : FindBlobs(s, {0, kHudHeight, s.width, s.height}, ArrowYellow, 500)) {
        const Box& b = blob.box;
        const float tall = float(b.Height()) / float(b.Width());
        const bool marker =
            std::any_of(sight.markers.begin(), sight.markers.end(),
                        [&](const Marker& m) { return m.blob.box.Contains(blob.centroid); });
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
    for (const Marker& marker : markers)
        text += marker.target ? fmt::format(", marker at ({},{}) on ({},{})", marker.tip.x,
                                            marker.tip.y, marker.target->x, marker.target->y)
                              : fmt::format(", marker at ({},{}) pointing ({:.1f},{:.1f})",
                                            marker.tip.x, marker.tip.y, marker.dx, marker.dy);
    if (!chevrons.empty())
        text += fmt::format(", {} chevrons", chevrons.size());
    if (hint)
        text += fmt::format(", hint at ({},{})", hint->x, hint->y);
    if (close)
        text += fmt::format(", close at ({},{})", close->x, close->y);
    return text;
}

HandButton HandIn(Picture screen) {
    Sight sight{std::move(screen)};
    if (!sight.screen.rgb.empty())
        FindHand(sight);
    return sight.hand;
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
