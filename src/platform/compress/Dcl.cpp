/*
 * Compresses and expands the DCL format, a bit stream of literals and back-references behind a
 * two-byte header. implode runs an Encoder, which finds earlier copies through hash tables, weighs
 * them against literals and writes codes through BitWriter. Both explode overloads go through
 * expand, which reads the same codes with BitReader and rebuilds the bytes. The code tables are
 * built once and shared by both directions. The encoder's position tables are kept per thread, so
 * two encoders must not be alive at once on one thread.
 */
#include "platform/compress/Dcl.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace compress {

namespace {

constexpr int kMinMatch = 2;
constexpr int kMaxMatch = 518;
// Reserved as the end mark, which is why real matches stop one short at 518. It is the last value
// the length symbols can express: base 264 plus 255 in eight extra bits.
constexpr int kEndLength = 519;

// A fixed prefix code. Codes are sent from their first bit on, complemented, and kept here
// as the bits in stream order (least significant first), ready to write or look up.
template <std::size_t N, int MaxBits>
struct Code {
    std::array<std::uint16_t, N> bits{};
    std::array<std::uint8_t, N> length{};
    std::array<std::uint16_t, std::size_t{1} << MaxBits> lookup{};  // symbol << 4 | length

    // Code lengths in runs: each byte holds a length in its low four bits and the run less
    // one in its high four.
    explicit Code(std::initializer_list<std::uint8_t> runs) {
        std::size_t symbol = 0;
        for (std::uint8_t run : runs) {
            // A run byte of 0x52 would give length 2 to six symbols in a row. The runs must not
            // cover more than N symbols, as the index is not checked.
            for (int i = 0; i <= run >> 4; ++i) length[symbol++] = run & 15;
        }
        // Canonical codes: shorter first, then by symbol.
        std::uint32_t next = 0;
        for (int len = 1; len <= MaxBits; ++len) {
            for (std::size_t s = 0; s < N; ++s) {
                if (length[s] != len) continue;
                std::uint32_t stream = 0;
                for (int b = 0; b < len; ++b) {
                    // Takes the code from its highest bit down and flips each one, so the first
                    // bit sent ends up in bit 0. The first code of length 2 is 00, which becomes
                    // stream value 3.
                    const std::uint32_t bit = ((next >> (len - 1 - b)) & 1) ^ 1;
                    stream |= bit << b;
                }
                bits[s] = static_cast<std::uint16_t>(stream);
                // Fills each slot whose low bits equal the code, whatever the bits above. Stream
                // value 3 with length 2 goes to slots 3, 7, 11 and so on, so a reader can look up
                // MaxBits bits at once and learn from the entry how many really belong to the
                // code.
                for (std::uint32_t fill = stream; fill < lookup.size(); fill += 1u << len) {
                    lookup[fill] = static_cast<std::uint16_t>(s << 4 | len);
                }
                ++next;
            }
            // Moving to the next length appends a zero bit, which keeps longer codes from starting
            // with a shorter one.
            next <<= 1;
        }
    }
};

using LiteralCode = Code<256, 13>;
using LengthCode = Code<16, 7>;
using DistanceCode = Code<64, 8>;

const LiteralCode& literalCode() {
    static const LiteralCode code{
        11, 124, 8, 7, 28, 7, 188, 13, 76, 4, 10, 8, 12, 10, 12, 10, 8, 23, 8, 9, 7, 6, 7, 8, 7, 6, 55, 8, 23, 24,
        12, 11, 7, 9, 11, 12, 6, 7, 22, 5, 7, 24, 6, 11, 9, 6, 7, 22, 7, 11, 38, 7, 9, 8, 25, 11, 8, 11, 9, 12, 8,
        12, 5, 38, 5, 38, 5, 11, 7, 5, 6, 21, 6, 10, 53, 8, 7, 24, 10, 27, 44, 253, 253, 253, 252, 252, 252, 13, 12,
        45, 12, 45, 12, 61, 12, 45, 44, 173};
    return code;
}
const LengthCode& lengthCode() {
    static const LengthCode code{2, 35, 36, 53, 38, 23};
    return code;
}
const DistanceCode& distanceCode() {
    static const DistanceCode code{2, 20, 53, 230, 247, 151, 248};
    return code;
}

// Length symbols: first length and extra bits.
constexpr std::array<int, 16> kLengthBase = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
// A symbol covers its base and the 2^extra - 1 lengths after it: symbol 10 has base 16 and 3 extra
// bits, so it stands for 16 to 23.
constexpr std::array<int, 16> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

// Length -> symbol, for lengths 2 to 519.
const std::array<std::uint8_t, kEndLength + 1>& lengthSymbols() {
    static const auto table = [] {
        std::array<std::uint8_t, kEndLength + 1> t{};
        for (int s = 0; s < 16; ++s) {
            for (int l = kLengthBase[s]; l < kLengthBase[s] + (1 << kLengthExtra[s]) && l <= kEndLength; ++l) {
                t[l] = static_cast<std::uint8_t>(s);
            }
        }
        return t;
    }();
    return table;
}

// The result is the number of low distance bits sent as they are. The 64 distance symbols times 2
// to that power give the window: 64 << 4 is 1024.
int dictionaryBits(int dictionaryBytes) {
    switch (dictionaryBytes) {
    case 1024: return 4;
    case 2048: return 5;
    case 4096: return 6;
    default: vb::raise(vb::err::InvalidCall);
    }
}

class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    // Bits fill each byte from the lowest up. At most 7 bits are left between calls, so the codes
    // used here never overflow the accumulator. The value must have no bits set above count, or
    // they would mix with the next code.
    void put(std::uint32_t value, int count) {
        acc_ |= static_cast<std::uint64_t>(value) << used_;
        used_ += count;
        while (used_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(acc_));
            acc_ >>= 8;
            used_ -= 8;
        }
    }
    // Pads the last byte with zero bits; nothing is written when the output already ends on a byte
    // boundary.
    void flush() {
        if (used_ > 0) out_.push_back(static_cast<std::uint8_t>(acc_));
        acc_ = 0;
        used_ = 0;
    }

