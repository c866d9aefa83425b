#include "engine/ui/draw/ui_atlas.h"

namespace {

constexpr int kPadding = 1 << (UiAtlas::kMipLevels - 1);
constexpr int kAlignment = 16;  // Coarse, so that glyphs of about one height share a shelf.
constexpr int kLargestPicture = UiAtlas::kSide / 2;
/// Texels in the largest picture that keeps its cell while unused, for as long as it may come back.
constexpr int kDearestPicture = 512 * 512;

IVec2 CellSize(IVec2 pictureSize) {
    return (pictureSize + 2 * kPadding + kAlignment - 1) / kAlignment * kAlignment;
}

}  // namespace

Bitmap UiAtlas::Cell::Pixels() const {
    const Bitmap& whole = texture->Pixels();
    const Bitmap picture = whole.size == pictureSize ? whole : whole.Shrunk(pictureSize);
    Bitmap cell(CellSize(pictureSize));
    for (int y = 0; y < cell.size.y; ++y) {
        for (int x = 0; x < cell.size.x; ++x) {
            const IVec2 source = glm::clamp(IVec2(x, y) - kPadding, IVec2{0}, pictureSize - 1);
            const Color color = Unpack(picture.At(source.x, source.y));
            cell.At(x, y) = Pack(color.Shaded(color.a));
        }
    }
    return cell;
}

std::optional<Rect> UiAtlas::Place(const TexturePtr& texture, bool shows) {
    auto found = _cells.find(texture.get());
    if (found == _cells.end()) {
        const IVec2 pictureSize = glm::min(texture->Size(), kLargestPicture);
        const auto origin = _Allocate(CellSize(pictureSize));
        if (!origin) {
            _full = true;
            return std::nullopt;
        }
        const Cell cell{texture, texture->Revision(), *origin, pictureSize, _now};
        found = _cells.emplace(texture.get(), cell).first;
    }
    Cell& cell = found->second;
    cell.placed = _now;
    if (std::exchange(cell.revision, texture->Revision()) != texture->Revision())
        cell.copied = false;
    if (shows && !std::exchange(cell.copied, true))
        _changes.push_back(cell);
    const Vec2 size(Size());
    return Rect{Vec2(cell.origin + kPadding) / size, Vec2(cell.pictureSize) / size};
}

void UiAtlas::Clear(int height) {
    const double now = _now;
    *this = UiAtlas(height);
    _now = now;
}

void UiAtlas::Grow() {
    if (_height == kSide)
        return Clear(kSide);
    _height += kLowest;
    _full = false;
}

void UiAtlas::LetGoOfUnused(double seconds) {
    std::erase_if(_cells, [&](const auto& entry) {
        const Cell& cell = entry.second;
        // A picture that something else still holds may be shown again, and an icon would then be
        // painted anew, which could hold the frame: it keeps its cell, unless it is large, as a
        // loading screen's logo is.
        const bool mayComeBack = cell.texture.use_count() > 1 &&
                                 cell.pictureSize.x * cell.pictureSize.y <= kDearestPicture;
        if (seconds - cell.placed < kUnusedSeconds || mayComeBack)
            return false;
        _free.push_back({cell.origin, CellSize(cell.pictureSize)});
        return true;
    });
    _now = seconds;
}

std::optional<IVec2> UiAtlas::_Reuse(IVec2 size) {
    // The least room that holds it; what is left beside it and past it stays free.
    const auto room = std::ranges::min_element(_free, {}, [&](const Room& one) {
        return one.size.x >= size.x && one.size.y >= size.y ? one.size.x * one.size.y
                                                            : kSide * kSide + 1;
    });
    if (room == _free.end() || room->size.x < size.x || room->size.y < size.y)
        return std::nullopt;
    const Room taken = *room;
    _free.erase(room);
    if (taken.size.x > size.x)
        _free.push_back({taken.origin + IVec2{size.x, 0}, {taken.size.x - size.x, size.y}});
    if (taken.size.y > size.y)
        _free.push_back({taken.origin + IVec2{0, size.y}, {taken.size.x, taken.size.y - size.y}});
    return taken.origin;
}

std::optional<IVec2> UiAtlas::_Allocate(IVec2 size) {
    if (const auto origin = _Reuse(size))
        return origin;
    const auto fits = [&](const Shelf& shelf, bool sameHeight) {
        return (sameHeight ? shelf.height == size.y : shelf.height >= size.y) &&
               shelf.next.x + size.x <= kSide;
    };
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& one) { return fits(one, true); });
    const int top = _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
    if (shelf == _shelves.end() && top + size.y <= _height)
        shelf = _shelves.insert(shelf, {{0, top}, size.y});
    // With no room below, the least tall of the taller shelves with room at their end takes it: a
    // sheet that started anew would have every picture painted again, and each frame again while
    // they did not fit.
    if (shelf == _shelves.end()) {
        shelf = std::ranges::min_element(_shelves, {}, [&](const Shelf& one) {
            return fits(one, false) ? one.height : kSide + 1;
        });
        if (shelf == _shelves.end() || !fits(*shelf, false))
            return std::nullopt;
    }
    const IVec2 origin = std::exchange(shelf->next, shelf->next + IVec2{size.x, 0});
    // In a taller shelf, what is left above it is room for the next.
    if (shelf->height > size.y)
        _free.push_back({origin + IVec2{0, size.y}, {size.x, shelf->height - size.y}});
    return origin;
}
