#pragma once

#include "game/catalog/people_types.h"
#include "game/tables/table.h"

/// What customers say when they cannot buy.
class KQStaticDataCustomerTalk : public KQStaticDataBase {
public:
    struct _KQCustomerTalkInfo {
        KQCustomerTalkType TalkType = KQCustomerTalkType::None;
        TableIcon TalkEmoji;
        float EmojiShowPossibility = 1;
        std::string TalkLocalizedKey;

        void Read(JsonReader& in);
    };

    std::vector<_KQCustomerTalkInfo> _customerTalkInfo;
    std::vector<_KQCustomerTalkInfo> _customerTalkForNoStock;

    /// Draws a talk from its list for each of the two random types (None from an empty list), and
    /// leaves any other as it is.
    KQCustomerTalkType GetConvertedTalkType(KQCustomerTalkType talkType) const;
    /// These know the main list only, in which the last row for a type holds.
    float GetEmojiShowPossibilityOf(KQCustomerTalkType type) const;
    SpritePtr GetEmojiSpriteOf(KQCustomerTalkType type) const;
    std::string GetLocalizedTalkKey(KQCustomerTalkType type) const;

    void Read(JsonReader& in);

private:
    const _KQCustomerTalkInfo* _Talk(KQCustomerTalkType type) const;
};
