#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace vyk::mini_pals::discovery_and_connection {

/// The devices a finder has found, in order of first discovery, behind one
/// mutex. Records are never removed and an id is never given to a second
/// record, so a descriptor handed out earlier cannot come to name another
/// device. `Record` carries a `bool pending` that is set when a search finds
/// the device (again) and cleared when the device is reported.
///
/// Everything goes through `lock()`, so that a finder can hold the lock over a
/// whole search or the opening of a connection, and cannot touch the records
/// without it.
template <typename Record, std::unsigned_integral Id = std::size_t>
class found_device_table {
    static constexpr std::size_t id_count =
        std::numeric_limits<Id>::max() >= std::numeric_limits<std::size_t>::max()
            ? std::numeric_limits<std::size_t>::max()
            : static_cast<std::size_t>(std::numeric_limits<Id>::max()) + 1;

public:
    /// At most `capacity` records, and never more than there are ids.
    explicit found_device_table(std::size_t capacity = id_count) : capacity_(std::min(capacity, id_count)) {}

    /// The table while its lock is held.
    class access {
    public:
        /// Marks the first record for which `matches(record)` holds pending
        /// again; otherwise adds `make(id)` as a new pending record under the
        /// next id. Returns the id of the record, none when the table is full.
        template <typename Matches, typename Make>
        std::optional<Id> mark_or_add(Matches&& matches, Make&& make) {
            auto& records = table_.records_;
            for (std::size_t i = 0; i < records.size(); ++i) {
                if (matches(std::as_const(records[i]))) {
                    records[i].pending = true;
                    return static_cast<Id>(i);
                }
            }
            if (records.size() >= table_.capacity_) return std::nullopt;
            const auto id = static_cast<Id>(records.size());
            records.push_back(make(id));
            records.back().pending = true;
            return id;
        }

        /// The first pending record in order of first discovery, its flag
        /// cleared; none when nothing is pending.
        std::optional<Record> take_next_pending() {
            for (Record& record : table_.records_) {
                if (!record.pending) continue;
                record.pending = false;
                return record;
            }
            return std::nullopt;
        }

        std::optional<Record> find(Id id) const {
            // Records are never removed and ids are handed out in order, so a
            // record's id is its position.
            if (id >= table_.records_.size()) return std::nullopt;
            return table_.records_[id];
        }

        std::size_t size() const { return table_.records_.size(); }

    private:
        friend class found_device_table;
        explicit access(found_device_table& table) : table_(table), lock_(table.mutex_) {}

        found_device_table& table_;
        std::unique_lock<std::mutex> lock_;
    };

    access lock() { return access(*this); }

private:
    std::mutex mutex_;
    std::vector<Record> records_;
    std::size_t capacity_;
};

}  // namespace vyk::mini_pals::discovery_and_connection
