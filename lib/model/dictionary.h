#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vyk {

/// Map of few entries kept in insertion order, searched from the front. Keys
/// are pointers to static model objects and compare by identity. The order of
/// the entries is the order in which graphs, lists and project files show
/// them; nothing reorders it except sort_by_rank.
///
/// References to values stay valid until the next append to or removal from
/// the same dictionary.
template <class K, class V>
class dictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using container_type = std::vector<value_type>;
    using iterator = typename container_type::iterator;
    using const_iterator = typename container_type::const_iterator;

    dictionary() = default;
    dictionary(std::initializer_list<value_type> entries) {
        for (const auto& e : entries) {
            insert_or_assign(e.first, e.second);
        }
    }

    V* find(const K& key) {
        for (auto& e : entries_) {
            if (e.first == key) {
                return &e.second;
            }
        }
        return nullptr;
    }
    const V* find(const K& key) const { return const_cast<dictionary*>(this)->find(key); }

    /// Throws std::out_of_range when the key is absent.
    V& at(const K& key) {
        if (V* v = find(key)) {
            return *v;
        }
        throw std::out_of_range("container does not have an element with the specified key");
    }
    const V& at(const K& key) const { return const_cast<dictionary*>(this)->at(key); }

    bool contains(const K& key) const { return find(key) != nullptr; }

    /// The value of `key`, appending {key, V{}} first when it is absent.
    V& find_or_insert(const K& key) {
        if (V* v = find(key)) {
            return *v;
        }
        return entries_.emplace_back(key, V{}).second;
    }

    /// Replaces the value in place when the key is present (inserted false),
    /// otherwise appends the entry (inserted true).
    std::pair<value_type*, bool> insert_or_assign(const K& key, V value) {
        for (auto& e : entries_) {
            if (e.first == key) {
                e.second = std::move(value);
                return {&e, false};
            }
        }
        return {&entries_.emplace_back(key, std::move(value)), true};
    }

    /// Removes the entries for which `pred(entry)` holds; survivors keep their
    /// order. The predicate is called once per entry, front to back.
    template <class Pred>
    std::size_t erase_if(Pred pred) {
        auto out = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (!pred(static_cast<const value_type&>(*it))) {
                if (out != it) {
                    *out = std::move(*it);
                }
                ++out;
            }
        }
        const auto removed = static_cast<std::size_t>(entries_.end() - out);
        erase_range(out, entries_.end());
        return removed;
    }

    void erase_range(iterator first, iterator last) { entries_.erase(first, last); }

    /// Sorts by the position of each key in `ranking`; keys missing from it
    /// rank after all listed ones and keep their relative order.
    template <class R>
    void sort_by_rank(const std::vector<R>& ranking) {
        const auto rank = [&ranking](const K& key) {
            const auto it = std::find(ranking.begin(), ranking.end(), key);
            return static_cast<std::size_t>(it - ranking.begin());
        };
        std::stable_sort(entries_.begin(), entries_.end(),
                         [&rank](const value_type& a, const value_type& b) { return rank(a.first) < rank(b.first); });
    }

    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    void clear() noexcept { entries_.clear(); }

    iterator begin() noexcept { return entries_.begin(); }
    iterator end() noexcept { return entries_.end(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }

    const container_type& entries() const noexcept { return entries_; }

    friend bool operator==(const dictionary&, const dictionary&) = default;

private:
    container_type entries_;
};

/// The inner value under (outer, inner), or null when either key is missing.
template <class K1, class K2, class V>
V* find_nested(dictionary<K1, dictionary<K2, V>>& d, const K1& outer, const K2& inner) {
    auto* level = d.find(outer);
    return level ? level->find(inner) : nullptr;
}
template <class K1, class K2, class V>
const V* find_nested(const dictionary<K1, dictionary<K2, V>>& d, const K1& outer, const K2& inner) {
    const auto* level = d.find(outer);
    return level ? level->find(inner) : nullptr;
}

template <class K1, class K2, class V>
bool contains_pair(const dictionary<K1, dictionary<K2, V>>& d, const K1& outer, const K2& inner) {
    return find_nested(d, outer, inner) != nullptr;
}

/// Three keys deep; null as soon as one is missing.
template <class K1, class K2, class K3, class V>
V* find_nested_entry3(dictionary<K1, dictionary<K2, dictionary<K3, V>>>& d, const K1& k1, const K2& k2,
                      const K3& k3) {
    auto* level = find_nested(d, k1, k2);
    return level ? level->find(k3) : nullptr;
}

template <class K1, class K2, class V>
V* find_nested_entry(dictionary<K1, dictionary<K2, V>>& d, const K1& k1, const K2& k2) {
    return find_nested(d, k1, k2);
}

template <class K, class V>
V& dictionary_get_or_add(dictionary<K, V>& d, const K& key) {
    return d.find_or_insert(key);
}

/// Keeps, in order, the outer entries whose key the allowed pairs hold and,
/// inside them, the inner entries allowed under that outer key (the flags are
/// not consulted). Deeper levels are carried over unchanged. The allowed
/// pairs are emptied.
template <class K1, class K2, class V>
dictionary<K1, dictionary<K2, V>> keep_pairs(dictionary<K1, dictionary<K2, V>> nested,
                                             dictionary<K1, dictionary<K2, bool>>& allowed) {
    nested.erase_if([&allowed](const auto& entry) { return !allowed.contains(entry.first); });
    for (auto& [outer, inner] : nested) {
        const auto& allowed_inner = allowed.at(outer);
        inner.erase_if([&allowed_inner](const auto& entry) { return !allowed_inner.contains(entry.first); });
    }
    allowed.clear();
    return nested;
}

}  // namespace vyk
