/*
 * Prepares the variables of a print run in a fixed sequence: it fetches the data service from the
 * engine's state, publishes the plug-in's name and version globally, and then lets the standard
 * fixation fill the exports. The service and the print data are both required, and a missing one
 * ends the run with an exception; the global variables are optional.
 */
#include "comp/plugins/checkLumo/print/LumoVorbereitung.h"

#include <string_view>
#include <utility>

#include "comp/quorkiv2/TraceScope.h"
#include "comp/quorkiv2/print/PrintVariables.h"
#include "comp/quorkiv2/print/fixations/BaseFixation2.h"
#include "comp/quorkiv2/print/fixations/RequestAccess.h"
#include "quorapi/print/PrintException.h"
#include "util/Version.h"

namespace quor::lumo {
namespace {

using namespace print2;

constexpr std::string_view SOURCE_FILE = "comp/plugins/checkLumo/print/LumoVorbereitung";
constexpr int LINE_NO_SERVICE = 46;
constexpr int LINE_NO_PRINT_DATEN = 57;

}  // namespace

void LumoVorbereitung::evaluate(FormatState* state, std::vector<std::string> exportNames, SimplyTypedMap* parameters,
                                SimplyTypedMap* exports) {
    const kiv2::TraceScope trace(iface::LOGLEVEL_TRACE, "quor::lumo::LumoVorbereitung::evaluate");

    BaseIntrusivePtr<DataSetServiceQuorDataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - LumoVorbereitung wird abgebrochen", SOURCE_FILE,
                             LINE_NO_SERVICE);
    }
    // Without a global scope the name and version are skipped silently. They are set before the
    // print data is checked, so they stay set even if that check throws.
    if (BaseIntrusivePtr<FormatStateVariables> globals; getVariables(state, SCOPE_GLOBAL, globals)) {
        globals->setStringVariable(VAR_PLUGIN_NAME, "checkZahlstellenblatt");
        globals->setStringVariable(VAR_PLUGIN_VERSION, util::PRODUCT_VERSION_TEXT);
    }
    const iface::IPrintDaten* printDaten = service->getPrintDaten();
    // This has to come before the exports below, which dereference the print data for the request
    // context and take the Steuerfall from it.
    if (printDaten == nullptr) {
        throw PrintException(
            "Keine Steuerfalldaten vorhanden. Besteht eine QuorData Anbindung? "
            "Klasse nicht funktionsfaehig - LumoVorbereitung wird abgebrochen",
            SOURCE_FILE, LINE_NO_PRINT_DATEN);
    }

    businesslogic::BaseFixation2 standard;
    standard.exportUnterfallart(businesslogic::requireSteuerfall(printDaten).getUnterfallart(), exports);
    // The name list is moved away here, so nothing after this call may read `exportNames`.
    standard.evaluate(state, std::move(exportNames), parameters, exports);
    standard.exportOutputFileName(printDaten->getRequestContext(), "", "", exports);
}

}  // namespace quor::lumo
