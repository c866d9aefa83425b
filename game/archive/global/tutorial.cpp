/*
 * Keeps five separate tallies of how often tutorials were shown and ingredients handled, in maps
 * that go to and from the saved record. The getters only look up, while the Add methods raise one
 * tally in memory and then leave it to _SaveIf whether the record is written. No method updates
 * two tallies, so a caller that wants a showing counted under several keys must make several
 * calls.
 */
#include "game/archive/global/tutorial.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/record_bounds.h"

void ArchiveTutorial::_OnClear() {
    _tutorialLevelShownCount.Clear();
    _tutorialCTAShownCount.Clear();
    _tutorialIDShownCount.Clear();
    _tutorialPickUpFromIngredientStorageCount.Clear();
    _tutorialPlaceIngredientCount.Clear();
}

void ArchiveTutorial::_Transfer(ArchiveStream& io) {
    using namespace record_bounds;
    // The order of the arguments is the order of the maps in the record, so moving one would make
    // existing files read wrongly.
    io(AtMost(kLevels, _tutorialLevelShownCount), AtMost(kLevels, _tutorialCTAShownCount),
       AtMost(Kinds<TutorialID>(), _tutorialIDShownCount),
       AtMost(Types(), _tutorialPickUpFromIngredientStorageCount),
       AtMost(Types(), _tutorialPlaceIngredientCount));
    // The counts are bounded after the transfer, because only then do the maps hold what was read.
    io.BoundCounts(_tutorialLevelShownCount, kTimes);
    io.BoundCounts(_tutorialCTAShownCount, kTimes);
    io.BoundCounts(_tutorialIDShownCount, kTimes);
    io.BoundCounts(_tutorialPickUpFromIngredientStorageCount, kTimes);
    io.BoundCounts(_tutorialPlaceIngredientCount, kTimes);
}

// The dash keeps pairs apart: 1 and 23 give "1-23", while 12 and 3 give "12-3". The keys are
// saved, so a new format would orphan stored counts.
std::string ArchiveTutorial::_ToKeyForTwoInt(int a, int b) { return fmt::format("{}-{}", a, b); }

int ArchiveTutorial::GetTutorialShowCountForTutorialID(TutorialID id) const {
    return _tutorialIDShownCount.ValueOr(id);
}

void ArchiveTutorial::AddTutorialShowCountForTutorialID(TutorialID id, int newCount,
                                                        bool updateArchive) {
    // The parameter is an increment despite its name: with 2 stored, passing 3 leaves 5.
    _tutorialIDShownCount[id] += newCount;
    _SaveIf(updateArchive);
}

int ArchiveTutorial::GetTutorialShowCountForTutorialID(int realLevelIndex, TutorialID id) const {
    // Reads the tally by level and tutorial together, which is independent of the one by tutorial
    // alone.
    return _tutorialCTAShownCount.ValueOr(_ToKeyForTwoInt(realLevelIndex, int(id)));
}

void ArchiveTutorial::AddTutorialShowCountForTutorialID(int realLevelIndex, TutorialID id,
                                                        int newCount, bool updateArchive) {
    _tutorialCTAShownCount[_ToKeyForTwoInt(realLevelIndex, int(id))] += newCount;
    _SaveIf(updateArchive);
}

int ArchiveTutorial::GetTutorialLevelShownCount(int realLevelIndex) const {
    return _tutorialLevelShownCount.ValueOr(realLevelIndex);
}

void ArchiveTutorial::AddTutorialLevelShownCount(int realLevelIndex, int count,
                                                 bool updateArchive) {
    _tutorialLevelShownCount[realLevelIndex] += count;
    _SaveIf(updateArchive);
}

int ArchiveTutorial::GetTutorialCountForPickUpFromIngredientStorage(KQType ingredientType) const {
    return _tutorialPickUpFromIngredientStorageCount.ValueOr(ingredientType);
}

void ArchiveTutorial::AddTutorialCountForPickUpFromIngredientStorage(KQType ingredientType,
                                                                     int count,
                                                                     bool updateArchive) {
    _tutorialPickUpFromIngredientStorageCount[ingredientType] += count;
    _SaveIf(updateArchive);
}

int ArchiveTutorial::GetTutorialCountForPlaceIngredient(KQType ingredientType) const {
    return _tutorialPlaceIngredientCount.ValueOr(ingredientType);
}

void ArchiveTutorial::AddTutorialCountForPlaceIngredient(KQType ingredientType, int count,
                                                         bool updateArchive) {
    _tutorialPlaceIngredientCount[ingredientType] += count;
    _SaveIf(updateArchive);
}
