#pragma once

namespace vyk::device_shim::demo_models {

// Catalog model names that the demo devices report in "__model_name" and as the
// model code of their descriptors; the device profiles register the same names.

// Powered subwoofers, by subwoofer type (0 and 3 of the brand "Pellorwinde",
// 1, 2 and 4 of the brand "Strandel").
inline constexpr const char* subwoofer_type_0 = "PW-S12";
inline constexpr const char* subwoofer_type_1 = "SD-10";
inline constexpr const char* subwoofer_type_2 = "SD-WK11";
inline constexpr const char* subwoofer_type_3 = "PW-S15";
inline constexpr const char* subwoofer_type_4 = "SD-15";

// Integrated stereo amplifier.
inline constexpr const char* integrated_amplifier = "VEN-IA";

// Receiver, processor and compact receiver.
inline constexpr const char* receiver = "KVR-C11B";
inline constexpr const char* processor = "TVP-E7";
inline constexpr const char* compact_receiver = "MNI-11";

}  // namespace vyk::device_shim::demo_models
