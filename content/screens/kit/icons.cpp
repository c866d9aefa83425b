/*
 * Builds the sprite behind an Icon. A symbol is composed from simple figures, joined with + and
 * cut with -, in a space centred on zero that runs to about 1 on each side, x to the right and y
 * up. Draw picks the figure for a symbol, and the Icon constructor turns it into a sprite on first
 * use and keeps it in a static table, so later icons of that symbol share it. Emoji skip all of
 * this and get their sprite from the fonts.
 */
#include "content/screens/kit/icons.h"

#include "engine/ui/draw/distance_field.h"
#include "engine/ui/text/font.h"

namespace kit {
namespace {

using namespace figure;

constexpr float kBold = 0.4f;
constexpr float kMedium = 0.27f;
constexpr float kThin = 0.18f;

// Those that point do so to the right.

Figure Cross(float reach, float width) {
    return Stroke({{-reach, 0}, {reach, 0}}, width) + Stroke({{0, -reach}, {0, reach}}, width);
}

// Turning is counterclockwise, as y runs up: Turned(90) takes the tip from (0.35, 0) to (0, 0.35)
// for Up, and -90 takes it down.
Figure Chevron() { return Stroke({{-0.3f, 0.65f}, {0.35f, 0}, {-0.3f, -0.65f}}, kBold); }

Figure Arrow() {
    return RoundedBox({1.1f, 0.66f}, 0.12f, {-0.35f, 0}) +
           Polygon({{0.08f, 0.68f}, {0.8f, 0}, {0.08f, -0.68f}}).Grown(0.12f);
}

Figure Triangle(float size) {
    // The growth scales with the size too, so a small triangle keeps the proportions of a large
    // one. At 0.8 it runs from -0.64 to 0.88.
    return Polygon({Vec2{-0.6f, 0.85f} * size, Vec2{0.9f, 0} * size, Vec2{-0.6f, -0.85f} * size})
        .Grown(0.2f * size);
}

Figure Gear() {
    Figure wheel = Disc(0.7f);
    // Each bar runs through the centre and makes two opposite teeth, so four turns give eight.
    for (const float turn : {0.0f, 45.0f, 90.0f, 135.0f})
        wheel = wheel + RoundedBox({1.92f, 0.38f}, 0.1f).Turned(turn);
    // The hole is cut last, as the bars would fill it again.
    return wheel - Disc(0.3f);
}

Figure Star() {
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * kPi / 5;
        corners.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 == 0 ? 0.88f : 0.43f));
    }
    // With its points grown, the star reaches 1.02 up but only about 0.85 down, so moving it by
    // 0.08 centres its height.
    return Polygon(std::move(corners)).Grown(0.14f).Moved({0, -0.08f});
}

Figure Speaker() {
    return Polygon({{-0.85f, 0.22f},
                    {-0.5f, 0.22f},
                    {-0.05f, 0.62f},
                    {-0.05f, -0.62f},
                    {-0.5f, -0.22f},
                    {-0.85f, -0.22f}})
        .Grown(0.1f);
}

Figure Handset(Vec2 size) {
    // The opening sits 0.08 high: at 1.16 by 1.9 it leaves a rim of 0.16 at the sides, 0.2 at the
    // top and 0.36 at the bottom.
    return RoundedBox(size, 0.22f) - RoundedBox(size - Vec2{0.32f, 0.56f}, 0.07f, {0, 0.08f});
}

