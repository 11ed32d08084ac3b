#include "model/curve_json.h"

#include <stdexcept>

namespace vyk {
namespace {

// An array of numbers; booleans and other types fail with type error 302.
std::vector<double> numbers(const nlohmann::json& j) {
    if (!j.is_array()) {
        throw nlohmann::json::type_error::create(302, std::string("type must be array, but is ") + j.type_name(), &j);
    }
    std::vector<double> out;
    out.reserve(j.size());
    for (const auto& element : j) {
        if (!element.is_number()) {
            throw nlohmann::json::type_error::create(
                302, std::string("type must be number, but is ") + element.type_name(), &element);
        }
        out.push_back(element.get<double>());
    }
    return out;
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
    read.m_Text = j.at("m_Text").get<std::string>();
    const auto& index = j.at("m_ivIndex");
    read.m_ivIndex.domain = static_cast<int>(index.at("domain").get<unsigned>());
    read.m_ivIndex.values = numbers(index.at("values"));
    const auto& data = j.at("m_cvData");
    read.m_cvData.format = static_cast<int>(data.at("format").get<unsigned>());
    read.m_cvData.RealVect = numbers(data.at("RealVect"));
    read.m_cvData.ImagVect = numbers(data.at("ImagVect"));
    const auto n = read.m_ivIndex.values.size();
    if (read.m_cvData.RealVect.size() != n || read.m_cvData.ImagVect.size() != n) {
        throw std::invalid_argument("curve \"" + read.m_Text + "\": points and values differ in length");
    }
    curve = std::move(read);
}

}  // namespace vyk
