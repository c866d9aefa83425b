/*
 * Turns the live scene into a `ScreenView` and passes the player's moves on to the robot. Look
 * fills one view through a row of readers, each of which finds its components, drops what is
 * hidden, off the screen or covered, and writes pixel positions. The readers that project world
 * points come last, behind a check for a camera. LookClosely adds a shrunken screenshot to the
 * same view. Between calls the only state kept here is where the thumb rests, so that a later call
 * can move or lift it.
 */
#include "tools/robot/by_sight/eyes.h"

#include "content/screens/kit/icons.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/ui_system.h"
#include "game/effects/outline.h"
#include "game/store/guide_line.h"
#include "game/ui/hud/interactable_actions.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/kit/buttons/continuous_button.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/tutorial/hand_click.h"
#include "game/ui/tutorial/target_indicators.h"
#include "tools/robot/robot.h"

namespace by_sight {
namespace {

/// Metres between the points of the ground line that are looked at.
constexpr float kChevronStep = 0.5f;
/// Metres by which something may stand before a point of the ground line that still shows.
constexpr float kSeeThrough = 0.3f;

/// The words that a text sets in another colour, such as the thing that a task names.
std::string Highlighted(std::string_view text) {
    std::string words;
    bool inColour = false;
    while (!text.empty()) {
        if (const size_t tag = MarkupTagLength(text)) {
            // A colour tag switches the words on, any closing tag switches them off, and other
            // opening tags change nothing. "Take <#ffcc00>Buns</color> out" gives "Buns". Two
            // coloured runs are joined with nothing between them.
            inColour = text.starts_with("<#") || (inColour && !text.starts_with("</"));
            text.remove_prefix(tag);
            continue;
        }
        if (inColour)
            words += text.front();
        text.remove_prefix(1);
    }
    return words;
}

bool IsOnScreen(Vec2 point, Vec2 screen) { return Rect{{0, 0}, screen}.Contains(point); }

const Canvas* CanvasOf(const Node& node) {
    const Canvas* canvas = node.GetInParent<Canvas>();
    // A canvas inside another is a tree of its own, but is drawn in its parent's layer.
    while (canvas && canvas->GetNode().Parent() &&
           canvas->GetNode().Parent()->GetInParent<Canvas>())
        canvas = canvas->GetNode().Parent()->GetInParent<Canvas>();
    return canvas;
}

/// Whether what catches a finger there is drawn over the node: a dialog, or a panel in front.
bool IsCovered(const Node& node, Vec2 point) {
    const Node* hit = GetUi().Raycast(point);
    // A hit inside the node, or on something that the node is part of, is no cover: a label on a
    // button is reached through that button.
    if (!hit || hit->IsInside(node) || node.IsInside(*hit))
        return false;
    const Canvas* mine = CanvasOf(node);
    const Canvas* theirs = CanvasOf(*hit);
    // Within one outermost canvas nothing counts as cover. Between two, an equal sort order is
    // enough to hide the node.
    return mine && theirs && mine != theirs && theirs->SortOrder() >= mine->SortOrder();
}

std::optional<Vec2> Projected(Vec3 world, Vec2 screen) {
    const Vec3 point = Camera::Main()->WorldToScreenPoint(world);
    // A point behind the camera has no positive depth, yet its x and y may still fall within the
    // screen, so the depth is tested too. Needs a main camera.
    return point.z > 0 && IsOnScreen(point, screen) ? std::optional(Vec2(point)) : std::nullopt;
}

bool IsInPlainView(Vec3 world) {
    const Vec3 eye = Camera::Main()->GetNode().Position();
    const float distance = Distance(eye, world);
    const auto hit = Physics::Raycast({eye, Normalized(world - eye)}, distance);
    // A hit just short of the point still counts as seeing it, so that the ground or the thing's
    // own surface does not hide it. For a point 5 m away, a hit at 4.8 m passes and one at 4.5 m
    // hides it.
    return !hit || hit->distance >= distance - kSeeThrough;
}

/// Faded to less than that, a text is not read.
constexpr float kFaintestAlpha = 0.05f;

// Fading multiplies up the tree: a label at 0.5 in a group at 0.08 comes to 0.04, which is too
// faint to be read, though neither value alone is.
float AlphaOf(const Label& label) {
    float alpha = label.Alpha();
    for (const Node* above = &label.GetNode(); above; above = above->Parent())
        if (const auto* group = above->Get<CanvasGroup>())
            alpha *= group->Alpha();
    return alpha;
}

/// Where a label is drawn on the screen: on a screen canvas where it is, on a world canvas where
/// the camera sees it, unless something stands before it.
std::optional<Vec2> DrawnPoint(const Label& label, const Canvas& canvas, Vec2 screen) {
    const Vec3 center = label.GetRect().WorldCenter();
    if (canvas.IsOnScreen())
        return IsOnScreen(center, screen) ? std::optional(Vec2(center)) : std::nullopt;
    // Without a camera a label on a world canvas has no place on the screen, while those on screen
    // canvases are still read.
    if (!Camera::Main())
        return std::nullopt;
    const auto point = Projected(center, screen);
    // Interface that would catch a finger at the point hides a world label as well, which is why
    // ReadTexts asks IsCovered for screen canvases alone.
    return point && IsInPlainView(center) && !GetUi().Raycast(*point) ? point : std::nullopt;
}

void ReadTexts(ScreenView& view) {
    const auto* banner = sight::Find<KQPfUIWhatToDo>();
    for (const Label* label : GetScenes().FindAll<Label>()) {
        const Node& node = label->GetNode();
        const Canvas* canvas = node.GetInParent<Canvas>();
        // A label can be active and still not be seen: scaled to nothing, faded out, or without a
        // canvas to draw it.
        if (label->Text().empty() || !label->IsActiveAndEnabled() || !canvas ||
            node.WorldScale().x == 0 || AlphaOf(*label) <= kFaintestAlpha)
            continue;
        const auto point = DrawnPoint(*label, *canvas, view.screen);
        if (!point || (canvas->IsOnScreen() && IsCovered(node, *point)))
            continue;
        const std::string text = PlainText(label->Text());
        // The words under the reticle also go into the list of texts below. If the banner shows
        // several labels, the last one read gives the name.
        if (banner && node.IsInside(banner->GetNode()))
            view.aimLabel = text;
        const bool onScreen = canvas->IsOnScreen();
        view.texts.push_back(
            {.text = text,
             .point = *point,
             .size = onScreen ? label->GetRect().Size() * Canvas::ScaleFactor() : Vec2{0},
             .tappable = onScreen && sight::TouchPointOf(node).has_value()});
    }
    // Points count from the bottom, so the greatest y comes first. Labels at one height keep the
    // order in which they were found. The searches of `ScreenView` return the first match, so this
    // order decides which of several equal texts they give.
    std::ranges::stable_sort(view.texts, std::greater{},
                             [](const ScreenText& text) { return text.point.y; });
}

// Empty for a null or hidden label as well as for one without words, so callers need a single
// test.
std::string ShownText(const Label* label) {
    return label && label->IsActiveAndEnabled() ? PlainText(label->Text()) : std::string();
}

struct NamedSymbol {
    kit::Symbol symbol;
    std::string_view name;
};

// These names are what FindIcon is asked for, letter for letter. An image whose symbol is not
// listed here is left out of the view.
constexpr NamedSymbol kSymbols[] = {
    {kit::Symbol::Close, "close"}, {kit::Symbol::Check, "check"},
    {kit::Symbol::Plus, "plus"},   {kit::Symbol::Minus, "minus"},
    {kit::Symbol::Left, "left"},   {kit::Symbol::Right, "right"},
    {kit::Symbol::Exit, "exit"},   {kit::Symbol::Phone, "phone"},
    {kit::Symbol::Alert, "alert"}, {kit::Symbol::Undo, "undo"},
    {kit::Symbol::Menu, "menu"},   {kit::Symbol::Backspace, "backspace"},
};

void ReadIcons(ScreenView& view) {
    std::vector<std::pair<const Sprite*, std::string_view>> symbols;
    // Images are recognised by the address of their sprite, so one matches only if it shares the
    // sprite object that the kit hands out.
    for (const NamedSymbol& symbol : kSymbols)
        symbols.emplace_back(kit::Icon(symbol.symbol).sprite.get(), symbol.name);
    for (const Image* image : GetScenes().FindAll<Image>()) {
        const auto named = std::ranges::find(symbols, image->GetSprite().get(),
                                             &std::pair<const Sprite*, std::string_view>::first);
        if (named == symbols.end() || !image->IsActiveAndEnabled())
            continue;
        const Node& node = image->GetNode();
        const Canvas* canvas = node.GetInParent<Canvas>();
        const Vec2 point = Vec2(image->GetRect().WorldCenter());
        if (!canvas || !canvas->IsOnScreen() || !IsOnScreen(point, view.screen) ||
            IsCovered(node, point))
            continue;
        view.icons.push_back({.name = std::string(named->second),
                              .point = point,
                              .tappable = sight::TouchPointOf(node).has_value()});
    }
}

void ReadTask(ScreenView& view) {
    const auto* panel = sight::Find<KQPfUINextTask>();
    if (!panel)
        return;
    // The panel has one label for tasks with a count and another for those without; whichever
    // shows words tells the two apart.
    const bool counted = !ShownText(panel->_textTaskWithProgress).empty();
    const Label* shown = counted ? panel->_textTaskWithProgress : panel->_textTaskNoProgress;
    view.task = ShownText(shown);
    // Words in the task prove that the label is not null. The raw text is passed on because the
    // colour tags are what Highlighted looks for.
    if (!view.task.empty())
        view.taskObject = Highlighted(shown->Text());
    // The count is whatever other active label stands under the same root. With several, the last
    // one found stays.
    if (counted && panel->_rootWithProgress)
        for (const Label* label : panel->_rootWithProgress->GetAllInChildren<Label>())
            if (label != panel->_textTaskWithProgress.Get() && label->IsActiveAndEnabled())
                view.taskCount = PlainText(label->Text());
}

/// Where the world shows through the interface there: not under the stick or a button.
std::optional<Vec2> Unhidden(std::optional<Vec2> point) {
    return point && !GetUi().Raycast(*point) ? point : std::nullopt;
}

void ReadGuidance(ScreenView& view) {
    // A component may exist while its arrow is switched off, so the search asks for an active
    // pivot and not just for the component.
    if (const auto* arrow = sight::Find<KQPfTargetIndicator>([](const KQPfTargetIndicator& one) {
            return one._pivot && one._pivot->IsActiveInHierarchy();
        }))
        view.taskArrow = Unhidden(Projected(arrow->_pivot->Position(), view.screen));
    if (const auto* marker =
            sight::Find<KQPfUITargetIndicator>([](const KQPfUITargetIndicator& one) {
                return one._arrowImage && one._arrowImage->GetNode().IsActiveInHierarchy();
            })) {
        const Node& arrow = marker->_arrowImage->GetNode();
        // The arrow's own right axis, turned by its rotation, gives the direction: with no
        // rotation it points to (1, 0), after a quarter turn anticlockwise to (0, 1).
        const Vec3 pointing = arrow.Rotation() * axis::kRight;
        view.marker = EdgeMarker{Vec2(marker->_arrowImage->WorldCenter()),
                                 Normalized(Vec2{pointing.x, pointing.y})};
    }
    for (const auto* line : GetScenes().FindAll<KQPfGuideLineToTarget>()) {
        const LineRenderer* renderer = line->_lineForeground.Get();
        if (!renderer || !renderer->IsActiveAndEnabled())
            continue;
        const std::vector<Vec3>& points = renderer->points;
        for (size_t i = 1; i < points.size(); ++i) {
            const float length = Distance(points[i - 1], points[i]);
            // Samples start at the beginning of each stretch: 1.2 m gives points at 0, 0.5 and 1
            // m. The far end is left to the next stretch, which begins there. Two equal points
            // give no samples, and so no division by zero.
            for (float along = 0; along < length; along += kChevronStep) {
                const Vec3 point = Lerp(points[i - 1], points[i], along / length);
                if (const auto shown = Unhidden(Projected(point, view.screen));
                    shown && IsInPlainView(point))
                    view.chevrons.push_back(*shown);
            }
        }
    }
    for (const auto* hand : GetScenes().FindAll<KQPfUIHandClick>())
        if (hand->_imageHand && hand->_imageHand->IsActiveAndEnabled() && hand->_pivot)
            if (const Vec2 tip = hand->_pivot->Position(); IsOnScreen(tip, view.screen))
                view.hints.push_back(tip);
}

void ReadOutline(ScreenView& view) {
    for (const auto* outline : GetScenes().FindAll<KQOutlineBase>()) {
        if (!outline->IsEnabled())
            continue;
        // Starting inside out lets the first corner set both bounds. If no corner lies before the
        // camera, they stay so and no outline is reported.
        Vec2 low{kInfinity};
        Vec2 high{-kInfinity};
        for (const Renderer* renderer : outline->GetNode().GetAllInChildren<Renderer>()) {
            const Bounds bounds = renderer->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the number pick the signs of x, y and z: corner 5 is (1, -1,
                // 1).
                const Vec3 share{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
                const Vec3 point =
                    Camera::Main()->WorldToScreenPoint(bounds.Center() + bounds.Extents() * share);
                if (point.z <= 0)
                    continue;
                low = glm::min(low, Vec2(point));
                high = glm::max(high, Vec2(point));
            }
        }
        // Cut to the screen, a box that lies wholly outside it ends with low at or beyond high and
        // is dropped by the test below.
        low = glm::max(low, Vec2{0});
        high = glm::min(high, view.screen);
        if (low.x < high.x && low.y < high.y)
            view.outline = Rect::FromCorners(low, high);
        // The first enabled outline ends the search, even when nothing of it is on the screen.
        return;
    }
}

void ReadReticle(ScreenView& view) {
    const auto* actions = sight::Find<KQPfUIInteractableActions>();
    if (!actions || !actions->_btnPick || !actions->_btnPick->IsVisible())
        return;
    const KQPfUISimpleContinuousButton& pick = *actions->_btnPick;
    const auto* rect = pick._pivot->Get<RectTransform>();
    // A covered button is left out of the view altogether; one that shows but is disabled is
    // reported as grey.
    if (rect && !IsCovered(*pick._pivot, Vec2(rect->WorldCenter())))
        view.hand = HandButton{Vec2(rect->WorldCenter()), pick.GetEnabled()};
}

}  // namespace

ScreenView Eyes::Look() {
    ScreenView view;
    view.screen = Vec2(_robot.Device().ScreenSize());
    view.seconds = _robot.SecondsPlayed();
    if (const auto stick = _robot.Device().stick)
        view.stick = Joystick{stick->center, stick->radius};
    ReadTask(view);
    ReadTexts(view);
    ReadIcons(view);
    // The guidance and the outline use the main camera without asking for it, so the view ends
    // here when there is none. The hand button is then missing too.
    if (!Camera::Main())
        return view;
    ReadGuidance(view);
    ReadOutline(view);
    ReadReticle(view);
    return view;
}

ScreenView Eyes::LookClosely() {
    // A few pixels a side are as much as a glance takes in.
    constexpr IVec2 kPictureSize{64, 36};
    ScreenView view = Look();
    const Bitmap shot = TakeScreenshot();
    SmallPicture& picture = view.picture;
    picture.size = kPictureSize;
    picture.pixels.assign(size_t(kPictureSize.x) * kPictureSize.y, Color::Clear());
    // A shot of 1280 by 720 gives cells of 20 by 20 pixels. The division rounds down, so columns
    // and rows left over at the far edges are not looked at. The lower limit of 1 keeps a shot
    // smaller than the picture from giving empty cells.
    const IVec2 cell = glm::max(shot.size / kPictureSize, IVec2{1});
    for (int y = 0; y < kPictureSize.y; ++y)
        for (int x = 0; x < kPictureSize.x; ++x) {
            Vec4 sum{0};
            // Every second pixel each way is enough for an average: 100 samples for a cell of 20
            // by 20.
            for (int dy = 0; dy < cell.y; dy += 2)
                for (int dx = 0; dx < cell.x; dx += 2) {
                    // The limits matter for a shot smaller than the picture, where the last cells
                    // repeat its edge pixels.
                    const Color32 pixel = shot.At(std::min(x * cell.x + dx, shot.size.x - 1),
                                                  std::min(y * cell.y + dy, shot.size.y - 1));
                    // The fourth component counts the samples and becomes the divisor of the
                    // average. It is at least 1, since a cell is never empty.
                    sum += Vec4{pixel.r, pixel.g, pixel.b, 1};
                }
            // The screenshot's rows run from the top down.
            picture.pixels[size_t(kPictureSize.y - 1 - y) * kPictureSize.x + x] =
                Color{sum.r / sum.a / 255, sum.g / sum.a / 255, sum.b / sum.a / 255, 1};
        }
    return view;
}

void Eyes::Wait(float seconds) { _robot.Wait(seconds); }

void Eyes::Tap(Vec2 point) {
    if (std::getenv("BY_SIGHT_TRACE")) {
        // Looked up before the tap, which may change what lies under the finger.
        const Node* hit = GetUi().Raycast(point);
        fmt::print("tap {:.0f},{:.0f} on {}\n", point.x, point.y, hit ? hit->Path() : "nothing");
    }
    _robot.Tap(point);
}

void Eyes::Drag(Vec2 from, Vec2 to, float seconds) { _robot.Drag(from, to, seconds); }

void Eyes::Thumb(std::optional<Vec2> push) {
    constexpr int kThumb = 1;
    const auto stick = _robot.Device().stick;
    // A push while no stick is shown also lifts the thumb, so a finger does not stay down once
    // walking ends.
    if (!push || !stick) {
        // Emptying the record with the release means that a second lift does nothing, so the
        // destructor may call this whatever came before.
        if (const auto up = std::exchange(_thumb, std::nullopt))
            _robot.Hands().Release(kThumb, *up);
        return;
    }
    // Each axis is limited by itself: with the centre at (200, 200) and a radius of 100, a push of
    // (0.5, 2) lands on (250, 300). A full diagonal reaches beyond the radius.
    const Vec2 at = stick->center + glm::clamp(*push, -1.0f, 1.0f) * stick->radius;
    if (!_thumb) {
        // The stick takes its centre from where the thumb lands.
        _robot.Hands().Press(kThumb, stick->center);
        // Runs a frame between the press and the first move, so that the press is handled at the
        // centre.
        _robot.RunFrame();
    }
    _robot.Hands().Move(kThumb, at);
    // Kept for the release, which has to name the place where the finger leaves.
    _thumb = at;
}

void Eyes::Picture(std::string_view name) { _robot.Shot(name); }

}  // namespace by_sight
