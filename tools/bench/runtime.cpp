// Each iteration is one whole frame of a headless engine.

#include "content/templates/people/figure.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public Component {
    void OnUpdate() override {
        // Scaled by the frame's length, so the turn per second does not depend on the frame rate.
        GetNode().Rotate(Yaw(90 * Time::Delta()));
        benchmark::DoNotOptimize(GetNode().Position());
    }
};

// The routine never ends: it adds one, then sleeps until the next frame, so each counter costs one
// resume a frame.
class Counter : public Component {
    void OnCreate() override { StartRoutine(_CoroutineCount()); }

    Routine _CoroutineCount() {
        while (true) {
            ++_count;
            co_await NextFrame();
        }
    }

    int _count = 0;
};

class Spawner : public Component {
    void OnUpdate() override {
        // The exchange empties the member before the old copies are destroyed, leaving it ready
        // for the new hundred. In the first frame there is nothing to destroy.
        for (Node* copy : std::exchange(_copies, {}))
            copy->Destroy();
        for (int i = 0; i < 100; ++i)
            _copies.emplace_back(Instantiate(_recipe));
    }

    // The root is the twentieth node, so 100 copies make 2,000 nodes a frame.
    static void _BuildTwentyNodes(Node& root) {
        for (int i = 0; i < 19; ++i)
            root.AddChild("Piece", {.position = {float(i), 0, 0}});
    }

    Template _recipe{"Copy", _BuildTwentyNodes};
    std::vector<Ref<Node>> _copies;
};

void AddSpinners() {
    // Each of the 100 parents spins along with its 99 children, which makes 10,000 spinners.
    for (int parent = 0; parent < 100; ++parent) {
        Node& root = CreateNode("Parent");
        root.Add<Spinner>();
        for (int child = 0; child < 99; ++child)
            root.AddChild("Child", {.position = {float(child), 0, 0}}).Add<Spinner>();
    }
}

void AddCounters() {
    for (int i = 0; i < 10'000; ++i)
        CreateNode("Counter").Add<Counter>();
}

void AddTweens() {
    // Looping forever keeps all the tweens running however many iterations the benchmark library
    // chooses.
    for (int i = 0; i < 5'000; ++i)
        tween::MoveLocal(CreateNode("Mover"), {1, 2, 3}, 1)
            .SetEase(Ease::InOutQuad)
            .SetLoops(kLoopForever, Loop::Yoyo);
}

void AddSpawner() { CreateNode("Spawner").Add<Spawner>(); }

/// 60 people whom nobody sees, of whom every sixth carries something.
void AddPeople() {
    for (int i = 0; i < 60; ++i) {
        const CustomerFigure figure = AddFigure(CreateNode("Person"), KQCustomerType::Customer1);
        figure.anim.AnimWalk();
        // True for 0, 6 and so on up to 54, which is ten people.
        if (i % 6 == 0) {
            figure.anim.AnimUpperHolding();
            figure.carry.AddChild("Tray");
        }
    }
}

// Populate is a template argument, so each scene below becomes a benchmark function of its own. It
// runs after the engine is set up, as it creates nodes. The untimed frame keeps first-frame work
// out of the result; for the spawner it makes the first copies, so every timed frame both destroys
// and creates a hundred.
template <void (*Populate)()>
void MeasureFrames(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    Populate();
    engine.RunFrame();
    for (auto _ : state)
        engine.RunFrame();
}

BENCHMARK(MeasureFrames<AddSpinners>)->Name("update")->Unit(benchmark::kMillisecond);
BENCHMARK(MeasureFrames<AddCounters>)->Name("routines")->Unit(benchmark::kMillisecond);
BENCHMARK(MeasureFrames<AddTweens>)->Name("tweens")->Unit(benchmark::kMillisecond);
BENCHMARK(MeasureFrames<AddSpawner>)->Name("spawn")->Unit(benchmark::kMillisecond);
BENCHMARK(MeasureFrames<AddPeople>)->Name("people")->Unit(benchmark::kMillisecond);

}  // namespace
