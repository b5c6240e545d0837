// The verifiers of the predefined field types, on valid values of mixed countries.

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"
#include "rules/fieldtypes/FeldtypVordefiniert.h"
#include "tests/support/rules/TestDefdaten.h"

namespace sorvikrules_51_0 {

namespace {

namespace bench = quor::bench;

void checkAll(benchmark::State& state, const char* feldtypName, const std::vector<std::string>& werte,
              const test::TestDefdaten& defdaten = test::TestDefdaten()) {
    const FeldtypVordefiniert feldtyp(feldtypName);
    for ([[maybe_unused]] auto _ : state) {
        for (const std::string& wert : werte) {
            if (feldtyp.checkWert(wert, &defdaten).getFehlerId() != 0) {
                state.SkipWithError(("Not valid: " + wert).c_str());
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}

void checkIban(benchmark::State& state) {
    checkAll(state, "IBAN",
             {"AT313662585178128657", "BE16049996228303", "CH4136859MTHZc0OW8XZD", "DE23759838675650889957",
              "ES5232892184011070434192", "FR901224824475VU71JOLQCG648", "GB91NAHA62027868387380",
              "IT77Z5604230411JJAQaG80Z2bD", "MT20FYWT806356DaRbCV6OIWV1KxPI1", "NL87KZSZ2563416858", "NO6031012228345",
              "PL94455514397298150616225199"});
}
BENCHMARK(checkIban);
BENCHMARK(checkIban)->UseRealTime()->Threads(1)->Threads(4);
const auto IBAN = bench::ratioAtMost("IBAN, in U", "checkIban", "unitU", 2);
const auto IBAN_THREADS = bench::ratioAtLeast("IBANs a second, four threads against one",
                                              "checkIban/real_time/threads:1", "checkIban/real_time/threads:4", 3);

void checkBic(benchmark::State& state) {
    checkAll(state, "BIC",
             {"ABCDDEFF", "ABCDDEFF500", "WXYZATWW", "WXYZFRPPXXX", "QRSTGB2L", "QRSTNL2A", "KLMNITMM123", "KLMNSESS"});
}
BENCHMARK(checkBic);
const auto BIC = bench::ratioAtMost("BIC, in U", "checkBic", "unitU", 2);

void checkUStIdNr(benchmark::State& state) {
    checkAll(state, "UStIdNr",
             {"ATU97629290",    "BE1639668697",  "GB815234353",   "XI792848613",    "BG7712247187",   "DK42212377",
              "DE376165120",    "EE105115337",   "FI34725747",    "FR52482252165",  "EL325782831",    "IE9325997W",
              "IT78398670014",  "HR14121613862", "LV79433769154", "LT891573887617", "LU26378477",     "MT37112537",
              "NL493832976B27", "PL7534548611",  "PT487362594",   "RO9397525991",   "SE325157683501", "SK9224219653",
              "SI65578490",     "ESC5256811J",   "CZ8911277815",  "HU14283899",     "CY32551475B"});
}
BENCHMARK(checkUStIdNr);
const auto UST_ID_NR = bench::ratioAtMost("VAT number, in U", "checkUStIdNr", "unitU", 2);

void checkIdNr(benchmark::State& state) {
    checkAll(state, "IDNr", {"31291458766", "81744693255", "72617859430", "94786258137", "51498923760", "97562384166"});
}
BENCHMARK(checkIdNr);
const auto ID_NR = bench::ratioAtMost("Identification number, in U", "checkIdNr", "unitU", 2);

void checkEMail(benchmark::State& state) {
    checkAll(state, "EMail",
             {"erika.mustermann@example.de", "info@kanzlei-beispiel.example.com", "j.dupont+impots@example.fr",
              "Office@Example.AT", "a_smith@accounts.example.co.uk", "post@example.xn--p1ai"});
}
BENCHMARK(checkEMail);
const auto EMAIL = bench::ratioAtMost("E-mail address, in U", "checkEMail", "unitU", 5);

void checkSteuernummer(benchmark::State& state) {
    checkAll(state, "Steuernummer",
             {"1121081512340", "2621081512340", "2721086797896", "2821081512340", "5133081512349", "9181081508155",
              "9181081508120"});
}
BENCHMARK(checkSteuernummer);
const auto STEUERNUMMER = bench::ratioAtMost("Tax number with definition data, in U", "checkSteuernummer", "unitU", 8);

/// Land 91 with 16 Negativmuster: it never issues the districts 984 to 999.
test::TestDefdaten mitSechzehnNegativmustern() {
    test::TestDefdaten defdaten;
    auto& negativmuster = defdaten.laender.at(91).negativmuster;
    negativmuster.clear();
    for (int bezirk = 984; bezirk <= 999; ++bezirk) {
        negativmuster.emplace_back("91[0-9]{2}0" + std::to_string(bezirk) + "[0-9]{5}", "");
    }
    return defdaten;
}

void checkSteuernummerNegativmuster(benchmark::State& state) {
    checkAll(state, "Steuernummer",
             {"9181081508155", "9181012308152", "9181040008156", "9181077708158", "9145081508159", "9102012308159",
              "9145040047112"},
             mitSechzehnNegativmustern());
}
BENCHMARK(checkSteuernummerNegativmuster)->UseRealTime()->Threads(1)->Threads(4);
const auto NEGATIVMUSTER_THREADS = bench::ratioAtLeast(
    "Tax numbers a second, 16 Negativmuster, four threads against one",
    "checkSteuernummerNegativmuster/real_time/threads:1", "checkSteuernummerNegativmuster/real_time/threads:4", 3);

}  // namespace

}  // namespace sorvikrules_51_0
