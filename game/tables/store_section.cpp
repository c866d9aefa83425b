/*
 * Tells what a branch section costs and brings, and which section levels exist. The getters find
 * their row through _Section, while the count and the last level build on the sorted list from
 * GetAllStoreSections, so the rows may stand in any order in the data.
 */
#include "game/tables/store_section.h"

#include "engine/core/json_reader.h"
#include "game/tables/rows.h"

namespace {
// Stands in for a missing price, because an answer of 0 would make an unlisted section look free.
constexpr float kUnaffordable = 99999;
}

int KQStaticDataStoreSection::GetUnlockStoreLevelFor(int sectionLevel) const {
    return Cell(_Section(sectionLevel), &_KQStoreSectionInfo::UnlockStoreLevel);
}

float KQStaticDataStoreSection::GetUnlockPrice(int sectionLevel) const {
    return Cell(_Section(sectionLevel), &_KQStoreSectionInfo::PurchasePrice, kUnaffordable);
}

SpritePtr KQStaticDataStoreSection::GetSectionIcon(int sectionLevel) const {
    return Cell(_Section(sectionLevel), &_KQStoreSectionInfo::SectionIcon);
}

KQType KQStaticDataStoreSection::GetUnlockCashierDeskOf(int sectionLevel) const {
    return Cell(_Section(sectionLevel), &_KQStoreSectionInfo::UnlockCashierDesk);
}

int KQStaticDataStoreSection::GetNewIndoorTrashCount(int sectionLevel) const {
    return Cell(_Section(sectionLevel), &_KQStoreSectionInfo::NewIndoorTrashCanCount);
}

std::vector<int> KQStaticDataStoreSection::GetAllStoreSections() const {
    std::vector<int> levels;
    for (const _KQStoreSectionInfo& section : _storeSections)
        levels.push_back(section.SectionLevel);
    // Repeated levels stay in the list: rows of 2, 1 and 2 give 1, 2, 2.
    std::ranges::sort(levels);
    return levels;
}

int KQStaticDataStoreSection::GetCount() const {
    const std::vector<int> levels = GetAllStoreSections();
    // The set drops those repeats, so the same rows count as 2. The count is not the highest level
    // when there are gaps: levels 1 and 3 count as 2, yet the last is 3.
    return CountOf(std::set(levels.begin(), levels.end()));
}

int KQStaticDataStoreSection::GetLastStoreSection() const {
    // Calling back() on an empty vector is undefined, so the empty table is answered first.
    return _storeSections.empty() ? 0 : GetAllStoreSections().back();
}

auto KQStaticDataStoreSection::_Section(int sectionLevel) const -> const _KQStoreSectionInfo* {
    return LastRow(_storeSections, &_KQStoreSectionInfo::SectionLevel, sectionLevel);
}

void KQStaticDataStoreSection::_KQStoreSectionInfo::Read(JsonReader& in) {
    READ_FIELD(SectionLevel);
    READ_FIELD(SectionIcon);
    READ_FIELD(UnlockCashierDesk);
    READ_FIELD(NewIndoorTrashCanCount);
    READ_FIELD(UnlockStoreLevel);
    READ_FIELD(PurchasePrice);
}

void KQStaticDataStoreSection::Read(JsonReader& in) { in.Field("StoreSections", _storeSections); }
