#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "device/target_property.h"
#include "transport/connection_helper.h"

namespace vyk {

/// The cache of device properties of one connection. A property is built
/// through the device profile's property table on first use, read through the
/// connection's command engine, and kept, so later reads need no traffic. Used
/// by the one thread that drives the connection; no lock.
///
/// `Profile` is anything with lookup_property(std::string_view) returning a
/// std::shared_ptr<target_property> (null for an unknown key).
class property_container {
public:
    using entry = std::shared_ptr<target_property>;

    /// The cached entry for `key`, built through the profile when it is
    /// missing or null (and stored even when the profile has no such key).
    template <class Profile>
    entry& get_or_create(const Profile& profile, std::string_view key) {
        entry& e = entries_[std::string(key)];
        if (!e) {
            e = profile.lookup_property(key);
        }
        return e;
    }

    /// Reads the property from the device under the engine's retry policy.
    /// The value, or null when the key is unknown or the read failed (the
    /// entry is then cleared so the next request builds a new property).
    template <class Profile>
    const property_value* query(connection_helper& engine, const Profile& profile, std::string_view key) {
        entry& e = get_or_create(profile, key);
        if (!e) {
            return nullptr;
        }
        const std::unique_ptr<command_generator> generator = e->check_value();
        if (engine.execute_with_retry(generator)) {
            return e->value();
        }
        entries_[std::string(key)].reset();
        return nullptr;
    }

    /// Reads the property with no progress callback, no retry and no
    /// reconnect, trying twice; the engine's settings come back afterwards.
    /// Never throws for a failed read.
    template <class Profile>
    std::pair<bool, std::string_view> refresh(connection_helper& engine, const Profile& profile,
                                              std::string_view key) {
        const auto guard = engine.override_settings(connection_helper::settings{nullptr, false, false});
        bool ok = query(engine, profile, key) != nullptr;
        if (!ok) {
            ok = query(engine, profile, key) != nullptr;
        }
        return {ok, key};
    }

    /// The cached value; no device traffic and no new entry.
    const property_value* value_of(std::string_view key) const {
        const auto it = entries_.find(std::string(key));
        return it != entries_.end() && it->second ? it->second->value() : nullptr;
    }

private:
    std::unordered_map<std::string, entry> entries_;
};

}  // namespace vyk
