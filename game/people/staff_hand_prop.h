#pragma once

#include "engine/mesh/model.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/catalog/menu_types.h"

/// What a member of the crew has in the right hand for a moment while they work a station or the
/// serve table: a model of the unit or the menu that their tap moves. Its node is the hand point;
/// each model is built the first time that it is held, and kept hidden under it.
class KQPfStaffHandProp : public Component {
public:
    // Set by the template.
    std::function<Model(KQType ingredient, KQCookingStatus status)> _ingredientModel;
    std::function<Model(KQMenuType menu)> _menuModel;
    float _holdDuration = 0.6f;  ///< Seconds; about one stroke of the working clip.

    void Hold(KQType ingredient, KQCookingStatus status);
    void Hold(KQMenuType menu);
    /// Empties the hand at once.
    void Drop();
    /// The model in the hand, or null.
    const Node* Held() const { return _held; }

protected:
    void OnDisable() override { Drop(); }

private:
    void _Show(int64_t key, const std::function<Model()>& build);
    Routine _CoroutineLetGo(float seconds);

    std::vector<std::pair<int64_t, Ref<Node>>> _built;
    Ref<Node> _held;
    RoutineHandle _letGo;
};
