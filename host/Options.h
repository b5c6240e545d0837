#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "quorapi/plugin/IHostLogger.h"

namespace quor::host {

inline constexpr int EXIT_OK = 0;
/// The plug-in refused the request or failed.
inline constexpr int EXIT_REFUSED = 1;
/// Wrong use, an unreadable file, or a plug-in that does not load.
inline constexpr int EXIT_USAGE = 2;

/// What the command line asks for. Texts are kept as given. A value type.
struct Options {
    std::string requestFile;
    /// Empty for the plug-in that comes with the program.
    std::string pluginFile;
    int logLevel = plugin2::iface::LOGLEVEL_WARNING;

    bool noPrint = false;
    std::string output = "Zahlstellenblatt.pdf";
    /// Empty for the plug-in's own template.
    std::string templateFile;
    bool preview = false;
    bool signiert = false;
    std::string sent;
    std::string testmerker;
    std::string hashcode;
    std::string footer;
};

/// Fills `options`. Where there is nothing to run (help, version, wrong use), it says so and answers the exit status.
std::optional<int> parseOptions(int argc, const char* const* argv, Options& options, std::ostream& out,
                                std::ostream& err);

}  // namespace quor::host
