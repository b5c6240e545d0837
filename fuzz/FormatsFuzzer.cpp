// Every format of the example data type under display settings.
// Input: a line each for a field's unique name and for two values, then one "Name=value" line per setting.

#include <optional>
#include <stdexcept>
#include <string>

#include "fuzz/FuzzInput.h"
#include "rules/meta/api/FormalUngueltigException.h"
#include "rules/meta/api/MetaSchluessel.h"
#include "tests/support/rules/Beispiel.h"
#include "tests/support/rules/Pruefstand.h"
#include "tests/support/rules/TestDefdaten.h"

namespace sorvikrules_51_0 {
namespace {

using quor::fuzz::FuzzInput;
using quor::fuzz::require;

// Built once and kept, so the pointer stays good across runs.
const IDefdatenSteuernummer* defdaten() {
    static const test::TestDefdaten daten;
    return &daten;
}

/// An unknown name picks a field too, so that no input is wasted.
const MetaFeld& pickField(std::string_view name) {
    // Static, so that a path taken from the records as the new name outlives this block.
    static const test::Records records = test::beispielRecords();
    if (!test::beispiel().meta().existiertFeld(name)) {
        // An empty name picks the first field, any other its first byte modulo the number of
        // fields: with 10 fields, "A" (65) picks index 5. The cast keeps bytes above 127 from
        // becoming negative.
        name = records.felder[name.empty() ? 0 : static_cast<unsigned char>(name[0]) % records.felder.size()].pfad;
    }
    return test::beispiel().metaFeld(name);
}

// Uses up the rest of the input, so it has to run after the name and the values are taken.
DarstellungsInformation takeSettings(FuzzInput& input) {
    DarstellungsInformation info;
    while (!input.getRest().empty()) {
        const std::string_view line = input.takeLine();
        const std::size_t equals = line.find('=');
        // The first equals sign splits the line: "A=b=c" sets "A" to "b=c", and "A=" sets it to an
        // empty text. Lines with no name or no equals sign are skipped.
        if (equals != 0 && equals != std::string_view::npos) {
            info.setWert(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return info;
}

// The check returns an error or nothing. With empty settings it judges the value as an internal
// one, with the run's settings as a displayed one.
bool isValid(const MetaFeld& field, const std::string& value, const DarstellungsInformation& info) {
    return !field.pruefeFormal(value, field.erzeugeDarstellungsKontext(&info), defdaten());
}

// Only a formally invalid value becomes an empty result. Other exceptions are left to the caller.
std::optional<std::string> convert(const MetaFeld& field, const std::string& value, const DarstellungsInformation& info,
                                   bool toDisplay) {
    try {
        return field.convert(value, info, toDisplay, defdaten());
    } catch (const FormalUngueltigException&) {
        return std::nullopt;
    }
}

/// A format on its own is handed unchecked values.
void checkFormat(const IFormatDefinition& format, const std::string& value, const DarstellungsInformation& info) {
    test::Pruefstand pruefstand(info);
    if (format.getTyp() != FORMAT_VORDEFINIERT) {
        const test::Befund befund = pruefstand.pruefe(format, value);
        require(befund.fehlerKey.empty() == befund.text.empty(), "an error has a key and a text");
    }
    // The result does not matter here, but the call must cope with the settings.
    format.getNullWert(&test::beispiel().meta(), info);
    // Results are dropped, since an unchecked value promises nothing about them. What counts is
    // which exceptions come out.
    for (const bool toDisplay : {true, false}) {
        try {
            format.convert(value, pruefstand.darstellungsKontext, toDisplay, defdaten());
        } catch (const std::out_of_range&) {
            require(format.getTyp() == FORMAT_DATUM || format.getTyp() == FORMAT_DATUM_BEREICH,
                    "only the calendar refuses a conversion");
        }
    }
}

/// Settings may ask for a display that cannot be read back, such as a digit between the parts of a date.
bool isReadable(const DarstellungsInformation& info) {
    using Info = DarstellungsInformation;
    // A separator may be unset, empty or made of these signs. A date joined by "1" could not be
    // taken apart again.
    const auto isSeparator = [&](std::string_view name) {
        const std::string& text = info.getWert(name);
        return text == Info::NICHT_GESETZT || text.find_first_not_of(".,-/:~_|") == std::string::npos;
    };
    const std::string& yes = info.getWert(Info::WERT_WAHR);
    const std::string& no = info.getWert(Info::WERT_FALSCH);
    // Setting just one of the two words is not counted as readable.
    const bool bothOrNone = (yes == Info::NICHT_GESETZT) == (no == Info::NICHT_GESETZT);
    // Equal words for true and false cannot be told apart on the way back. Two unset words are
    // equal as well, hence the last exception.
    return isSeparator(Info::DATUM_TRENNER) && isSeparator(Info::DATUM_BEREICH_TRENNER) && !yes.empty() &&
           !no.empty() && bothOrNone && (yes != no || yes == Info::NICHT_GESETZT);
}

/// It is the caller who appends the Land to a displayed tax number, so its lack throws instead of being reported.
bool lacksLand(const MetaFeld& field, const std::string& value, const DarstellungsInformation& info) {
    // The format record is recognised by its address, so a copy with the same content would not
    // count.
    return field.getDefinition().format == &test::STEUERNUMMER_FORMAT && value.find('@') == std::string::npos &&
           field.erzeugeDarstellungsKontext(&info).isKonvertiereSteuernummer();
}

void checkShowing(const MetaFeld& field, const std::string& value, const DarstellungsInformation& info) {
    const std::optional<std::string> shown = convert(field, value, info, true);
    // The value is internal here, so its validity is judged without the display settings.
    require(shown.has_value() == isValid(field, value, {}), "exactly the valid internal values are shown");
    // The order matters: the shown text is read only if there is one, and the way back is tried
    // only if the settings allow it.
    require(!shown || !isReadable(info) || convert(field, *shown, info, false) == value,
            "a value survives the way there and back");
}

// The opposite direction: the value is read as displayed text, so the settings take part in
// judging it.
void checkTaking(const MetaFeld& field, const std::string& value, const DarstellungsInformation& info) {
    const std::optional<std::string> taken = convert(field, value, info, false);
    require(taken.has_value() == isValid(field, value, info), "exactly the valid display values are taken");
    // Asks for less than the check of showing: the result must be valid internally, but need not
    // be displayed as the same text again.
    require(!taken || !isReadable(info) || isValid(field, *taken, {}), "what is taken is a valid internal value");
}

void checkOrder(const MetaFeld& field, const std::string& a, const std::string& b) {
    const IFormatDefinition& format = *field.getFormatDefinition();
    try {
        const int order = format.vergleiche(a, b);
        // Swapping the values must flip the sign: -1 becomes 1, and 0 stays 0.
        require(order >= -1 && order <= 1 && format.vergleiche(b, a) == -order, "the order is antisymmetric");
        require(format.vergleiche(a, a) == 0, "a value equals itself");
    } catch (const std::out_of_range&) {
        // A comparison may fail on a value that is no real date, but not when both values are
        // valid.
        require(!isValid(field, a, {}) || !isValid(field, b, {}), "valid values can be compared");
    }
}

void checkParameterKeys(const MetaFeld& field, const std::string& value, const DarstellungsInformation& info) {
    // The casts name the type that the key must deliver. Another type throws and ends the run.
    const int shortest = boost::any_cast<int>(field.getWertParams(KEY_MinLaenge, {info}));
    const int longest = boost::any_cast<int>(field.getWertParams(KEY_MaxLaenge, {info}));
    require(shortest <= longest, "the length limits are in order");

    bool accepted = false;
    try {
        // A refusal arrives as an exception and leaves the flag false. A wrong result type is no
        // runtime error and passes the handler.
        accepted = boost::any_cast<bool>(field.getWertParams(KEY_Validierung, {value, defdaten()}));
    } catch (const std::runtime_error&) {
        // The value is refused.
    }
    require(accepted == isValid(field, value, {}), "both checks of a value agree");
    field.getWertParams(KEY_Annotation, {value});
}

// The lines are taken in a fixed order, on which existing seeds depend: field, two values, then
// settings.
void run(FuzzInput input) {
    const MetaFeld& field = pickField(input.takeLine());
    const std::string value(input.takeLine());
    const std::string other(input.takeLine());
    const DarstellungsInformation info = takeSettings(input);

    checkOrder(field, value, other);
    checkParameterKeys(field, value, info);
    checkShowing(field, value, info);
    // Both checks convert from the display form, which throws for a tax number without its Land.
    if (!lacksLand(field, value, info)) {
        checkTaking(field, value, info);
        checkFormat(*field.getFormatDefinition(), value, info);
    }
}

}  // namespace
}  // namespace sorvikrules_51_0

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        // The exception may come from reading the settings or from using them later. Either way
        // the input ends early and is not a finding.
        sorvikrules_51_0::run({data, size});
    } catch (const sorvikrules_51_0::UngueltigeDarstellungsInformationException&) {
        // The settings were refused.
    }
    return 0;
}