private:
    std::vector<std::uint8_t>& out_;
    std::uint64_t acc_ = 0;
    int used_ = 0;
};

class Encoder {
public:
    Encoder(std::span<const std::uint8_t> data, DclMode mode, int dictBits, std::vector<std::uint8_t>& out)
        : data_(data), ascii_(mode == DclMode::Ascii), dictBits_(dictBits), window_(64 << dictBits), bits_(out),
          t_(tables()) {}
    // Runs even when run() throws, so the tables shared on this thread are empty for the next
    // encoder.
    ~Encoder() { t_.clear(data_); }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Keeps in current the best match at pos and inserts a position only after find has looked at
    // it; otherwise find would meet the position itself at distance 0. Every byte is inserted
    // once, including those inside a match, so later data can refer to any of them.
    void run() {
        const auto n = static_cast<std::int64_t>(data_.size());
        std::int64_t pos = 0;
        Match current = n > 0 ? find(pos) : Match{};
        while (pos < n) {
            if (current.length < kMinMatch || !worthIt(pos, current)) {
                literal(data_[pos]);
                insert(pos);
                ++pos;
                current = pos < n ? find(pos) : Match{};
                continue;
            }
            // One step of lazy evaluation: a longer match at the next byte wins.
            insert(pos);
            Match next = pos + 1 < n ? find(pos + 1) : Match{};
            // With 5 bytes found at position 10 and 8 at position 11, byte 10 goes out as a
            // literal and the match of 8 becomes current. The loop then tests position 12 in the
            // same way before writing anything.
            if (next.length > current.length && worthIt(pos + 1, next)) {
                literal(data_[pos]);
                ++pos;
                current = next;
                continue;
            }
            emit(current);
            for (std::int64_t p = pos + 1; p < pos + current.length; ++p) insert(p);
            pos += current.length;
            current = pos < n ? find(pos) : Match{};
        }
        // The end mark is a length code with no distance after it. Empty input still gets one.
        writeLength(kEndLength);
        bits_.flush();
    }

private:
    struct Match {
        int length = 0;
        int distance = 0;
    };

    static constexpr int kRing = 4096;
    static constexpr int kChainDepth = 256;

