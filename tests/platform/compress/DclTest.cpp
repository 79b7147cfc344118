/*
 * Checks the DCL codec against an independent implementation and against itself. One set of
 * repeatable samples goes through both modes and three dictionary sizes in each direction: our
 * encoder into both decoders, then the oracle's encoder into ours. The remaining tests cover cut,
 * damaged and overlong streams, bad headers, independence from earlier calls, and the streamed
 * form of explode, which hands pieces to a sink under an output limit. A decoder's refusal has to
 * arrive as DclError; another exception fails the test.
 */
#include "platform/compress/Dcl.h"

#include <algorithm>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "StormOracle.h"

using compress::DclError;
using compress::DclMode;

namespace {

std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Fixed-width records as a filing file holds them: repeated layouts, numbers and blanks.
std::vector<std::uint8_t> recordText(std::size_t size) {
    // The fixed seed gives the same text on each call. A line is 250 characters plus CR LF, 252
    // bytes, and the final resize cuts the last one: 3000 bytes are eleven whole lines and 228
    // bytes of a twelfth.
    std::mt19937 random(190);
    std::string text;
    const char* names[] = {"GARCIA LOPEZ JUAN", "ETXEBARRIA URIARTE MIREN", "PEREZ MARTIN ANA", "ZUBIZARRETA ARANA IKER"};
    while (text.size() < size) {
        std::string line = "2190200648" + std::to_string(10000000 + random() % 89999999) + "A";
        line += std::string(names[random() % 4]);
        line.resize(76, ' ');
        line += std::to_string(random() % 100000) + "00000000000" + (random() % 3 ? "A01" : "B00");
        line.resize(250, random() % 2 ? ' ' : '0');
        text += line + "\r\n";
    }
    text.resize(size);
    return bytes(text);
}

// Equal seeds give equal data, so callers change the seed when they need blocks that do not repeat
// one another.
std::vector<std::uint8_t> randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> data(size);
    for (auto& b : data) b = static_cast<std::uint8_t>(random());
    return data;
}

struct Sample {
    const char* name;
    std::vector<std::uint8_t> data;
};

std::vector<Sample> samples() {
    std::vector<std::uint8_t> everyByte;
    // Even rounds count up and odd rounds count down: 2048 bytes in which each value appears eight
    // times, without one round simply repeating the round before it.
    for (int r = 0; r < 8; ++r) {
        for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<std::uint8_t>(r % 2 ? 255 - b : b));
    }
    // One 40-byte run of bytes repeated exactly 1024, 2048 and 4096 bytes after its last copy.
    const auto chunk = randomBytes(40, 11);
    std::vector<std::uint8_t> windowEdges = chunk;
    // The filler is shorter than the distance by the chunk's own 40 bytes, so that the distance
    // runs from start to start. The copies begin at 0, 1024, 3072 and 7168, and seeding by
    // distance keeps the fillers unlike each other.
    for (std::size_t distance : {1024, 2048, 4096}) {
        const auto filler = randomBytes(distance - chunk.size(), static_cast<unsigned>(distance));
        windowEdges.insert(windowEdges.end(), filler.begin(), filler.end());
        windowEdges.insert(windowEdges.end(), chunk.begin(), chunk.end());
    }
    return {
        {"empty", {}},
        {"window edges", windowEdges},
        {"one byte", {0x41}},
        {"two bytes", {0x00, 0xFF}},
        {"record text", recordText(120000)},
        {"random", randomBytes(20000, 7)},
        {"every byte value", everyByte},
        {"long run", std::vector<std::uint8_t>(70000, ' ')},
        {"accented text", bytes("Declaraci\xF3n de retenciones, a\xF1o 2006. \xC1lava, Bizkaia, Gipuzkoa. ")},
    };
}

const DclMode kModes[] = {DclMode::Binary, DclMode::Ascii};
const int kDictionaries[] = {1024, 2048, 4096};

}  // namespace

TEST(Dcl, OurStreamsAreReadByTheOracleAndBackByUs) {
    for (const Sample& s : samples()) {
        for (DclMode mode : kModes) {
            for (int dictionary : kDictionaries) {
                SCOPED_TRACE(std::string(s.name) + " mode " + std::to_string(int(mode)) + " dict " +
                             std::to_string(dictionary));
                const auto stream = compress::implode(s.data, mode, dictionary);
                // Has to be an ASSERT: the next two checks index the header bytes.
                ASSERT_GE(stream.size(), 2u);
                EXPECT_EQ(stream[0], static_cast<std::uint8_t>(mode));
                // The second header byte is a shift count for the dictionary size: 64 << 4 is
                // 1024, 64 << 5 is 2048 and 64 << 6 is 4096.
                EXPECT_EQ(stream[1], dictionary == 1024 ? 4 : dictionary == 2048 ? 5 : 6);
                // The oracle refuses streams of four bytes or less, its own empty stream too.
                if (stream.size() > 4) {
                    EXPECT_EQ(storm_oracle::explodeStorm(stream), s.data);
                }
                EXPECT_EQ(compress::explode(stream), s.data);
            }
        }
    }
}

