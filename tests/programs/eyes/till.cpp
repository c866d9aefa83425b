#include "tests/programs/eyes/till.h"

#include "tests/programs/eyes/reading.h"

namespace {

/// Square pixels: the green of a confirm button, whole or in pieces.
constexpr int kLeastConfirmArea = 2500;
constexpr int kLeastConfirmPiece = 200;
/// Pixels between two pieces of one button's face, as a hand's finger parts them.
constexpr int kConfirmPieceGap = 24;

bool ButtonCream(Rgb c) {
    return c.r >= 245 && c.g >= 242 && c.b >= 232 && c.r - c.b >= 3 && c.r - c.b <= 16;
}
bool ButtonGreen(Rgb c) { return c.g >= 170 && c.g - c.r >= 40 && c.g - c.b >= 60; }
bool ButtonRed(Rgb c) { return c.r >= 190 && c.g <= 135 && c.b <= 125 && c.r - c.g >= 100; }
bool ButtonOrange(Rgb c) {
    return c.r >= 225 && c.g >= 120 && c.g <= 190 && c.b <= 110 && c.r - c.b >= 140;
}

/// The value that a tray button shows in `box`, in cents; 0 when it does not read as one.
int PieceIn(const Picture& screen, Box box, const std::string& workFolder) {
    std::vector<Line> read =
        Read(screen, box, {.ink = Ink::Dark, .scale = 2, .layout = 7}, workFolder);
    const std::string text = read.empty() ? "" : read.front().Text();
    if (std::getenv("EYES_TILL"))
        std::printf("    piece reads \"%s\"\n", text.c_str());
    // The value is the number after the last sign: the note's or coin's face may read before it.
    // The OCR reads the cent sign as itself, or as a "c" or a euro sign.
    size_t sign = std::string::npos;
    bool cents = false;
    for (std::string_view mark : {"$", "\u00a2", "c", "\u20ac"}) {
        size_t at = text.rfind(mark);
        if (at != std::string::npos && (sign == std::string::npos || at > sign)) {
            sign = at + mark.size();
            cents = mark != "$";
        }
    }
    if (sign == std::string::npos)
        return 0;
    int value = 0, digits = 0;
    for (size_t i = sign; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            value = value * 10 + (text[i] - '0'), ++digits;
        else if (text[i] != ' ' || digits > 0)
            break;
    }
    if (digits == 0 || digits > 2)
        return 0;
    return cents ? value : value * 100;
}

}  // namespace

std::vector<Blob> FindButtons(const Picture& screen) {
    std::vector<Blob> buttons;
    for (const Blob& blob : FindBlobs(screen, screen.Whole(), ButtonCream, 1500))
        if (blob.box.Width() >= 50 && blob.box.Width() <= 260 && blob.box.Height() >= 35 &&
            blob.box.Height() <= 130 && blob.Fill() > 0.4f)
            buttons.push_back(blob);
    return buttons;
}

std::optional<Point> FindConfirm(const Picture& screen, const std::vector<Blob>& buttons) {
    if (buttons.empty())
        return {};
    Box around = buttons.front().box;
    for (const Blob& b : buttons)
        around = {std::min(around.left, b.box.left), std::min(around.top, b.box.top),
                  std::max(around.right, b.box.right), std::max(around.bottom, b.box.bottom)};
    // A hint hand that points at the button may cut its face in pieces, each smaller than a
    // button: pieces side by side make one face, and the largest face is the button.
    struct Face {
        Box box;
        int area = 0;
    };
    std::vector<Face> faces;
    for (const Blob& piece : FindBlobs(screen, around.Grown(120), ButtonGreen, kLeastConfirmPiece))
        faces.push_back({piece.box, piece.area});
    const auto near = [](const Box& a, const Box& b) {
        const Box grown = a.Grown(kConfirmPieceGap);
        return b.right > grown.left && b.left < grown.right && b.bottom > grown.top &&
               b.top < grown.bottom;
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < faces.size() && !merged; ++i)
            for (size_t j = i + 1; j < faces.size() && !merged; ++j)
                if (near(faces[i].box, faces[j].box)) {
                    const Box& a = faces[i].box;
                    const Box& b = faces[j].box;
                    faces[i] = {{std::min(a.left, b.left), std::min(a.top, b.top),
                                 std::max(a.right, b.right), std::max(a.bottom, b.bottom)},
                                faces[i].area + faces[j].area};
                    faces.erase(faces.begin() + long(j));
                    merged = true;
                }
    }
    const auto largest = std::max_element(
        faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.area < b.area; });
    if (largest == faces.end() || largest->area < kLeastConfirmArea)
        return {};
    return largest->box.Centre();
}

