#pragma once

#include "game/catalog/object_types.h"
#include "game/tables/table.h"

/// A branch's sections, by their level. The last row for a level holds.
class KQStaticDataStoreSection : public KQStaticDataBase {
public:
    struct _KQStoreSectionInfo {
        int SectionLevel = 1;
        TableIcon SectionIcon;
        KQType UnlockCashierDesk = KQType::None;
        int NewIndoorTrashCanCount = 0;
        int UnlockStoreLevel = 1;
        float PurchasePrice = 1;

        void Read(JsonReader& in);
    };

    std::vector<_KQStoreSectionInfo> _storeSections;

    bool IsSectionExist(int sectionLevel) const { return _Section(sectionLevel) != nullptr; }
    /// 0 for a section that is not listed.
    int GetUnlockStoreLevelFor(int sectionLevel) const;
    /// 99999 for a section that is not listed.
    float GetUnlockPrice(int sectionLevel) const;
    SpritePtr GetSectionIcon(int sectionLevel) const;
    KQType GetUnlockCashierDeskOf(int sectionLevel) const;
    int GetNewIndoorTrashCount(int sectionLevel) const;

    /// The level of every row, ascending.
    std::vector<int> GetAllStoreSections() const;
    /// How many different levels there are.
    int GetCount() const;
    /// 0 when there is none.
    int GetLastStoreSection() const;

    void Read(JsonReader& in);

private:
    const _KQStoreSectionInfo* _Section(int sectionLevel) const;
};
