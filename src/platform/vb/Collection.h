#pragma once
// Ordered container with positions from 1 and optional unique text keys compared without
// regard to case (accented letters and Ñ included). Missing positions raise 9, missing keys
// 5, an existing key 457, as the runtime's collection did.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <string_view>
#include <functional>
#include <utility>
#include <vector>

#include "platform/vb/Error.h"

namespace vb {

// The key form used for comparison: upper case of every letter, nothing else changed.
std::string foldKey(std::string_view key);

// Whether foldKey would leave the key as it is (ASCII without lower-case letters). Eight
// bytes at a time (the last ones by overlapping loads): no byte has its high bit, and adding
// 0x80 - 'a' sets it in the bytes from 'a' on, adding 0x80 - 'z' - 1 in those after 'z'.
inline bool isFoldedKey(std::string_view key) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t high = 0x80 * ones;
    const auto folded = [](std::uint64_t v) {
        if (v & high) return false;
        return ((v + (0x80 - 'a') * ones) & ~(v + (0x80 - 'z' - 1) * ones) & high) == 0;
    };
    const char* p = key.data();
    std::size_t n = key.size();
    std::uint64_t v = 0;
    if (n >= 8) {
        for (; n > 8; p += 8, n -= 8) {
            std::memcpy(&v, p, 8);
            if (!folded(v)) return false;
        }
        std::memcpy(&v, p + n - 8, 8);
        return folded(v);
    }
    if (n >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        return folded(first | static_cast<std::uint64_t>(last) << 32);
    }
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return folded(v);
}

// The hash of a folded key: eight bytes at a time (the last ones by overlapping loads), with
// a final mix, so that the low bits that pick a slot of the index depend on every bit.
inline std::size_t hashFoldedKey(std::string_view folded) {
    constexpr std::uint64_t k = 0x9e3779b97f4a7c15ull;
    const char* p = folded.data();
    std::size_t n = folded.size();
    std::uint64_t h = 14695981039346656037ull ^ (static_cast<std::uint64_t>(n) * k);
    auto mixIn = [&h](std::uint64_t v) {
        h = (h ^ v) * k;
        h ^= h >> 32;
    };
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        mixIn(v);
    }
    if (n >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        mixIn(first | static_cast<std::uint64_t>(last) << 32);
    } else if (n > 0) {
        const auto byte = [p](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
        mixIn(byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16);
    }
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
}

// Whether n bytes at a and b are equal; short runs by overlapping loads, without a call
// (inlined at every caller: the call would cost as much as the comparison).
[[gnu::always_inline]] inline bool sameBytes(const char* a, const char* b, std::size_t n) {
    auto load2 = [](const char* p) { std::uint16_t v; std::memcpy(&v, p, 2); return v; };
    auto load4 = [](const char* p) { std::uint32_t v; std::memcpy(&v, p, 4); return v; };
    auto load8 = [](const char* p) { std::uint64_t v; std::memcpy(&v, p, 8); return v; };
    if (n >= 8) {
        if (n > 16) return std::memcmp(a, b, n) == 0;
        return load8(a) == load8(b) && load8(a + n - 8) == load8(b + n - 8);
    }
    if (n >= 4) return load4(a) == load4(b) && load4(a + n - 4) == load4(b + n - 4);
    if (n >= 2) return load2(a) == load2(b) && load2(a + n - 2) == load2(b + n - 2);
    return n == 0 || a[0] == b[0];
}

// A key folded and hashed once, for callers that add or find the same key in many
// collections (a field's key in every record).
class FoldedKey {
public:
    explicit FoldedKey(std::string_view key = {})
        : folded_(foldKey(key)), given_(key == folded_ ? std::string() : std::string(key)),
          hash_(hashFoldedKey(folded_)) {}
    const std::string& folded() const { return folded_; }
    std::string_view given() const { return given_.empty() ? std::string_view(folded_) : std::string_view(given_); }

private:
    template <class T>
    friend class Collection;
    std::string folded_;
    std::string given_;  // the key as given where it differs from folded_, else empty
    std::size_t hash_;
};

template <class T>
class Collection {
public:
    using value_type = T;

