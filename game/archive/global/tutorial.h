/*
 * Declares the saved record of tutorial counts, kept by level, by tutorial, by the two together,
 * and by ingredient type for picking up and for placing. Getters pair with Add methods that take
 * an amount to add, not a new total, and a flag for saving.
 */
#pragma once

#include "game/archive/elements/counts.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/guide_types.h"

/// How often each tutorial has been shown.
class ArchiveTutorial : public FileArchiveBase {
public:
    ArchiveTutorial() : FileArchiveBase(0x3210EF21) {}

    int GetTutorialShowCountForTutorialID(TutorialID id) const;
    void AddTutorialShowCountForTutorialID(TutorialID id, int newCount, bool updateArchive);

    // This overload counts a tutorial within one level; the overload without a level has its own
    // map and does not sum these.
    int GetTutorialShowCountForTutorialID(int realLevelIndex, TutorialID id) const;
    void AddTutorialShowCountForTutorialID(int realLevelIndex, TutorialID id, int newCount,
                                           bool updateArchive);

    int GetTutorialLevelShownCount(int realLevelIndex) const;
    void AddTutorialLevelShownCount(int realLevelIndex, int count, bool updateArchive);

    int GetTutorialCountForPickUpFromIngredientStorage(KQType ingredientType) const;
    void AddTutorialCountForPickUpFromIngredientStorage(KQType ingredientType, int count,
                                                        bool updateArchive);

    int GetTutorialCountForPlaceIngredient(KQType ingredientType) const;
    void AddTutorialCountForPlaceIngredient(KQType ingredientType, int count, bool updateArchive);

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
    static std::string _ToKeyForTwoInt(int a, int b);

    OrderedMap<int, int> _tutorialLevelShownCount;
    // Keyed by level and tutorial number, such as "4-2", so renumbering TutorialID would detach
    // saved counts.
    OrderedMap<std::string, int> _tutorialCTAShownCount;
    OrderedMap<TutorialID, int> _tutorialIDShownCount;
    IngredientCounts _tutorialPickUpFromIngredientStorageCount;
    IngredientCounts _tutorialPlaceIngredientCount;
};
