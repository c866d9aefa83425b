#include "content/templates/people/figure.h"

#include "content/models/front/dining.h"
#include "content/models/people/people.h"
#include "content/models/people/rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/catalog/pool_id_list.h"
#include "tests/support/game_test.h"

namespace {

using namespace DescriptorElement;

class FigureTest : public GameTest {
protected:
    const Node& Posed(rig::Bone bone) {
        figure.animator.PoseBones();
        return *figure.animator.Bones()[bone];
    }

    Node& node = CreateNode("Person");
    CustomerFigure figure = AddFigure(node, KQCustomerType::Customer1);
};

TEST_F(FigureTest, EverybodyKeepsToTheTriangleBudgetAndAllStaffHaveAPortrait) {
    const auto check = [](auto type) {
        EXPECT_LE(models::Person(LookOf(type), loft::Detail::Near)->TriangleCount(), 1400)
            << EnumName(type);
        EXPECT_LE(models::Person(LookOf(type), loft::Detail::Far)->TriangleCount(), 340)
            << EnumName(type);
        EXPECT_LE(models::Person(LookOf(type), loft::Detail::Mid)->TriangleCount(), 1050)
            << EnumName(type);
    };
    std::ranges::for_each(GetAllCustomerTypes(), check);
    for (const KQStaffType type : GetAllStaffTypes()) {
        check(type);
        GetResources().Load<SpritePtr>(fmt::format("Icons/Staff/{}", EnumName(type)));
    }
}

TEST_F(FigureTest, AFootThatIsDownNeitherSlidesNorSinksAtAnySpeed) {
    figure.anim.AnimWalk();
    RunFrames();
    for (const float speed : {0.5f, 1.0f, 1.5f, 2.0f, 2.6f, 3.5f}) {
        SCOPED_TRACE(speed);
        int framesDown = 0;
        Vec3 before{kInfinity};
        for (int frame = 0; frame < 300; ++frame) {
            node.SetPosition(node.Position() + axis::kForward * speed * Time::Delta());
            RunFrames();
            if (frame < 60)
                continue;
            const Vec3 toe = Posed(rig::FootR).TransformPoint({0, -rig::kAnkle.y, rig::kToe});
            ASSERT_GT(toe.y, -0.005f);
            if (toe.y < 0.0005f && before.y < 0.0005f) {
                ASSERT_LT(Distance(toe, before), 0.003f);
                ++framesDown;
            }
            before = toe;
        }
        EXPECT_GT(framesDown, 30);
    }
}

TEST_F(FigureTest, ADinerRestsOnTheSeatAndTheFloorAndBringsFoodToTheMouth) {
    Node& food = figure.hand.AddChild("Food");
    figure.anim.AnimSitdown();
    figure.anim.AnimUpperEating();
    RunFor(1.2f);
    EXPECT_NEAR(Posed(rig::ThighR).Position().y, 0.45f + 0.085f, 0.01f);
    EXPECT_NEAR(Posed(rig::FootR).TransformPoint({0, -rig::kAnkle.y, rig::kToe}).y, 0, 0.005f);
    EXPECT_TRUE(
        RunUntil([&] { return Distance(food.Position(), Posed(rig::Grin).Position()) < 0.11f; }));
    EXPECT_LT(Angle(food.Up(), axis::kUp), 10);
}

/// Degrees across a head with its hair and hat, from side to side, seen level from `distance`
/// metres off its middle, from whichever side makes it widest.
float HeadWidthSeenFrom(const PersonLook& look, float distance) {
    float widest = 0;
    for (const float side : {0.0f, 45.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f, 315.0f}) {
        const Vec3 toEye = Yaw(side) * axis::kForward;
        const Vec3 right = glm::cross(axis::kUp, toEye);
        float left = 90, rightmost = -90;
        for (const Vertex& vertex : models::Person(look, loft::Detail::Near)->vertices) {
            if (vertex.bone < rig::Head || vertex.bone > rig::Frown)
                continue;
            const Vec3 offset = vertex.position - rig::kHeadCentre;
            const float angle =
                std::atan2(glm::dot(offset, right), distance - glm::dot(offset, toEye)) * kRadToDeg;
            left = std::min(left, angle);
            rightmost = std::max(rightmost, angle);
        }
        widest = std::max(widest, rightmost - left);
    }
    return widest;
}

// Nobody's head, with the hair and hat, is ever drawn across the whole of the player's view on a
// landscape screen: the world always shows beside it, even face to face with somebody whom the
// player stands against. Nearer than that, nothing of them is drawn.
TEST_F(FigureTest, NoHeadIsDrawnSoNearThatItFillsThePlayersView) {
    Node& player = *Instantiate(PathOf(PoolId::KQPfMainCharacter1));
    const float up = std::tan(player.GetInChildren<VirtualCamera>()->lens.FieldOfViewAt(16.0f / 9) *
                              kDegToRad / 2);
    const float across = 2 * std::atan(up * 16 / 9) * kRadToDeg;
    ASSERT_TRUE(figure.renderer.hiddenAround);
    const auto check = [&](auto type) {
        EXPECT_LT(HeadWidthSeenFrom(LookOf(type), figure.renderer.hiddenNearerThan), across)
            << EnumName(type);
    };
    std::ranges::for_each(GetAllCustomerTypes(), check);
    std::ranges::for_each(GetAllStaffTypes(), check);
}

/// Points round a box on the ground about the origin, `out` metres outside it, at `height`, 5 cm
/// apart.
std::vector<Vec3> RoundBox(Vec2 halfSize, float out, float height) {
    constexpr float kStep = 0.05f;
    const Vec2 edge = halfSize + out;
    std::vector<Vec3> points;
    for (float x = -edge.x; x <= edge.x; x += kStep)
        for (const float z : {-edge.y, edge.y})
            points.push_back({x, height, z});
    for (float z = -edge.y; z <= edge.y; z += kStep)
        for (const float x : {-edge.x, edge.x})
            points.push_back({x, height, z});
    return points;
}

/// The first of the eyes that sees nothing of that figure, as "(x, y, z)"; empty when all see it.
std::string FirstBlindEye(const Figure& seen, const std::vector<Vec3>& eyes) {
    for (const Vec3& eye : eyes)
        if (seen.renderer.IsHiddenFrom(eye))
            return fmt::format("({:.2f}, {:.2f}, {:.2f}), {:.2f} m from the head", eye.x, eye.y,
                               eye.z, Distance(eye, seen.renderer.hiddenAround->Position()));
    return "";
}

/// The player's eye, and the room that their body takes among others, as the template has them.
class PlayersBodyTest : public FigureTest {
protected:
    PlayersBodyTest() {
        Node& player = *Instantiate(PathOf(PoolId::KQPfMainCharacter1));
        eyeHeight = player.Find("Head")->LocalPosition().y;
        radius = player.Get<NavMeshBystander>()->radius;
        lens = player.GetInChildren<VirtualCamera>()->lens;
        player.SetActive(false);
    }

