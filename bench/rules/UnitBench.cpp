// The unit U of the rules runtime's targets: one plain PCRE2 match, without JIT.

#include <memory>
#include <string_view>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <benchmark/benchmark.h>
#include <pcre2.h>

namespace {

void unitU(benchmark::State& state) {
    constexpr std::string_view PATTERN = "DE[0-9]{2}[0-9]{8}[0-9]{10}";
    constexpr std::string_view SUBJECT = "DE89370400440532013000";
    int error = 0;
    PCRE2_SIZE offset = 0;
    const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(PATTERN.data()), PATTERN.size(),
                      PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF, &error, &offset, nullptr),
        &pcre2_code_free);
    for ([[maybe_unused]] auto _ : state) {
        pcre2_match_data* data = pcre2_match_data_create_from_pattern(code.get(), nullptr);
        benchmark::DoNotOptimize(
            pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(SUBJECT.data()), SUBJECT.size(), 0, 0, data, nullptr));
        pcre2_match_data_free(data);
    }
}
BENCHMARK(unitU);

}  // namespace
