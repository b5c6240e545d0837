/*
 * Serves the rows of a finished read by index. Lookups go through rowAt, which turns a missing
 * index into an empty row, so the overloads that take an XPath can pass on NOT_FOUND unchecked.
 * Values stay slices of the document until getValue or getValues decodes them. Nested results copy
 * their rows and share the transcoder.
 */
#include "util/xml/XmlResultSet.h"

#include <utility>

#include "util/xml/XmlText.h"

namespace quor::util::xml {

namespace {

constexpr std::size_t DOCUMENT_BLOCK_SIZE = 128;

// Tests the index before writing, so a failed call leaves both outputs as they were.
bool handOut(const std::vector<ValueSlice>& slices, std::size_t n, const char*& data, std::size_t& length) {
    if (n >= slices.size()) {
        return false;
    }
    data = slices[n].data();
    length = slices[n].size();
    return true;
}

}  // namespace

XmlResultSet::XmlResultSet(std::vector<Row> rows, std::string_view encoding, bool encodingDeclared)
    : XmlResultSet(NONE, {}, std::move(rows), encoding, encodingDeclared) {
    // The rows are kept even then, so values can exist beside the error.
    if (!documentTranscoder_) {
        errorCode_ = ENCODING_ERROR;
        errorText_ = "Konnte Transcoder fuer \"" + std::string(encoding) + "\" nicht initialisieren";
    }
}

XmlResultSet::XmlResultSet(std::vector<Row> rows, SharedTranscoder transcoder, bool encodingDeclared)
    : rows_(std::move(rows)), documentTranscoder_(std::move(transcoder)), encodingDeclared_(encodingDeclared) {}

// A missing transcoder does not change the given code and text, so the first cause stays visible.
XmlResultSet::XmlResultSet(ErrorCode code, std::string text, std::vector<Row> rows, std::string_view encoding,
                           bool encodingDeclared)
    : rows_(std::move(rows)),
      errorText_(std::move(text)),
      errorCode_(code),
      documentTranscoder_(createTranscoder(encoding, DOCUMENT_BLOCK_SIZE)),
      encodingDeclared_(encodingDeclared) {}

XmlResultSet::XmlResultSet(ErrorCode code, std::string text, bool encodingDeclared)
    : errorText_(std::move(text)), errorCode_(code), encodingDeclared_(encodingDeclared) {}

std::size_t XmlResultSet::indexOf(std::string_view xpath) const {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        // An unmatched row has no text here and is passed over: of two queries with the same text,
        // the second is found if only it has matched.
        if (rows_[row].xpath && *rows_[row].xpath == xpath) {
            return row;
        }
    }
    return NOT_FOUND;
}

std::string XmlResultSet::getXPath(std::size_t row) const {
    // An index beyond the rows reads as the empty row and so ends in the same exception.
    if (!rowAt(row).xpath) {
        throw std::out_of_range("Die Abfrage " + std::to_string(row) + " hat keinen Treffer");
    }
    return *rowAt(row).xpath;
}

std::string XmlResultSet::getValue(std::size_t row) const {
    if (!hasValue(row)) {
        return {};
    }
    try {
        const ValueSlice first = rowAt(row).values.front();
        std::string value = decodeXmlText(first.data(), first.size());
        // Decoding comes first, so a comment written with entities goes too: "a&lt;!--b--&gt;c"
        // reads as "ac".
        stripXmlComments(value);
        return value;
    } catch (ParseException& error) {
        // The decoder does not know the query. The bare throw passes on this same object, with the
        // path filled in.
        error.xpath = getXPath(row);
        throw;
    }
}

std::vector<std::string> XmlResultSet::getValues(std::size_t row) const {
    std::vector<std::string> values;
    values.reserve(getValueCount(row));
    for (const ValueSlice slice : rowAt(row).values) {
        // One bad reference fails the whole call, and the exception's xpath stays empty here.
        values.push_back(decodeXmlText(slice.data(), slice.size()));
    }
    return values;
}

bool XmlResultSet::getRawValue(std::size_t row, const char*& data, std::size_t& length) const {
    return handOut(rowAt(row).values, 0, data, length);
}

bool XmlResultSet::getOuterValue(std::size_t row, std::size_t n, const char*& data, std::size_t& length) const {
    return handOut(rowAt(row).outerValues, n, data, length);
}

std::vector<NamespaceMap> XmlResultSet::getNamespaces(std::size_t row) const {
    std::vector<NamespaceMap> maps;
    for (const SharedNamespaces& namespaces : rowAt(row).namespaces) {
        // A null entry becomes an empty map, so that map n still belongs to value n.
        maps.push_back(namespaces ? *namespaces : NamespaceMap());
    }
    return maps;
}

XmlResultSet XmlResultSet::getSubResult(std::size_t row) const {
    const auto& sets = rowAt(row).subResultSets;
    // Tells a row without nested answers from one whose nested queries ran without a match, which
    // is no error.
    if (sets.empty()) {
        return {NO_RESULTS, "No results", encodingDeclared_};
    }
    return {sets.front(), documentTranscoder_, encodingDeclared_};
}

std::vector<XmlResultSet> XmlResultSet::getSubResults(std::size_t row) const {
    std::vector<XmlResultSet> results;
    for (const std::vector<Row>& set : rowAt(row).subResultSets) {
        results.emplace_back(set, documentTranscoder_, encodingDeclared_);
    }
    return results;
}

const XmlResultSet::Row& XmlResultSet::rowAt(std::size_t row) const {
    // Shared by all result sets and never destroyed before the program ends, so a reference to it
    // stays valid. NOT_FOUND is the largest size_t and thus lands here.
    static const Row EMPTY;
    return row < rows_.size() ? rows_[row] : EMPTY;
}

}  // namespace quor::util::xml
