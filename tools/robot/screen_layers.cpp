/*
 * Reports things on the screen that lie over each other where the layout does not mean it.
 * Pieces() gathers what shows into one list from back to front: things in the world first, then
 * the screen canvases, walked parent before child, while a dim met on the way erases what was
 * gathered before it. UnmeantOverlaps() takes each pair, the earlier piece as the lower one, and
 * asks IsMeant() about it. Faults() words the result and adds hint lines, controls that are cut
 * off and surplus hands. Watch::Look(), called again and again with the play time, keeps the
 * faults that last.
 */
#include "tools/robot/screen_layers.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/draw/box.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/ui_system.h"
#include "game/people/chat_dialog.h"
#include "game/ui/hud/game_tip.h"
#include "game/ui/kit/title_band.h"
#include "game/ui/tutorial/hand_fit.h"
#include "game/ui/tutorial/hint_queue.h"
#include "game/ui/tutorial/marker_band.h"
#include "game/ui/tutorial/target_indicators.h"

#include "engine/core/containers.h"

#include <algorithm>

namespace screen_layers {
namespace {

// Compared with the product of an element's own alpha and those of the groups above it, except in
// Draws(), which sees only a graphic's own.
constexpr float kFaintestAlpha = 0.05f;
constexpr float kBackdropAlpha = 0.3f;
constexpr float kBackdropShare = 0.95f;     ///< Of the screen's area, for a dim behind a dialog.
constexpr float kWidestControl = 0.4f;      ///< Of the screen's area; larger ones are the look pad.
constexpr float kSlack = 6;                 ///< Canvas units of overlap that nobody sees.
constexpr float kFarthestWorldText = 2.5f;  ///< Metres: the labels of the things within reach.
constexpr int kSamples = 10;                ///< A side, for the area where one is turned.

Rect ScreenRect() { return {{0, 0}, Vec2(GetPlatform().ScreenSize())}; }
float Area(const Rect& rect) { return rect.size.x * rect.size.y; }

// Rectangles that do not meet give a size of zero, because the far corner is never let below the
// near one. With 0..10 and 20..30 on both axes the near corner is 20 and the far one max(20, 10) =
// 20. Without that the size would be -10 by -10, whose area is a positive 100.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

// The upright box around a shape that may be turned, cut to the screen. What lies wholly outside
// comes out with no area, which _Add() takes as not showing.
Rect BoundsOf(const std::array<Vec2, 4>& corners) {
    Vec2 min = corners[0], max = corners[0];
    for (const Vec2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Intersection(Rect::FromCorners(min, max), ScreenRect());
}

/// Whether the screen's edge, rather than a mask within it, cuts off more than a sliver.
bool IsCutByTheScreen(const std::array<Vec2, 4>& corners, const Rect& clip) {
    // Takes the corners before any clipping, since clipped bounds no longer tell what was lost.
    // Both tests must hold on the same axis: at a scale of 1, a corner at x = -10 with a clip from
    // x = 0 is cut by the screen (-10 < -6 and 0 <= 1), but with a mask that starts at x = 40 it
    // is the mask that cuts.
    const Rect screen = ScreenRect();
    const float slack = kSlack * Canvas::ScaleFactor();
    Vec2 min = corners[0], max = corners[0];
    for (const Vec2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    const Vec2 edge{1};
    return glm::any(glm::lessThan(min, screen.min - slack) &&
                    glm::lessThanEqual(clip.min, screen.min + edge)) ||
           glm::any(glm::greaterThan(max, screen.Max() + slack) &&
                    glm::greaterThanEqual(clip.Max(), screen.Max() - edge));
}

// Relies on the corner order of CornersOfInWorld(): the first two share the left side and the next
// two the top. The comparison is exact, so a rectangle turned by the least amount is sampled in
// OverlapArea() instead.
bool IsAxisAligned(const std::array<Vec2, 4>& corners) {
    return corners[0].x == corners[1].x && corners[1].y == corners[2].y;
}

// A round piece is tested as the ellipse that fills its bounds: the offset is scaled so that the
// rim lies at length 1. The division needs bounds of some size, which _Add() ensures by dropping
// pieces without area.
bool Inside(const Piece& piece, Vec2 point) {
    if (!piece.round)
        return std::ranges::any_of(piece.parts,
                                   [&](const Quad& part) { return IsInside(part, point); });
    const Vec2 offset = (point - piece.bounds.Center()) / (piece.bounds.size * 0.5f);
    return glm::dot(offset, offset) <= 1;
}

bool IsPlainRect(const Piece& piece) {
    return !piece.round && piece.parts.size() == 1 && IsAxisAligned(piece.parts[0]);
}

// Exact for two upright rectangles. Otherwise the shared box is sampled on a grid and the share of
// points inside both shapes is taken of its area: for a shared box of 40 by 20 pixels with 25 of
// the 100 points in both, 800 * 0.25 = 200.
float OverlapArea(const Piece& a, const Piece& b) {
    const Rect both = Intersection(a.bounds, b.bounds);
    if (Area(both) <= 0 || (IsPlainRect(a) && IsPlainRect(b)))
        return Area(both);
    int inside = 0;
    for (int i = 0; i < kSamples; ++i)
        for (int j = 0; j < kSamples; ++j) {
            // The half step puts the points in the middle of their cells, so none falls on the
            // box's border: over a width of 40 they run from 2 to 38.
            const Vec2 point = both.min + both.size * (Vec2{i, j} + 0.5f) / float(kSamples);
            inside += Inside(a, point) && Inside(b, point);
        }
    return Area(both) * float(inside) / float(kSamples * kSamples);
}

// Goes round the rectangle from its near corner, up the left side first. IsAxisAligned() depends
// on this order, and _Corners() follows it.
std::array<Vec3, 4> CornersOfInWorld(const Node& node, const Rect& local) {
    return {node.TransformPoint({local.min, 0}),
            node.TransformPoint({local.min.x, local.Max().y, 0}),
            node.TransformPoint({local.Max(), 0}),
            node.TransformPoint({local.Max().x, local.min.y, 0})};
}

/// On a screen canvas, world points are pixels.
std::array<Vec2, 4> CornersOf(const Node& node, const Rect& local) {
    const auto world = CornersOfInWorld(node, local);
    return {Vec2(world[0]), Vec2(world[1]), Vec2(world[2]), Vec2(world[3])};
}

/// A round button's face is a disc, whose square's corners may lie under its neighbours'.
bool IsRound(const Node& control, const Rect& bounds) {
    // The sides may differ by a tenth of the width: 100 by 92 still passes as a disc, 100 by 85
    // does not.
    constexpr float kSquare = 0.1f;
    if (std::abs(bounds.size.x - bounds.size.y) > kSquare * bounds.size.x)
        return false;
    return std::ranges::any_of(control.GetAllInChildren<Image>(), [](const Image* image) {
        return image->box && image->box->radius >= Box::kRound;
    });
}

/// A control with nothing drawn, such as one that makes a whole card tappable, hides nothing.
bool Draws(const Node& control) {
    // Alphas of groups are not multiplied in here; Walk() has already applied those from the
    // canvas down to the control itself before it gets this far.
    return std::ranges::any_of(control.GetAllInChildren<Graphic>(), [](const Graphic* graphic) {
        return graphic->IsActiveAndEnabled() && graphic->Alpha() > kFaintestAlpha;
    });
}

/// Walks the screen's canvases as they are drawn, and keeps what shows.
class Collector {
public:
    // Kept from back to front, which IsMeant() and _CoverAllBut() rely on, so a new source of
    // pieces must be added at its place in the drawing order.
    std::vector<Piece> pieces;

    void AddWorldTexts() {
        const Camera* camera = Camera::Main();
        if (!camera)
            return;
        for (const Canvas* canvas : GetUi().Canvases(Canvas::Space::World))
            for (const Label* label : canvas->GetNode().GetAllInChildren<Label>())
                _AddWorldText(*camera, *label);
    }

    void AddWorldArrows() {
        for (const KQPfTargetIndicator* arrow : GetScenes().FindAll<KQPfTargetIndicator>())
            if (const std::optional<Rect> shown = arrow->ShownOnScreen()) {
                _Add(Kind::WorldArrow, arrow->GetNode(), {_Corners(*shown)}, ScreenRect(),
                     "arrow over the task's target");
            }
    }

    void AddSpeechBubbles() {
        for (const KQPfCustomerChatDialog* bubble : GetScenes().FindAll<KQPfCustomerChatDialog>())
            if (const std::optional<Rect> shown = bubble->ShownOnScreen())
                _Add(Kind::SpeechBubble, bubble->GetNode(), {_Corners(*shown)}, ScreenRect(),
                     _Words(*bubble));
    }

    // Remembers the canvas, so that a dim found anywhere in it can be filed as a dialog of that
    // canvas.
    void WalkCanvas(const Canvas& canvas) {
        _canvas = &canvas;
        Walk(canvas.GetNode(), 1, ScreenRect(), true);
    }

    // Adds a node's own elements before those of its children, so that children come later in the
    // list, as things in front. Alpha and clip are passed by value: what a group or a mask changes
    // holds for its subtree and not for its siblings. A canvas nested in another is not walked as
    // part of it.
    void Walk(const Node& node, float alpha, Rect clip, bool isRoot) {
        if (!node.IsActiveSelf() || (!isRoot && node.Get<Canvas>()) || node.WorldScale().x == 0)
            return;
        // Nested groups multiply: one of 0.2 inside another of 0.2 leaves 0.04, which is below the
        // limit, and the whole subtree is skipped.
        if (const auto* group = node.Get<CanvasGroup>())
            alpha *= group->Alpha();
        if (alpha <= kFaintestAlpha)
            return;
        // Must come before the marker test below and before the children are walked: an arrow is
        // only recognised once its indicator has been passed. It may even be the indicator's own
        // node.
        if (const auto* indicator = node.Get<KQPfUITargetIndicator>();
            indicator && indicator->_arrowImage)
            _markers.push_back(&indicator->_arrowImage->GetNode());
        // The clip is an upright box, so a turned mask clips by its bounds and lets through a
        // little more than it shows.
        if (const auto* mask = node.Get<RectMask>(); mask && mask->IsActiveAndEnabled())
            clip = Intersection(clip, BoundsOf(CornersOf(node, mask->GetRect().LocalRect())));
        // Returning here keeps the marker's parts from being added again as images or texts of
        // their own, which would then seem to overlap the marker. The glove below is treated
        // alike.
        if (std::ranges::find(_markers, &node) != _markers.end())
            return _AddSubtree(node, Kind::Marker, clip);
        if (node.Name() == "Glove")
            return _AddHand(node, clip);
        for (const Ref<UiElement>& element : node.Get<RectTransform>()->Elements())
            if (element && element->IsActiveAndEnabled())
                _Look(*element, alpha, clip);
        // Children without a RectTransform are passed over, as the loop above dereferences it
        // unchecked. The canvas's own node must therefore have one too.
        for (const Node* child : node.Children())
            if (child->Get<RectTransform>())
                Walk(*child, alpha, clip, false);
    }

private:
    static std::array<Vec2, 4> _Corners(const Rect& at) {
        return {at.min, Vec2{at.min.x, at.Max().y}, at.Max(), Vec2{at.Max().x, at.min.y}};
    }

    /// What a bubble says, or that it shows an order's icons.
    static std::string _Words(const KQPfCustomerChatDialog& bubble) {
        if (!bubble._rootTalk || !bubble._rootTalk->IsActiveSelf() || bubble._textTalks.empty() ||
            !bubble._textTalks[0])
            return "order";
        return PlainText(bubble._textTalks[0]->Text());
    }

    // Sorts one element into the kinds. Dims, labels and backdrops return early, so that none of
    // them is also taken for a card or a control.
    void _Look(const UiElement& element, float alpha, const Rect& clip) {
        const Node& node = element.GetNode();
        const Rect local = element.GetRect().LocalRect();
        if (const auto* dim = dynamic_cast<const ReverseMask*>(&element)) {
            // A dim fainter than this covers nothing, and a dim is never a piece itself, whatever
            // its alpha.
            if (dim->Alpha() * alpha > kBackdropAlpha)
                _CoverAllBut(dim->hole ? std::optional(_BoundsOf(dim->hole->GetNode()))
                                       : std::nullopt);
            return;
        }
        if (const auto* label = dynamic_cast<const Label*>(&element)) {
            // Measured by the ink rather than by the label's rectangle, whose empty margins may
            // well reach under a neighbour without any harm to the words.
            const auto ink = TextInk(*label);
            if (!label->Text().empty() && ink && label->Alpha() * alpha > kFaintestAlpha)
                _Add(Kind::Text, node, {CornersOf(node, *ink)}, clip, PlainText(label->Text()));
            return;
        }
        const Rect bounds = BoundsOf(CornersOf(node, local));
        // The bounds are already cut to the screen, so the share is at most 1, even for a backdrop
        // that reaches far beyond the edges.
        const float share = Area(bounds) / Area(ScreenRect());
        if (const auto* graphic = dynamic_cast<const Graphic*>(&element);
            graphic && share >= kBackdropShare && graphic->Alpha() * alpha > kBackdropAlpha)
            return _CoverAllBut(std::nullopt);
        if (const auto* image = dynamic_cast<const Image*>(&element);
            image && node.Get<TitleBand>())
            _Add(Kind::TitleBand, node, {CornersOf(node, local)}, clip, node.Name());
        else if (image && share < kWidestControl && marker_band::IsCard(*image) &&
                 !_IsInACard(node))
            _Add(Kind::Card, node, {CornersOf(node, local)}, clip, node.Name());
        if (dynamic_cast<const Control*>(&element) && share < kWidestControl && Draws(node)) {
            // The pointer is good only until the next piece is added, as the vector may then move
            // its contents, so the two fields are filled in at once.
            if (Piece* piece =
                    _Add(Kind::Control, node, {CornersOf(node, local)}, clip, node.Name())) {
                piece->round = IsRound(node, bounds);
                piece->cutOff = IsCutByTheScreen(CornersOf(node, local), clip);
            }
        }
    }

    /// A card's lip and bars are of the card.
    bool _IsInACard(const Node& node) const {
        // Works because Walk() reaches a card before what lies under it in the tree, so the outer
        // card is already in the list when its parts are looked at.
        return std::ranges::any_of(pieces, [&](const Piece& piece) {
            return piece.kind == Kind::Card && node.IsInside(*piece.node);
        });
    }

    static Rect _BoundsOf(const Node& node) {
        return BoundsOf(CornersOf(node, node.Get<RectTransform>()->LocalRect()));
    }

    /// A dim over the screen hides all that is drawn before it but what shows through its hole.
    void _CoverAllBut(std::optional<Rect> hole) {
        // Only a dim without a hole marks its canvas as a dialog. The one with a hole leaves part
        // of the screen in view, and so a hand over it is not held to be over a dialog.
        if (!hole)
            _dialogs.push_back(_canvas);
        // With a hole, a piece stays if at least half of its bounds shows through: of 100 by 40
        // pixels, 1500 in the hole is less than 2000 and the piece goes, while 2500 keeps it, with
        // its bounds untrimmed. Things in the world are erased likewise, as they were added first.
        std::erase_if(pieces, [&](const Piece& piece) {
            return !hole || Area(Intersection(*hole, piece.bounds)) < Area(piece.bounds) * 0.5f;
        });
    }

    /// A marker is one piece, with all of its parts.
    void _AddSubtree(const Node& node, Kind kind, const Rect& clip) {
        Rect local{};
        bool first = true;
        for (const RectTransform* rect : node.GetAllInChildren<RectTransform>())
            for (const Vec2& corner : CornersOf(rect->GetNode(), rect->LocalRect())) {
                // Gathered in the marker's own space, so that a turned marker gets a box turned
                // with it, not a looser upright one.
                const Vec2 at = Vec2(node.InverseTransformPoint({corner, 0}));
                // The first corner starts the box. Growing it from the default rectangle would
                // draw the node's origin in, even where no part reaches it.
                local = first
                            ? Rect{at, {0, 0}}
                            : Rect::FromCorners(glm::min(local.min, at), glm::max(local.Max(), at));
                first = false;
            }
        _Add(kind, node, {CornersOf(node, local)}, clip, node.Name());
    }

    /// A hand that pulses is taken at its fullest, where it covers most.
    void _AddHand(const Node& node, const Rect& clip) {
        const auto outline = OutlineOfGlove(node);
        std::vector<Quad> parts(outline.begin(), outline.end());
        _Add(Kind::Hand, node, std::move(parts), clip, node.Name());
        // Climbs from the glove to the nearest node that has a target, and stops at a canvas if
        // there is none, which is why the target is asked for once more after the loop.
        const Node* owner = &node;
        while (owner && !hint_queue::TargetOf(*owner) && !owner->Get<Canvas>())
            owner = owner->Parent();
        Node* target = owner ? hint_queue::TargetOf(*owner) : nullptr;
        const Canvas* pointedInto = target ? target->GetInParent<Canvas>() : nullptr;
        // Without a target on a canvas the hand counts as pointing below everything, so that any
        // dialog walked before it, with a sort order above the lowest integer, is one it is drawn
        // over.
        const int below = pointedInto ? pointedInto->SortOrder() : std::numeric_limits<int>::min();
        // _Add() may have dropped the hand as clipped away, and the last piece is then some other
        // thing that must not get the target.
        if (!pieces.empty() && pieces.back().node.Get() == &node) {
            if (target)
                pieces.back().target = TouchRectOf(*target);
            // Holds only dialogs walked before the hand, that is, those drawn behind it. For a
            // target on a canvas of order 10, a dialog of order 20 counts; one of order 5 does
            // not, nor does the target's own canvas.
            pieces.back().overADialog = std::ranges::any_of(_dialogs, [&](const Canvas* dialog) {
                return dialog != pointedInto && dialog->SortOrder() > below;
            });
        }
    }

    void _AddWorldText(const Camera& camera, const Label& label) {
        const auto ink = TextInk(label);
        if (!label.IsActiveAndEnabled() || label.Text().empty() || !ink)
            return;
        const Node& node = label.GetNode();
        if (Distance(node.Position(), camera.GetNode().Position()) > kFarthestWorldText)
            return;
        Vec2 min{kInfinity}, max{-kInfinity};
        for (const Vec3& corner : CornersOfInWorld(node, *ink)) {
            const Vec3 at = camera.WorldToScreenPoint(corner);
            // One corner behind the camera drops the whole label, since a point there has no
            // meaningful place on the screen and would spoil the box.
            if (at.z <= 0)
                return;
            min = glm::min(min, Vec2(at));
            max = glm::max(max, Vec2(at));
        }
        _Add(Kind::WorldText, node, {{min, Vec2{min.x, max.y}, max, Vec2{max.x, min.y}}},
             ScreenRect(), PlainText(label.Text()));
    }

    /// Null when the clip leaves nothing of it.
    Piece* _Add(Kind kind, const Node& node, std::vector<std::array<Vec2, 4>> parts,
                const Rect& clip, std::string name) {
        // Needs at least one part. The bounds take in all the parts and are then clipped, but the
        // parts are stored as they are: OverlapArea() samples only within the bounds, so what
        // sticks out of the clip is not counted.
        Rect bounds = BoundsOf(parts[0]);
        for (const auto& part : parts) {
            const Rect more = BoundsOf(part);
            bounds = Rect::FromCorners(glm::min(bounds.min, more.min),
                                       glm::max(bounds.Max(), more.Max()));
        }
        bounds = Intersection(bounds, clip);
        if (Area(bounds) <= 0)
            return nullptr;
        pieces.push_back(
            {kind, std::move(parts), bounds, Ref<Node>(const_cast<Node*>(&node)), std::move(name)});
        return &pieces.back();
    }

    // Arrow nodes of the indicators passed so far, kept from canvas to canvas, as an arrow is
    // looked up when the walk comes to it.
    std::vector<const Node*> _markers;
    const Canvas* _canvas = nullptr;
    std::vector<const Canvas*> _dialogs;  ///< Those walked so far whose dim covers the screen.
};

// A scroll view is left out because it holds a whole list: taken for a button, it would make
// everything in it parts of one button.
bool IsButton(const Node& node) {
    const Control* control = node.Get<Control>();
    return control && !dynamic_cast<const ScrollView*>(control);
}

/// The node whose children are a button's face and captions, and so lie over each other.
const Node* OwningControl(const Piece& piece) {
    // Starts above the piece. A label inside a button finds the button itself, and a label that
    // stands next to a button under one parent finds that parent.
    for (const Node* node = piece.node->Parent(); node; node = node->Parent())
        if (IsButton(*node) || std::ranges::any_of(node->Children(), [](const Node* child) {
                return IsButton(*child);
            }))
            return node;
    return nullptr;
}

/// Whether the hand's fingertip is on no control: then it points at a thing in the world, and must
/// keep off that thing's label too.
bool PointsIntoTheWorld(const Piece& hand, const std::vector<Piece>& pieces) {
    // The glove's position serves as its fingertip. Controls that a dim has erased are no longer
    // among the pieces and so do not count.
    const Vec2 tip = Vec2(hand.node->Position());
    return std::ranges::none_of(pieces, [&](const Piece& piece) {
        return piece.kind == Kind::Control && piece.bounds.Contains(tip);
    });
}

bool IsWithin(const Piece& a, const Piece& b) {
    return a.node->IsInside(*b.node) || b.node->IsInside(*a.node);
}

/// A hand lies over the control that it points at, with its fingertip at the edge, and over no
/// other control nor any text.
bool PointsAt(const Piece& hand, const Piece& other) {
    // Either of the two may be the larger. An icon of 50 by 50 wholly inside a target of 100 by
    // 100 passes by its own area, and a control of 200 by 200 around that target passes by the
    // target's (10000 >= 8000). A neighbour that shares only a strip with it passes by neither.
    constexpr float kMostly = 0.8f;
    if (hand.kind != Kind::Hand || other.kind != Kind::Control || !hand.target)
        return false;
    const float both = Area(Intersection(other.bounds, *hand.target));
    return both >= kMostly * Area(other.bounds) || both >= kMostly * Area(*hand.target);
}

/// The arrow in the world and a speech bubble must be seen through the controls.
bool MustShow(const Piece& piece) {
    return piece.kind == Kind::WorldArrow || piece.kind == Kind::SpeechBubble;
}

/// A control that hides a little of the arrow in the world or of a speech bubble leaves it plain to
/// see. A bubble keeps wholly from under a card, as the day's clock, which is drawn over what is
/// said and so cuts off the words.
bool HidesFromTheWorld(const Piece& a, const Piece& b) {
    // For a bubble of 200 by 100 pixels, a control may cover up to 5000 of the 20000. A card over
    // a bubble counts at any overlap that got past the slack, while one over the arrow does not.
    // Kinds other than these hide nothing, so an arrow over a bubble passes.
    constexpr float kHidden = 0.25f;  ///< Of its box on the screen.
    const Piece& shown = MustShow(a) ? a : b;
    const Piece& other = MustShow(a) ? b : a;
    if (other.kind == Kind::Card)
        return shown.kind == Kind::SpeechBubble;
    return other.kind == Kind::Control && OverlapArea(shown, other) > kHidden * Area(shown.bounds);
}

/// A text over a title band is of the panel that the band heads, as its title or a caption of a
/// button on it; any other, such as a figure that floats by, covers the title or reads as part of
/// it.
bool IsOwnWordsOf(const Piece& band, const Piece& text) {
    // The band's parent is taken for the panel; a band without a parent can only own the texts
    // inside itself.
    const Node* panel = band.node->Parent();
    return text.node->IsInside(panel ? *panel : *band.node);
}

/// Of `a`, drawn first, and `b`, drawn over it.
bool IsMeant(const Piece& a, const Piece& b, const std::vector<Piece>& pieces) {
    // The rules go from the special to the general and the first that fits decides, so their order
    // matters. Each later one may assume that the kinds named above it are gone: nesting and
    // shared buttons, for example, are only weighed among controls, texts, markers and hands.
    if (MustShow(a) || MustShow(b))
        return !HidesFromTheWorld(a, b);
    if (a.kind == Kind::TitleBand && b.kind == Kind::Text)
        return IsOwnWordsOf(a, b);
    // Anything else may lie over or under a band, apart from a marker that the band is drawn over.
    if (a.kind == Kind::TitleBand || b.kind == Kind::TitleBand)
        return !(a.kind == Kind::Marker && b.kind == Kind::TitleBand);
    // A card is drawn under its words and counters, and a marker may lie over one; one that lies
    // over a marker hides where the marker points.
    if (a.kind == Kind::Card || b.kind == Kind::Card)
        return !(a.kind == Kind::Marker && b.kind == Kind::Card);
    if (a.kind == Kind::WorldText || b.kind == Kind::WorldText) {
        // If neither of the two is a hand, this picks the second, and the next line lets the pair
        // pass.
        const Piece& hand = a.kind == Kind::Hand ? a : b;
        return hand.kind != Kind::Hand || !PointsIntoTheWorld(hand, pieces);
    }
    if (IsWithin(a, b) || PointsAt(a, b) || PointsAt(b, a))
        return true;
    // Two pieces without an owner do not share one, so the null test must come first; otherwise
    // loose texts over each other would pass as parts of one button.
    const Node* owner = OwningControl(a);
    return owner && owner == OwningControl(b);
}

}  // namespace

std::vector<Piece> Pieces() {
    Collector collector;
    // The world goes first because the screen's canvases are drawn over it; added later, its
    // pieces would also escape being erased by a dialog's backdrop.
    collector.AddWorldArrows();
    collector.AddSpeechBubbles();
    collector.AddWorldTexts();
    for (const Canvas* canvas : GetUi().Canvases(Canvas::Space::Screen))
        collector.WalkCanvas(*canvas);
    return std::move(collector.pieces);
}

std::vector<Overlap> UnmeantOverlaps() {
    const std::vector<Piece> pieces = Pieces();
    const float slack = kSlack * Canvas::ScaleFactor();
    std::vector<Overlap> overlaps;
    // Starting the inner loop after i takes each pair once and always hands IsMeant() the lower
    // piece first.
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            const Piece& a = pieces[i];
            const Piece& b = pieces[j];
            const float area = OverlapArea(a, b);
            // The slack is a length, so its square is the area let pass: at a scale of 2 it is 12
            // pixels, and overlaps of up to 144 square pixels are ignored.
            if (area > slack * slack && !IsMeant(a, b, pieces))
                overlaps.push_back({a, b, area});
        }
    return overlaps;
}

namespace {

// Indexed by the value of Kind, so the order must follow that of the enum, and a new kind needs
// its words here at the same place.
constexpr std::string_view kKinds[] = {"control",       "text", "world text",
                                       "marker",        "hand", "arrow in the world",
                                       "speech bubble", "card", "title band"};

// Leaves out the coordinates, since Watch recognises a fault from one look to the next by this
// text. Places belong in Describe().
std::string Name(const Piece& piece) {
    return fmt::format("the {} \"{}\" ({})", kKinds[int(piece.kind)], piece.name,
                       piece.node ? piece.node->Path() : "gone");
}

std::string Describe(const Piece& piece) {
    return fmt::format("the {} \"{}\" ({}, at {:.0f},{:.0f} to {:.0f},{:.0f})",
                       kKinds[int(piece.kind)], piece.name,
                       piece.node ? piece.node->Path() : "gone", piece.bounds.min.x,
                       piece.bounds.min.y, piece.bounds.Max().x, piece.bounds.Max().y);
}

}  // namespace

std::vector<Fault> Faults() {
    std::vector<Fault> faults;
    for (const Overlap& overlap : UnmeantOverlaps()) {
        Fault& fault = faults.emplace_back(
            fmt::format("{} lies over {}", Name(overlap.b), Name(overlap.a)),
            fmt::format("{} lies over {}", Describe(overlap.b), Describe(overlap.a)));
        // Set only when exactly one of the two is a hand. Two hands over each other leave the
        // fault without one, and Watch then times it as it does a panel or a text.
        const bool handOverB = overlap.a.kind == Kind::Hand && overlap.b.kind != Kind::Hand;
        const bool handOverA = overlap.b.kind == Kind::Hand && overlap.a.kind != Kind::Hand;
        if (!handOverA && !handOverB)
            continue;
        const Piece& hand = handOverB ? overlap.a : overlap.b;
        const Piece& other = handOverB ? overlap.b : overlap.a;
        fault.hand = hand.node;
        // Measured from the other thing rather than from the screen, so a hand that moves together
        // with what it covers still counts as resting on it.
        fault.fingertipOffset = Vec2(hand.node->Position()) - other.bounds.Center();
    }
    for (const KQPfUIGameTip* tip : GetScenes().FindAll<KQPfUIGameTip>())
        if (tip->IsVisibleInHierarchy() && IsCoveredFromAbove(&tip->GetNode())) {
            const std::string words = tip->_textGameTip ? PlainText(tip->_textGameTip->Text()) : "";
            faults.push_back(
                {fmt::format("the hint line \"{}\" ({}) shows over a dialog", words,
                             tip->GetNode().Path()),
                 fmt::format("the hint line \"{}\" ({}, at {:.0f},{:.0f}) shows over a dialog",
                             words, tip->GetNode().Path(), tip->GetNode().Position().x,
                             tip->GetNode().Position().y)});
        }
    const Piece* firstHand = nullptr;
    // Must outlive firstHand, which points into it, and must not be changed while the loops run.
    const std::vector<Piece> pieces = Pieces();
    for (const Piece& piece : pieces)
        if (piece.cutOff)
            faults.push_back({fmt::format("{} is cut off by the screen's edge", Name(piece)),
                              fmt::format("{} is cut off by the screen's edge", Describe(piece))});
    // A hand over a dialog is reported as that alone and is not counted among the hints shown at
    // once. Of the others, each after the first is paired with the first: hands A, B and C give A
    // with B and A with C.
    for (const Piece& piece : pieces)
        if (piece.kind != Kind::Hand)
            continue;
        else if (piece.overADialog)
            faults.push_back({fmt::format("{} is drawn over a dialog", Name(piece)),
                              fmt::format("{} is drawn over a dialog", Describe(piece)), piece.node,
                              Vec2(piece.node->Position())});
        else if (!firstHand)
            firstHand = &piece;
        else
            faults.push_back(
                {fmt::format("two hints at once: {} and {}", Name(*firstHand), Name(piece)),
                 fmt::format("two hints at once: {} and {}", Describe(*firstHand),
                             Describe(piece))});
    return faults;
}

// Compares the present faults with those of the look before, by their unchanging text. A fault
// that is missing from a single look loses its times, because the list is replaced at the end, and
// starts afresh when it comes back.
void Watch::Look(double secondsPlayed) {
    // Turned into pixels, as the fingertip offsets are in pixels.
    const float reach = kRestingReach * Canvas::ScaleFactor();
    std::vector<Showing> showing;
    for (Fault& fault : Faults()) {
        const auto earlier = std::ranges::find(_showing, fault.what, &Showing::what);
        Showing now{fault.what, secondsPlayed, fault.fingertipOffset, secondsPlayed};
        if (earlier != _showing.end()) {
            now.since = earlier->since;
            // Within reach the earlier entry is kept whole, with its first resting place, so that
            // slow gliding adds up. With a reach of 30, a hand that moves 20 a look is still at
            // rest at 20, but at 40 it is too far from 0 and its rest begins anew there.
            if (Distance(earlier->restingAt, fault.fingertipOffset) <= reach)
                now = *earlier;
        }
        // A hand is timed from when it came to rest, anything else from when it first showed. A
        // text covered from 10.0 s on is noted at the first look from 10.5 s, under the time 10.0.
        const double from = fault.hand ? now.restingSince : now.since;
        if (secondsPlayed - from >= (fault.hand ? kResting : kLasting) &&
            !Contains(_reported, fault.what)) {
            // Never emptied here, so a fault that goes and returns is noted only once. It holds
            // the text without places, as the wording in _seen differs with the position and the
            // time.
            _reported.push_back(fault.what);
            _seen.push_back(fmt::format("at {:.1f} s: {}", from, fault.where));
        }
        showing.push_back(std::move(now));
    }
    _showing = std::move(showing);
}

}  // namespace screen_layers
