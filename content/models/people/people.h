#pragma once

#include "content/models/people/loft.h"
#include "content/models/people/looks.h"
#include "engine/mesh/model.h"

namespace models {

/// Both are at rest on the bones of rig.h.
Shape PersonHead(const PersonLook& look, loft::Detail detail);
Shape PersonBody(const PersonLook& look, loft::Detail detail);

/// The two together, made once for each look; the look must be one of `LookOf`.
const MeshPtr& Person(const PersonLook& look, loft::Detail detail);

/// The promoter's sign, held at its origin; it reads from both sides.
const Model& Picket();

}  // namespace models
