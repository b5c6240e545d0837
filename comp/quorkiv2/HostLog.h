#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "comp/quorkiv2/Namespaces.h"
#include "quorapi/plugin/IHostLogger.h"

namespace quor::kiv2 {

// The way to the host's log. Any thread may use it. It never reports a failure: without a logger a line is skipped.

/// Both stay the host's; null when it offers none.
iface::IHostLogger* getLogger();
iface::ILogLevelQuery* getLogLevelQuery();

/// True unless the host says that it drops lines of this level.
bool isLogLevelEnabled(int level);

/// Hands a finished line to a logger, which may be null.
void writeLogLine(iface::IHostLogger* logger, int level, const std::string& line) noexcept;

/// A text that a document supplies, with a blank for everything that some reader takes for the end of a line, so that
/// no document can forge lines of the log: the controls below U+0020, DEL, the C1 controls (NEL among them), U+2028
/// and U+2029, and each byte that belongs to no well-formed UTF-8 form (an overlong NEL, a lone byte 0x85).
std::string asOneLine(std::string_view text);

namespace detail {

inline void appendPiece(std::string& line, std::string_view piece) {
    line += piece;
}

/// As a stream writes them: characters as themselves, `bool` as 1 or 0, other integers in decimal.
template <std::integral Integer>
void appendPiece(std::string& line, Integer piece) {
    if constexpr (std::same_as<Integer, bool>) {
        line += piece ? '1' : '0';
    } else if constexpr (std::same_as<Integer, char> || std::same_as<Integer, signed char> ||
                         std::same_as<Integer, unsigned char>) {
        line += static_cast<char>(piece);
    } else {
        line += std::to_string(piece);
    }
}

}  // namespace detail

/// Writes one line made of texts, characters and integers, with nothing between them.
///
///     logSummary("Beginne PDF-Erstellung von ", count, " Nutzdatenbloecken");
void logLine(int level, const auto&... pieces) {
    std::string line;
    (detail::appendPiece(line, pieces), ...);
    writeLogLine(getLogger(), level, line);
}

void logDetail(const auto&... pieces) {
    logLine(iface::LOGLEVEL_DETAIL, pieces...);
}

void logSummary(const auto&... pieces) {
    logLine(iface::LOGLEVEL_SUMMARY, pieces...);
}

void logWarning(const auto&... pieces) {
    logLine(iface::LOGLEVEL_WARNING, pieces...);
}

void logError(const auto&... pieces) {
    logLine(iface::LOGLEVEL_ERROR, pieces...);
}

}  // namespace quor::kiv2
