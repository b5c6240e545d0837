#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"
#include "tests/support/rules/Beispiel.h"
#include "tests/support/rules/Pruefstand.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;

void pruefe(benchmark::State& state, const IFormatDefinition& format, std::string_view wert) {
    Pruefstand stand;
    const FormatPruefKontext kontext = stand.kontext(wert);
    const IMetaDataValidierung* meta = &beispiel().meta();
    for ([[maybe_unused]] auto _ : state) {
        if (format.pruefe(kontext, meta) != PRUEFUNG_GUELTIG) {
            state.SkipWithError("the value is not valid");
            break;
        }
    }
}

void pruefeZahl(benchmark::State& state) {
    // With every limit set, so that the value is also read as a number.
    static constexpr ZahlFormatRecord BETRAG{.vorkommastellen = 9,
                                             .nachkommastellen = 2,
                                             .minLaenge = 4,
                                             .maxLaenge = 13,
                                             .art = ZahlArt::GELDBETRAG,
                                             .minWert = "-999999999.99",
                                             .maxWert = "999999999.99"};
    const TestDatenart datenart({.container = {{.pfad = "/F"}}, .felder = {feld("/F/Betrag", &BETRAG)}});
    pruefe(state, datenart.format("Betrag"), "-1234567,89");
}

void pruefeDatum(benchmark::State& state) {
    pruefe(state, beispiel().format("Datum"), "24.12.2023");
}

void pruefeMuster(benchmark::State& state) {
    static constexpr StringFormatRecord KONTO{
        .minLaenge = 22, .maxLaenge = 22, .muster = "DE[0-9]{2}[0-9]{8}[0-9]{10}"};
    const TestDatenart datenart({.container = {{.pfad = "/F"}}, .felder = {feld("/F/Konto", &KONTO)}});
    pruefe(state, datenart.format("Konto"), "DE89370400440532013000");
}

void pruefeEnumeration(benchmark::State& state) {
    constexpr int ANZAHL = 250;
    std::string tabelle = "Staat;Erdteil;EU\n";
    for (int i = 0; i < ANZAHL; ++i) {
        tabelle += "Staat " + std::to_string(i) + ";Europa;ja\n";
    }
    const TestDatenart datenart(
        {.container = {{.pfad = "/F"}}, .felder = {feld("/F/Staat", &STAAT)}, .tabellen = {{"Staaten", tabelle}}});
    pruefe(state, datenart.format("Staat"), "Staat 200");
}

/// Twenty fields to a container, of four formats in turn. Freeing them is not timed.
void baueMetaDaten(benchmark::State& state) {
    constexpr std::size_t FELDER_JE_CONTAINER = 20;
    const auto anzahl = static_cast<std::size_t>(state.range(0));
    std::vector<std::string> pfade;
    pfade.reserve(2 * anzahl);  // The records point into the texts.
    std::vector<MetaContainerDefinition> container = {{.pfad = "/Formular"}};
    std::vector<MetaFeldDefinition> felder;
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (i % FELDER_JE_CONTAINER == 0) {
            container.push_back(
                {.pfad = pfade.emplace_back("/Formular/Gruppe" + std::to_string(i)).c_str(), .maxIndex = 9});
        }
        const char* pfad = pfade.emplace_back(container.back().pfad + ("/Feld" + std::to_string(i))).c_str();
        const MetaFeldDefinition varianten[] = {feld(pfad, &CENT), feld(pfad, &PLZ), feld(pfad, &DATUM),
                                                feld(pfad, &PERSON)};
        felder.push_back(varianten[i % std::size(varianten)]);
        felder.back().validierung = static_cast<std::int32_t>(i);
    }
    container.emplace_back();
    felder.emplace_back();
    const MetaFeldDefinition* const listen[] = {felder.data(), nullptr};
    for ([[maybe_unused]] auto _ : state) {
        auto app = std::make_unique<MetaDatenartVZApp>(&DESKRIPTOR, listen, container.data(), nullptr);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(pruefeZahl);
BENCHMARK(pruefeDatum);
BENCHMARK(pruefeMuster);
BENCHMARK(pruefeEnumeration);
BENCHMARK(baueMetaDaten)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

const auto ZAHL_ZIEL = quor::bench::ratioAtMost("Check of a number, in U", "pruefeZahl", "unitU", 6);
const auto DATUM_ZIEL = quor::bench::ratioAtMost("Check of a date, in U", "pruefeDatum", "unitU", 10);
const auto MUSTER_ZIEL = quor::bench::ratioAtMost("Check of a string with a pattern, in U", "pruefeMuster", "unitU", 3);
const auto ENUMERATION_ZIEL =
    quor::bench::ratioAtMost("Check of an enumeration, in U", "pruefeEnumeration", "unitU", 1);
const auto BAU_ZIEL = quor::bench::ratioAtMost("Building the meta data, 10,000 fields to 1,000", "baueMetaDaten/10000",
                                               "baueMetaDaten/1000", 15);

}  // namespace
}  // namespace sorvikrules_51_0
