/*
 * Calls the print engine block by block, in the order of the list, and stops at the first result
 * that is not `RESULT_OK`. Every pass wraps its block in a new `PrintDaten`, together with a file
 * name built from the request context, and hands that to the engine. The engine's failure code or
 * standard exception is logged and becomes a plain code, so that the loop has a single thing to
 * test.
 */
#include "comp/quorkiv2/print/PrintLoop.h"

#include <exception>

#include "comp/quorkiv2/HostLog.h"
#include "comp/quorkiv2/KivNutzdatenListe.h"
#include "comp/quorkiv2/print/PdfFileName.h"
#include "comp/quorkiv2/print/PrintDaten.h"
#include "quorapi/plugin/ResultCodes.h"

namespace quor::kiv2 {
namespace {

/// Without a context there is no name; the print then fails where the context is needed, with a message that says so.
std::string fileNameOf(const KivDaten& block, const iface::IRequestContext* context, bool severalBlocks) {
    if (context == nullptr) {
        return {};
    }
    return makePdfFileName(context->getPdfDateiname(), toFileApiCodepage(block.getFileNamePart()),
                           context->getPdfBlockNaming() != 0, severalBlocks);
}

/// Runs one call of the engine and logs its failure.
int callEngine(const auto& print) {
    // Only exceptions derived from `std::exception` become a code here; others pass through to the
    // caller.
    try {
        const int code = print();
        if (code != iface::RESULT_OK) {
            logError("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", code);
        }
        return code;
    } catch (const std::exception& error) {
        logError("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", error.what());
        return iface::RESULT_GENERAL_ERROR;
    }
}

}  // namespace

int printNutzdatenbloecke(iface::IServiceContext* /*context*/, iface::IProcessingRequest* request,
                          iface::IPrintEngine* engine, print2::ObjectFactory* factory,
                          iface::IFinanzamtAuskunft* hostObject, const iface::ProcessingInfos& infos,
                          const std::string& pageDescription, const IMetaDatenProvider* provider, bool onlyFirst,
                          bool flag) {
    // The cast gives null for missing data as well as for a list of another type, so both end in
    // the same error.
    auto* bloecke = dynamic_cast<KivNutzdatenListe*>(request->getNutzdaten());
    if (bloecke == nullptr) {
        logError("Keine Nutzdaten vorhanden");
        return iface::RESULT_GENERAL_ERROR;
    }
    std::size_t count = bloecke->size();
    if (onlyFirst && count > 1) {
        logSummary("Druck erfolgt nur fuer den ersten von ", count, " Nutzdatenbloecken");
        count = 1;
    }
    logSummary("Beginne PDF-Erstellung von ", count, " Nutzdatenbloecken");
    // Taken after the cut above: three blocks with `onlyFirst` leave a count of 1, so the file
    // name and the engine are told of a single block.
    const bool severalBlocks = count > 1;

    for (std::size_t i = 0; i < count; ++i) {
        KivDaten* block = bloecke->at(i);
        iface::IRequestContext* requestContext = request->getRequestContext();
        // Built outside `callEngine`, so an exception from the constructor or from the file name
        // leaves this function instead of becoming a code.
        PrintDaten daten(block, static_cast<int>(i), static_cast<int>(count), provider, requestContext,
                         fileNameOf(*block, requestContext, severalBlocks), hostObject);
        logDetail("Beginn PDF-Erstellung des ", i, "-ten Nutzdatenblocks");
        const int code = callEngine([&] {
            return engine->print(request, &daten, factory, infos, pageDescription, severalBlocks, nullptr, flag);
        });
        if (code != iface::RESULT_OK) {
            logSummary("Beende PDF-Erstellung: Fehler sind aufgetreten");
            return code;
        }
        logDetail("Beende PDF-Erstellung des ", i, "-ten Nutzdatenblocks: Keine Fehler");
    }
    // An empty list gets here too, without a call of the engine, and counts as success.
    logSummary("Beende PDF-Erstellung: Keine Fehler");
    return iface::RESULT_OK;
}

}  // namespace quor::kiv2
