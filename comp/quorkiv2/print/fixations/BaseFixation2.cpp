/*
 * Supplies page descriptions with the general facts of a print, such as signature, test case,
 * versions, transmission time and print mode, and with the field values that the parameters ask
 * for. `evaluate` fetches the service, the print data and the global variables, throws when one is
 * missing, and then runs the export steps one after the other. The signed flag and the operating
 * mode go to the global variables, where a value that is already set stays. The other results go
 * to the exports of the call.
 */
#include "comp/quorkiv2/print/fixations/BaseFixation2.h"

#include <chrono>
#include <string_view>

#include "comp/quorkiv2/HostLog.h"
#include "comp/quorkiv2/print/PrintVariables.h"
#include "comp/quorkiv2/print/fixations/RequestAccess.h"
#include "quorapi/print/PrintException.h"
#include "quorapi/print/PrintUtil.h"
#include "util/Calendar.h"
#include "util/Conversions.h"
#include "util/QuorDate.h"
#include "util/StringReplace.h"

namespace quor::print2::businesslogic {
namespace {

using kiv2::logDetail;
using kiv2::logError;
using kiv2::logWarning;

// The places that the exceptions report are fixed, so that they mean the same in every host's log.
constexpr std::string_view SOURCE_FILE = "comp/quorkiv2/print/fixations/BaseFixation2";
constexpr int LINE_NO_SERVICE = 99;
constexpr int LINE_NO_PRINT_DATEN = 104;
constexpr int LINE_NO_GLOBALS = 111;
constexpr int LINE_NO_SERVICE_FOR_MODE = 157;
constexpr int LINE_NO_STEUERFALL = 653;

// The views point to string literals, so they stay valid after `textsOfPrintMode` returns. With
// `isError` the hint is logged as well; both texts are exported either way.
struct PrintModeTexts {
    std::string_view name;
    std::string_view hint;
    bool isError;
};

// Two cases are errors: `PRINT_MODE_UNKNOWN`, which also stands for a mode that was not set, and a
// number that matches none of the modes.
PrintModeTexts textsOfPrintMode(int mode) {
    switch (mode) {
        case PRINT_MODE_UNKNOWN:
            return {"UNKNOWN", "Unbekannter Druckmodus", true};
        case PRINT_MODE_PREVIEW:
            return {"PREVIEW", "*** Vorschau ***", false};
        case PRINT_MODE_LIVE:
            // The hint is a single blank and not empty text.
            return {"LIVE", " ", false};
        case PRINT_MODE_DEBUG:
            return {"DEBUG", "*** Debugversion ***", false};
        default:
            return {"UNGUELTIG", "Ungueltiger Druckmodus", true};
    }
}

/// `parseCompact` tests no range: it reads "05.03.2024" as day 0 of month 0 in the year 5.
bool exists(const util::QuorDate& time) {
    const auto isWithin = [](int value, int most) { return value >= 0 && value <= most; };
    // `ok()` knows the length of the months and leap years: 29.02.2024 passes, 29.02.2023 does
    // not. The calendar types accept the year 0, so that is excluded by a test of its own.
    const auto date = std::chrono::year(time.getYear()) / time.getMonth() / time.getDay();
    // A host's clock shows no leap second, so second 60 is no time it sends.
    return time.getYear() > 0 && date.ok() && isWithin(time.getHour(), util::HOURS_PER_DAY - 1) &&
           isWithin(time.getMinute(), util::MINUTES_PER_HOUR - 1) &&
           isWithin(time.getSecond(), util::SECONDS_PER_MINUTE - 1);
}

void logVersandart(const iface::ISteuerfall& steuerfall) {
    logDetail("Steuerfall Versandart: ", steuerfall.getVersandart());
}

// For empty text the variable stays unset, so a reader finds no such name instead of an empty
// value.
void exportUnlessEmpty(SimplyTypedMap* exports, std::string_view name, std::string_view value) {
    if (!value.empty()) {
        exports->setStringVariable(name, value);
    }
}

// The field itself names its export: if its property `property` holds "x" and its text is "12",
// the export "x" becomes "12". A field without the property is logged and skipped, so the fields
// after it still get their turn.
void exportDebugField(const DataField& field, SimplyTypedMap* exports, const std::string& property) {
    // Only this kind of field leads to the data item, which holds the properties.
    const auto* itemField = dynamic_cast<const DataItemDataField*>(&field);
    if (itemField == nullptr) {
        logError(
            "Fehler: aufruf mit DataField, das keine DataItem ist! "
            "Dieser Iterator kann nur mit dem neuen Data API benutzt werden!");
        return;
    }
    const BaseIntrusivePtr<DataItem> item = itemField->getDataItem();
    std::string variableName;
    if (item->getProperty(property, variableName)) {
        exports->setStringVariable(variableName, field.getText());
    } else {
        logError("Bei Feld mit ID >", item->getDescriptor()->getId(), "< ist die Eigenschaft >", property,
                 "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
    }
}

}  // namespace

void BaseFixation2::evaluate(FormatState* state, std::vector<std::string> /*exportNames*/, SimplyTypedMap* parameters,
                             SimplyTypedMap* exports) {
    Service service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", SOURCE_FILE,
                             LINE_NO_SERVICE);
    }
    iface::IPrintDaten* printDaten = service->getPrintDaten();
    if (printDaten == nullptr) {
        throw PrintException(
            "Keine Steuerfalldaten vorhanden. Besteht eine QuorData Anbindung? "
            "Klasse nicht funktionsfaehig - BaseFixation wird abgebrochen",
            SOURCE_FILE, LINE_NO_PRINT_DATEN);
    }
    BaseIntrusivePtr<FormatStateVariables> globals;
    if (!getVariables(state, SCOPE_GLOBAL, globals)) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", SOURCE_FILE,
                             LINE_NO_GLOBALS);
    }

    // All three prerequisites are checked by now, so a failure above leaves `exports` untouched.
    exportSignedFlag(*globals, printDaten);
    exportTestCaseFlag(service, exports);
    exportOperatingMode(state, *globals);
    exportVersions(printDaten, *globals, parameters, exports);
    exportHashcode(requireSteuerfall(printDaten).getHashcode(), exports);
    exportTransmissionTime(printDaten, exports);
    exportFieldVariables(state, parameters, exports, "feldvariablen.feldids", false);
    // The same walk over a second list, whose fields are passed on as optional.
    exportFieldVariables(state, parameters, exports, "feldvariablen.feldids.optional", true);
    exportDebugVariables(state, exports, std::string(PROPERTY_DEBUG_VARIABLE));
    exportPrintMode(getPrintMode(*globals), exports);
    // Set to empty text, so a page description that uses the name finds a variable.
    exports->setStringVariable("export.meta.copyright", "");
}