    Collection() = default;
    Collection(const Collection&) = default;
    // The source is left empty and usable.
    Collection(Collection&& o) noexcept
        : items_(std::move(o.items_)), slots_(std::move(o.slots_)), moves_(std::move(o.moves_)),
          positions_(std::move(o.positions_)), movesNoted_(o.movesNoted_), positionsAt_(o.positionsAt_),
          keyed_(o.keyed_), indexed_(o.indexed_), changes_(o.changes_) {
        o.clear();
    }
    Collection& operator=(const Collection& o) {
        if (this != &o) {
            const std::uint64_t changes = std::max(changes_, o.changes_) + 1;
            items_ = o.items_;
            slots_ = o.slots_;
            moves_ = o.moves_;
            positions_ = o.positions_;
            movesNoted_ = o.movesNoted_;
            positionsAt_ = o.positionsAt_;
            keyed_ = o.keyed_;
            indexed_ = o.indexed_;
            changes_ = changes;
        }
        return *this;
    }
    Collection& operator=(Collection&& o) noexcept {
        if (this != &o) {
            const std::uint64_t changes = std::max(changes_, o.changes_) + 1;
            items_ = std::move(o.items_);
            slots_ = std::move(o.slots_);
            moves_ = std::move(o.moves_);
            positions_ = std::move(o.positions_);
            movesNoted_ = o.movesNoted_;
            positionsAt_ = o.positionsAt_;
            keyed_ = o.keyed_;
            indexed_ = o.indexed_;
            changes_ = changes;
            o.clear();
        }
        return *this;
    }

    // Exchanges the contents without moving items; both count it as a change.
    friend void swap(Collection& a, Collection& b) noexcept {
        const std::uint64_t changes = std::max(a.changes_, b.changes_) + 1;
        a.items_.swap(b.items_);
        a.slots_.swap(b.slots_);
        a.moves_.swap(b.moves_);
        a.positions_.swap(b.positions_);
        std::swap(a.movesNoted_, b.movesNoted_);
        std::swap(a.positionsAt_, b.positionsAt_);
        std::swap(a.keyed_, b.keyed_);
        std::swap(a.indexed_, b.indexed_);
        a.changes_ = b.changes_ = changes;
    }

    // Grows with every change the collection may have seen: each change of its items and
    // each access that allows changing one. Equal counts of one collection mean equal content.
    std::uint64_t changes() const { return changes_; }

    long count() const { return static_cast<long>(items_.size()); }
    bool empty() const { return items_.empty(); }

    void add(T value) { emplace(std::move(value)); }
    // add(T(args...)) without a key, the item built in its place.
    template <class... Args>
    void emplace(Args&&... args) {
        ++changes_;
        items_.emplace_back(std::in_place, std::forward<Args>(args)...);
        appended();
        if (!indexed_ && items_.size() >= IndexFrom) buildIndex();
    }
    void add(T value, std::string_view key) { insertAt(items_.size(), std::move(value), key); }
    void add(T value, const FoldedKey& key) {
        insertEntry(items_.size(), std::move(value), true, key.folded_, key.given_, key.hash_);
    }
    // Appends (FoldedKey, value) pairs of distinct keys, as add() of each would, when none of
    // their keys is in the collection yet; false, adding nothing, when one is.
    template <class Pairs>
    bool addAllAbsent(const Pairs& pairs) {
        for (const auto& [key, value] : pairs)
            if (lookup(key.folded_, key.hash_)) return false;
        ++changes_;
        const std::size_t from = items_.size();
        const std::size_t needed = from + std::size(pairs);
        if (items_.capacity() < needed) items_.reserve(std::max(needed, 2 * items_.capacity()));
        for (const auto& [key, value] : pairs) {
            items_.emplace_back(key.hash_, true, std::uint32_t{0}, key.folded_, key.given_, value);
            appended();
        }
        const std::size_t added = items_.size() - from;
        if (indexed_ && 2 * (keyed_ + added + 1) <= slots_.size()) {
            for (std::size_t i = from; i < items_.size(); ++i) place(items_[i].hash, i);
            keyed_ += added;
        } else if (indexed_ || items_.size() >= IndexFrom) {
            buildIndex();
        }
        return true;
    }
    // Before / after a 1-based position or an existing key.
    void addBefore(T value, std::optional<std::string> key, long position) {
        settle();
        insertAt(index(position), std::move(value), view(key));
    }
    void addBefore(T value, std::optional<std::string> key, std::string_view beforeKey) {
        settle();
        insertAt(index(beforeKey), std::move(value), view(key));
    }
    void addAfter(T value, std::optional<std::string> key, long position) {
        settle();
        insertAt(index(position) + 1, std::move(value), view(key));
    }
    void addAfter(T value, std::optional<std::string> key, std::string_view afterKey) {
        settle();
        insertAt(index(afterKey) + 1, std::move(value), view(key));
    }

