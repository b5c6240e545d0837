#pragma once

#include <string>

#include "quorapi/Export.h"

namespace quor::plugin2::iface {

/// Entry and exit lines.
inline constexpr int LOGLEVEL_TRACE = 0;
/// Details and progress.
inline constexpr int LOGLEVEL_DETAIL = 1;
inline constexpr int LOGLEVEL_SUMMARY = 2;
/// Warnings and internal inconsistencies.
inline constexpr int LOGLEVEL_WARNING = 3;
inline constexpr int LOGLEVEL_ERROR = 4;

/// The host's log. It stays the host's and is called from every thread that drives a service.
class QUORAPI_EXPORT IHostLogger {
public:
    virtual ~IHostLogger() = default;

    /// Takes one line of UTF-8 without a line break of its own.
    virtual void log(int level, const std::string& text) = 0;
};

/// Tells whether lines of a level are worth composing. Ownership and threads as for `IHostLogger`.
class QUORAPI_EXPORT ILogLevelQuery {
public:
    virtual ~ILogLevelQuery() = default;

    virtual bool isLevelEnabled(int level) const = 0;
};

}  // namespace quor::plugin2::iface
