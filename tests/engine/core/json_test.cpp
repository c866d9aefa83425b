/*
 * Checks parsing and writing JSON, reading it into structs and loading translations from folders.
 * Text becomes a Json value, JsonReader passes that to a struct's Read, and errors gather the path
 * to the faulty place on the way. Malformed or ill-fitting data throws DataError, while gaps in
 * the translations are only recorded as faults.
 */
#include "engine/core/json_reader.h"
#include "engine/core/localization.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

NAMED_ENUM(Topping, None, Onion = 4);

// The member names are the keys in the file, so renaming one changes the format.
struct Dish {
    int Count = 3;
    Topping With = Topping::None;

    void Read(JsonReader& in) {
        READ_FIELD(Count);
        READ_FIELD(With);
    }
};

struct Card {
    std::vector<Dish> Dishes;

    void Read(JsonReader& in) { READ_FIELD(Dishes); }
};

Card ReadCard(std::string_view text) {
    Card card;
    // Malformed text already throws at value(), before the reader can name the file.
    JsonReader(Json::Parse(text).value(), "card.json").Into(card);
    return card;
}

TEST(Json, WritesWhatItReadsInTheSameOrder) {
    // Keys stay in the order given, not sorted, and replacing id keeps its place. 0.1f is written
    // as 0.1 without the digits of its binary error, and 2^60 keeps all its digits.
    Json json = Json::Object{{"z", 0.1f}, {"a", Json::Array{1, true, "é\"", Json()}}, {"id", 0}};
    json.Set("id", int64_t{1} << 60);
    const std::string text = R"({"z":0.1,"a":[1,true,"é\"",null],"id":1152921504606846976})";
    EXPECT_EQ(json.ToText(), text);
    EXPECT_EQ(Json::Parse(text)->ToText(), text);
}

TEST(Json, SaysWhyATextIsMalformed) {
    // A key may return in a nested object, as a does, but not in the same one, as b does. The deep
    // nesting has to be refused before recursion can exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n  \"a\": 1,\n}", "line 3, column 1"},
        {"", "unexpected end"},
        {R"({"a": {"a": 1}, "b": 2, "b": 3})", "\"b\" comes twice"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "too deeply"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error));
        EXPECT_THAT(error, HasSubstr(reason));
    }
}

TEST(JsonReader, KeepsDefaultsAndReadsEnumeratorsByName) {
    const Dish dish = ReadCard(R"({"Dishes": [{"With": "Onion"}]})").Dishes.at(0);
    EXPECT_EQ(dish.Count, 3);
    EXPECT_EQ(dish.With, Topping::Onion);
}

TEST(JsonReader, NamesTheFileAndThePlaceOfAFault) {
    // A misspelt key is an error, since otherwise the default would silently stay. Likewise 1.5
    // isn't cut to 1. A fault at the root has no path.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Dishes": [{}, {"With": "Jam"}]})", "Dishes[1].With: unknown name \"Jam\""},
        {R"({"Dishes": [{"Count": 1.5}]})", "Dishes[0].Count: expected a whole number"},
        {R"({"Dishes": [{"Cuont": 1}]})", "Dishes[0]: unknown field \"Cuont\""},
        {R"({"Dishes": {}})", "Dishes: expected a list"},
        {"[]", "expected an object"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { ReadCard(c.first); }, ThrowsMessage<DataError>("card.json: " + c.second));
}

class LocalizationTest : public EngineTest {
protected:
    void Write(const std::string& name, std::string_view text) {
        // An output stream doesn't create missing folders.
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text;
    }

    std::filesystem::path folder = platform.SaveFolder() / "text";
    Localization& texts = GetLocalization();
};

TEST_F(LocalizationTest, JoinsTheFilesOfEachLanguageAndReportsHoles) {
    Write("en/a.json", R"({"Yes": "yes"})");
    Write("en/b.json", R"({"No": "no", "Yes": "again"})");
    Write("fr/a.json", R"({"Yes": "oui"})");
    // A folder with a leading underscore is skipped; reading this file would throw.
    Write("_de/a.json", "unfinished");
    texts.LoadFolder(folder);
    EXPECT_THAT(texts.Languages(), ElementsAre("en", "fr"));
    // The first file's text is kept when a later one repeats the term.
    EXPECT_EQ(texts.Translate("Yes"), "yes");
    EXPECT_EQ(texts.Translate("No"), "no");
    EXPECT_THAT(Faults().Take(), ElementsAre(HasSubstr("\"Yes\" comes twice")));

    texts.SetCurrentLanguage("fr");
    EXPECT_EQ(texts.Translate("Yes"), "oui");
    // Find returns an empty text without a fault, whereas Translate reports the gap. It doesn't
    // fall back to English.
    EXPECT_EQ(texts.Find("Maybe"), "");
    EXPECT_EQ(texts.Translate("No"), "");
    EXPECT_THAT(Faults().Take(), ElementsAre(HasSubstr("missing term \"No\"")));
}

TEST_F(LocalizationTest, ABrokenFileIsNamed) {
    Write("en/menus.json", R"({"Yes": )");
    EXPECT_THAT([&] { texts.LoadFolder(folder); },
                ThrowsMessage<DataError>(HasSubstr("menus.json: parse error at line 1")));
}

}  // namespace