// The oracle may pick other matches than our encoder does, so this direction can show our decoder
// code sequences that a round trip through our own encoder would not.
TEST(Dcl, OracleStreamsAreReadByUs) {
    for (const Sample& s : samples()) {
        for (DclMode mode : kModes) {
            for (int dictionary : kDictionaries) {
                SCOPED_TRACE(std::string(s.name) + " mode " + std::to_string(int(mode)) + " dict " +
                             std::to_string(dictionary));
                const auto stream =
                    storm_oracle::implodeStorm(s.data, static_cast<unsigned>(mode), static_cast<unsigned>(dictionary));
                EXPECT_EQ(compress::explode(stream), s.data);
            }
        }
    }
}

TEST(Dcl, CompressesRecordTextAboutAsWellAsTheOracle) {
    const auto data = recordText(200000);
    for (DclMode mode : kModes) {
        const auto ours = compress::implode(data, mode, 4096);
        const auto theirs = storm_oracle::implodeStorm(data, static_cast<unsigned>(mode), 4096);
        // For 200,000 bytes the stream must stay under 66,666. The comparison below then allows
        // one percent over the oracle: if it needs 50,000 bytes, ours may take 50,500.
        EXPECT_LT(ours.size(), data.size() / 3);
        EXPECT_LE(ours.size(), theirs.size() * 101 / 100) << "mode " << int(mode);
    }
}

TEST(Dcl, AStreamDoesNotDependOnTheCallsMadeBeforeIt) {
    // The encoder keeps its tables from one call to the next: what an earlier, longer input
    // left in them must not reach the next stream.
    const auto all = samples();
    std::vector<std::vector<std::uint8_t>> fresh;
    // The reference streams are made on a thread of their own, in list order. The join comes
    // before fresh is read, so the two threads never touch it at once.
    std::thread([&] {
        for (const auto& s : all) fresh.push_back(compress::implode(s.data, DclMode::Ascii, 4096));
    }).join();
    // Going backwards puts a different input before each sample than the reference run had, and
    // the second round starts with the tables left by the first. The k-- > 0 form visits index 0
    // and stops without the unsigned counter wrapping into the body.
    for (int round = 0; round < 2; ++round)
        for (std::size_t k = all.size(); k-- > 0;) {
            SCOPED_TRACE(all[k].name);
            EXPECT_EQ(compress::implode(all[k].data, DclMode::Ascii, 4096), fresh[k]);
        }
}

TEST(Dcl, TruncatedStreamsRaise) {
    const auto data = recordText(3000);
    for (DclMode mode : kModes) {
        const auto stream = compress::implode(data, mode, 2048);
        // Prefixes run from empty up to two bytes short of the whole: a stream of 100 bytes is cut
        // at 0 to 98. Losing only the last byte is left out and nothing is claimed about it.
        for (std::size_t cut = 0; cut + 1 < stream.size(); ++cut) {
            const std::span<const std::uint8_t> part(stream.data(), cut);
            EXPECT_THROW(compress::explode(part), DclError) << cut;
        }
    }
}

TEST(Dcl, DamagedStreamsRaiseOrDecodeButNeverCrash) {
    const auto data = recordText(5000);
    std::mt19937 random(19);
    int raised = 0;
    for (DclMode mode : kModes) {
        const auto stream = compress::implode(data, mode, 4096);
        for (int trial = 0; trial < 400; ++trial) {
            auto damaged = stream;
            // Offsets start at 2 so that the header stays valid and the damage falls in the coded
            // data.
            const std::size_t at = 2 + random() % (damaged.size() - 2);
            // The mask lies between 1 and 255, never 0, so the XOR is certain to change the byte.
            damaged[at] ^= static_cast<std::uint8_t>(1 + random() % 255);
            try {
                const auto out = compress::explode(damaged);
                // A damaged stream may still decode, to wrong data, so only the size of the output
                // is bounded, in proportion to the input.
                EXPECT_LT(out.size(), stream.size() * 600);
            } catch (const DclError&) {
                ++raised;
            }
        }
    }
    // Guards the test itself: if no trial out of the 800 were refused, the loop would show nothing
    // about detection.
    EXPECT_GT(raised, 0);
    // Random bytes behind a valid header.
    for (unsigned seed = 0; seed < 200; ++seed) {
        // The remainders by 2 and by 3 together run through all six pairs of mode and dictionary
        // byte every six seeds, for example seed 5 gives mode 1 and byte 6.
        auto noise = randomBytes(64, seed);
        noise[0] = static_cast<std::uint8_t>(seed % 2);
        noise[1] = static_cast<std::uint8_t>(4 + seed % 3);
        try {
            compress::explode(noise);
        } catch (const DclError&) {
        }
    }
}