    T& item(long position) { return items_[touch(settledIndex(position))].value; }
    const T& item(long position) const { return items_[settledIndex(position)].value; }
    T& item(std::string_view key) { return items_[touch(index(key))].value; }
    const T& item(std::string_view key) const { return items_[index(key)].value; }
    T& operator[](long position) { return item(position); }
    const T& operator[](long position) const { return item(position); }
    T& operator[](std::string_view key) { return item(key); }
    const T& operator[](std::string_view key) const { return item(key); }

    bool contains(std::string_view key) const { return lookupKey(key).has_value(); }
    T* find(std::string_view key) {
        auto at = lookupKey(key);
        return at ? &items_[touch(*at)].value : nullptr;
    }
    const T* find(std::string_view key) const {
        auto at = lookupKey(key);
        return at ? &items_[*at].value : nullptr;
    }
    T* find(const FoldedKey& key) {
        auto at = lookup(key.folded_, key.hash_);
        return at ? &items_[touch(*at)].value : nullptr;
    }
    const T* find(const FoldedKey& key) const {
        auto at = lookup(key.folded_, key.hash_);
        return at ? &items_[*at].value : nullptr;
    }
    // find() of a key already in foldKey form, looking first at the 0-based position `next`
    // and leaving `next` after the item found: keys read in the order of the items are
    // found without hashing. Moves noted by replaceAtEnd are counted, not made.
    const T* findFolded(std::string_view folded, std::size_t& next) const {
        if (holdsKeyAt(next, folded)) return found(next, next);
        return found(lookup(folded), next);
    }
    const T* findFolded(const FoldedKey& key, std::size_t& next) const {
        if (next < items_.size() && items_[next].hash == key.hash_ && holdsKeyAt(next, key.folded_))
            return found(next, next);
        return found(lookup(key.folded_, key.hash_), next);
    }
    T* findFolded(const FoldedKey& key, std::size_t& next) {
        const T* hallado = static_cast<const Collection&>(*this).findFolded(key, next);
        if (hallado == nullptr) return nullptr;
        ++changes_;
        return const_cast<T*>(hallado);
    }
    // find() looking first at the 0-based storage index `hint` (an item's place when the
    // collection was made, until its moves are made); no position is worked out.
    const T* findNear(const FoldedKey& key, std::size_t hint) const {
        if (hint < items_.size() && items_[hint].hash == key.hash_ && holdsKeyAt(hint, key.folded_))
            return &items_[hint].value;
        return find(key);
    }
    // The key of a position as it was given, empty when the item has none.
    std::string keyAt(long position) const {
        const Entry& e = items_[settledIndex(position)];
        if (!e.keyed) return {};
        return e.given.empty() ? e.folded : e.given;
    }