    // Reads three bytes, so callers check that they exist. The shift leaves 15 bits, the size of
    // head3. Different triples can share a slot, so candidates found this way must be compared
    // byte by byte.
    static std::uint32_t hash3(const std::uint8_t* p) {
        const std::uint32_t v = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                static_cast<std::uint32_t>(p[2]) << 16;
        return (v * 2654435761u) >> 17;
    }
    // The two bytes themselves are the index, so an entry in head2 is an exact match and needs no
    // comparison.
    static std::uint32_t pair(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0]) << 8 | p[1]; }

    // The position tables, kept per thread from one call to the next instead of allocated and
    // cleared on every call; each call leaves them empty again.
    struct Tables {
        std::array<std::int32_t, 1 << 15> head3;
        std::array<std::int32_t, 1 << 16> head2;
        std::array<std::int32_t, kRing> prev{};  // read only where this call wrote

        Tables() {
            head3.fill(-1);
            head2.fill(-1);
        }
        // Empties the entries the positions of `data` used; a short input is walked again
        // rather than the whole tables filled.
        void clear(std::span<const std::uint8_t> data) {
            // Above 8192 bytes, a quarter of head3, both tables are refilled whole. Below that the
            // same slots that insert can reach are recomputed. prev needs no clearing because a
            // chain is only entered through head3.
            if (data.size() > head3.size() / 4) {
                head3.fill(-1);
                head2.fill(-1);
                return;
            }
            for (std::size_t pos = 0; pos + 1 < data.size(); ++pos) {
                head2[pair(data.data() + pos)] = -1;
                if (pos + 2 < data.size()) head3[hash3(data.data() + pos)] = -1;
            }
        }
    };
    static Tables& tables() {
        // Kept behind a pointer so that a thread which never compresses does not carry the tables,
        // about 400 KB.
        thread_local std::unique_ptr<Tables> kept;
        if (!kept) kept = std::make_unique<Tables>();
        return *kept;
    }

    void insert(std::int64_t pos) {
        const auto n = static_cast<std::int64_t>(data_.size());
        if (pos + 1 >= n) return;
        const std::uint8_t* p = data_.data() + pos;
        t_.head2[pair(p)] = static_cast<std::int32_t>(pos);
        if (pos + 2 >= n) return;
        std::int32_t& head = t_.head3[hash3(p)];
        // Links this position to the previous one with the same hash before taking its place as
        // head. prev is a ring of 4096 slots, as many as the largest window, so a slot is reused
        // only once its old position is out of reach for later ones.
        t_.prev[pos & (kRing - 1)] = head;
        head = static_cast<std::int32_t>(pos);
    }

    int matchLength(std::int64_t pos, std::int64_t candidate, int limit) const {
        const std::uint8_t* a = data_.data() + pos;
        const std::uint8_t* b = data_.data() + candidate;
        int len = 0;
        // Compares eight bytes at a time while they fit within limit. On a little-endian machine
        // the lowest differing bit gives the first differing byte: if three bytes agree, the count
        // lies between 24 and 31, and shifting by 3 gives 3.
        while (len + 8 <= limit) {
            std::uint64_t x, y;
            std::memcpy(&x, a + len, 8);
            std::memcpy(&y, b + len, 8);
            if (x != y) return len + (__builtin_ctzll(x ^ y) >> 3);
            len += 8;
        }
        while (len < limit && a[len] == b[len]) ++len;
        return len;
    }

    Match find(std::int64_t pos) const {
        const auto n = static_cast<std::int64_t>(data_.size());
        const int limit = static_cast<int>(std::min<std::int64_t>(kMaxMatch, n - pos));
        Match best;
        if (limit < kMinMatch) return best;
        const std::uint8_t* p = data_.data() + pos;
        const std::int32_t near = t_.head2[pair(p)];
        // Two-byte matches send only 2 low distance bits beside one of 64 symbols, so they reach
        // back 256 at most, whatever the window.
        if (near >= 0 && pos - near <= 256) {
            best = {2, static_cast<int>(pos - near)};
        }
        if (limit < 3) return best;
        std::int64_t candidate = t_.head3[hash3(p)];
        // Walks from the newest position to older ones, so of equally long matches the nearest is
        // kept. The depth limit bounds the time spent on very repetitive data.
        for (int depth = 0; candidate >= 0 && depth < kChainDepth; ++depth) {
            const std::int64_t distance = pos - candidate;
            if (distance > window_ || distance <= 0) break;
            // A candidate can only beat the best so far if it also agrees at the byte just past
            // that length, which spares most full comparisons.
            if (p[best.length] == data_[candidate + best.length] || best.length < 3) {
                const int len = matchLength(pos, candidate, limit);
                if (len > best.length && len >= 3) {
                    best = {len, static_cast<int>(distance)};
                    if (len >= limit) break;
                }
            }
            const std::int32_t older = t_.prev[candidate & (kRing - 1)];
            // Positions along a chain must keep falling; anything else ends the walk, so it cannot
            // loop.
            if (older >= candidate) break;
            candidate = older;
        }
        return best;
    }

    // One bit tells a literal from a match, followed by the code or by 8 plain bits.
    int literalCost(std::uint8_t byte) const { return 1 + (ascii_ ? literalCode().length[byte] : 8); }

    // Must mirror what emit writes, bit for bit, or worthIt would weigh matches wrongly.
    int matchCost(const Match& m) const {
        const int symbol = lengthSymbols()[m.length];
        const int low = m.length == 2 ? 2 : dictBits_;
        const int distSymbol = (m.distance - 1) >> low;
        return 1 + lengthCode().length[symbol] + kLengthExtra[symbol] + distanceCode().length[distSymbol] + low;
    }

    // Short matches only when they cost less than their bytes as literals.
    bool worthIt(std::int64_t pos, const Match& m) const {
        if (m.length > 4) return true;
        int literals = 0;
        for (int i = 0; i < m.length; ++i) literals += literalCost(data_[pos + i]);
        return matchCost(m) < literals;
    }

    void literal(std::uint8_t byte) {
        if (ascii_) {
            // The shift leaves a 0 in the lowest bit, the first one sent, which marks a literal.
            bits_.put(static_cast<std::uint32_t>(literalCode().bits[byte]) << 1, 1 + literalCode().length[byte]);
        } else {
            bits_.put(static_cast<std::uint32_t>(byte) << 1, 9);
        }
    }

    void writeLength(int length) {
        const int symbol = lengthSymbols()[length];
        // The 1 in the lowest bit marks a match. Extra bits follow the code: length 20 is symbol
        // 10 with 20 - 16 = 4 in 3 bits.
        bits_.put(1u | static_cast<std::uint32_t>(lengthCode().bits[symbol]) << 1, 1 + lengthCode().length[symbol]);
        if (kLengthExtra[symbol] > 0) {
            bits_.put(static_cast<std::uint32_t>(length - kLengthBase[symbol]), kLengthExtra[symbol]);
        }
    }

    void emit(const Match& m) {
        writeLength(m.length);
        const int low = m.length == 2 ? 2 : dictBits_;
        // Distances are sent less one, since 0 cannot occur. With 4 low bits a distance of 100
        // becomes 99: symbol 6, then 3 in the low bits, as 6 * 16 + 3 = 99.
        const auto value = static_cast<std::uint32_t>(m.distance - 1);
        const std::uint32_t symbol = value >> low;
        bits_.put(distanceCode().bits[symbol], distanceCode().length[symbol]);
        bits_.put(value & ((1u << low) - 1), low);
    }

    std::span<const std::uint8_t> data_;
    bool ascii_;
    int dictBits_;
    std::int64_t window_;
    BitWriter bits_;
    Tables& t_;
};

