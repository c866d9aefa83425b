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
    return Rect{Vec2(cell.origin + kPadding) / float(kSide), Vec2(cell.pictureSize) / float(kSide)};
}

std::optional<IVec2> UiAtlas::_Allocate(IVec2 size) {
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        return candidate.height == size.y && candidate.next.x + size.x <= kSide;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
        if (top + size.y > kSide)
            return std::nullopt;
        shelf = _shelves.insert(shelf, {{0, top}, size.y});
    }
    return std::exchange(shelf->next, shelf->next + IVec2{size.x, 0});
}
