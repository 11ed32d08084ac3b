/*
 * Converts curves to and from JSON objects whose member names follow CCurve's fields. Reading
 * builds a separate curve, checks the domain and format codes and the array lengths, and moves the
 * curve into the target only at the end. A throw therefore leaves the target as it was.
 */
#include "model/curve_json.h"

#include <stdexcept>
#include <string>

#include "runtime/json_number.h"

namespace vyk {
namespace {

// An array of numbers; booleans and other types fail with type error 302.
std::vector<double> numbers(const nlohmann::json& j) {
    if (!j.is_array()) {
        // Throws the library's own type_error, so callers see the same exception kind as from a
        // failed get<>.
        throw nlohmann::json::type_error::create(302, std::string("type must be array, but is ") + j.type_name(), &j);
    }
    std::vector<double> out;
    out.reserve(j.size());
    for (const auto& element : j) {
        out.push_back(json_number<double>(element));
    }
    return out;
}

// One of the codes 0 .. count - 1. Other codes are refused: the conversions
// would leave such a curve's values as they are and mislabel them.
int code(const nlohmann::json& j, int count, const std::string& curve, const char* member) {
    // The range test runs only after json_number has accepted the value. For example, format 3 on
    // curve "L" fails with: curve "L": unknown format 3.
    const auto value = json_number<int>(j);
    if (value < 0 || value >= count) {
        throw std::invalid_argument("curve \"" + curve + "\": unknown " + member + " " + j.dump());
    }
    return value;
}

}  // namespace

void to_json(nlohmann::json& j, const CCurve& curve) {
    j = nlohmann::json{{"m_Text", curve.m_Text},
                       {"m_ivIndex", {{"domain", curve.m_ivIndex.domain}, {"values", curve.m_ivIndex.values}}},
                       {"m_cvData",
                        {{"format", curve.m_cvData.format},
                         {"RealVect", curve.m_cvData.RealVect},
                         {"ImagVect", curve.m_cvData.ImagVect}}}};
}

void from_json(const nlohmann::json& j, CCurve& curve) {
    CCurve read;
    // The name is read first so that every later error can name the curve.
    read.m_Text = j.at("m_Text").get<std::string>();
    const auto& index = j.at("m_ivIndex");
    read.m_ivIndex.domain = code(index.at("domain"), 2, read.m_Text, "domain");
    read.m_ivIndex.values = numbers(index.at("values"));
    const auto& data = j.at("m_cvData");
    read.m_cvData.format = code(data.at("format"), 3, read.m_Text, "format");
    read.m_cvData.RealVect = numbers(data.at("RealVect"));
    read.m_cvData.ImagVect = numbers(data.at("ImagVect"));
    const auto n = read.m_ivIndex.values.size();
    // Only the lengths are compared; a curve with three empty arrays passes.
    if (read.m_cvData.RealVect.size() != n || read.m_cvData.ImagVect.size() != n) {
        throw std::invalid_argument("curve \"" + read.m_Text + "\": points and values differ in length");
    }
    curve = std::move(read);
}

}  // namespace vyk
