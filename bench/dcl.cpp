// DCL implode and explode of 10 MB of record text, each pass beside the same pass of
// libstorm on the same data: x_storm is our best time over libstorm's best, size_vs_storm
// our compressed size over libstorm's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "StormOracle.h"
#include "platform/compress/Dcl.h"

namespace {

// Measures compression and decompression on one fixed block of generated text, which recordText()
// builds once and both benchmarks share. Each iteration times our pass and then the reference
// pass, so both meet similar machine conditions. Only our time goes to the benchmark library as
// the iteration time; the reference appears in the counters that report() fills from the best pass
// of each side.
constexpr std::size_t kBytes = 10 * 1024 * 1024;

// Recipient records of 250 characters with CR LF, as a filing file holds them.
const std::vector<std::uint8_t>& recordText() {
    static const std::vector<std::uint8_t> text = [] {
        // The fixed seed repeats the same text from run to run, so sizes and ratios can be
        // compared between runs.
        std::mt19937 random(2006);
        const char* surnames[] = {"GARCIA", "ETXEBARRIA", "LOPEZ", "URIARTE", "PEREZ", "ZUBIZARRETA", "MARTIN",
                                  "ARANA", "FERNANDEZ", "AGIRRE", "GONZALEZ", "BILBAO", "RODRIGUEZ", "ELORZA"};
        const char* names[] = {"JUAN", "MIREN", "ANA", "IKER", "JOSE LUIS", "AMAIA", "MARIA", "JON", "CARMEN"};
        const char keys[] = "ABCDEFGHL";
        std::string out;
        // The loop adds 252 bytes at a time and can pass kBytes by 251 at most, so the extra 256
        // avoids a reallocation.
        out.reserve(kBytes + 256);
        long n = 0;
        while (out.size() < kBytes) {
            std::string r = "2190200648123456B";
            r += std::to_string(10000000 + random() % 89999999) + char('A' + random() % 23);
            r += std::string(9, ' ');
            std::string name = std::string(surnames[random() % 14]) + " " + surnames[random() % 14] + " " +
                               names[random() % 9];
            // The longest possible name is 33 characters, so this only pads. The record is 35
            // characters long before it and 75 after it.
            name.resize(40, ' ');
            r += name;
            r += std::to_string(1 + random() % 50).insert(0, random() % 2 ? "0" : "");
            // The number before this takes one to three characters, so zeros on the right bring
            // the record to 78: "7" becomes "700", "07" becomes "070", and "050" is already full.
            r.resize(r.size() < 78 ? 78 : r.size(), '0');
            r += keys[random() % 9];
            r += random() % 4 ? "00" : "01";
            char amount[64];
            // 41 characters whatever the values, since each is padded to 13 digits. The third
            // amount is drawn only when n is a multiple of 7 and is zero otherwise.
            std::snprintf(amount, sizeof amount, " %013ld%013ld %013ld", random() % 5000000L, random() % 900000L,
                          n % 7 ? 0L : random() % 100000L);
            r += amount;
            r += "0000000000000";
            r += std::to_string(1940 + random() % 60) + std::to_string(random() % 3) + "0" + std::to_string(random() % 4);
            // Pads from 142 characters to the full 250.
            r.resize(250, r.size() % 3 ? '0' : ' ');
            out += r + "\r\n";
            ++n;
        }
        // Cuts the last record to reach exactly kBytes: 41610 whole records take 10485720 bytes,
        // and 40 bytes of the next one remain.
        out.resize(kBytes);
        return std::vector<std::uint8_t>(out.begin(), out.end());
    }();
    return text;
}

double seconds(auto&& body) {
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times are in seconds, sizes in bytes. An x_storm below 1 means our pass was faster, and a
// size_vs_storm below 1 means our stream is smaller: 0.05 s against 0.04 s gives 200 and 250 MB/s
// and an x_storm of 1.25.
void report(benchmark::State& state, double ours, double theirs, std::size_t oursSize, std::size_t theirsSize) {
    const double mb = static_cast<double>(kBytes) / (1024.0 * 1024.0);
    state.counters["MB/s"] = mb / ours;
    state.counters["storm_MB/s"] = mb / theirs;
    state.counters["x_storm"] = ours / theirs;
    state.counters["ratio"] = static_cast<double>(oursSize) / static_cast<double>(kBytes);
    state.counters["storm_ratio"] = static_cast<double>(theirsSize) / static_cast<double>(kBytes);
    state.counters["size_vs_storm"] = static_cast<double>(oursSize) / static_cast<double>(theirsSize);
    state.counters["bytes_out"] = static_cast<double>(oursSize);
    state.counters["storm_bytes_out"] = static_cast<double>(theirsSize);
}

void BM_Implode(benchmark::State& state) {
    // The benchmark argument, 0 or 1, becomes our mode and is cast back to a number for libstorm,
    // so both sides get the same setting.
    const auto mode = static_cast<compress::DclMode>(state.range(0));
    const auto& data = recordText();
    double best = std::numeric_limits<double>::max(), bestStorm = best;
    std::size_t size = 0, stormSize = 0;
    for (auto _ : state) {
        const double t = seconds([&] { size = compress::implode(data, mode, 4096).size(); });
        // With UseManualTime the library counts only this value, so the minimum of one second is
        // reached on our passes alone and the run itself takes longer.
        state.SetIterationTime(t);
        best = std::min(best, t);
        bestStorm = std::min(bestStorm, seconds([&] {
            stormSize = storm_oracle::implodeStorm(data, static_cast<unsigned>(mode), 4096).size();
        }));
    }
    report(state, best, bestStorm, size, stormSize);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}

void BM_Explode(benchmark::State& state) {
    const auto mode = static_cast<compress::DclMode>(state.range(0));
    const auto& data = recordText();
    // Both streams are made before the loop, so compression is not part of the measured time.
    const auto ours = compress::implode(data, mode, 4096);
    const auto theirs = storm_oracle::implodeStorm(data, static_cast<unsigned>(mode), 4096);
    double best = std::numeric_limits<double>::max(), bestStorm = best;
    for (auto _ : state) {
        // Each side explodes the other's stream: the same data, and both readers checked.
        std::vector<std::uint8_t> out;
        const double t = seconds([&] { out = compress::explode(theirs); });
        // The comparison stands outside seconds(), so checking the 10 MB does not count as
        // decompression time.
        if (out != data) state.SkipWithError("explode gave other bytes");
        state.SetIterationTime(t);
        best = std::min(best, t);
        bestStorm = std::min(bestStorm, seconds([&] { out = storm_oracle::explodeStorm(ours); }));
        if (out != data) state.SkipWithError("libstorm read other bytes");
    }
    report(state, best, bestStorm, ours.size(), theirs.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}

BENCHMARK(BM_Implode)->ArgName("ascii")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Explode)->ArgName("ascii")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    // Builds the text before any benchmark starts.
    recordText();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
