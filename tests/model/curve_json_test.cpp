/*
 * Tests CCurve's JSON conversion. Writing emits members in sorted key order with a fixed nesting,
 * and reading the result back restores the text, format, index values and both data vectors.
 * Malformed or out-of-range input must throw and leave the target as it was. Each failure case
 * copies one good document and overwrites a single member through a JSON pointer, so the error can
 * only come from that member.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "model/curve_json.h"

using vyk::CCurve;
using json = nlohmann::json;

// The curve has two points in domain 0 and format 2, given by the constructor's second and third
// arguments. The expected dump shows the keys in alphabetical order at every level.
TEST(curve_json, writes_sorted_members_and_reads_back_in_the_same_format) {
    const double re[] = {1.5, -2.0};
    const double im[] = {0.25, 0.0};
    const double f[] = {20.0, 40.0};
    CCurve c(2, 0, 2, re, im, f);
    c.m_Text = "Front Left";
    const json j = c;
    EXPECT_EQ(j.dump(), R"({"m_Text":"Front Left","m_cvData":{"ImagVect":[0.25,0.0],"RealVect":[1.5,-2.0],"format":2},)"
                        R"("m_ivIndex":{"domain":0,"values":[20.0,40.0]}})");
    const auto back = j.get<CCurve>();
    EXPECT_EQ(back.m_Text, "Front Left");
    EXPECT_EQ(back.m_cvData.format, 2);
    EXPECT_EQ(back.m_ivIndex.values, c.m_ivIndex.values);
    EXPECT_EQ(back.m_cvData.RealVect, c.m_cvData.RealVect);
    EXPECT_EQ(back.m_cvData.ImagVect, c.m_cvData.ImagVect);
}

TEST(curve_json, malformed_curves_fail_and_leave_the_target_alone) {
    const json good = json::parse(
        R"({"m_Text":"x","m_cvData":{"ImagVect":[0],"RealVect":[1],"format":0},"m_ivIndex":{"domain":0,"values":[10]}})");
    struct row {
        const char* pointer;
        json value;
    };
    // Each row must throw: vectors whose lengths disagree with the one-point index (two real
    // values, no imaginary values, three index values), a boolean where a number belongs, a string
    // format and a numeric text.
    for (const auto& r : {row{"/m_cvData/RealVect", json::array({1, 2})},
                          row{"/m_cvData/ImagVect", json::array()},
                          row{"/m_ivIndex/values", json::array({1, 2, 3})},
                          row{"/m_cvData/RealVect", json::array({true})},
                          row{"/m_cvData/format", json("0")},
                          row{"/m_Text", json(3)}}) {
        json bad = good;
        bad[json::json_pointer(r.pointer)] = r.value;
        CCurve target;
        target.m_Text = "untouched";
        // from_json is called on a prepared target, so the next line can check that a failed read
        // keeps the m_Text set beforehand.
        EXPECT_ANY_THROW(from_json(bad, target)) << r.pointer << " = " << r.value;
        EXPECT_EQ(target.m_Text, "untouched") << r.pointer;
    }
    json missing = good;
    missing["m_ivIndex"].erase("domain");
    // A missing member is expected to surface as the library's own out_of_range error.
    EXPECT_THROW(missing.get<CCurve>(), json::out_of_range);
}

TEST(curve_json, unknown_codes_and_numbers_that_do_not_fit_fail_and_leave_the_target_alone) {
    const json good = json::parse(
        R"({"m_Text":"x","m_cvData":{"ImagVect":[0],"RealVect":[1],"format":0},"m_ivIndex":{"domain":0,"values":[10]}})");
    struct row {
        const char* pointer;
        const char* value;
    };
    // The rows cover unknown codes, negative and fractional values, 1e300 and a boolean. They also
    // cover numbers past 32 bits: 4294967296 is 2^32 and 4294967298 is 2^32 + 2, so cutting them
    // to 32 bits would give the valid format codes 0 and 2.
    const row rows[] = {
        {"/m_ivIndex/domain", "2"},          {"/m_ivIndex/domain", "-1"},         {"/m_ivIndex/domain", "-1.5"},
        {"/m_ivIndex/domain", "5000000000"}, {"/m_ivIndex/domain", "-5"},         {"/m_ivIndex/domain", "4294967296"},
        {"/m_ivIndex/domain", "1e300"},      {"/m_ivIndex/domain", "0.5"},        {"/m_ivIndex/domain", "true"},
        {"/m_cvData/format", "3"},           {"/m_cvData/format", "-1"},          {"/m_cvData/format", "2.5"},
        {"/m_cvData/format", "4294967296"},  {"/m_cvData/format", "4294967298"},  {"/m_cvData/format", "1e300"},
        {"/m_cvData/format", "-1.5"},
    };
    for (const auto& r : rows) {
        json bad = good;
        // Parsing the text keeps each value's JSON kind, so "2" stays an integer, "0.5" a float
        // and "true" a boolean.
        bad[json::json_pointer(r.pointer)] = json::parse(r.value);
        CCurve target;
        target.m_Text = "untouched";
        EXPECT_ANY_THROW(from_json(bad, target)) << r.pointer << " = " << r.value;
        EXPECT_EQ(target.m_Text, "untouched") << r.pointer;
    }

    for (const char* pointer : {"/m_ivIndex/values/0", "/m_cvData/RealVect/0", "/m_cvData/ImagVect/0"}) {
        json bad = good;
        // A non-finite sample in any of the three numeric arrays must be rejected with
        // std::out_of_range.
        bad[json::json_pointer(pointer)] = -std::numeric_limits<double>::infinity();
        EXPECT_THROW(bad.get<CCurve>(), std::out_of_range) << pointer;
    }

    json whole = good;  // whole numbers written as floating point still read
    whole["m_ivIndex"]["domain"] = 1.0;
    whole["m_cvData"]["format"] = 2.0;
    // Whole-valued floats such as 1.0 and 2.0 are accepted as codes, while 0.5 and 2.5 above are
    // not.
    const auto back = whole.get<CCurve>();
    EXPECT_EQ(back.m_ivIndex.domain, 1);
    EXPECT_EQ(back.m_cvData.format, 2);
    try {
        json unknown = good;
        unknown["m_cvData"]["format"] = 7;
        (void)unknown.get<CCurve>();
        FAIL();
    } catch (const std::invalid_argument& e) {
        // The message names the curve by its m_Text ("x" in the good document) and repeats the
        // unknown code.
        EXPECT_STREQ(e.what(), "curve \"x\": unknown format 7");
    }
}
