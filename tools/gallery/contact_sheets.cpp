/*
 * Shrinks pictures to one width, puts a name strip under each and tiles them into PNG sheets by
 * folder. Add stores the labelled thumbnails; Save later cuts each group into pages. Bitmaps count
 * y from the bottom, so the label and grid code flip it.
 */
#include "tools/gallery/contact_sheets.h"

#include <stb/stb_easy_font.h>

namespace {

constexpr int kThumbnailWidth = 480;
constexpr int kColumns = 4;
constexpr int kPerSheet = 16;
constexpr int kGap = 4;
constexpr int kLabelHeight = 24;
constexpr int kLabelScale = 2;
constexpr Color kPaper = Color::Hex(0x20242c);

Bitmap MakeLabel(std::string text) {
    struct Corner {
        float x, y, z;
        uint32_t color;
    };
    // Room for 16 quads a character; the resize then keeps just those printed.
    std::vector<std::array<Corner, 4>> strokes(text.size() * 16);
    strokes.resize(stb_easy_font_print(2, 2, text.data(), nullptr, strokes.data(),
                                       int(std::span(strokes).size_bytes())));

    Bitmap label({kThumbnailWidth, kLabelHeight}, kPaper);
    for (const auto& corners : strokes) {
        const IVec2 from = IVec2(corners[0].x, corners[0].y) * kLabelScale;
        const IVec2 to = IVec2(corners[2].x, corners[2].y) * kLabelScale;
        // The font's y grows downwards, so to.y, the stroke's lower edge, is taken from the
        // label's top.
        label.Paste(Bitmap(to - from, Color::White()), {from.x, kLabelHeight - to.y});
    }
    return label;
}

Bitmap MakeSheet(std::span<const Bitmap> thumbnails) {
    const int count = int(thumbnails.size());
    // Needs at least one thumbnail; the first sets the cell size for all.
    const IVec2 cell = thumbnails.front().size + kGap;
    const IVec2 grid{std::min(count, kColumns), (count + kColumns - 1) / kColumns};
    Bitmap sheet(grid * cell + kGap, kPaper);
    // Of six thumbnails, i = 4 falls in column 0, row 2 - 1 - 1 = 0, the bottom one.
    for (int i = 0; i < count; ++i)
        sheet.Paste(thumbnails[i], IVec2{i % kColumns, grid.y - 1 - i / kColumns} * cell + kGap);
    return sheet;
}

}  // namespace

void ContactSheets::Add(const std::string& name, const Bitmap& picture) {
    const size_t slash = name.rfind('/');
    const bool inFolder = slash != std::string::npos;
    const IVec2 size{kThumbnailWidth, kThumbnailWidth * picture.size.y / picture.size.x};

    Bitmap thumbnail(size + IVec2{0, kLabelHeight});
    thumbnail.Paste(MakeLabel(inFolder ? name.substr(slash + 1) : name), {0, 0});
    thumbnail.Paste(picture.Shrunk(size), {0, kLabelHeight});
    _thumbnails[inFolder ? name.substr(0, slash) : "top"].push_back(std::move(thumbnail));
}

// With nothing added it writes nothing and returns true, as a --list run needs.
bool ContactSheets::Save(const std::filesystem::path& folder) const {
    for (const auto& [group, thumbnails] : _thumbnails) {
        for (size_t first = 0; first < thumbnails.size(); first += kPerSheet) {
            const size_t count = std::min<size_t>(kPerSheet, thumbnails.size() - first);
            // 40 thumbnails make pages of 16, 16 and 8, ending in "", "_2" and "_3".
            const std::string page = first ? "_" + std::to_string(first / kPerSheet + 1) : "";
            if (!MakeSheet(std::span(thumbnails).subspan(first, count))
                     .SavePng(folder / ("sheet_" + FileNameOf(group) + page + ".png")))
                return false;
        }
    }
    return true;
}

std::string FileNameOf(std::string name) {
    // std::isalnum is undefined for negative values other than EOF, hence the unsigned char.
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c) && c != '-'; }, '_');
    return name;
}
