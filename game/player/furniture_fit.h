#pragma once

class KQPfInteractableObjectBase;

/// Whether a piece of furniture may stand where it is: every corner of its footprint lies on a
/// floor that takes it, and it overlaps no other object and no room that is kept free.
bool IsFurnitureInstallable(const KQPfInteractableObjectBase& piece);
