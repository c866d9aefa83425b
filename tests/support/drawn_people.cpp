#include "tests/support/drawn_people.h"

#include "content/models/people/rig.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/people/customer.h"
#include "game/store/points/wait_line.h"

namespace {

using namespace rig;

/// The parts, by bone: the face's bones move with the head, the hands with the forearms, the feet
/// with the shins.
constexpr int kHead = 0;
constexpr int kPartOf[] = {
    /* Hips */ 1,      /* Chest */ 2,     /* Head */ kHead,
    /* Eyes */ kHead,  /* Brows */ kHead,
    /* Smile */ kHead, /* Grin */ kHead,  /* Frown */ kHead,
    /* ArmL */ 3,      /* ForearmL */ 4,
    /* HandL */ 4,     /* GripL */ 4,     /* ArmR */ 5,
    /* ForearmR */ 6,  /* HandR */ 6,
    /* GripR */ 6,     /* Carry */ 7,     /* ThighL */ 8,
    /* ShinL */ 9,     /* FootL */ 9,
    /* ThighR */ 10,   /* ShinR */ 11,    /* FootR */ 11,
};
static_assert(std::size(kPartOf) == FootR + 1);
constexpr int kParts = 12;

const SkinnedMeshRenderer* SkinOf(const Node& root) {
    const Node* skin = root.Find("Skin");
    return skin ? skin->Get<SkinnedMeshRenderer>() : nullptr;
}

}  // namespace

std::optional<DrawnFigure> DrawnFigure::Of(const Node& root) {
    const SkinnedMeshRenderer* skin = SkinOf(root);
    if (!skin || !skin->IsActiveAndEnabled() || !skin->mesh)
        return std::nullopt;
    // Seen from right beside them, it gives its finest form.
    View view;
    view.eye = root.Position();
    Mesh posed;
    skin->AppendTriangles(view, posed);

    DrawnFigure figure;
    figure._root = &root;
    figure._parts.resize(kParts);
    for (const Vertex& vertex : posed.vertices) {
        Part& part =
            figure._parts[size_t(vertex.bone) < std::size(kPartOf) ? kPartOf[vertex.bone] : 1];
        part.points.push_back(vertex.position);
        part.box.Encapsulate(vertex.position);
    }
    // The head stays first, though it is never empty.
    std::erase_if(figure._parts, [](const Part& part) { return part.points.empty(); });
    return figure;
}

DrawnFigure::Overlap DrawnFigure::Between(const DrawnFigure& a, const DrawnFigure& b) {
    Overlap overlap;
    for (size_t i = 0; i < a._parts.size(); ++i)
        for (size_t j = 0; j < b._parts.size(); ++j) {
            const float depth = _Between(a._parts[i], b._parts[j]);
            float& kind = i == 0 && j == 0 ? overlap.heads : overlap.bodies;
            kind = std::max(kind, depth);
        }
    return overlap;
}

/// Two convex parts overlap only where their shadows overlap along every axis, so the least of
/// those overlaps is how far they reach into each other, or somewhat more. The axes are the line
/// between their middles, which parts as round as heads and bodies part along, the level one
/// square to it, and the world's.
float DrawnFigure::_Between(const Part& a, const Part& b) {
    if (a.points.empty() || b.points.empty() || !a.box.Intersects(b.box))
        return 0;
    const Vec3 line = b.box.Center() - a.box.Center();
    const Vec3 axes[] = {Normalized(line), Normalized(glm::cross(axis::kUp, line)), axis::kRight,
                         axis::kUp, axis::kForward};
    float least = kInfinity;
    for (const Vec3& axis : axes) {
        if (axis == Vec3{0})
            continue;
        const auto span = [&](const Part& part) {
            Vec2 range{kInfinity, -kInfinity};
            for (const Vec3& point : part.points) {
                const float along = glm::dot(point, axis);
                range = {std::min(range.x, along), std::max(range.y, along)};
            }
            return range;
        };
        const Vec2 first = span(a), second = span(b);
        least = std::min(least, std::min(first.y, second.y) - std::max(first.x, second.x));
        if (least <= 0)
            return 0;
    }
    return least;
}

std::vector<DrawnFigure> DrawnFiguresNear(Vec3 point, float reach) {
    std::vector<DrawnFigure> figures;
    for (const KQPfNPCBase* person : GetScenes().FindAll<KQPfNPCBase>())
        if (Length(Flat(person->Position() - point)) < reach)
            if (std::optional<DrawnFigure> figure = DrawnFigure::Of(person->GetNode()))
                figures.push_back(std::move(*figure));
    return figures;
}

std::string Describe(const DrawnFigure& figure) {
    const Node& root = figure.Root();
    const Vec3 at = root.Position();
    const NavMeshAgent* agent = root.Get<NavMeshAgent>();
    std::string text =
        fmt::format("{} at ({:.2f}, {:.2f}) facing {:.0f}, {}", root.Name(), at.x, at.z,
                    YawOf(root.Forward()), agent && agent->HasPath() ? "walking" : "standing");
    if (const auto* customer = root.Get<KQPfNPCCustomer>()) {
        const KQCustomerWaitLine* line = customer->CurrentWaitLine();
        text += fmt::format(", status {}, place {}", int(customer->CurrentStatus()),
                            line ? line->GetOccupyedPointIndex(customer) : -1);
        if (const Node* goal = customer->TargetDestination())
            text += fmt::format(", bound for {}/{} at ({:.2f}, {:.2f})",
                                goal->Parent() ? goal->Parent()->Name() : "", goal->Name(),
                                goal->Position().x, goal->Position().z);
    }
    return text;
}
