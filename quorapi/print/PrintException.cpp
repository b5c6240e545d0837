/*
 * Keeps the message of a failed print apart from its place, so that a later, better message can
 * replace the first without losing where the print gave up.
 */
#include "quorapi/print/PrintException.h"

namespace quor::print2 {

PrintException::PrintException(std::string_view message, std::string_view sourceFile, int line)
    : message_(message), sourceFile_(sourceFile), line_(line) {}

// The pointer holds only until `initMessage` replaces the message or the exception is destroyed.
const char* PrintException::what() const noexcept {
    return message_.c_str();
}

const std::string& PrintException::getMessage() const {
    return message_;
}

std::string PrintException::getExceptionStack() const {
    return sourceFile_ + ':' + std::to_string(line_);
}

void PrintException::initMessage(std::string_view message) {
    message_ = message;
}

}  // namespace quor::print2
