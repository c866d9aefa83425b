/*
 * Picks what a customer says and gives the emoji and text key for it. A caller that holds one of
 * the two random types converts it first and then asks the getters about the result. Each
 * conversion draws anew, so the result has to be kept if emoji and text are to match.
 */
#include "game/tables/customer_talk.h"

#include "engine/core/json_reader.h"
#include "engine/core/random.h"
#include "game/tables/rows.h"

KQCustomerTalkType KQStaticDataCustomerTalk::GetConvertedTalkType(
    KQCustomerTalkType talkType) const {
    const auto drawFrom = [](const std::vector<_KQCustomerTalkInfo>& talks) {
        // Draws a row, not a type: a type that fills two of four rows has two chances to come up.
        return talks.empty() ? KQCustomerTalkType::None
                             : talks[Rng().Range(0, CountOf(talks))].TalkType;
    };
    switch (talkType) {
    case KQCustomerTalkType::NoAvailableCounter_Random: return drawFrom(_customerTalkInfo);
    case KQCustomerTalkType::NoIngredient_Random: return drawFrom(_customerTalkForNoStock);
    default: return talkType;
    }
}

float KQStaticDataCustomerTalk::GetEmojiShowPossibilityOf(KQCustomerTalkType type) const {
    return Cell(_Talk(type), &_KQCustomerTalkInfo::EmojiShowPossibility);
}

SpritePtr KQStaticDataCustomerTalk::GetEmojiSpriteOf(KQCustomerTalkType type) const {
    return Cell(_Talk(type), &_KQCustomerTalkInfo::TalkEmoji);
}

std::string KQStaticDataCustomerTalk::GetLocalizedTalkKey(KQCustomerTalkType type) const {
    return Cell(_Talk(type), &_KQCustomerTalkInfo::TalkLocalizedKey);
}

// A talk drawn from the no-stock list is looked up here too, so its type needs a row in the main
// list to have an emoji or a text.
auto KQStaticDataCustomerTalk::_Talk(KQCustomerTalkType type) const -> const _KQCustomerTalkInfo* {
    return LastRow(_customerTalkInfo, &_KQCustomerTalkInfo::TalkType, type);
}

void KQStaticDataCustomerTalk::_KQCustomerTalkInfo::Read(JsonReader& in) {
    READ_FIELD(TalkType);
    READ_FIELD(TalkEmoji);
    READ_FIELD(EmojiShowPossibility);
    READ_FIELD(TalkLocalizedKey);
}

void KQStaticDataCustomerTalk::Read(JsonReader& in) {
    in.Field("Talks", _customerTalkInfo);
    in.Field("TalksForNoStock", _customerTalkForNoStock);
}
