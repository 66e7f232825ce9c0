// Answering every packed page file once, as the web view would ask for them,
// against Brotli alone decoding the same bytes into a buffer made beforehand:
// the answering's own cost is whatever the ratio leaves above Brotli's.
#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "packed_files.h"

namespace {

constexpr double kTargetRatio = 0.8;
constexpr int kRepetitions = 5;
constexpr char kAnswering[] = "AnswerRequest";
constexpr char kBrotli[] = "BrotliDecoderDecompress";

// A picture of an item with blanks in its name is asked for with "%20".
std::string PercentEncode(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) ||
        std::string_view("/-._~").find(c) != std::string_view::npos) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

int64_t TotalSize() {
  int64_t total = 0;
  for (const auto& file : krelvane::BuiltInPackedFiles().files())
    total += file.size;
  return total;
}

void BM_AnswerRequest(benchmark::State& state) {
  const krelvane::PackedFileSet& files = krelvane::BuiltInPackedFiles();
  std::vector<std::string> paths;
  for (const auto& file : files.files())
    paths.push_back(PercentEncode(file.path));
  for (auto _ : state) {
    for (const std::string& path : paths) {
      std::optional<krelvane::Response> response =
          krelvane::AnswerRequest(files, path);
      if (!response) state.SkipWithError("a packed file could not be answered");
      benchmark::DoNotOptimize(response);
    }
  }
  state.SetBytesProcessed(state.iterations() * TotalSize());
}
BENCHMARK(BM_AnswerRequest)
    ->Name(kAnswering)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions);

void BM_BrotliDecode(benchmark::State& state) {
  const auto files = krelvane::BuiltInPackedFiles().files();
  size_t largest = 0;
  for (const auto& file : files) largest = std::max(largest, file.size);
  std::vector<uint8_t> buffer(largest);
  for (auto _ : state) {
    for (const auto& file : files) {
      size_t size = buffer.size();
      if (BrotliDecoderDecompress(
              file.compressed.size(), file.compressed.data(), &size,
              buffer.data()) != BROTLI_DECODER_RESULT_SUCCESS) {
        state.SkipWithError("a packed file does not decode");
      }
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  state.SetBytesProcessed(state.iterations() * TotalSize());
}
BENCHMARK(BM_BrotliDecode)
    ->Name(kBrotli)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions);

// Keeps the median CPU time of each benchmark beside the usual table. CPU
// time, since other work on the machine stretches wall time unevenly.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        times[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (!reporter.times.contains(kAnswering) || !reporter.times.contains(kBrotli))
    return 0;
  const double ratio = reporter.times[kBrotli] / reporter.times[kAnswering];
  std::printf(
      "%zu files, %.1f MB: answering runs at %.3f x Brotli's speed (target >= "
      "%.1f): %s\n",
      krelvane::BuiltInPackedFiles().files().size(),
      static_cast<double>(TotalSize()) / 1e6, ratio, kTargetRatio,
      ratio >= kTargetRatio ? "met" : "MISSED");
  return 0;
}
