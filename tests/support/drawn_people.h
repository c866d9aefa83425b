#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <vector>

class Node;

/// Somebody as the player sees them in this frame: their figure posed and cut into the parts that
/// its bones carry, each as the points of the mesh that the eye sees from close by.
class DrawnFigure {
public:
    /// Poses the figure on that node as a picture would. Null for one without a figure, or whose
    /// figure is not drawn.
    static std::optional<DrawnFigure> Of(const Node& root);

    const Node& Root() const { return *_root; }
    /// The middle of the head, hair and hat included.
    Vec3 HeadCentre() const { return _parts.front().box.Center(); }

    /// Metres by which two figures reach into one another: their heads with their hair and hats,
    /// and the rest of them, where a head into somebody's chest counts with the rest. 0 where they
    /// are apart; a figure that merely touches another reaches in by a millimetre or two.
    struct Overlap {
        float heads = 0;
        float bodies = 0;
    };
    static Overlap Between(const DrawnFigure& a, const DrawnFigure& b);

private:
    struct Part {
        std::vector<Vec3> points;
        Bounds box;
    };

    static float _Between(const Part& a, const Part& b);

    const Node* _root = nullptr;
    std::vector<Part> _parts;  ///< The head first.
};

/// The figures of everybody within `reach` of `point` on the ground, who are drawn now.
std::vector<DrawnFigure> DrawnFiguresNear(Vec3 point, float reach);

/// Who a figure is and what they do, for a failure's message.
std::string Describe(const DrawnFigure& figure);
