/*
 * Keeps one list of hint hands per engine, in order of arrival, and works out afresh at each
 * question which of them may show. Nothing is stored about whose turn it is, so a hand that hides
 * or gets covered gives way at once and regains its turn later.
 */
#include "game/ui/tutorial/hint_queue.h"

#include "engine/scene/engine.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/tutorial/hand_click.h"
#include "game/ui/tutorial/reverse_mask.h"
#include "game/ui/tutorial/tutorial_drag.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace hint_queue {
namespace {

struct Queue {
    std::vector<Ref<Node>> hands;
};

std::vector<Ref<Node>>& Hands() {
    auto& hands = PerEngine<Queue>().hands;
    // Dropping emptied references on every access lets the callers dereference each entry
    // unchecked.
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

/// A hand that its owner has hidden, or that a dialog covers, keeps its place, but lets the next
/// one show meanwhile.
bool WantsToShow(const Node& hand) {
    if (!hand.IsActiveInHierarchy() || IsUnderADialog(hand))
        return false;
    if (const auto* click = hand.Get<KQPfUIHandClick>())
        return click->_pivot && click->_pivot->IsActiveSelf();
    // A hand with neither component counts as wanting to show whenever its node is active.
    const auto* tap = hand.Get<KQPfUITutorialTap>();
    return !tap || tap->IsVisible();
}

bool IsFirst(const Node& hand) {
    if (IsUnderADialog(hand))
        return false;
    for (const Ref<Node>& queued : Hands())
        if (WantsToShow(*queued))
            return queued.Get() == &hand;
    // Reached when no queued hand wants to show, so even a hand that never joined gets true.
    return true;
}

Node* TargetOf(const Node& hand) {
    if (const auto* click = hand.Get<KQPfUIHandClick>())
        return click->PointedAt();
    if (const auto* tap = hand.Get<KQPfUITutorialTap>())
        return tap->PointedAt();
    if (const auto* drag = hand.Get<KQPfUITutorialDrag>())
        return drag->PointedAt();
    if (const auto* mask = hand.Get<KQPfUITutorialReverseMask>(); mask && mask->_tutorialButton)
        return &mask->_tutorialButton->GetNode();
    // Null makes any screen-holding canvas count as above the hand.
    return nullptr;
}

bool IsUnderADialog(const Node& hand) { return IsCoveredFromAbove(TargetOf(hand)); }

}  // namespace hint_queue
