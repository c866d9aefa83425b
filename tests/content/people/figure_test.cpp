#include "content/templates/people/figure.h"

#include "content/models/people/people.h"
#include "content/models/people/rig.h"
#include "engine/camera/virtual_camera.h"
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

/// Degrees from the top to the bottom of a head with its hair and hat, seen level from `distance`
/// metres off its middle, from whichever side makes it tallest.
float HeadHeightSeenFrom(const PersonLook& look, float distance) {
    float tallest = 0;
    for (const float side : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec3 toEye = Yaw(side) * axis::kForward;
        float top = -90, bottom = 90;
        for (const Vertex& vertex : models::Person(look, loft::Detail::Near)->vertices) {
            if (vertex.bone < rig::Head || vertex.bone > rig::Frown)
                continue;
            const Vec3 offset = vertex.position - rig::kHeadCentre;
            const float angle =
                std::atan2(offset.y, distance - glm::dot(offset, toEye)) * kRadToDeg;
            top = std::max(top, angle);
            bottom = std::min(bottom, angle);
        }
        tallest = std::max(tallest, top - bottom);
    }
    return tallest;
}

// Nobody's head, with the hair and hat, is ever drawn taller than three quarters of the player's
// view on a landscape screen: nearer than that, nothing of them is drawn.
TEST_F(FigureTest, NoHeadIsDrawnSoNearThatItFillsThePlayersView) {
    Node& player = *Instantiate(PathOf(PoolId::KQPfMainCharacter1));
    const float view = player.GetInChildren<VirtualCamera>()->lens.FieldOfViewAt(16.0f / 9);
    const Renderer& skin = figure.renderer;
    ASSERT_TRUE(skin.hiddenAround);
    const auto check = [&](auto type) {
        const float height = HeadHeightSeenFrom(LookOf(type), skin.hiddenNearerThan);
        EXPECT_LE(height, view * 0.75f) << EnumName(type);
    };
    std::ranges::for_each(GetAllCustomerTypes(), check);
    std::ranges::for_each(GetAllStaffTypes(), check);
}

}  // namespace
