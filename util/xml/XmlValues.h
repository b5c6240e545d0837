#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quor::util::xml {

// The reader for a single XPath. Every failure of the document throws `std::runtime_error`. Any thread may call.

/// The first value as `XmlResultSet::getValue` gives it; empty when there is none.
std::string readXmlValue(const char* data, std::size_t length, const std::string& xpath);
std::string readXmlValue(std::string_view document, const std::string& xpath);

/// The first value as it stands in the document; empty when there is none.
std::string readXmlRawValue(const char* data, std::size_t length, const std::string& xpath);
std::string readXmlRawValue(std::string_view document, const std::string& xpath);

/// The document with `content`, which is not escaped, as the content of every element at the XPath.
std::string transformXmlValue(const char* data, std::size_t length, const std::string& xpath,
                              const std::string& content);
std::string transformXmlValue(std::string_view document, const std::string& xpath, const std::string& content);

}  // namespace quor::util::xml
