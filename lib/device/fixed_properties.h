#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/target_property.h"

namespace vyk {

/// A value the device cannot report (a fixed capability); no device traffic.
class static_property_impl : public target_property {
public:
    static_property_impl(std::string_view key, property_value v, bool settable);
    std::unique_ptr<command_generator> check_value() override { return nullptr; }
    /// Stores `v` when the property is settable; sends nothing either way.
    std::unique_ptr<command_generator> set_value(property_value v) override;
    const property_value* value() const override { return &value_; }
    std::string_view key() const override { return key_; }

private:
    std::string key_;
    property_value value_;
    bool settable_;
};

/// Writing sends one setter (mnemonic + value text + ";") without waiting,
/// and keeps the value at once.
class command_property : public target_property {
public:
    command_property(std::string_view key, std::string mnemonic);
    std::unique_ptr<command_generator> check_value() override;
    std::unique_ptr<command_generator> set_value(property_value v) override;
    const property_value* value() const override { return &value_; }
    std::string_view key() const override { return key_; }

private:
    std::string key_;
    std::string mnemonic_;
    property_value value_{std::monostate{}};
};

/// Writing ignores the value and sends each command text, each followed by
/// the query of `query_mnemonic`.
class query_property : public target_property {
public:
    query_property(std::string_view key, std::vector<std::string> texts, std::string query_mnemonic);
    std::unique_ptr<command_generator> check_value() override;
    std::unique_ptr<command_generator> set_value(property_value v) override;
    const property_value* value() const override { return &value_; }
    std::string_view key() const override { return key_; }

private:
    std::string key_;
    std::vector<std::string> texts_;
    std::string query_mnemonic_;
    property_value value_{std::monostate{}};
};

}  // namespace vyk
