#pragma once

#include <exception>
#include <string>
#include <utility>

namespace quor::exception {

inline constexpr int GENERAL_ERROR = 610001001;
/// A piece of the environment cannot be determined, or a path has no form in the file-API code page.
inline constexpr int ENVIRONMENT_ERROR = 610001014;
inline constexpr int PATH_NOT_EXAMINABLE = 610001053;

/// A failure of the foundation library: a result code and a German message. A value type.
class QuorException : public std::exception {
public:
    QuorException(int code, std::string message) : code_(code), message_(std::move(message)) {}
    /// A null message reads as the empty text.
    QuorException(int code, const char* message) : code_(code), message_(message != nullptr ? message : "") {}
    explicit QuorException(std::string message) : QuorException(GENERAL_ERROR, std::move(message)) {}
    explicit QuorException(const char* message) : QuorException(GENERAL_ERROR, message) {}

    int getCode() const { return code_; }
    const std::string& getMessage() const { return message_; }
    const char* what() const noexcept override;

private:
    int code_;
    std::string message_;
};

}  // namespace quor::exception
