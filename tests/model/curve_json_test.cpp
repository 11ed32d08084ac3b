#include <gtest/gtest.h>

#include "model/curve_json.h"

using vyk::CCurve;
using json = nlohmann::json;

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
        EXPECT_ANY_THROW(from_json(bad, target)) << r.pointer << " = " << r.value;
        EXPECT_EQ(target.m_Text, "untouched") << r.pointer;
    }
    json missing = good;
    missing["m_ivIndex"].erase("domain");
    EXPECT_THROW(missing.get<CCurve>(), json::out_of_range);
}