TEST(Dcl, BadHeadersAndBackReferencesBeforeTheStartRaise) {
    EXPECT_THROW(compress::explode(std::vector<std::uint8_t>{}), DclError);
    EXPECT_THROW(compress::explode(std::vector<std::uint8_t>{0}), DclError);
    // One header byte is wrong at a time: a mode past 1 here, then dictionary bytes 7 and 3, just
    // outside the accepted 4 to 6.
    EXPECT_THROW(compress::explode(std::vector<std::uint8_t>{2, 6, 0, 0}), DclError);
    EXPECT_THROW(compress::explode(std::vector<std::uint8_t>{0, 7, 0, 0}), DclError);
    EXPECT_THROW(compress::explode(std::vector<std::uint8_t>{0, 3, 0, 0}), DclError);
    // A first code that is a back reference: nothing to copy from yet.
    EXPECT_THROW(compress::explode(std::vector<std::uint8_t>{0, 6, 0xFF, 0xFF, 0xFF}), DclError);
    // The encoder refuses a dictionary size it does not support too, but the type expected here is
    // vb::Error.
    EXPECT_THROW(compress::implode(std::vector<std::uint8_t>{1}, DclMode::Binary, 8192), vb::Error);
}

TEST(Dcl, BytesAfterTheEndCodeAreIgnored) {
    const auto data = bytes("RT2006 datos");
    auto stream = compress::implode(data, DclMode::Ascii, 4096);
    stream.push_back(0x5A);
    stream.push_back(0x00);
    EXPECT_EQ(compress::explode(stream), data);
}

namespace {

// What a sink is handed: the bytes, and the largest piece.
struct Collected {
    std::vector<std::uint8_t> bytes;
    std::size_t largestPiece = 0;
    // The returned function holds a pointer to this object, so the Collected must stay alive and
    // in place until explode returns.
    std::function<void(std::span<const std::uint8_t>)> sink() {
        return [this](std::span<const std::uint8_t> piece) {
            bytes.insert(bytes.end(), piece.begin(), piece.end());
            largestPiece = std::max(largestPiece, piece.size());
        };
    }
};

TEST(Dcl, StreamedExpansionGivesTheSameBytesInPiecesOfBoundedSize) {
    // The first two inputs exceed the 524,288-byte piece limit, so they cannot arrive whole:
    // 3,000,000 bytes need at least six pieces. The empty one checks that nothing is delivered.
    for (const auto& data : {recordText(3'000'000), randomBytes(700'000, 7), bytes("")}) {
        const auto stream = compress::implode(data, DclMode::Ascii, 4096);
        Collected out;
        compress::explode(stream, out.sink());
        EXPECT_EQ(out.bytes, data);
        EXPECT_LE(out.largestPiece, std::size_t{1} << 19);
    }
}

TEST(Dcl, StreamedExpansionStopsAtTheFirstBytePastItsLimit) {
    // Twenty megabytes of one byte fit in a stream of a few tens of kilobytes.
    const std::vector<std::uint8_t> flood(20'000'000, 'A');
    const auto stream = compress::implode(flood, DclMode::Binary, 1024);
    ASSERT_LT(stream.size(), flood.size() / 100);
    // Every limit here is below the real size, the last by a single byte. Pieces may reach the
    // sink before the throw, but their total must not pass the limit.
    for (const std::uint64_t limit : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{1'000'000}, std::uint64_t{19'999'999}}) {
        Collected out;
        EXPECT_THROW(compress::explode(stream, out.sink(), limit), DclError) << limit;
        EXPECT_LE(out.bytes.size(), limit);
    }
    Collected exact;
    // A limit equal to the output size is not exceeded, so this call must finish.
    compress::explode(stream, exact.sink(), flood.size());
    EXPECT_EQ(exact.bytes.size(), flood.size());
}

}  // namespace
