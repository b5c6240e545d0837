/*
 * Takes one run from the command line to the exit status. `run` parses the options, `runRequest`
 * sets up the XML library, the environment, the plug-in and the request, and `runSteps` asks the
 * plug-in to process, check and print. The first code other than `RESULT_OK` ends the steps and
 * travels back up. Exceptions are caught at two levels, which decides whether they count as a
 * failure of the request or as wrong use.
 */
#include "host/Run.h"

#include <exception>
#include <ostream>
#include <utility>

#include "host/EmpfaengerKontext.h"
#include "host/HostEnvironment.h"
#include "host/LoadedPlugin.h"
#include "host/Options.h"
#include "host/Request.h"
#include "host/ResultText.h"
#include "host/print/PrintEngine.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "quorapi/plugin/ISorvikDataProcessingService.h"
#include "quorapi/plugin/ResultCodes.h"
#include "util/xml/XercesScope.h"

namespace quor::host {
namespace {

using namespace plugin2::iface;

int runSteps(ISorvikDataProcessingService& service, Request& request, const Options& options, IHostLogger& logger,
             std::ostream& out) {
    if (const int code = service.process(&request); code != RESULT_OK) {
        return code;
    }
    const EmpfaengerKontext kontext;
    // This has to follow `process`: the plug-in has a result code for a receiver that is checked
    // before the header was read.
    if (const int code = service.checkEmpfaenger(&request, &kontext); code != RESULT_OK) {
        return code;
    }
    out << "receiver: " << request.getEmpfaenger() << " (id " << request.getEmpfaengerId() << ")\n";
    // Leaving here counts as success, so `--no-print` gives exit status 0 without a "wrote:" line.
    if (options.noPrint) {
        return RESULT_OK;
    }
    PrintEngine engine(logger);
    if (const int code = service.print(&request, nullptr, &engine); code != RESULT_OK) {
        return code;
    }
    out << "wrote: " << platform::toSystemPath(options.output) << '\n';
    return RESULT_OK;
}

/// Answers the plug-in's result code. Throws when it never gets as far as asking the plug-in.
int runRequest(const Options& options, std::ostream& out, std::ostream& err) {
    std::string xml = platform::readFile(options.requestFile);

    // Each of these needs those above it until it has ended.
    const util::xml::XercesScope xerces;
    HostEnvironment environment(err, options.logLevel, options.templateFile);
    const LoadedPlugin plugin(options.pluginFile.empty() ? LoadedPlugin::defaultPath() : options.pluginFile);
    environment.log(LOGLEVEL_SUMMARY, "Loaded the plug-in, version " + plugin.getVersion());
    const auto service = plugin.createService<ISorvikDataProcessingService>(SERVICE_KIND_DATAPROCESSING);
    // As the last local it is destroyed first, while the plug-in whose objects it may hold is
    // still loaded.
    Request request(std::move(xml), options);
    // From here on an exception is logged and becomes a result code, so the exit status is 1. One
    // thrown further up, say while loading the plug-in, passes on to `run` and gives 2.
    try {
        return runSteps(*service, request, options, environment, out);
    } catch (const std::exception& error) {
        environment.log(LOGLEVEL_ERROR, error.what());
        return RESULT_GENERAL_ERROR;
    }
}

}  // namespace

int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    try {
        Options options;
        if (const auto status = parseOptions(argc, argv, options, out, err)) {
            return *status;
        }
        const int code = runRequest(options, out, err);
        if (code != RESULT_OK) {
            out << describeResult(code) << '\n';
        }
        // `std::to_string` keeps the number free of any digit grouping that the stream's locale
        // might add.
        out << "result: " << std::to_string(code) << '\n';
        return code == RESULT_OK ? EXIT_OK : EXIT_REFUSED;
    } catch (const std::exception& error) {
        err << "quorhost: " << error.what() << '\n';
        return EXIT_USAGE;
    }
}

}  // namespace quor::host
