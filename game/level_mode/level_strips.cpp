/*
 * Shows level progress in two kinds of strip. One has a begin step, an end step and a row of
 * middle steps, which is cut to the wanted length and then marked as passed in order. The other
 * numbers its items upwards from the current level and frames the hard ones. In the first,
 * SetProgressCount has to run before SetPassedCount, because the marking goes by which middle
 * steps are visible.
 */
#include "game/level_mode/level_strips.h"

#include "engine/ui/image.h"

void KQPfUILevelProgressItem::SetPassed(bool passed) {
    SetActive(_imageProgressButtonNormal, passed);
    SetActive(_imageProgressButtonDisable, !passed);
}

void KQPfUILevelProgressItem::ShowIcon(bool show) { SetActive(_imageIcon, show); }

void KQPfUILevelProgress::OnCreate() {
    if (!Wired(_levelProgressItems) || !Wired(_levelProgressBegin) || !Wired(_levelProgressEnd))
        return;
    for (KQPfUILevelProgressItem* item : _levelProgressItems)
        item->ShowIcon(false);
    _levelProgressBegin->ShowIcon(true);
    _levelProgressEnd->ShowIcon(true);
}

void KQPfUILevelProgress::Reset() {
    for (KQPfUILevelProgressItem* item : _levelProgressItems)
        item->SetStatusNotPassed();
}

void KQPfUILevelProgress::SetProgressCount(int count) {
    Reset();
    // The begin and end steps are taken off first, so a count of 5 shows three middle steps and a
    // count of 2 or less shows none.
    int between = count - 2;
    for (KQPfUILevelProgressItem* item : _levelProgressItems)
        item->ShowObject(between-- > 0, false);
}

// Each step uses up one of the count as it is marked. With 3 passed of 5, the begin step and two
// middle steps are passed, and the end step finds 0 left. Hidden middle steps are skipped without
// using any, or the end step could never be reached.
void KQPfUILevelProgress::SetPassedCount(int count) {
    _levelProgressBegin->SetPassed(count-- > 0);
    for (KQPfUILevelProgressItem* item : _levelProgressItems)
        if (item->IsVisible())
            item->SetPassed(count-- > 0);
    _levelProgressEnd->SetPassed(count > 0);
}

void KQPfUILevelProgress2Item::OnCreate() { SetActivated(_activated); }

void KQPfUILevelProgress2Item::SetActivated(bool activated) {
    _activated = activated;
    SetActive(_imageNormal, !activated);
    SetActive(_imageActivated, activated);
    SetActive(_frameBorderLight, activated);
}

void KQPfUILevelProgress2Item::SetDifficulty(KQLevelDifficulty difficulty) {
    SetActive(_frameHard, difficulty == KQLevelDifficulty::Hard);
    SetActive(_frameVeryHard, difficulty == KQLevelDifficulty::VeryHard);
}

void KQPfUILevelProgress2::SetLevelNumber(int currentLevel,
                                          const OrderedMap<int, KQLevelDifficulty>& difficulties) {
    for (KQPfUILevelProgress2Item* item : _levelProgressItems) {
        item->SetLevelNumber(currentLevel);
        item->SetDifficulty(difficulties.ValueOr(currentLevel++));
    }
}
