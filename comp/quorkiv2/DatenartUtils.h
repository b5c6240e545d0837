#pragma once

#include <cstddef>
#include <set>
#include <string>

namespace quor::kiv2 {

// Small helpers for data types. They keep no state.

/// Sets `code` to three random characters in which none of the given texts occurs, and returns it.
/// It is seeded from the clock on every call: good for a label, not for a secret.
std::string& makeRandomCode(std::string& code, const std::set<std::string>& avoid);

/// The number of bytes that a Base64 text decodes to. Padding, line breaks and other bytes do not count.
std::size_t base64DecodedLength(const char* data, std::size_t length);

/// The namespace of request documents, which is also the target namespace of the schemas.
const char* getNamespaceUri();

}  // namespace quor::kiv2
