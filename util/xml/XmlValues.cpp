/*
 * Answers a single XPath, or replaces the content at one, in one call and with strings the caller
 * owns. The reading functions share readFirst and differ in whether the value is decoded; the
 * transforming one builds a list with one static entry. Failures of the document become a
 * runtime_error that names the XPath.
 */
#include "util/xml/XmlValues.h"

#include <stdexcept>

#include "util/xml/XmlReader.h"

namespace quor::util::xml {

namespace {

constexpr std::size_t ONLY_ROW = 0;

[[noreturn]] void failReading(const std::string& xpath, const std::string& cause) {
    throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + xpath + "): " + cause);
}

XmlResultSet readFirst(const char* data, std::size_t length, const std::string& xpath) {
    XmlResultSet result = readXml(data, length, XmlQuery::root(XmlQuery(xpath, 1)));
    // An error counts only if no value was found before it. No match in a document without error
    // is no failure: the callers then return an empty string.
    if (result.hasError() && !result.hasValue(ONLY_ROW)) {
        failReading(xpath, result.getErrorText());
    }
    return result;
}

}  // namespace

std::string readXmlValue(const char* data, std::size_t length, const std::string& xpath) {
    try {
        return readFirst(data, length, xpath).getValue(ONLY_ROW);
    } catch (const XmlResultSet::ParseException& error) {
        // Brings a bad character reference into the same form as other read errors. What readFirst
        // throws is no ParseException and passes by unchanged.
        failReading(xpath, error.what());
    }
}

std::string readXmlValue(std::string_view document, const std::string& xpath) {
    return readXmlValue(document.data(), document.size(), xpath);
}

std::string readXmlRawValue(const char* data, std::size_t length, const std::string& xpath) {
    // The result set is gone after this line, but the slices point into data and stay valid; the
    // return copies the first.
    const std::vector<ValueSlice> values = readFirst(data, length, xpath).getRawValues(ONLY_ROW);
    return values.empty() ? std::string() : std::string(values.front());
}

std::string readXmlRawValue(std::string_view document, const std::string& xpath) {
    return readXmlRawValue(document.data(), document.size(), xpath);
}

std::string transformXmlValue(const char* data, std::size_t length, const std::string& xpath,
                              const std::string& content) {
    TransformationList transformations;
    transformations.addStatic(xpath, content);
    std::string output;
    const XmlResultSet result = transformXml(data, length, XmlQuery::root(), transformations, &output);
    // Any error fails the call, unlike in readFirst, since the output may be incomplete. It is a
    // local string, so no partial document gets out.
    if (result.hasError()) {
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + xpath +
                                 "): " + result.getErrorText());
    }
    return output;
}

std::string transformXmlValue(std::string_view document, const std::string& xpath, const std::string& content) {
    return transformXmlValue(document.data(), document.size(), xpath, content);
}

}  // namespace quor::util::xml