std::map<char, Point> ReadKeypad(const Picture& screen, const std::vector<Blob>& buttons,
                                 const std::string& workFolder) {
    std::map<char, Point> keys;
    for (const Blob& button : buttons) {
        std::vector<Line> read =
            Read(screen, button.box.Grown(-4),
                 {.ink = Ink::Dark, .scale = 2, .layout = 10, .only = "0123456789."}, workFolder);
        std::string text = read.empty() ? "" : Plain(read.front().Text());
        if (text.size() == 1)
            keys[text[0]] = button.box.Centre();
    }
    // A key under the hint hand does not read: the digits stand in a grid of three columns, 1 4 7
    // down the first, and 4 5 6 along one row, whichever way up the rows go.
    for (char d = '1'; d <= '9'; ++d) {
        if (keys.count(d))
            continue;
        std::optional<int> x, y;
        for (char other = '1'; other <= '9'; ++other) {
            if (!keys.count(other))
                continue;
            if ((other - '1') % 3 == (d - '1') % 3)
                x = keys[other].x;
            if ((other - '1') / 3 == (d - '1') / 3)
                y = keys[other].y;
        }
        if (x && y)
            keys[d] = {*x, *y};
    }
    // The point is small and may not read: it is the key to the right of the zero.
    if (!keys.count('.') && keys.count('0'))
        for (const Blob& button : buttons)
            if (std::abs(button.box.Centre().y - keys['0'].y) < 20 &&
                button.box.Centre().x > keys['0'].x + 40)
                keys['.'] = button.box.Centre();
    return keys;
}

std::map<int, Point> ReadTray(const Picture& screen, const std::vector<Blob>& buttons,
                              const std::string& workFolder) {
    // A button shows its note or coin on the left, and its value, "$ 20" or "\u00a2 25", on the
    // right; a note also says its value on its face.
    std::map<int, Point> pieces;
    for (const Blob& button : buttons) {
        const Box& b = button.box;
        if (std::getenv("EYES_TILL"))
            std::printf("    button (%d,%d)-(%d,%d)\n", b.left, b.top, b.right, b.bottom);
        const int split = b.left + b.Width() * 2 / 5;
        int value = PieceIn(screen, b.Grown(-3), workFolder);
        if (value == 0)
            value = PieceIn(screen, {split, b.top + 4, b.right - 4, b.bottom - 4}, workFolder);
        if (value == 0)
            value = PieceIn(screen, {b.left + 4, b.top + 4, split + 8, b.bottom - 4}, workFolder);
        if (value > 0)
            pieces[value] = b.Centre();
    }
    return pieces;
}

namespace {

/// The red, green and orange buttons, from the top down.
std::vector<Blob> FindColouredButtons(const Picture& screen) {
    std::vector<Blob> buttons;
    for (PixelTest test : {PixelTest(ButtonRed), PixelTest(ButtonGreen), PixelTest(ButtonOrange)})
        for (const Blob& blob : FindBlobs(screen, screen.Whole(), test, 2500))
            if (blob.box.Width() >= 80 && blob.box.Width() <= 400 && blob.box.Height() >= 40 &&
                blob.box.Height() <= 140 && blob.Fill() > 0.5f)
                buttons.push_back(blob);
    std::sort(buttons.begin(), buttons.end(),
              [](const Blob& a, const Blob& b) { return a.box.top < b.box.top; });
    return buttons;
}

}  // namespace

std::optional<Point> ButtonUnder(const Picture& screen, Point at) {
    for (const Blob& button : FindColouredButtons(screen))
        if (button.box.Grown(10).Contains(at))
            return button.box.Centre();
    return {};
}

std::optional<Point> ButtonSaying(const Picture& screen, std::string_view word,
                                  const std::string& workFolder) {
    // Red, green and orange buttons with white words: alone, their words read better than on a
    // busy screen.
    std::vector<Blob> buttons = FindColouredButtons(screen);
    for (const Blob& button : buttons)
        for (ReadOptions options : {ReadOptions{.ink = Ink::Light, .scale = 2, .layout = 7},
                                    ReadOptions{.ink = Ink::Light, .scale = 3, .layout = 6}}) {
            std::string text;
            for (const Line& line : Read(screen, button.box.Grown(4), options, workFolder))
                text += line.Text() + " ";
            if (std::getenv("EYES_VERBOSE"))
                std::printf("    button at (%d,%d) reads \"%s\"\n", button.box.Centre().x,
                            button.box.Centre().y, text.c_str());
            if (Says(text, word))
                return button.box.Centre();
        }
    return {};
}