    float eyeHeight = 0;
    float radius = 0;
    Lens lens;
};

/// Metres from the eye to the nearest point of the figure as it is drawn from there.
float NearestPointOf(const Figure& seen, Vec3 eye) {
    View view;
    view.eye = eye;
    Mesh posed;
    seen.renderer.AppendTriangles(view, posed);
    float nearest = kInfinity;
    for (const Vertex& vertex : posed.vertices)
        nearest = std::min(nearest, Distance(vertex.position, eye));
    return nearest;
}

// Wherever the player's eye is, standing or beside somebody seated, anybody who is drawn from there
// stays beyond the farthest corner of the view's nearest plane, on the widest screen: nobody is
// drawn cut open by it.
TEST_F(PlayersBodyTest, NobodyIsDrawnCutByTheNearestPlaneOfTheView) {
    constexpr float kWidest = 21.0f / 9;
    Node& eyeNode = CreateNode("Eye");
    const float nearClip = eyeNode.Add<Camera>().nearClip;
    const float up = std::tan(lens.FieldOfViewAt(kWidest) * kDegToRad / 2);
    const float cut = nearClip * Length(Vec3{up * kWidest, up, 1});
    node.SetActive(false);
    const auto check = [&](const Figure& seen, std::string_view who) {
        const Vec3 head = seen.renderer.hiddenAround->Position();
        // Level with the player's eye, just far enough off the head's middle to be drawn.
        const float rise = eyeHeight - head.y;
        const float apart = seen.renderer.hiddenNearerThan + 0.005f;
        const float off = std::sqrt(std::max(apart * apart - rise * rise, 0.0f));
        for (float yaw = 0; yaw < 360; yaw += 15) {
            const Vec3 eye = Vec3{head.x, eyeHeight, head.z} + Yaw(yaw) * Vec3{0, 0, off};
            if (seen.renderer.IsHiddenFrom(eye))
                continue;
            EXPECT_GT(NearestPointOf(seen, eye), cut) << who << ", seen from " << yaw << " degrees";
        }
    };
    for (const KQCustomerType type : GetAllCustomerTypes()) {
        Node& root = CreateNode(std::string(EnumName(type)));
        const CustomerFigure person = AddFigure(root, type);
        RunFor(1);
        check(person, fmt::format("{} standing", EnumName(type)));
        person.anim.AnimSitdown();
        RunFor(1.2f);
        check(person, fmt::format("{} seated", EnumName(type)));
        root.SetActive(false);
    }
    for (const KQStaffType type : GetAllStaffTypes()) {
        Node& root = CreateNode(std::string(EnumName(type)));
        const StaffFigure person = AddFigure(root, type);
        person.anim.AnimChef_Work();
        RunFor(1);
        check(person, fmt::format("{} at work", EnumName(type)));
        root.SetActive(false);
    }
}

// A cook at work, or anybody of the crew beside the player, shoulder to shoulder in a kitchen's
// aisle, is drawn from every side: only an eye that has come into the room of their body sees
// nothing of them.
TEST_F(PlayersBodyTest, TheCrewBesideThePlayerAreDrawn) {
    constexpr float kClear = 0.02f;  // Metres between the two bodies.
    // Degrees either side of a cook's front, where the worktop is.
    constexpr float kWorktop = 60;
    node.SetActive(false);
    for (const KQStaffType type : GetAllStaffTypes()) {
        Node& root = CreateNode(std::string(EnumName(type)));
        const StaffFigure crew = AddFigure(root, type);
        for (const bool atWork : {false, true}) {
            std::vector<Vec3> eyes;
            for (float yaw = -180; yaw < 180; yaw += 15)
                if (!atWork || std::abs(yaw) > kWorktop)
                    eyes.push_back(Yaw(yaw) * Vec3{0, eyeHeight, radius + crew.Radius() + kClear});
            atWork ? crew.anim.AnimChef_Work() : crew.anim.AnimIdleNormal();
            RunFor(1);
            EXPECT_EQ(FirstBlindEye(crew, eyes), "")
                << EnumName(type) << (atWork ? " at work" : " waiting");
        }
        root.SetActive(false);
    }
}

// A diner is drawn from wherever the player can stand round their table, as they clear the table
// beside them.
TEST_F(PlayersBodyTest, ADinerIsDrawnFromAnywhereRoundTheirTable) {
    node.SetActive(false);
    for (const KQCustomerType type : GetAllCustomerTypes()) {
        Node& root = CreateNode(std::string(EnumName(type)));
        const CustomerFigure diner = AddFigure(root, type);
        diner.anim.AnimSitdown();
        diner.anim.AnimUpperEating();
        for (const KQType table : models::kTableTypes) {
            const models::DiningSet& set = models::DiningTable(table);
            const std::vector<Vec3> eyes = RoundBox(set.footprint / 2.0f, radius, eyeHeight);
            for (const models::Seat& seat : set.seats) {
                root.SetPositionAndRotation(seat.sitting.position, Yaw(seat.sitting.yaw));
                RunFor(1.2f);
                EXPECT_EQ(FirstBlindEye(diner, eyes), "")
                    << EnumName(type) << " at " << EnumName(table) << ", seated at ("
                    << seat.sitting.position.x << ", " << seat.sitting.position.z << ")";
            }
        }
        root.SetActive(false);
    }
}

}  // namespace
