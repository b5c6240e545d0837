/*
 * Declares the command line with CLI11 and binds every option straight to a field of `Options`, so
 * a field keeps its default from the struct when its option is not given. The checks run while
 * `app.parse` works through the arguments. Help, version and wrong use all leave the parser as
 * exceptions, and `parseOptions` turns those into an exit status.
 */
#include "host/Options.h"

#include <filesystem>
#include <fstream>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace quor::host {
namespace {

/// The plug-in reads the template itself. It would take an empty file for no template at all, and the name of a file
/// that it cannot read for the template.
std::string refuseUnusable(const std::string& path) {
    // When the size cannot be found, `file_size` answers the largest possible number instead of 0,
    // so such a file goes on to the test below.
    if (std::error_code ignored; std::filesystem::file_size(path, ignored) == 0) {
        return "File is empty: " + path;
    }
    // CLI11 takes an empty string as a pass and any other text as the complaint to show.
    return std::ifstream(path) ? std::string() : "File cannot be read: " + path;
}

void addPrintOptions(CLI::App& app, Options& options) {
    // These defaults hold only for options added after this line, so the ones that `parseOptions`
    // adds before its call stay out of the "Printing" group.
    app.option_defaults()->group("Printing");
    app.add_flag("--no-print", options.noPrint, "Only check the request");
    app.add_option("--output", options.output, "The PDF to write")->type_name("FILE")->capture_default_str();
    // The checks run in the order given, so `refuseUnusable` only sees the path of a file that
    // exists.
    app.add_option("--template", options.templateFile, "A page description to use instead of the built-in one")
        ->check(CLI::Validator(CLI::ExistingFile).description(""))
        ->check(refuseUnusable)
        ->type_name("FILE");
    app.add_flag("--preview", options.preview, "Print a preview");
    app.add_flag("--signed", options.signiert, "The request was signed");
    app.add_option("--sent", options.sent, "When the request was sent")->type_name("YYYYMMDDhhmmss");
    app.add_option("--testmerker", options.testmerker, "Marks the request as a test case");
    app.add_option("--hashcode", options.hashcode, "The hash code to print in the margin");
    app.add_option("--footer", options.footer, "A text to print at the foot of the page");
}

}  // namespace

std::optional<int> parseOptions(int argc, const char* const* argv, Options& options, std::ostream& out,
                                std::ostream& err) {
    using namespace plugin2::iface;
    CLI::App app("Checks a Zahlstellenblatt request with the plug-in and prints its transmission protocol.",
                 "quorhost");
    app.set_version_flag("--version", "quorhost " QUOR_VERSION);
    app.add_option("REQUEST.xml", options.requestFile, "The request document, in UTF-8")->type_name("")->required();
    // CLI11 would show the check's own description in the help, next to the type name. Blanking it
    // in a copy leaves the shared `ExistingFile` as it is.
    app.add_option("--plugin", options.pluginFile, "The plug-in to load (default: the one that comes with quorhost)")
        ->check(CLI::Validator(CLI::ExistingFile).description(""))
        ->type_name("FILE");
    app.add_option("--log-level", options.logLevel,
                   "Log from this level up: 0 trace, 1 detail, 2 summary, 3 warning (default), 4 error")
        ->check(CLI::Range(LOGLEVEL_TRACE, LOGLEVEL_ERROR).description(""))
        ->type_name("0..4");
    addPrintOptions(app, options);
    app.footer(
        "Exit status: 0 success; 1 the plug-in refused or failed;\n"
        "             2 wrong use, an unreadable file, or a plug-in that does not load.");
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // `exit` prints the help or version to `out` and answers 0, or prints the complaint to
        // `err` and answers one of CLI11's own codes. Those are folded into one status: a missing
        // REQUEST.xml gives 106 there and 2 here.
        return app.exit(error, out, err) == 0 ? EXIT_OK : EXIT_USAGE;
    }
}

}  // namespace quor::host
