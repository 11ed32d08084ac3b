#pragma once

#include <nlohmann/json.hpp>

#include "model/curve.h"

namespace vyk {

/// A curve as {"m_Text", "m_ivIndex": {"domain", "values"}, "m_cvData":
/// {"format", "RealVect", "ImagVect"}}, the value block in the format it has.
void to_json(nlohmann::json& j, const CCurve& curve);

/// Every member is required. A curve whose points, real and imaginary arrays
/// differ in length, or whose domain is not 0 or 1 or whose format is not 0, 1
/// or 2, is refused with std::invalid_argument; numbers are checked as
/// json_number checks them. `curve` is only assigned when the whole object was
/// read.
void from_json(const nlohmann::json& j, CCurve& curve);

}  // namespace vyk
