#pragma once

#include <nlohmann/json.hpp>

#include "model/dictionary.h"
#include "model/name_json.h"

namespace vyk {

/// A dictionary as a JSON array of {"key": name, "value": value} objects, in
/// entry order.
template <class K, class V, class ValueWriter>
nlohmann::json dictionary_to_json(const dictionary<K, V>& d, ValueWriter&& write_value) {
    auto out = nlohmann::json::array();
    for (const auto& [key, value] : d) {
        out.push_back(nlohmann::json{{"key", named_to_json(key)}, {"value", write_value(value)}});
    }
    return out;
}

/// Reads the array form (an object's member values are taken in name order,
/// null is empty, any other value is one entry). The first entry of a key
/// wins; later duplicates are still read whole, so their errors fail the read.
template <class KeyReader, class ValueReader>
auto dictionary_from_json(const nlohmann::json& j, KeyReader&& read_key, ValueReader&& read_value) {
    using K = decltype(read_key(j));
    using V = decltype(read_value(j));
    dictionary<K, V> out;
    const auto add = [&](const nlohmann::json& element) {
        K key = read_key(element.at("key"));
        V value = read_value(element.at("value"));
        if (!out.contains(key)) {
            out.insert_or_assign(key, std::move(value));
        }
    };
    if (j.is_array() || j.is_object()) {
        for (const auto& element : j) {
            add(element);
        }
    } else if (!j.is_null()) {
        add(j);
    }
    return out;
}

}  // namespace vyk
