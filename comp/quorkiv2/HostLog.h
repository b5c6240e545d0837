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

namespace detail {

inline void appendPiece(std::string& line, std::string_view piece) {
    line += piece;
}

void appendPiece(std::string& line, std::integral auto piece) {
    line += std::to_string(piece);
}

}  // namespace detail

/// Writes one line made of texts and integers, with nothing between them.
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
