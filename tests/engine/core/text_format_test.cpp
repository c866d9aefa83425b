/*
 * Checks number patterns and the filling of placeholders, mostly through tables of inputs and
 * exact texts.
 */
#include "engine/core/text_format.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFormat, WritesNumbersByTheirPattern) {
    // Halves are rounded away from zero on the short decimal form: 2.675f is stored as about
    // 2.67499995 but gives 2.68. A result that rounds to zero loses its minus sign.
    const struct {
        FormatArg number;
        std::string_view pattern;
        std::string_view text;
    } cases[] = {
        {12.5f, "0.##", "12.5"},
        {3.0f, "0.##", "3"},
        {0.05f, "0.##", "0.05"},
        {2.675f, "0.##", "2.68"},
        {0.999f, "0.##", "1"},
        {999.996f, "#,###,###.##", "1,000"},
        {-0.004f, "0.##", "0"},
        {-0.005f, "0.##", "-0.01"},
        {1e-9f, "0.00", "0.00"},
        {0.6f, "0.0", "0.6"},
        {2.5f, "0.", "3"},
        {1234567, "#,###", "1,234,567"},
        {0, "#,###", ""},
        {7, "D2", "07"},
        {-7, "D4", "-0007"},
        {12345, "D4", "12345"},
        {1234.56, "N1", "1,234.6"},
        {1234.0, "F1", "1234.0"},
        {0, "", "0"},
        {0.1f + 0.2f, "", "0.3"},
        {1e10f, "", "10000000000"},
        {INT64_MIN, "", "-9223372036854775808"},
        {-INFINITY, "0.##", "-Infinity"},
        {NAN, "N2", "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.number, c.pattern), c.text);
}

TEST(TextFormat, FillsPlaceholdersInAnyOrder) {
    // Inserted text isn't scanned again, so the argument {0} stays as it is, and doubled braces
    // become single ones.
    EXPECT_EQ(FormatText("{1} {0:D2}:{0} {{{1}}}", 5, "{0}"), "{0} 05:5 {{0}}");
}

TEST(TextFormat, LeavesBadBracesAsTheyAre) {
    // There is one argument, so index 1 is out of range, and the last index doesn't fit an int.
    for (const char* format : {"{", "}", "a{}b", "{0", "{1}", "{-1}", "{x:0}", "{99999999999}"})
        EXPECT_EQ(FormatText(format, 7), format);
    EXPECT_EQ(FormatText("{ {0}", 7), "{ 7");
}

}  // namespace