class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The next `count` bits (at most 16) without taking them; bits beyond the end read as 0
    // and are reported by available().
    std::uint32_t peek(int count) {
        while (used_ < count && next_ < bytes_.size()) {
            acc_ |= static_cast<std::uint64_t>(bytes_[next_++]) << used_;
            used_ += 8;
        }
        return static_cast<std::uint32_t>(acc_ & ((1u << count) - 1));
    }
    int available() const { return used_; }
    void skip(int count) {
        // Missing input is noticed here and not in peek, so a short code at the very end can still
        // be looked up with zeros behind it.
        if (count > used_) throw DclError("truncated");
        acc_ >>= count;
        used_ -= count;
    }
    std::uint32_t take(int count) {
        const std::uint32_t value = peek(count);
        skip(count);
        return value;
    }
    template <class C>
    int decode(const C& code, int maxBits) {
        // Looks ahead by the longest code but takes only the bits the found code really has.
        const std::uint16_t entry = code.lookup[peek(maxBits)];
        skip(entry & 15);
        return entry >> 4;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
    std::uint64_t acc_ = 0;
    int used_ = 0;
};

}  // namespace

DclError::DclError(const char* what)
    : vb::Error(vb::err::InvalidCall, std::string("Los datos comprimidos están dañados o incompletos (") + what + ")") {}

std::vector<std::uint8_t> implode(std::span<const std::uint8_t> data, DclMode mode, int dictionaryBytes) {
    const int dictBits = dictionaryBits(dictionaryBytes);
    std::vector<std::uint8_t> out;
    out.reserve(data.size() / 2 + 16);
    // The two header bytes are what expand reads back: the mode, then the number of low distance
    // bits and not the dictionary size itself.
    out.push_back(static_cast<std::uint8_t>(mode));
    out.push_back(static_cast<std::uint8_t>(dictBits));
    Encoder(data, mode, dictBits, out).run();
    return out;
}

