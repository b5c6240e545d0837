#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/Transcoding.h"

namespace quor::util::xml {

/// Raw bytes of the caller's document: nothing decoded, no markup removed.
using ValueSlice = std::string_view;
/// Prefix to URI; the default namespace has the empty prefix.
using NamespaceMap = std::map<std::string, std::string>;
/// The declarations of one start tag, which all its values share; null when it has none.
using SharedNamespaces = std::shared_ptr<const NamespaceMap>;

/// The answers of one read, a row for each query. It never changes, so any thread may read it.
///
/// It points into the document, which must outlive it unchanged, and must be destroyed before Xerces-C is terminated.
/// A row is named by its index or by the XPath text of its query; one that does not exist reads as empty.
class XmlResultSet {
public:
    enum ErrorCode { NONE, ENCODING_ERROR, PARSER_EXCEPTION, PARSE_ERROR, HANDLER_ERROR, NO_RESULTS };
    static constexpr std::size_t NOT_FOUND = static_cast<std::size_t>(-1);

    struct Row {
        /// Null until the query has matched.
        std::shared_ptr<const std::string> xpath;
        std::vector<ValueSlice> values;
        /// For each value, the declarations on the start tag that carries it.
        std::vector<SharedNamespaces> namespaces;
        /// The XPath texts that the nested rows share.
        std::vector<std::shared_ptr<const std::string>> subQueryNames;
        /// For each value, the rows of the nested queries.
        std::vector<std::vector<Row>> subResultSets;
        /// For each value, the element with its tags; empty for an attribute.
        std::vector<ValueSlice> outerValues;
    };

    /// A value holds a character reference that stands for no character.
    class ParseException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
        /// Filled in by `getValue`.
        std::string xpath;
    };

    XmlResultSet() = default;
    /// An encoding without a transcoder makes the result an `ENCODING_ERROR`.
    XmlResultSet(std::vector<Row> rows, std::string_view encoding, bool encodingDeclared);
    XmlResultSet(std::vector<Row> rows, SharedTranscoder transcoder, bool encodingDeclared);
    XmlResultSet(ErrorCode code, std::string text, std::vector<Row> rows, std::string_view encoding,
                 bool encodingDeclared);
    XmlResultSet(ErrorCode code, std::string text, bool encodingDeclared);

    /// The first row whose query has this text and has matched, or `NOT_FOUND`.
    std::size_t indexOf(std::string_view xpath) const;
    /// Throws `std::out_of_range` unless the row's query has matched.
    std::string getXPath(std::size_t row) const;

    bool hasValue(std::size_t row) const { return getValueCount(row) != 0; }
    std::size_t getValueCount(std::size_t row) const { return rowAt(row).values.size(); }
    /// The first value, decoded and then freed of comments. May throw `ParseException`.
    std::string getValue(std::size_t row) const;
    /// All values, decoded, with their comments. May throw `ParseException`.
    std::vector<std::string> getValues(std::size_t row) const;
    /// The first value. Without one the outputs stay untouched.
    bool getRawValue(std::size_t row, const char*& data, std::size_t& length) const;
    std::vector<ValueSlice> getRawValues(std::size_t row) const { return rowAt(row).values; }
    bool getOuterValue(std::size_t row, std::size_t n, const char*& data, std::size_t& length) const;
    std::vector<NamespaceMap> getNamespaces(std::size_t row) const;
    /// The answers of the nested queries for the first value; `NO_RESULTS` when there are none.
    XmlResultSet getSubResult(std::size_t row) const;
    std::vector<XmlResultSet> getSubResults(std::size_t row) const;

    bool hasValue(std::string_view xpath) const { return hasValue(indexOf(xpath)); }
    std::size_t getValueCount(std::string_view xpath) const { return getValueCount(indexOf(xpath)); }
    std::string getValue(std::string_view xpath) const { return getValue(indexOf(xpath)); }
    std::vector<std::string> getValues(std::string_view xpath) const { return getValues(indexOf(xpath)); }
    bool getRawValue(std::string_view xpath, const char*& data, std::size_t& length) const {
        return getRawValue(indexOf(xpath), data, length);
    }
    std::vector<ValueSlice> getRawValues(std::string_view xpath) const { return getRawValues(indexOf(xpath)); }
    std::vector<NamespaceMap> getNamespaces(std::string_view xpath) const { return getNamespaces(indexOf(xpath)); }
    XmlResultSet getSubResult(std::string_view xpath) const { return getSubResult(indexOf(xpath)); }
    std::vector<XmlResultSet> getSubResults(std::string_view xpath) const { return getSubResults(indexOf(xpath)); }

    bool hasError() const { return errorCode_ != NONE; }
    ErrorCode getErrorCode() const { return errorCode_; }
    const std::string& getErrorText() const { return errorText_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }

private:
    const Row& rowAt(std::size_t row) const;

    std::vector<Row> rows_;
    std::string errorText_;
    ErrorCode errorCode_ = NONE;
    SharedTranscoder documentTranscoder_;
    bool encodingDeclared_ = false;
};

}  // namespace quor::util::xml
