/*
 * Finds the walkable way between two nodes and keeps it as the point list of the line renderer,
 * which the corner look-ups read back. SetLine takes the two nodes and draws once; after that each
 * frame redraws when an end has moved and scrolls the texture, until Cleanup drops the nodes.
 */
#include "game/store/guide_line.h"

#include "engine/navigation/navigation.h"
#include "engine/render/line_renderer.h"

namespace {
constexpr float kRedrawDistance = 0.01f;
/// Repeats of the texture a second.
constexpr float kFlowSpeed = 0.5f;
}  // namespace

bool KQPfGuideLineToTarget::SetLine(Node* baseObject, Node* target, float radius) {
    if (!baseObject || !Wired(_lineForeground))
        return false;
    _baseObject = baseObject;
    _targetObject = target;
    _lineForeground->SharedMaterial()->SetTextureOffset(property::kBaseMap, {0, 0});
    if (!_DrawLine(radius))
        return false;
    _radius = radius;
    return true;
}

// Heights are left out of the test, so neither a slope nor the raised line counts as distance.
std::optional<Vec3> KQPfGuideLineToTarget::NextBend(Vec3 from, float reach) const {
    const std::vector<Vec3>& points = _lineForeground->points;
    for (size_t i = 1; i + 1 < points.size(); ++i)
        if (Distance(Vec2{points[i].x, points[i].z}, Vec2{from.x, from.z}) > reach)
            return points[i];
    return std::nullopt;
}

// `corner` must equal a drawn point exactly; one that a redraw has moved comes back unchanged.
// With 3 metres to go over stretches of 2 and 4, the first leaves 1, and the result lies a quarter
// along the second.
Vec3 KQPfGuideLineToTarget::PastCorner(Vec3 corner, float metres) const {
    const std::vector<Vec3>& points = _lineForeground->points;
    const auto at = std::ranges::find(points, corner);
    if (at == points.end())
        return corner;
    for (auto from = at; std::next(from) != points.end(); ++from) {
        const float length = Distance(*from, *std::next(from));
        if (length >= metres)
            return Lerp(*from, *std::next(from), metres / length);
        metres -= length;
    }
    return points.back();
}

void KQPfGuideLineToTarget::Cleanup() {
    _lineForeground->points.clear();
    _baseObject = _targetObject = nullptr;
    _lastBasePosition = _lastTargetObject = Vec3{0};
    _radius = kDefaultRadius;
}

void KQPfGuideLineToTarget::OnUpdate() {
    if (!_baseObject || !_targetObject)
        return;
    // Measured from the last successful drawing, not from the last frame, so slow movement adds up
    // and a drawing that failed after a move is tried again.
    if (Distance(_baseObject->Position(), _lastBasePosition) >= kRedrawDistance ||
        Distance(_targetObject->Position(), _lastTargetObject) >= kRedrawDistance)
        _DrawLine(_radius);

    Material& material = *_lineForeground->SharedMaterial();
    Vec2 offset = material.GetTextureOffset(property::kBaseMap);
    offset.x -= kFlowSpeed * Time::Delta();
    material.SetTextureOffset(property::kBaseMap, offset);
}

bool KQPfGuideLineToTarget::_DrawLine(float radius) {
    if (!_targetObject)
        return false;
    std::vector<Vec3>& points = _lineForeground->points;
    points.clear();
    if (const auto end = Navigation::SamplePosition(_targetObject->Position(), radius))
        points = Navigation::FindPath(_baseObject->Position(), *end);
    if (points.empty())
        return false;
    for (Vec3& point : points)
        point.y += _lineHeight;
    _lastBasePosition = _baseObject->Position();
    _lastTargetObject = _targetObject->Position();
    return true;
}
