// Plays the first customer of a new game in a real window, from what the window shows alone: it
// starts the game as a program of its own, with a fresh save folder, reads the screen with an OCR
// and finds the game's guidance by colour and shape, and drives it with xdotool's mouse and keys.
// It knows nothing of the game's code, saves or scene. Needs an X display, xdotool and tesseract.
//
//   eyes CURBSIDE [SHOTS]       play; SHOTS, a folder for every picture that it decided on
//   eyes --look PICTURE...      say what it sees in pictures of the game
//
// EYES_VERBOSE=1 prints what each look saw; with --look, EYES_BLOBS=1 lists the yellow patches,
// EYES_TILL=1 reads the keypad and the change tray, EYES_LINES=1 lists the lines that a look at the
// whole screen reads, and EYES_BUTTON=WORD finds a button.

#include "tests/programs/eyes/player.h"
#include "tests/programs/eyes/till.h"

#include <cstdio>

namespace {

constexpr float kWindowWait = 60;
constexpr double kPlayLimit = 900;

int Look(int count, char** pictures) {
    std::filesystem::path work = std::filesystem::temp_directory_path() / "curbside-eyes-look";
    std::filesystem::create_directories(work);
    for (int i = 0; i < count; ++i) {
        Sight sight = See(Picture::LoadPng(pictures[i]), work.string());
        std::printf("%s: %s\n", pictures[i], sight.Describe().c_str());
        if (std::getenv("EYES_BLOBS"))
            ListYellow(sight.screen);
        if (const char* word = std::getenv("EYES_BUTTON"))
            if (std::optional<Point> at = ButtonSaying(sight.screen, word, work.string()))
                std::printf("  %s at (%d,%d)\n", word, at->x, at->y);
        if (std::getenv("EYES_LINES"))
            for (Ink ink : {Ink::Light, Ink::Dark})
                for (const Line& line : Read(sight.screen, sight.screen.Whole(),
                                             {.ink = ink, .layout = 11}, work.string()))
                    std::printf("  line (%d,%d)-(%d,%d) \"%s\"\n", line.box.left, line.box.top,
                                line.box.right, line.box.bottom, line.Text().c_str());
        if (std::getenv("EYES_TILL")) {
            std::vector<Blob> buttons = FindButtons(sight.screen);
            for (auto& [key, at] : ReadKeypad(sight.screen, buttons, work.string()))
                std::printf("  key %c at (%d,%d)\n", key, at.x, at.y);
            for (auto& [value, at] : ReadTray(sight.screen, buttons, work.string()))
                std::printf("  piece %d at (%d,%d)\n", value, at.x, at.y);
            if (std::optional<Point> ok = FindConfirm(sight.screen, buttons))
                std::printf("  confirm at (%d,%d)\n", ok->x, ok->y);
        }
    }
    std::filesystem::remove_all(work);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // One thread for each OCR: the game needs the processor more, and so do the tests beside it.
    setenv("OMP_THREAD_LIMIT", "1", 1);
    if (argc >= 3 && std::string(argv[1]) == "--look")
        return Look(argc - 2, argv + 2);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: eyes CURBSIDE [SHOTS] | eyes --look PICTURE...\n");
        return 2;
    }
    GameWindow window;
    std::string reason;
    const double start = Now();
    if (!window.Launch(argv[1], kWindowWait, reason)) {
        std::printf("%s\n", reason.c_str());
        return 1;
    }
    std::printf("the window opened in %.1f s, %dx%d\n", Now() - start, window.Width(),
                window.Height());
    Player player(window, argc == 3 ? argv[2] : "");
    const bool served = player.PlayFirstCustomer(kPlayLimit);
    std::printf("%s after %.1f s\n", served ? "played" : "FAILED", Now() - start);
    return served ? 0 : 1;
}
