/*
 * Runs the Xerces-C parser over a document in memory and turns the outcome into an `XmlResultSet`.
 * `readXml` and `transformXml` both go through `parseXml`, which chooses the parser state, builds
 * the handlers for this call and maps exceptions to error codes. The reading itself happens in
 * `parse`: a first call creates the reader and takes in the prolog, while a continued call uses
 * the reader and scan token kept in the state. Both then pull one token at a time until the
 * document ends or the handler stops.
 */
#include "util/xml/XmlReader.h"

#include <new>
#include <optional>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/xml/SaxReader.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlReaderHandler.h"

namespace quor::util::xml {

namespace {

/// Lends the handlers of one call to a reader that may outlive them.
class HandlerScope {
public:
    // Both handlers must outlive the scope. `parseXml` declares them before it calls `parse`,
    // where the scope is a local.
    HandlerScope(xercesc::SAX2XMLReader& reader, XmlReaderHandler& handler, XmlEncodingHandler& encodingHandler)
        : reader_(reader), encodingHandler_(encodingHandler) {
        reader_.installAdvDocHandler(&encodingHandler_);
        setHandler(&handler);
    }
    ~HandlerScope() {
        setHandler(nullptr);
        // The reader keeps a list of these handlers, so this one is removed by its address, not
        // set to null.
        reader_.removeAdvDocHandler(&encodingHandler_);
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    void setHandler(XmlReaderHandler* handler) {
        reader_.setContentHandler(handler);
        reader_.setErrorHandler(handler);
        reader_.setDeclarationHandler(handler);
        reader_.setDTDHandler(handler);
    }

    xercesc::SAX2XMLReader& reader_;
    XmlEncodingHandler& encodingHandler_;
};

bool parseProlog(std::string_view document, std::string_view expectedEncoding, XmlParserState& state) {
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(),
                                      "XML Document");
    // The parser reads straight from the caller's buffer, so the buffer must stay in place as long
    // as the state is continued. The source itself may go when this function returns.
    source.setCopyBufToStream(false);
    // The expected encoding takes precedence over the declared one for decoding; the encoding
    // handler still compares the two.
    if (!expectedEncoding.empty()) {
        source.setEncoding(transcodeFromString(expectedEncoding, *state.transcoder).get());
    }
    return state.reader->parseFirst(source, state.scanToken);
}

void parse(std::string_view document, std::string_view expectedEncoding, XmlParserState& state,
           XmlReaderHandler& handler, XmlEncodingHandler& encodingHandler) {
    const bool continued = state.reader != nullptr;
    if (!continued) {
        // If this throws, the reader stays null and `failed` unset, so the next call starts
        // afresh.
        state.reader = createSaxReader();
    }
    const HandlerScope scope(*state.reader, handler, encodingHandler);
    // Stays set when an exception leaves.
    state.failed = true;

    bool more = state.moreToParse;
    if (!continued) {
        more = parseProlog(document, expectedEncoding, state);
        // Kept in the state because a continued call has a new encoding handler, which sees no
        // declaration. The reading encoding is asked for after the prolog, once the parser has
        // settled it.
        state.declaredEncoding = encodingHandler.getDeclaredEncoding();
        state.sourceEncoding = readingEncoding(*state.reader);
        state.offsetCheck = OffsetCheck(encodingFamily(state.sourceEncoding) == xercesc::XMLRecognizer::UTF_8);
    }
    // A stop takes effect between tokens and leaves `more` true, so a later call can go on from
    // there.
    while (more && !handler.isStopped()) {
        // Comes first because the callbacks for the token run inside `parseNext`.
        handler.markTokenStart();
        more = state.reader->parseNext(state.scanToken);
    }
    // `failed` is cleared last, so an exception from `finishOutput` also bars the state from
    // further calls.
    handler.finishOutput();
    state.moreToParse = more;
    state.failed = false;
}

std::string quoted(const XMLCh* message, const XmlParserState& state) {
    return '"' + transcodeToString(message, *state.transcoder, TranscodeFailureMode::ReplaceNonAscii) + '"';
}

}  // namespace

XmlResultSet parseXml(const char* data, std::size_t length, const XmlQuery& root, TransformationList& transformations,
                      std::string* output, std::string_view stopPath, XmlParserState* state,
                      std::string_view expectedEncoding) {
    std::optional<XmlParserState> ownState;
    // No later call can continue a state of its own, so elements without interest may be passed
    // over.
    if (state == nullptr) {
        state = &ownState.emplace();
        state->continuable = false;
    }
    // `quoted` and the encoding handler dereference the transcoder, so a null one ends the call
    // here.
    if (!state->transcoder) {
        throw std::bad_alloc();
    }
    if (state->failed) {
        return {XmlResultSet::HANDLER_ERROR,
                "Das Einlesen der XML-Daten kann nach einem Fehler nicht fortgesetzt werden.", false};
    }

    const std::string_view document(data, length);
    // Declared outside the try block so that the catch clauses can still ask for rows and for the
    // declaration.
    XmlReaderHandler handler(document, root, stopPath, *state, transformations, output);
    XmlEncodingHandler encoding(std::string(expectedEncoding), state->transcoder);
    try {
        parse(document, expectedEncoding, *state, handler, encoding);
        // The encoding comes from the state, so a continued call reports the one found by the
        // first.
        return {handler.takeRows(), state->declaredEncoding, encoding.isEncodingDeclared()};
    } catch (const xercesc::OutOfMemoryException&) {
        // Xerces-C does not derive this type from `XMLException`, so it needs a clause of its own.
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& error) {
        return {XmlResultSet::PARSER_EXCEPTION,
                "Fehler beim Einlesen der XML-Daten. Code: " + std::to_string(error.getCode()) +
                    " Nachricht: " + quoted(error.getMessage(), *state),
                encoding.isEncodingDeclared()};
    } catch (const xercesc::SAXParseException& error) {
        // Unlike the other errors, this one still delivers the rows filed before it. If the prolog
        // itself fails, the state's declared encoding is still empty.
        return {XmlResultSet::PARSE_ERROR,
                "Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(error.getLineNumber()) + " Spalte " +
                    std::to_string(error.getColumnNumber()) + ". Nachricht: " + quoted(error.getMessage(), *state),
                handler.takeRows(), state->declaredEncoding, encoding.isEncodingDeclared()};
    } catch (const WrongEncodingException& error) {
        return {XmlResultSet::ENCODING_ERROR, error.what(), encoding.isEncodingDeclared()};
    } catch (const XmlReaderHandlerException& error) {
        return {XmlResultSet::HANDLER_ERROR, error.what(), encoding.isEncodingDeclared()};
    }
}

XmlResultSet readXml(const char* data, std::size_t length, const XmlQuery& root, std::string_view stopPath,
                     XmlParserState* state, std::string_view expectedEncoding) {
    // An empty list and a null output turn the shared routine into a plain read.
    TransformationList none;
    return parseXml(data, length, root, none, nullptr, stopPath, state, expectedEncoding);
}

XmlResultSet transformXml(const char* data, std::size_t length, const XmlQuery& root,
                          TransformationList& transformations, std::string* output, std::string_view stopPath,
                          XmlParserState* state, std::string_view expectedEncoding) {
    return parseXml(data, length, root, transformations, output, stopPath, state, expectedEncoding);
}

}  // namespace quor::util::xml
