/*
 * Fills single print variables from the tax case: names, numbers, period, text blocks and the
 * output file name. Helpers build or split the texts; the methods read parameters, data fields or
 * host objects and write to `exports`. The methods share nothing but that map, from which
 * `exportDocumentBlocks` reads the document type back, so the type must have been put there first.
 */
#include <optional>
#include <string_view>

#include "comp/quorkiv2/HostLog.h"
#include "comp/quorkiv2/KivDaten.h"
#include "comp/quorkiv2/print/PrintVariables.h"
#include "comp/quorkiv2/print/fixations/BaseFixation2.h"
#include "comp/quorkiv2/print/fixations/FieldReader.h"
#include "comp/quorkiv2/print/fixations/RequestAccess.h"
#include "util/Conversions.h"
#include "util/Trim.h"

namespace quor::print2::businesslogic {
namespace {

using kiv2::logError;

constexpr std::string_view VAR_STEUERNAMEN = "export.steuernamen";
constexpr std::string_view VAR_BESCHREIBUNG = "export.block103031.beschreibung";

// Must stay in calendar order, because `periodText` uses the code minus 1 as the index.
constexpr std::string_view monthNames[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                           "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// The checks in `periodText` need the month codes and the quarter codes to be unbroken ranges; 13
// or 45 matches nothing.
constexpr int PERIOD_JANUARY = 1;
constexpr int PERIOD_DECEMBER = 12;
constexpr int PERIOD_YEAR = 19;
constexpr int PERIOD_FIRST_QUARTER = 41;
constexpr int PERIOD_LAST_QUARTER = 44;

// An empty code counts as the whole year and is caught before `toInt`, which throws for a text
// that is no number. A number outside the known codes is logged and gives the empty text.
std::string periodText(const std::string& periodCode) {
    const int period = periodCode.empty() ? PERIOD_YEAR : util::toInt(periodCode);
    if (period == PERIOD_YEAR) {
        return "Kalenderjahr";
    }
    if (period >= PERIOD_JANUARY && period <= PERIOD_DECEMBER) {
        return std::string(monthNames[period - PERIOD_JANUARY]);
    }
    if (period >= PERIOD_FIRST_QUARTER && period <= PERIOD_LAST_QUARTER) {
        return util::toString(period - PERIOD_FIRST_QUARTER + 1) + ". Kalendervierteljahr";
    }
    logError("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", periodCode, " - wird ignoriert");
    return {};
}

/// Each name that the data hold, behind a blank.
std::string personName(const FieldReader& fields, const std::string& nachname, const std::string& vorname) {
    std::string name;
    // An empty field name or an unknown field adds nothing. "Muster" and "Max" give " Muster Max";
    // the leading blank is left for the caller to use or trim.
    for (const auto& part : {fields.findNamed(nachname), fields.findNamed(vorname)}) {
        name += part ? ' ' + *part : "";
    }
    return name;
}

// A sentence ends at a full stop with a blank behind it; the rest goes out under the next number.
// "Eins. Zwei" gives "Eins." as ".1" and "Zwei" as ".2". An empty text still writes ".1".
void exportSentences(std::string_view text, SimplyTypedMap* exports) {
    constexpr std::string_view SENTENCE_END = ". ";
    for (std::size_t number = 1;; ++number) {
        const std::string name = std::string(VAR_BESCHREIBUNG) + '.' + util::toString(number);
        const std::size_t end = text.find(SENTENCE_END);
        if (end == std::string_view::npos) {
            exports->setStringVariable(name, text);
            return;
        }
        // In "Eins. Zwei", `end` is 4: five characters keep the full stop, and removing six also
        // drops the blank.
        exports->setStringVariable(name, text.substr(0, end + 1));
        text.remove_prefix(end + SENTENCE_END.size());
    }
}

// None unless the recipient id is "F", a host object is there and its call answers 0. The null
// test has to stand before the call. The address that comes back is not used.
std::optional<std::string> findTaxOfficeName(const kiv2::KivDaten& block, const iface::IFinanzamtAuskunft* auskunft) {
    std::string firstLine;
    std::string secondLine;
    std::string strasse;
    std::string plz;
    std::string ort;
    if (block.getEmpfaengerId() != "F" || auskunft == nullptr ||
        auskunft->getFinanzamtDaten(block.getEmpfaenger(), firstLine, secondLine, strasse, plz, ort, false) != 0) {
        return std::nullopt;
    }
    return secondLine.empty() ? firstLine : firstLine + ' ' + secondLine;
}

}  // namespace

bool BaseFixation2::exportTaxNumber(const iface::ISteuernummerKonverter* converter, const std::string& taxNumber,
                                    SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                    const std::string& variableName) {
    std::string converted;
    if (converter == nullptr || converter->konvertiere(taxNumber, converted) != 0) {
        logError("Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    exports->setStringVariable(variableName, parameters->getStringOrEmpty(PARAM_PREFIX_STEUERNUMMER) + converted);
    return true;
}

// The parameters hold field names, not the names of people. `service` is dereferenced without a
// test, so it must not be null. Without a field name for the first taxpayer nothing is exported or
// logged, even if the second has one.
void BaseFixation2::exportTaxpayerNames(const Service& service, SimplyTypedMap* parameters, SimplyTypedMap* exports) {
    const std::string nachname = parameters->getStringOrEmpty(PARAM_STPFL1_NACHNAME);
    const std::string vorname = parameters->getStringOrEmpty(PARAM_STPFL1_VORNAME);
    if (nachname.empty() && vorname.empty()) {
        return;
    }
    const FieldReader fields(*service);
    const std::string first = util::trim(personName(fields, nachname, vorname));
    if (!first.empty()) {
        // `second` brings its own leading blank, which is why " und" ends without one: "Muster
        // Max" and " Erika" make "Muster Max und Erika".
        const std::string second = personName(fields, parameters->getStringOrEmpty(PARAM_STPFL2_NACHNAME),
                                              parameters->getStringOrEmpty(PARAM_STPFL2_VORNAME));
        exports->setStringVariable(VAR_STEUERNAMEN, second.empty() ? first : util::trim(first + " und" + second));
    } else if (parameters->getStringOrEmpty(PARAM_STPFL_NAME_OPTIONAL) == WERT_JA) {
        // The parameter allows the name to be missing; the variable is then set, but empty, and no
        // error is logged.
        exports->setStringVariable(VAR_STEUERNAMEN, "");
    } else {
        logError("Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", nachname, "< oder >", vorname,
                 "< muss im Nutzdatensatz vorhanden sein.");
    }
}

bool BaseFixation2::exportPeriodText(SimplyTypedMap* exports, const std::string& variableName, const std::string& year,
                                     const std::string& periodCode) {
    exports->setStringVariable(variableName, periodText(periodCode) + ' ' + year);
    return true;
}

// One call fills either the description or the signature. The signature text goes into the
// description variable too, and only it comes with a line.
void BaseFixation2::exportDocumentBlocks(bool descriptionBlock, bool firstVariant,
                                         const std::string& firstDescriptionKey,
                                         const std::string& secondDescriptionKey, const std::string& firstSignatureKey,
                                         const std::string& secondSignatureKey, const std::string& signatureLineKey,
                                         SimplyTypedMap* parameters, SimplyTypedMap* exports) {
    if (!descriptionBlock) {
        exports->setStringVariable(VAR_BESCHREIBUNG,
                                   parameters->getStringOrEmpty(firstVariant ? firstSignatureKey : secondSignatureKey));
        exports->setStringVariable("export.block1030.unterschriftlinie",
                                   parameters->getStringOrEmpty(signatureLineKey));
        return;
    }
    const std::string description =
        parameters->getStringOrEmpty(firstVariant ? firstDescriptionKey : secondDescriptionKey);
    if (isSonderdokument(exports->getStringOrEmpty(VAR_DOKUMENT_TYP))) {
        exportSentences(description, exports);
        exports->setStringVariable(VAR_BESCHREIBUNG, "-");
    } else {
        exports->setStringVariable(VAR_BESCHREIBUNG, description);
    }
}

void BaseFixation2::exportTaxOfficeName(iface::IPrintDaten* printDaten, SimplyTypedMap* exports) {
    if (!checkPrintDaten(printDaten)) {
        return;
    }
    const auto* block = dynamic_cast<const kiv2::KivDaten*>(printDaten->getNutzdatenblock());
    if (block == nullptr) {
        logError("Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const std::optional<std::string> name = findTaxOfficeName(*block, printDaten->getHostObject());
    if (!name) {
        logError("Kann Namen fuer Finanzamt mit Nr=", block->getEmpfaenger(), " nicht ermitteln - vermerke Nummer");
    }
    // The number stands in for a name that was not found, so the variable is set whenever the data
    // block could be read.
    exports->setStringVariable("export.meta.finanzamtname", name.value_or(block->getEmpfaenger()));
}

void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* exports) {
    exports->setStringVariable(VAR_UNTERFALLART, unterfallart);
}

void BaseFixation2::exportOutputFileName(const iface::IRequestContext* context, const std::string& prefix,
                                         const std::string& suffix, SimplyTypedMap* exports) {
    // Throws for a null context or tax case, so the next line can use `context` without a test.
    // "A_", "10" and "_B" give "A_10_B.pdf", or "A_10_B_Preview.pdf" for a preview.
    const std::string stem = prefix + requireSteuerfall(context).getUnterfallart() + suffix;
    exports->setStringVariable("quorprint.output.filename", stem + (context->isVorschau() ? "_Preview.pdf" : ".pdf"));
}

}  // namespace quor::print2::businesslogic
