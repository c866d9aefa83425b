#include "content/launch.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/quality.h"
#include "engine/render/screenshot.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "tools/gallery/contact_sheets.h"
#include "tools/gallery/dialog_check.h"
#include "tools/gallery/spectrograms.h"
#include "tools/gallery/stage.h"

#include <cstdio>

namespace {

constexpr std::string_view kUsage =
    "usage: gallery --list [NAME...]\n"
    "       gallery --out DIR [--size WxH] [--quality 0|1|2] [--evening] [NAME...]\n"
    "       gallery --sounds DIR\n"
    "A NAME takes in all that begins with it; with none, everything is taken, and a dialog\n"
    "that no picture shows open fails the run.\n";

/// Long enough for a scene to build itself and a dialog to open.
constexpr float kSceneSeconds = 1.2f;
constexpr float kTemplateSeconds = 0.1f;
constexpr int kLongestSide = 8192;

struct Options {
    bool list = false;
    std::filesystem::path out;
    IVec2 size{1280, 720};
    int quality = 0;
    bool evening = false;
    std::vector<std::string> names;
};

bool ParseValue(std::string_view option, const char* value, Options& options) {
    char extra = 0;
    if (option == "--size") {
        IVec2& size = options.size;
        return std::sscanf(value, "%5dx%5d%c", &size.x, &size.y, &extra) == 2 &&
               size == glm::clamp(size, 1, kLongestSide);
    }
    if (option == "--quality") {
        int& level = options.quality;
        return std::sscanf(value, "%1d%c", &level, &extra) == 1 && level <= Quality::kHighest;
    }
    options.out = value;
    return option == "--out";
}

std::optional<Options> Parse(std::span<char*> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--list")
            options.list = true;
        else if (argument == "--evening")
            options.evening = true;
        else if (!argument.starts_with("-"))
            options.names.emplace_back(argument);
        else if (++i == arguments.size() || !ParseValue(argument, arguments[i], options))
            return std::nullopt;
    }
    return options.list == options.out.empty() ? std::optional(options) : std::nullopt;
}

/// Prints the current engine's content faults; true when there are none.
bool IsFaultless(std::string_view name) {
    const std::vector<std::string> faults = Faults().Take();
    for (const std::string& fault : faults)
        fmt::print(stderr, "gallery: {}: content fault: {}\n", name, fault);
    return faults.empty();
}

/// Prints each label whose text spills out of its rectangle even at its smallest; true when none
/// does.
bool TextFits(std::string_view name) {
    // In the label's own units. A line stands a little taller than its font.
    constexpr Vec2 kSlack{2, 6};
    bool fits = true;
    for (const Node* root : GetScenes().Roots())
        for (const Label* label : root->GetAllInChildren<Label>()) {
            const Vec2 room = label->GetRect().Size() + kSlack;
            const Vec2 need = label->RenderedSize();
            if (label->Text().empty() || !label->IsEnabled() ||
                (need.x <= room.x && need.y <= room.y))
                continue;
            fmt::print(stderr,
                       "gallery: {}: \"{}\" needs {:.0f} x {:.0f} but has {:.0f} x {:.0f}\n", name,
                       label->Text(), need.x, need.y, room.x - kSlack.x, room.y - kSlack.y);
            fits = false;
        }
    return fits;
}

std::vector<std::string> NamesStartingWith(std::string_view prefix) {
    std::vector<std::string> names = GetResources().List<Exhibit>(prefix);
    std::ranges::move(GetResources().List<Template>(prefix), std::back_inserter(names));
    std::ranges::move(GetResources().List<SceneRecipe>(prefix), std::back_inserter(names));
    return names;
}

/// Throws std::runtime_error for a prefix that takes in nothing.
std::set<std::string> Choose(const std::vector<std::string>& prefixes) {
    HeadlessPlatform platform;
    Engine engine(platform);
    InstallContent();

    std::set<std::string> chosen;
    for (const std::string& prefix : prefixes.empty() ? std::vector<std::string>{""} : prefixes) {
        const std::vector<std::string> names = NamesStartingWith(prefix);
        if (names.empty())
            throw std::runtime_error(fmt::format("no name begins with \"{}\"", prefix));
        chosen.insert(names.begin(), names.end());
    }
    return chosen;
}

/// An exhibit under a template's or a scene's name takes its place.
Exhibit ExhibitNamed(const std::string& name) {
    if (const Exhibit* exhibit = GetResources().Find<Exhibit>(name))
        return *exhibit;
    if (GetResources().Find<SceneRecipe>(name))
        return {.prepare = [name](Node&) { GetScenes().Load(name); },
                .seconds = kSceneSeconds,
                .needsGame = true};
    if (name.starts_with("Startup/"))
        return {.needsGame = true};
    return {.prepare = [name](Node& root) { Instantiate(name, &root); },
            .seconds = kTemplateSeconds,
            .needsGame = true};
}

/// Each picture has an engine and a save folder of its own. Adds the dialogs that it shows. False
/// on a content fault.
bool Draw(const std::string& name, const Options& options, ContactSheets& sheets,
          std::set<std::string>& dialogs) {
    HeadlessPlatform platform;
    platform.screenSize = options.size;
    Engine engine(platform);
    InstallContent();

    Exhibit exhibit = ExhibitNamed(name);
    exhibit.evening |= options.evening;
    Stage(name, exhibit);
    Quality::SetLevel(options.quality);
    DrawOffscreen();  // So that the counts are those of a frame whose shadows are kept.
    const Bitmap picture = TakeScreenshot();
    const bool fits = TextFits(name);
    const bool whole = DialogsAreWhole(name);
    dialogs.merge(ShownDialogs());

    const std::filesystem::path file = options.out / (FileNameOf(name) + ".png");
    if (!picture.SavePng(file))
        throw std::runtime_error("cannot write " + file.string());
    sheets.Add(name, picture);
    const RenderStats stats = LastRenderStats();
    fmt::print("{}: {} draws, {} triangles\n", file.string(), stats.draws, stats.triangles);
    return IsFaultless(name) && fits && whole;
}

bool Run(const Options& options) {
    ContactSheets sheets;
    std::set<std::string> dialogs;
    bool faultless = true;
    for (const std::string& name : Choose(options.names)) {
        if (options.list)
            fmt::print("{}\n", name);
        else
            faultless &= Draw(name, options, sheets, dialogs);
    }
    if (!sheets.Save(options.out))
        throw std::runtime_error("cannot write the contact sheets");
    // Only the whole gallery holds every exhibit that may open a dialog.
    const bool whole = !options.list && options.names.empty();
    return faultless && (!whole || EveryDialogIsShown(dialogs));
}

}  // namespace

int main(int argc, char** argv) {
    // A line for each picture as it is saved, even into a pipe, so that a run that dies shows
    // which picture it had reached.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    if (argc == 3 && std::string_view(argv[1]) == "--sounds")
        return DrawSpectrograms(argv[2]) ? 0 : 1;
    const std::optional<Options> options = Parse(std::span(argv, argc).subspan(1));
    if (!options) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    try {
        return Run(*options) ? 0 : 1;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "gallery: {}\n", error.what());
        return 1;
    }
}
