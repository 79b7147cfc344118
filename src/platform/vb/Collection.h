#pragma once
// Ordered container with positions from 1 and optional unique text keys compared without
// regard to case (accented letters and Ñ included). Missing positions raise 9, missing keys
// 5, an existing key 457, as the runtime's collection did.
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <string_view>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/vb/Error.h"

namespace vb {

// The key form used for comparison: upper case of every letter, nothing else changed.
std::string foldKey(std::string_view key);

template <class T>
class Collection {
public:
    using value_type = T;

    long count() const { return static_cast<long>(items_.size()); }
    bool empty() const { return items_.empty(); }

    void add(T value) { insertAt(items_.size(), std::move(value), std::nullopt); }
    void add(T value, std::string_view key) { insertAt(items_.size(), std::move(value), std::string(key)); }
    // Before / after a 1-based position or an existing key.
    void addBefore(T value, std::optional<std::string> key, long position) {
        insertAt(index(position), std::move(value), std::move(key));
    }
    void addBefore(T value, std::optional<std::string> key, std::string_view beforeKey) {
        insertAt(index(beforeKey), std::move(value), std::move(key));
    }
    void addAfter(T value, std::optional<std::string> key, long position) {
        insertAt(index(position) + 1, std::move(value), std::move(key));
    }
    void addAfter(T value, std::optional<std::string> key, std::string_view afterKey) {
        insertAt(index(afterKey) + 1, std::move(value), std::move(key));
    }

    T& item(long position) { return items_[index(position)].value; }
    const T& item(long position) const { return items_[index(position)].value; }
    T& item(std::string_view key) { return items_[index(key)].value; }
    const T& item(std::string_view key) const { return items_[index(key)].value; }
    T& operator[](long position) { return item(position); }
    const T& operator[](long position) const { return item(position); }
    T& operator[](std::string_view key) { return item(key); }
    const T& operator[](std::string_view key) const { return item(key); }

    bool contains(std::string_view key) const { return lookup(foldKey(key)).has_value(); }
    T* find(std::string_view key) {
        auto at = lookup(foldKey(key));
        return at ? &items_[*at].value : nullptr;
    }
    const T* find(std::string_view key) const { return const_cast<Collection*>(this)->find(key); }
    // The key of a position as it was given, empty when the item has none.
    std::string keyAt(long position) const { return items_[index(position)].key.value_or(std::string()); }

    void remove(long position) { eraseAt(index(position)); }
    void remove(std::string_view key) { eraseAt(index(key)); }
    void clear() {
        items_.clear();
        keys_.clear();
        indexed_ = false;
    }
    void reserve(std::size_t n) { items_.reserve(n); }

    // Iteration over the values in order.
    auto begin() { return Iter<false>{items_.begin()}; }
    auto end() { return Iter<false>{items_.end()}; }
    auto begin() const { return Iter<true>{items_.begin()}; }
    auto end() const { return Iter<true>{items_.end()}; }

private:
    struct Entry {
        std::optional<std::string> key;
        std::string folded;  // foldKey(*key), empty without a key
        T value;
    };

    template <bool Const>
    struct Iter {
        using Base = std::conditional_t<Const, typename std::vector<Entry>::const_iterator,
                                        typename std::vector<Entry>::iterator>;
        Base it;
        auto& operator*() const { return it->value; }
        auto* operator->() const { return &it->value; }
        Iter& operator++() {
            ++it;
            return *this;
        }
        bool operator!=(const Iter& o) const { return it != o.it; }
        bool operator==(const Iter& o) const { return it == o.it; }
    };

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    // Small collections (most records) find keys by a scan; larger ones keep a hash index.
    static constexpr std::size_t IndexFrom = 16;

    std::size_t index(long position) const {
        if (position < 1 || position > count()) raise(err::SubscriptOutOfRange);
        return static_cast<std::size_t>(position - 1);
    }
    std::size_t index(std::string_view key) const {
        auto at = lookup(foldKey(key));
        if (!at) raise(err::InvalidCall);
        return *at;
    }
    std::optional<std::size_t> lookup(std::string_view folded) const {
        if (indexed_) {
            auto it = keys_.find(folded);
            if (it == keys_.end()) return std::nullopt;
            return it->second;
        }
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].key && items_[i].folded == folded) return i;
        return std::nullopt;
    }
    void buildIndex() {
        keys_.clear();
        keys_.reserve(items_.size() * 2);
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].key) keys_.emplace(items_[i].folded, i);
        indexed_ = true;
    }
    void insertAt(std::size_t at, T value, std::optional<std::string> key) {
        std::string folded;
        if (key) {
            folded = foldKey(*key);
            if (lookup(folded)) raise(err::DuplicateKey);
        }
        if (indexed_ && at < items_.size())
            for (auto& [k, i] : keys_)
                if (i >= at) ++i;
        const bool keyed = key.has_value();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Entry{std::move(key), folded, std::move(value)});
        if (indexed_) {
            if (keyed) keys_.emplace(std::move(folded), at);
        } else if (items_.size() >= IndexFrom) {
            buildIndex();
        }
    }
    void eraseAt(std::size_t at) {
        if (indexed_) {
            if (items_[at].key) keys_.erase(items_[at].folded);
            for (auto& [k, i] : keys_)
                if (i > at) --i;
        }
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
    }

    std::vector<Entry> items_;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> keys_;  // folded key -> index
    bool indexed_ = false;
};

}  // namespace vb