namespace {

// Expands `stream` into `out`. With a sink, `out` is a window: once it holds more than
// `flushAt` bytes, all but the last dictionary's worth go to the sink.
void expand(std::span<const std::uint8_t> stream, std::vector<std::uint8_t>& out,
            const std::function<void(std::span<const std::uint8_t>)>* sink, std::uint64_t limit) {
    if (stream.size() < 2) throw DclError("sin cabecera");
    const std::uint8_t mode = stream[0];
    const int dictBits = stream[1];
    if (mode > 1) throw DclError("modo desconocido");
    if (dictBits < 4 || dictBits > 6) throw DclError("diccionario desconocido");
    const bool ascii = mode == 1;
    // Symbol 63 with six low bits set gives 63 * 64 + 63 + 1 = 4096, so keeping this much lets any
    // later reference find its source.
    constexpr std::size_t Keep = 4096;     // the largest distance a stream can name
    constexpr std::size_t FlushAt = 1 << 18;
    BitReader in(stream.subspan(2));
    std::uint64_t flushed = 0;
    // Room for the window and the longest match after it.
    if (sink) out.reserve(FlushAt + 1024);
    for (;;) {
        if (sink && out.size() > FlushAt) {
            // The sink gets data as the work goes on. If the stream proves damaged later, the
            // pieces handed over before the error have already been delivered.
            const std::size_t give = out.size() - Keep;
            (*sink)(std::span(out.data(), give));
            flushed += give;
            out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(give));
        }
        if (in.take(1) == 0) {
            // Exactly limit bytes are allowed: with a limit of 10 the tenth byte passes and the
            // eleventh throws. Bytes already given to the sink count too.
            if (flushed + out.size() >= limit) throw DclError("más datos de los esperados");
            out.push_back(static_cast<std::uint8_t>(ascii ? in.decode(literalCode(), 13) : in.take(8)));
            continue;
        }
        const int symbol = in.decode(lengthCode(), 7);
        const int length = kLengthBase[symbol] + static_cast<int>(in.take(kLengthExtra[symbol]));
        // Checked before any distance is read, because the end mark has none. Whatever follows it
        // in the stream is ignored.
        if (length == kEndLength) break;
        const int low = length == 2 ? 2 : dictBits;
        const std::size_t distance =
            ((static_cast<std::size_t>(in.decode(distanceCode(), 8)) << low) | in.take(low)) + 1;
        // Until the first flush the window holds the whole output, and afterwards at least 4096
        // bytes, so this rejects only references that point before the start of the data.
        if (distance > out.size()) throw DclError("distancia fuera de los datos");
        if (flushed + out.size() + static_cast<std::uint64_t>(length) > limit)
            throw DclError("más datos de los esperados");
        const std::size_t start = out.size();
        // Grown before the pointers are taken, since growing may move the buffer. With distance 1
        // and length 5 the copy below repeats the last byte five times.
        out.resize(start + static_cast<std::size_t>(length));
        std::uint8_t* to = out.data() + start;
        const std::uint8_t* from = to - distance;
        // Byte by byte: a reference may overlap the bytes it produces.
        for (int i = 0; i < length; ++i) to[i] = from[i];
    }
    // Hands over what is still in the window, including the part kept for references. If nothing
    // was produced the sink is not called.
    if (sink && !out.empty()) (*sink)(std::span(out.data(), out.size()));
}

}  // namespace

std::vector<std::uint8_t> explode(std::span<const std::uint8_t> stream) {
    std::vector<std::uint8_t> out;
    // Three times the input is only a first guess at the size; the vector grows if the output is
    // larger.
    out.reserve(stream.size() * 3);
    expand(stream, out, nullptr, std::numeric_limits<std::uint64_t>::max());
    return out;
}

// Gives the output in pieces instead of a whole, so memory stays near the window size. Each piece
// is valid only during the call to the sink, because the window is shifted or released afterwards.
void explode(std::span<const std::uint8_t> stream, const std::function<void(std::span<const std::uint8_t>)>& sink,
             std::uint64_t limit) {
    std::vector<std::uint8_t> window;
    expand(stream, window, &sink, limit);
}

}  // namespace compress
