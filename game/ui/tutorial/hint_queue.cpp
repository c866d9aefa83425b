#include "game/ui/tutorial/hint_queue.h"

#include "engine/scene/engine.h"

namespace hint_queue {
namespace {

struct Queue {
    std::vector<Ref<Node>> hands;
};

std::vector<Ref<Node>>& Hands() {
    auto& hands = PerEngine<Queue>().hands;
    std::erase_if(hands, [](const Ref<Node>& hand) { return !hand; });
    return hands;
}

}  // namespace

void Join(Node& hand) {
    auto& hands = Hands();
    if (std::ranges::find(hands, &hand, &Ref<Node>::Get) == hands.end())
        hands.emplace_back(&hand);
}

void Leave(const Node& hand) {
    std::erase_if(Hands(), [&](const Ref<Node>& queued) { return queued.Get() == &hand; });
}

bool IsFirst(const Node& hand) {
    for (const Ref<Node>& queued : Hands())
        if (queued->IsActiveInHierarchy())
            return queued.Get() == &hand;
    return true;
}

}  // namespace hint_queue
