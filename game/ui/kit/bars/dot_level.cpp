/*
 * Draws a level as lit dots, adding missing dots and hiding surplus ones for reuse: level 2 of 3
 * with five dots present lights two, dims one, hides two.
 */
#include "game/ui/kit/bars/dot_level.h"

#include "engine/ui/image.h"

void KQPfUIDotImageLevelProgress::SetLevel(int level, int totalLevel) {
    if (!Wired(_rootImage) || !Wired(_prefabImage))
        return;
    while (_rootImage->ChildCount() < totalLevel)
        Instantiate(_prefabImage, _rootImage);
    for (int i = 0; i < _rootImage->ChildCount(); ++i) {
        Node& dot = _rootImage->Child(i);
        dot.SetActive(i < totalLevel);
        dot.GetInChildren<Image>()->SetColor(i < level ? _colorActive : _colorNonactive);
    }
}