    // Keeps the first `n` items and removes the rest.
    void truncate(std::size_t n) {
        if (n >= items_.size()) return;
        settle();
        ++changes_;
        if (n == 0) return clear();
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(n), items_.end());
        if (indexed_) buildIndex();
    }

    // Fills a collection again from its first item, as for one record after another: an item
    // given again with the key it has at its place keeps its storage (no key copy, no index
    // change); from the first difference on, items are added as by add(). What the fill did
    // not reach is removed when the Refill ends.
    class Refill {
    public:
        // `from`: the first item filled again (the end of the collection appends).
        explicit Refill(Collection& target, std::size_t from = 0) : c_(target), next_(from) {}
        Refill(const Refill&) = delete;
        Refill& operator=(const Refill&) = delete;
        ~Refill() { c_.truncate(next_); }

        // The value of the next item, to be assigned by the caller.
        T& next(const FoldedKey& key) {
            c_.settle();
            ++c_.changes_;
            if (next_ < c_.items_.size()) {
                const Entry& e = c_.items_[next_];
                if (e.keyed && e.hash == key.hash_ && sameText(e.folded, key.folded_) && sameText(e.given, key.given_))
                    return c_.items_[next_++].value;
                c_.truncate(next_);
            }
            c_.add(T{}, key);
            return c_.items_[next_++].value;
        }
        T& next() {
            c_.settle();
            ++c_.changes_;
            if (next_ < c_.items_.size()) {
                if (!c_.items_[next_].keyed) return c_.items_[next_++].value;
                c_.truncate(next_);
            }
            c_.add(T{});
            return c_.items_[next_++].value;
        }

    private:
        Collection& c_;
        std::size_t next_;
    };

    void remove(long position) { eraseAt(settledIndex(position)); }
    void remove(std::string_view key) {
        settle();
        eraseAt(index(key));
    }

    // What remove(key) then add(value, key) do, without rebuilding the index: the item of the
    // key takes the value and the key as now given, and moves to the end. Raises 5 when the
    // key is missing. The move is noted and made, with the ones after it, when an order or a
    // position is next needed.
    void replaceAtEnd(std::string_view key, T value) {
        if (moves_.size() >= MaxMoves + items_.size()) settle();
        const std::size_t at = touch(index(key));
        Entry& e = items_[at];
        if (std::string_view(e.given.empty() ? e.folded : e.given) != key)
            e.given = key == e.folded ? std::string() : std::string(key);
        e.value = std::move(value);
        moveToEnd(at);
    }
    void replaceAtEnd(const FoldedKey& key, T value) {
        if (moves_.size() >= MaxMoves + items_.size()) settle();
        auto at = lookup(key.folded_, key.hash_);
        if (!at) raise(err::InvalidCall);
        touch(*at);
        Entry& e = items_[*at];
        if (e.given != key.given_) e.given = key.given_;
        e.value = std::move(value);
        moveToEnd(*at);
    }
    void clear() {
        ++changes_;
        items_.clear();
        slots_.clear();
        moves_.clear();
        keyed_ = 0;
        indexed_ = false;
    }
    void reserve(std::size_t n) { items_.reserve(n); }

    // Iteration over the values in order.
    auto begin() {
        settle();
        ++changes_;
        return Iter<false>{items_.begin()};
    }
    auto end() {
        settle();
        return Iter<false>{items_.end()};
    }
    auto begin() const {
        settle();
        return Iter<true>{items_.begin()};
    }
    auto end() const {
        settle();
        return Iter<true>{items_.end()};
    }