// + and - apply from left to right, so a cut takes from all that stands before it and from nothing
// that is added after. Keep cuts at the end of an expression unless a later part should cover
// them.
Figure Draw(Symbol symbol) {
    switch (symbol) {
    case Symbol::Close: return Cross(0.8f, kBold).Turned(45);
    case Symbol::Check: return Stroke({{-0.7f, 0}, {-0.22f, -0.5f}, {0.72f, 0.55f}}, kBold);
    case Symbol::Plus: return Cross(0.68f, kBold);
    case Symbol::Minus: return Stroke({{-0.68f, 0}, {0.68f, 0}}, kBold);
    case Symbol::Left: return Chevron().Turned(180);
    case Symbol::Right: return Chevron();
    case Symbol::Up: return Chevron().Turned(90);
    case Symbol::Down: return Chevron().Turned(-90);
    case Symbol::ArrowLeft: return Arrow().Turned(180);
    case Symbol::ArrowRight: return Arrow();
    case Symbol::ArrowUp: return Arrow().Turned(90);
    case Symbol::ArrowDown: return Arrow().Turned(-90);
    case Symbol::Play: return Triangle(0.8f);
    case Symbol::Pause:
        return RoundedBox({0.5f, 1.6f}, 0.16f, {-0.42f, 0}) +
               RoundedBox({0.5f, 1.6f}, 0.16f, {0.42f, 0});
    case Symbol::FastForward:
        return Triangle(0.58f).Moved({-0.5f, 0}) + Triangle(0.58f).Moved({0.35f, 0});
    case Symbol::Video:
        return RoundedBox({1.4f, 1.24f}, 0.28f, {-0.3f, 0}) +
               Polygon({{0.3f, 0}, {0.9f, 0.42f}, {0.9f, -0.42f}}).Grown(0.1f) -
               Triangle(0.32f).Moved({-0.34f, 0});
    case Symbol::Undo:
        // The arc ends at (0.24, 0.36) and (0.24, -0.68), its centre height of -0.16 plus and
        // minus the radius of 0.52. Both strokes start there, so a change to the arc must move
        // them too.
        return Arc(0.52f, -90, 90, 0.32f, {0.24f, -0.16f}) +
               Stroke({{0.24f, 0.36f}, {-0.4f, 0.36f}}, 0.32f) +
               Stroke({{0.24f, -0.68f}, {-0.3f, -0.68f}}, 0.32f) +
               Triangle(0.46f).Turned(180).Moved({-0.46f, 0.36f});
    case Symbol::Backspace:
        return Polygon({{-0.85f, 0},
                        {-0.35f, 0.55f},
                        {0.84f, 0.55f},
                        {0.84f, -0.55f},
                        {-0.35f, -0.55f}})
                   .Grown(0.14f) -
               Cross(0.36f, 0.2f).Turned(45).Moved({0.22f, 0});
    case Symbol::Exit:
        return Stroke({{-0.1f, 0.75f}, {-0.75f, 0.75f}, {-0.75f, -0.75f}, {-0.1f, -0.75f}},
                      kMedium) +
               Stroke({{-0.2f, 0}, {0.8f, 0}}, kMedium) +
               Stroke({{0.4f, 0.4f}, {0.8f, 0}, {0.4f, -0.4f}}, kMedium);
    case Symbol::Menu: {
        const Figure line = Stroke({{-0.72f, 0}, {0.72f, 0}}, 0.32f);
        return line + line.Moved({0, 0.6f}) + line.Moved({0, -0.6f});
    }
    case Symbol::Gear: return Gear();
    case Symbol::Home:
        // The doorway reaches down to -1.18, past the floor at -0.83, so its lower rounded corners
        // fall outside the house and it opens square at the bottom.
        return Polygon({{0, 0.8f},
                        {0.85f, 0.05f},
                        {0.58f, 0.05f},
                        {0.58f, -0.72f},
                        {-0.58f, -0.72f},
                        {-0.58f, 0.05f},
                        {-0.85f, 0.05f}})
                   .Grown(0.11f) -
               RoundedBox({0.42f, 1}, 0.14f, {0, -0.68f});
    case Symbol::Lock:
        // The lower part of the shackle is hidden by the body, which spans -0.94 to 0.18. The
        // keyhole is cut after both, or the shackle's lower bend would run across it.
        return RoundedBox({1.5f, 1.12f}, 0.24f, {0, -0.38f}) +
               RoundedBox({0.86f, 1.3f}, 0.43f, {0, 0.17f}).Outline(0.24f) -
               Stroke({{0, -0.25f}, {0, -0.52f}}, 0.24f);
    case Symbol::Trash:
        return Polygon({{-0.52f, 0.22f}, {0.52f, 0.22f}, {0.42f, -0.8f}, {-0.42f, -0.8f}})
                   .Grown(0.13f) +
               Stroke({{-0.72f, 0.6f}, {0.72f, 0.6f}}, 0.24f) +
               RoundedBox({0.6f, 0.3f}, 0.12f, {0, 0.78f}) -
               Stroke({{-0.2f, 0.04f}, {-0.17f, -0.6f}}, 0.14f) -
               Stroke({{0.2f, 0.04f}, {0.17f, -0.6f}}, 0.14f);
    case Symbol::Search:
        return Disc(0.54f, {-0.2f, 0.2f}).Outline(kMedium) +
               Stroke({{0.26f, -0.26f}, {0.72f, -0.72f}}, 0.34f);
    case Symbol::Info: return Disc(0.23f, {0, 0.68f}) + Stroke({{0, 0.08f}, {0, -0.7f}}, kBold);
    case Symbol::Question:
        // The arc runs from its bottom, at (0, -0.02), round the right side to just short of the
        // far left. The stem starts at that same bottom point.
        return Arc(0.4f, -90, 170, 0.32f, {0, 0.38f}) + Stroke({{0, -0.02f}, {0, -0.2f}}, 0.32f) +
               Disc(0.2f, {0, -0.72f});
    case Symbol::Alert: return Draw(Symbol::Info).Turned(180);
    case Symbol::Clock: return Disc(0.94f) - Stroke({{0, 0.55f}, {0, 0}, {0.38f, -0.24f}}, 0.22f);
    case Symbol::Star: return Star();
    case Symbol::Heart:
        return Disc(0.52f, {-0.43f, 0.32f}) + Disc(0.52f, {0.43f, 0.32f}) +
               Polygon({{-0.74f, 0.03f}, {0, 0.3f}, {0.74f, 0.03f}, {0, -0.74f}}).Grown(0.1f);
    case Symbol::Bolt:
        return Polygon({{0.25f, 0.88f},
                        {-0.55f, -0.1f},
                        {-0.05f, -0.1f},
                        {-0.25f, -0.88f},
                        {0.55f, 0.1f},
                        {0.05f, 0.1f}})
            .Grown(0.1f);
    case Symbol::Person:
        return Disc(0.42f, {0, 0.48f}) + RoundedBox({1.5f, 0.82f}, 0.38f, {0, -0.48f});
    case Symbol::Cart:
        return Stroke({{-0.88f, 0.72f}, {-0.62f, 0.72f}, {-0.36f, -0.3f}, {0.62f, -0.3f}}, kThin) +
               Polygon({{-0.5f, 0.46f}, {0.84f, 0.46f}, {0.68f, -0.02f}, {-0.4f, -0.1f}})
                   .Grown(0.09f) +
               Disc(0.18f, {-0.26f, -0.68f}) + Disc(0.18f, {0.52f, -0.68f});
    case Symbol::Phone: return Handset({1.16f, 1.9f});
    case Symbol::Sound: return Speaker() + Arc(0.42f, -42, 42, kThin) + Arc(0.8f, -48, 48, kThin);
    case Symbol::Muted: return Speaker() + Cross(0.36f, kThin).Turned(45).Moved({0.58f, 0});
    case Symbol::Music:
        return Stroke({{-0.3f, -0.5f}, {-0.3f, 0.6f}, {0.68f, 0.8f}, {0.68f, -0.32f}}, 0.22f) +
               Stroke({{-0.3f, 0.45f}, {0.68f, 0.65f}}, 0.22f) + Disc(0.34f, {-0.53f, -0.56f}) +
               Disc(0.34f, {0.45f, -0.38f});
    case Symbol::Vibration: {
        const Figure wave = Stroke({{0.82f, 0.4f}, {0.82f, -0.4f}}, kThin);
        return Handset({1, 1.7f}) + wave + wave.Turned(180);
    }
    case Symbol::Pointer: return Triangle(0.8f).Turned(-90);
    // Symbol::Disc has no case of its own and lands here, and so would a new symbol that was not
    // given one.
    default: return Disc(1);
    }
}

}  // namespace

Icon::Icon(Symbol symbol) {
    static std::array<SpritePtr, static_cast<size_t>(Symbol::Count)> made;
    // at() throws for Symbol::Count, which lies one past the last slot.
    SpritePtr& shared = made.at(static_cast<size_t>(symbol));
    if (!shared)
        shared = MakeSprite(Draw(symbol));
    sprite = shared;
}

Icon::Icon(const char* emoji) : sprite(fonts::EmojiSprite(emoji)) {}

}  // namespace kit