// Asks the Steuerfall alone and not the global flag, so the answer can differ from a flag that was
// set earlier.
bool BaseFixation2::isSigned(iface::IPrintDaten* printDaten) {
    if (printDaten == nullptr) {
        logError("Kein Steuerfall übergeben!");
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.", SOURCE_FILE, LINE_NO_STEUERFALL);
    }
    const iface::ISteuerfall& steuerfall = requireSteuerfall(printDaten);
    logVersandart(steuerfall);
    return steuerfall.isSigniert();
}

void BaseFixation2::exportSignedFlag(FormatStateVariables& globals, iface::IPrintDaten* printDaten) {
    // Asked even when the flag is already set, so null print data throw in both cases. The
    // qualified name calls this class's own version, even if a derived class has another.
    const bool signiert = BaseFixation2::isSigned(printDaten);
    // An existing flag wins over the Steuerfall and is not overwritten.
    if (globals.hasVariable(VAR_IST_SIGNIERT)) {
        logDetail("Ausdruck gilt bereits als signiert: ", globals.getStringOrEmpty(VAR_IST_SIGNIERT));
        return;
    }
    logVersandart(requireSteuerfall(printDaten));
    globals.setStringVariable(VAR_IST_SIGNIERT, signiert ? WERT_JA : WERT_NEIN);
    logDetail(signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTestCaseFlag(const Service& service, SimplyTypedMap* exports) {
    const iface::ISteuerfall& steuerfall = requireSteuerfall(service->getPrintDaten());
    const std::string testmerker = steuerfall.getTestmerker();
    exports->setStringVariable(VAR_TESTMERKER, testmerker);
    logDetail("Testmerker: ", testmerker);
    logDetail("Hersteller: ", steuerfall.getHersteller());

    // The comparison is by text, not by number: an empty marker, "0" and nine zeros mean no test
    // case, while "00" would count as one. The marker itself is exported unchanged in either case.
    const bool testfall = !testmerker.empty() && testmerker != "0" && testmerker != "000000000";
    logDetail(testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exports->setStringVariable(VAR_IST_TESTFALL, testfall ? WERT_JA : WERT_NEIN);
}

void BaseFixation2::exportOperatingMode(FormatState* state, FormatStateVariables& globals) {
    // The service is not used here; it only has to be there.
    if (Service service; !getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", SOURCE_FILE,
                             LINE_NO_SERVICE_FOR_MODE);
    }
    // A mode that is already set stays, and then neither `onServerMode` nor `onClientMode` is
    // called.
    if (globals.hasVariable(VAR_BETRIEBSMODUS)) {
        return;
    }
    std::string given;
    const bool isGiven = globals.getStringVariable(VAR_QUOR_BETRIEBSMODUS, given);
    if (!isGiven) {
        logWarning("Betriebsmodus per Variable ", VAR_QUOR_BETRIEBSMODUS,
                   " NICHT angegeben - Annahme: Client - Betrieb");
    }

    // Missing and unreadable are different cases: without the variable the client mode is assumed,
    // while a given text goes through `toInt` with 0 as its fallback.
    const int mode = isGiven ? util::toInt(given, 0) : OPERATING_MODE_CLIENT;
    const std::string_view name = mode == OPERATING_MODE_SERVER   ? BETRIEBSMODUS_SERVER
                                  : mode == OPERATING_MODE_CLIENT ? BETRIEBSMODUS_CLIENT
                                                                  : BETRIEBSMODUS_UNBEKANNT;
    // Set before the two calls below, so that they find the mode in the globals they are given.
    globals.setStringVariable(VAR_BETRIEBSMODUS, name);
    if (mode == OPERATING_MODE_SERVER) {
        onServerMode(globals);
    } else if (mode == OPERATING_MODE_CLIENT) {
        onClientMode(globals);
    } else {
        logError("Unbekannter Betriebsmodus von quorprint: ", mode);
    }
    // An assumed client mode has been reported by the warning above, so only a given mode is
    // logged here.
    if (isGiven) {
        logDetail("QuorPrint Betriebsmodus: ", name);
    }
}

void BaseFixation2::exportVersions(iface::IPrintDaten* printDaten, FormatStateVariables& globals,
                                   SimplyTypedMap* /*parameters*/, SimplyTypedMap* exports) {
    exportUnlessEmpty(exports, VAR_FUSSTEXT, requireRequestContext(printDaten).getFusstext());
    const std::string engineVersion = formatVersion(globals.getStringOrEmpty(VAR_QUOR_PRINT_VERSION));
    const std::string pluginName = removeCheckPrefix(globals.getStringOrEmpty(VAR_PLUGIN_NAME));
    const std::string pluginVersion = formatVersion(globals.getStringOrEmpty(VAR_PLUGIN_VERSION));
    // Unlike the footer text, this is set in any case, and a missing part just leaves its place
    // empty. The engine version "1, 2, 3, 4", the plugin "checkAbc" and its version "5, 6, 7, 8"
    // give "gedruckt mit Quor-Print 1.2.3/Abc 5.6.7".
    exports->setStringVariable(VAR_PROGRAMMVERSION,
                               "gedruckt mit Quor-Print " + engineVersion + '/' + pluginName + ' ' + pluginVersion);
}

// Cuts off the last part, then turns commas into points and drops the blanks: "1, 2, 3, 4" becomes
// "1, 2, 3" and then "1.2.3". Without a comma `rfind` gives `npos`, and `substr` keeps the whole
// text.
std::string BaseFixation2::formatVersion(const std::string& version) {
    return util::replaceAll(util::replaceAll(version.substr(0, version.rfind(',')), ",", "."), " ", "");
}

// The prefix must match in case: "checkAbc" becomes "Abc", "CheckAbc" stays, and "check" alone
// leaves empty text.
std::string BaseFixation2::removeCheckPrefix(const std::string& pluginName) {
    constexpr std::string_view PREFIX = "check";
    return pluginName.starts_with(PREFIX) ? pluginName.substr(PREFIX.size()) : pluginName;
}

void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap* exports) {
    exportUnlessEmpty(exports, VAR_HASHCODE, hashcode);
}

void BaseFixation2::exportTransmissionTime(iface::IPrintDaten* printDaten, SimplyTypedMap* exports) {
    if (!checkPrintDaten(printDaten)) {
        return;
    }
    util::QuorDate sent;
    // `parseCompact` has to run first, because `exists` tests the parts that it fills in. On
    // failure neither variable is set, so date and time appear together or not at all.
    if (!sent.parseCompact(requireSteuerfall(printDaten).getUebermittlungszeitpunkt()) || !exists(sent)) {
        logDetail("Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    exports->setStringVariable(VAR_UEBERMITTLUNG_DATUM, sent.format("%d.%m.%Y"));
    exports->setStringVariable(VAR_UEBERMITTLUNG_ZEIT, sent.format("%H:%M:%S"));
}

// The parameter `listKey` holds field names separated by commas. With the list "a,b" and the
// prefix "p." the fields `a` and `b` are exported as "p.a" and "p.b"; without a prefix parameter
// they keep their plain names.
void BaseFixation2::exportFieldVariables(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                         const std::string& listKey, bool optional) {
    const std::string prefix = parameters->getStringOrEmpty("prefix.feldvariablen");
    std::vector<std::string> fieldNames;
    PrintUtil_splitStringX(parameters->getStringOrEmpty(listKey), ",", fieldNames);
    for (const std::string& fieldName : fieldNames) {
        exportDataField(state, fieldName, exports, prefix + fieldName, optional, "");
    }
}

// Checks the same prerequisites as `evaluate`, but returns instead of throwing, so missing debug
// data do not stop a print.
void BaseFixation2::exportDebugVariables(FormatState* state, SimplyTypedMap* exports, const std::string& property) {
    Service service;
    if (!getDataSetService(state, service)) {
        return;
    }
    if (service->getPrintDaten() == nullptr) {
        logError("Keine Steuerfalldaten vorhanden. Besteht eine QuorData Anbindung? Klasse nicht funktionsfaehig!");
        return;
    }
    BaseIntrusivePtr<FormatStateVariables> globals;
    if (!getVariables(state, SCOPE_GLOBAL, globals)) {
        return;
    }
    if (getPrintMode(*globals) != PRINT_MODE_DEBUG) {
        logDetail(
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");
        return;
    }
    BaseIntrusivePtr<DataField> field;
    // The fields are numbered from 1, as in "QuorPrintDebugVariable.1", and the first number
    // without a field ends the loop: with 1, 2 and 4 present, 4 is not reached.
    for (std::size_t n = 1; service->getDataField(property + '.' + util::toString(n), field); ++n) {
        exportDebugField(*field, exports, property);
    }
}

// An unknown or invalid mode is logged but does not end the print; its name and hint are exported
// like those of the others.
void BaseFixation2::exportPrintMode(int mode, SimplyTypedMap* exports) {
    const PrintModeTexts texts = textsOfPrintMode(mode);
    if (texts.isError) {
        logError(texts.hint);
    }
    exports->setStringVariable("export.druckmodus", texts.name);
    exports->setStringVariable(VAR_DRUCKMODUS_HINWEIS, texts.hint);
}

// Does the logging itself, so that a caller only has to return when the answer is false.
bool BaseFixation2::checkPrintDaten(const iface::IPrintDaten* printDaten) {
    if (printDaten == nullptr) {
        logError("Steuerfall ist nicht gesetzt!");
    }
    return printDaten != nullptr;
}

}  // namespace quor::print2::businesslogic
