/*
 * Checks that AddPooled registers a template under the path of its id, and that an id that stands
 * for no template raises one fault and registers nothing.
 */
#include "content/templates/pooled.h"

#include "engine/scene/template.h"
#include "game/catalog/pool_id_list.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using PooledTest = EngineTest;

TEST_F(PooledTest, AnIdThatNamesNoTemplateIsAFaultThatNamesThePlaceAndRegistersNothing) {
    Resources& resources = GetResources();
    const PoolId unnamed = PoolId(12399);
    for (const PoolId id : {PoolId::None, PoolId::UIBegin, unnamed}) {
        AddPooled(resources, id, [](Node&) {});
        const std::vector<std::string> faults = Faults().Take();
        ASSERT_EQ(faults.size(), 1u) << ToInt(id);
        // The fault has to point at the call in this test, not at the place inside AddPooled that
        // noticed it.
        EXPECT_THAT(faults[0], HasSubstr("pooled_test.cpp:"));
        EXPECT_FALSE(resources.Find<Template>(PathOf(id))) << PathOf(id);
    }
    AddPooled(resources, PoolId::KQPfUIRateMyApp, [](Node&) {});
    EXPECT_TRUE(resources.Find<Template>("Prefabs/UI/KQPfUIRateMyApp"));
}

}  // namespace
