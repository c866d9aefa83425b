#include "content/templates/front/payment_token.h"
#include "content/templates/people/customer_tree.h"
#include "content/templates/people/figure.h"
#include "content/templates/pooled.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/pool_ids.h"
#include "game/kitchen/front/payment_method.h"
#include "game/people/customer.h"

namespace {

/// Beside the head, where the cashier sees it through the window.
constexpr Vec3 kOrderBubble{-0.5f, 1.35f, 0.1f};

void BuildCustomer(Node& root, KQCustomerType type) {
    const CustomerFigure figure = AddFigure(root, type);
    auto& agent = root.Add<NavMeshAgent>();
    agent.radius = figure.Radius();
    // Nobody waits for long for another customer who stands on their spot, but for the player,
    // who is only passing, as long as it takes.
    agent.goalPatience = 2;
    agent.waitsOutBystanders = true;
    agent.givesBerths = true;

    auto& customer = root.Add<KQPfNPCCustomer>();
    customer._pivot = root;
    customer._customerType = type;
    customer._anim = figure.anim;
    customer._isFemale = figure.isFemale;
    customer._rootTray = figure.carry;
    customer._rootForEatingFoodDisert = figure.hand;
    customer._rootForEatingFoodDrink = figure.hand;
    customer._paymentMethod = AddPaymentToken(figure.hand);
    customer._localPosChatDialogOrderMenu = kOrderBubble;
    customer._localPosChatDialogTalk = {0, figure.Height(), 0};

    root.Add<BehaviourTree>()._root = BuildCustomerTree(customer);
}

const ContentModule kCustomers([](Resources& resources) {
    for (const KQCustomerType type : DescriptorElement::GetAllCustomerTypes())
        AddPooled(resources, PoolIdOf(type), [type](Node& root) { BuildCustomer(root, type); });
});

}  // namespace
