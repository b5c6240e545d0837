#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "quorapi/Export.h"

namespace quor::print2 {

/// Ends a print: a German message and the place that gave up. A value type.
class QUORAPI_EXPORT PrintException : public std::exception {
public:
    PrintException(std::string_view message, std::string_view sourceFile, int line);

    /// The message alone.
    const char* what() const noexcept override;
    virtual const std::string& getMessage() const;
    /// The place as "file:line".
    virtual std::string getExceptionStack() const;
    /// Replaces the message and keeps the place.
    virtual void initMessage(std::string_view message);

private:
    std::string message_;
    std::string sourceFile_;
    int line_;
};

}  // namespace quor::print2
