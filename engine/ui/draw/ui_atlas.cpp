#include "engine/ui/draw/ui_atlas.h"

namespace {

constexpr int kPadding = 1 << (UiAtlas::kMipLevels - 1);
constexpr int kAlignment = 16;  // Coarse, so that glyphs of about one height share a shelf.
constexpr int kLargestPicture = UiAtlas::kSide / 2;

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

std::optional<Rect> UiAtlas::Place(const TexturePtr& texture) {
    auto found = _cells.find(texture.get());
    if (found == _cells.end()) {
        const IVec2 pictureSize = glm::min(texture->Size(), kLargestPicture);
        const auto origin = _Allocate(CellSize(pictureSize));
        if (!origin) {
            _full = true;
            return std::nullopt;
        }
        const Cell cell{texture, texture->Revision(), *origin, pictureSize};
        found = _cells.emplace(texture.get(), cell).first;
        _changes.push_back(cell);
    }
    Cell& cell = found->second;
    if (std::exchange(cell.revision, texture->Revision()) != texture->Revision())
        _changes.push_back(cell);
    const Vec2 size(Size());
    return Rect{Vec2(cell.origin + kPadding) / size, Vec2(cell.pictureSize) / size};
}

void UiAtlas::Grow() {
    if (_height == kSide)
        return Clear(kSide);
    _height += kLowest;
    _full = false;
}

std::optional<IVec2> UiAtlas::_Allocate(IVec2 size) {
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
    return std::exchange(shelf->next, shelf->next + IVec2{size.x, 0});
}