private:
    struct Entry {
        Entry() = default;
        // The key texts and the value are built in place from what is given (copied or moved).
        template <class F, class G, class V>
        Entry(std::size_t h, bool k, std::uint32_t m, F&& f, G&& g, V&& v)
            : hash(h), keyed(k), lastMove(m), folded(std::forward<F>(f)), given(std::forward<G>(g)),
              value(std::forward<V>(v)) {}
        // Without a key.
        template <class... Args>
        explicit Entry(std::in_place_t, Args&&... args) : value(built(std::forward<Args>(args)...)) {}
        // T(args...), or T{args...} for an aggregate, made where it is returned.
        template <class... Args>
        static T built(Args&&... args) {
            if constexpr (std::is_aggregate_v<T>)
                return T{std::forward<Args>(args)...};
            else
                return T(std::forward<Args>(args)...);
        }
        std::size_t hash = 0;  // hashOf(folded), 0 without a key
        bool keyed = false;
        std::uint32_t lastMove = 0;  // 1 + the place in moves_ of its last move to the end, 0 if none
        std::string folded;  // foldKey(key), empty without a key
        std::string given;   // the key as given where it differs from folded, else empty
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

    // Small collections (most records) find keys by a scan; larger ones keep a hash index:
    // open addressing over the keyed items, at most half full.
    static constexpr std::size_t IndexFrom = 16;
    static constexpr std::size_t MinSlots = 64;
    // Noted moves beyond the count of items that make replaceAtEnd settle them first.
    static constexpr std::size_t MaxMoves = 64;
    // Noted moves up to which a position is counted from them rather than noted for all items.
    static constexpr std::size_t FewMoves = 8;

    static std::optional<std::string_view> view(const std::optional<std::string>& key) {
        return key ? std::optional<std::string_view>(*key) : std::nullopt;
    }
    static std::size_t hashOf(std::string_view folded) { return hashFoldedKey(folded); }
    // Counts an access that allows changing the item at a position, and gives the position.
    std::size_t touch(std::size_t at) {
        ++changes_;
        return at;
    }

    // Whether the 0-based position holds the folded key (keys are short: compared in place).
    bool holdsKeyAt(std::size_t at, std::string_view folded) const {
        if (at >= items_.size() || !items_[at].keyed) return false;
        return sameText(items_[at].folded, folded);
    }
    [[gnu::always_inline]] static bool sameText(std::string_view a, std::string_view b) {
        return a.size() == b.size() && (a.empty() || sameBytes(a.data(), b.data(), a.size()));
    }
    // The item at storage index `at`, with `next` after its position.
    const T* found(std::optional<std::size_t> at, std::size_t& next) const {
        if (!at) return nullptr;
        const T* item = &items_[*at].value;
        next = positionOf(*at) + 1;
        return item;
    }

    std::size_t index(long position) const {
        if (position < 1 || position > count()) raise(err::SubscriptOutOfRange);
        return static_cast<std::size_t>(position - 1);
    }
    // index() of a position, with the noted moves made first.
    std::size_t settledIndex(long position) const {
        const std::size_t i = index(position);
        settle();
        return i;
    }
    std::size_t index(std::string_view key) const {
        auto at = lookupKey(key);
        if (!at) raise(err::InvalidCall);
        return *at;
    }
    std::optional<std::size_t> lookup(std::string_view folded) const { return lookup(folded, hashOf(folded)); }
    // lookup() of a key as given, folding it only where that changes it.
    std::optional<std::size_t> lookupKey(std::string_view key) const {
        return isFoldedKey(key) ? lookup(key) : lookup(foldKey(key));
    }
    std::optional<std::size_t> lookup(std::string_view folded, std::size_t hash) const {
        if (indexed_) {
            const std::size_t mask = slots_.size() - 1;
            for (std::size_t s = hash & mask; slots_[s] != 0; s = (s + 1) & mask) {
                const Entry& e = items_[slots_[s] - 1];
                if (e.hash == hash && sameText(e.folded, folded)) return slots_[s] - 1;
            }
            return std::nullopt;
        }
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].hash == hash && items_[i].keyed && sameText(items_[i].folded, folded)) return i;
        return std::nullopt;
    }
    void place(std::size_t hash, std::size_t at) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t s = hash & mask;
        while (slots_[s] != 0) s = (s + 1) & mask;
        slots_[s] = at + 1;
    }
    void buildIndex() const {
        keyed_ = 0;
        for (const Entry& e : items_)
            if (e.keyed) ++keyed_;
        std::size_t tableSize = MinSlots;  // "slots" is a Qt keyword
        while (tableSize < 2 * (keyed_ + 1)) tableSize *= 2;
        slots_.assign(tableSize, 0);
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].keyed) place(items_[i].hash, i);
        indexed_ = true;
    }
    void insertAt(std::size_t at, T&& value, std::optional<std::string_view> key) {
        std::string folded;
        std::string given;
        std::size_t hash = 0;
        if (key) {
            folded = foldKey(*key);
            hash = hashOf(folded);
            if (*key != folded) given = *key;
        }
        insertEntry(at, std::move(value), key.has_value(), std::move(folded), std::move(given), hash);
    }
    // `folded` and `given` as Entry takes them: strings to move, or to copy.
    template <class F, class G>
    void insertEntry(std::size_t at, T&& value, bool keyed, F&& folded, G&& given, std::size_t hash) {
        if (keyed && lookup(folded, hash)) raise(err::DuplicateKey);
        ++changes_;
        const bool atEnd = at == items_.size();
        if (atEnd)
            items_.emplace_back(hash, keyed, std::uint32_t{0}, std::forward<F>(folded), std::forward<G>(given),
                                std::move(value));
        else
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at),
                          Entry{hash, keyed, 0, std::forward<F>(folded), std::forward<G>(given), std::move(value)});
        if (atEnd) appended();
        if (!indexed_) {
            if (items_.size() >= IndexFrom) buildIndex();
            return;
        }
        if (at + 1 < items_.size())
            for (std::size_t& s : slots_)
                if (s > at) ++s;
        if (!keyed) return;
        if (2 * (keyed_ + 1) > slots_.size()) {
            buildIndex();
        } else {
            place(hash, at);
            ++keyed_;
        }
    }
    // Notes that the item at storage index `at` goes after every other item.
    void moveToEnd(std::size_t at) {
        if (at == (moves_.empty() ? items_.size() - 1 : moves_.back())) return;
        moves_.push_back(at);
        items_[at].lastMove = static_cast<std::uint32_t>(moves_.size());
        ++movesNoted_;
    }
    // An item just put at the end of the storage is the last one only where no move is noted.
    void appended() {
        if (!moves_.empty()) moveToEnd(items_.size() - 1);
    }
    // The 0-based position of the item at storage index `at`, the noted moves counted: an
    // item not moved loses the places of the moved items stored before it; a moved one comes
    // after every item not moved and the moves made before its last one.
    std::size_t positionOf(std::size_t at) const {
        if (moves_.empty()) return at;
        if (positionsAt_ != movesNoted_) {
            if (moves_.size() <= FewMoves) return countedPosition(at);
            notePositions();
        }
        return positions_[at];
    }
    std::size_t countedPosition(std::size_t at) const {
        const std::uint32_t mine = items_[at].lastMove;
        std::size_t live = 0;
        std::size_t before = 0;
        for (std::size_t k = 0; k < moves_.size(); ++k) {
            const std::size_t moved = moves_[k];
            if (items_[moved].lastMove != k + 1) continue;
            ++live;
            if (mine == 0 ? moved < at : k + 1 < mine) ++before;
        }
        return mine == 0 ? at - before : items_.size() - live + before;
    }
    // The positions of all items as positionOf counts them, kept until the next noted move:
    // the items never moved in their order, then the moved ones in the order of their last moves.
    void notePositions() const {
        const std::size_t n = items_.size();
        positions_.resize(n);
        std::size_t live = 0;
        for (std::size_t k = 0; k < moves_.size(); ++k)
            if (items_[moves_[k]].lastMove == k + 1) ++live;
        std::size_t place = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (items_[i].lastMove == 0) positions_[i] = static_cast<std::uint32_t>(place++);
        place = n - live;
        for (std::size_t k = 0; k < moves_.size(); ++k)
            if (items_[moves_[k]].lastMove == k + 1) positions_[moves_[k]] = static_cast<std::uint32_t>(place++);
        positionsAt_ = movesNoted_;
    }
    // Puts the items in their order: the items never moved in their order, then the moved
    // ones in the order of their last moves; only the part from the first place that changes
    // is moved, each item once.
    void settle() const {
        if (!moves_.empty()) makeMoves();
    }
    void makeMoves() const {
        const std::size_t first = *std::min_element(moves_.begin(), moves_.end());
        std::vector<std::size_t> from;  // storage index of the item for each place from `first`
        from.reserve(items_.size() - first);
        for (std::size_t i = first; i < items_.size(); ++i)
            if (items_[i].lastMove == 0) from.push_back(i);
        for (std::size_t k = 0; k < moves_.size(); ++k) {
            Entry& e = items_[moves_[k]];
            if (e.lastMove != k + 1) continue;
            e.lastMove = 0;
            from.push_back(moves_[k]);
        }
        moves_.clear();
        bool changed = false;
        // Each cycle of the permutation with one spare entry; a place done points to itself.
        for (std::size_t p = 0; p < from.size(); ++p) {
            if (from[p] == first + p) continue;
            changed = true;
            Entry spare = std::move(items_[first + p]);
            std::size_t to = p;
            while (from[to] != first + p) {
                const std::size_t src = from[to];
                items_[first + to] = std::move(items_[src]);
                from[to] = first + to;
                to = src - first;
            }
            items_[first + to] = std::move(spare);
            from[to] = first + to;
        }
        if (changed && indexed_) buildIndex();
    }
    void eraseAt(std::size_t at) {
        ++changes_;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        if (indexed_) buildIndex();
    }

    // Mutable: readers of positions and of the order make the noted moves.
    mutable std::vector<Entry> items_;
    mutable std::vector<std::size_t> slots_;  // 0 free, else 1 + the item's index
    mutable std::vector<std::size_t> moves_;  // storage indices moved to the end, not yet made, in order
    mutable std::vector<std::uint32_t> positions_;  // by storage index, while positionsAt_ == movesNoted_
    std::uint64_t movesNoted_ = 0;                  // moves noted so far
    mutable std::uint64_t positionsAt_ = 0;
    mutable std::size_t keyed_ = 0;           // keyed items in the index
    mutable bool indexed_ = false;
    std::uint64_t changes_ = 0;
};

}  // namespace vb
