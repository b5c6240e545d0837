/*
 * Takes a print job from the page description to the file. render() parses, interprets and lays
 * out, and lets exceptions pass; print() turns them into log lines and result codes and writes the
 * bytes. State, budget and losses are created anew for each rendering, and interpreting and layout
 * draw on the same budget.
 */
#include "host/print/PrintEngine.h"

#include <system_error>

#include "host/print/Interpreter.h"
#include "host/print/Layout.h"
#include "host/print/TemplateParser.h"
#include "platform/Files.h"
#include "quorapi/plugin/IPrintDaten.h"
#include "quorapi/plugin/ResultCodes.h"
#include "quorapi/print/DataSetServiceQuorDataImpl.h"
#include "quorapi/print/PrintException.h"
#include "util/Conversions.h"
#include "util/Version.h"

namespace quor::host {
namespace {

using namespace plugin2::iface;

// Code points are customarily written with at least four hexadecimal digits, as in U+0416.
constexpr std::size_t CODE_POINT_DIGITS = 4;

print2::FormatState makeState(IPrintDaten* printDaten) {
    using namespace print2;
    const IRequestContext* context = printDaten != nullptr ? printDaten->getRequestContext() : nullptr;
    // Without print data or a request context the print counts as live.
    const bool preview = context != nullptr && context->isVorschau();

    FormatState state;
    state.setService(DataSetServiceQuorDataImpl::getDataSetServiceName(),
                     makeObject<DataSetServiceQuorDataImpl>(printDaten));
    // These globals are set before interpret() opens the same scope for the variables of the page
    // description, so they are there from its first step on.
    FormatStateVariables& globals = state.openScope(SCOPE_GLOBAL);
    globals.setIntVariable(getQUORPRINT2_CONTEXT_PRINT_MODE(), preview ? PRINT_MODE_PREVIEW : PRINT_MODE_LIVE);
    globals.setStringVariable(VAR_QUOR_BETRIEBSMODUS, std::to_string(OPERATING_MODE_CLIENT));
    globals.setStringVariable(VAR_QUOR_PRINT_VERSION, util::PRODUCT_VERSION_TEXT);
    return state;
}

void report(const Losses& losses, IHostLogger& logger) {
    if (!losses.lackingCharacters.empty()) {
        std::string line = "Diese Zeichen fehlen in der Schrift und wurden durch \"?\" ersetzt:";
        for (const char32_t character : losses.lackingCharacters) {
            line += " U+" + util::toHex(character, true, CODE_POINT_DIGITS);
        }
        logger.log(LOGLEVEL_WARNING, line);
    }
    // A row cut on several pages gives one warning, because the set holds each line once; the
    // warnings come in ascending order of lines.
    for (const int line : losses.cutAtLines) {
        logger.log(LOGLEVEL_WARNING, "Ein Text ist fuer seinen Platz zu lang und wurde gekuerzt (Druckvorlage:" +
                                         std::to_string(line) + ')');
    }
}

}  // namespace

int PrintEngine::print(IProcessingRequest* /*request*/, IPrintDaten* printDaten, print2::ObjectFactory* factory,
                       const ProcessingInfos& /*processingInfos*/, const std::string& pageDescription,
                       bool /*severalBlocks*/, void* /*reserved*/, bool /*flag*/) {
    std::string pdf;
    try {
        pdf = render(printDaten, *factory, pageDescription);
    } catch (const print2::PrintException& error) {
        logger_->log(LOGLEVEL_ERROR, error.getMessage() + " (" + error.getExceptionStack() + ')');
        return PAGE_DESCRIPTION_FAILED;
    }
    try {
        // Reached only with a complete PDF in memory, so a faulty page description never touches
        // the file.
        platform::writeFile(printDaten->getDateiname(), pdf);
    } catch (const std::system_error& error) {
        logger_->log(LOGLEVEL_ERROR, error.what());
        return PDF_NOT_WRITTEN;
    }
    return RESULT_OK;
}

std::string PrintEngine::render(IPrintDaten* printDaten, const print2::ObjectFactory& factory,
                                std::string_view pageDescription) const {
    // The document made by interpret() points into this tree, which therefore has to live until
    // layOut() is done.
    const std::unique_ptr<const Element> root = parseTemplate(pageDescription);
    print2::FormatState state = makeState(printDaten);
    Budget budget;
    Losses losses;
    std::string pdf = layOut(interpret(*root, factory, state, budget), budget, losses);
    // If interpreting or layout throws, this is skipped, and the losses noted until then go
    // unreported.
    report(losses, *logger_);
    return pdf;
}

}  // namespace quor::host
