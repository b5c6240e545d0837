/*
 * Translates SAX2 events into steps of a path and hands values on as slices of the source buffer.
 * markTokenStart notes where the parser's next item begins, getOffset tells where the parser now
 * stands, and slices are cut between such positions. startElement pushes onto the stacks in the
 * parse state and endElement pops them, while collector, stop path and rewriter are entered and
 * left in step with them. Elements that can be ignored are merely counted. A refused document
 * leaves by exception.
 */
#include "util/xml/XmlReaderHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

namespace quor::util::xml {

namespace {

/// The parser skips the mark without counting it in its offsets.
std::size_t lengthOfByteOrderMark(std::string_view document) {
    using namespace std::string_view_literals;
    // FF FE also begins FF FE 00 00, so the four-byte mark must be tried first; otherwise 2 would
    // be returned instead of 4. The sv suffix keeps the zero bytes, at which a plain C string
    // would end.
    for (const auto mark : {"\xEF\xBB\xBF"sv, "\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv, "\xFF\xFE"sv, "\xFE\xFF"sv}) {
        if (document.starts_with(mark)) {
            return mark.size();
        }
    }
    return 0;
}

}  // namespace

XmlReaderHandler::XmlReaderHandler(std::string_view document, const XmlQuery& root, std::string_view stopPath,
                                   XmlParserState& state, TransformationList& transformations, std::string* output)
    : document_(document), byteOrderMarkLength_(lengthOfByteOrderMark(document)), state_(state), collector_(root) {
    // An empty path leaves stopPath_ unset, which startElement and canIgnore take as no early
    // stop.
    if (XPath path = XPath::parse(stopPath); !path.isEmpty()) {
        stopPath_.emplace(std::move(path));
    }
    if (output != nullptr) {
        rewriter_.emplace(document, transformations, *output);
    }
    // A continued read begins inside the elements that the last call left open.
    for (std::size_t depth = 0; depth < state.startRecords.size(); ++depth) {
        // Steps and start records are pushed and popped together, so one depth names the same
        // element in both. Matcher and rewriter must exist by now, as enter passes over absent
        // ones. Nothing is stopped here, even if an open element matches the stop path.
        enter(state.currentPath.getSteps()[depth], state.startRecords[depth]);
    }
}

void XmlReaderHandler::finishOutput() {
    if (rewriter_) {
        rewriter_->finish();
    }
}

void XmlReaderHandler::startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qualifiedName*/,
                                    const xercesc::Attributes& attributes) {
    // Counts the elements already open, ignored ones included, so the test must precede the
    // shortcut below. With 3 recorded and 253 ignored the sum is 256, and the next element is
    // refused.
    if (state_.startRecords.size() + ignoredDepth_ >= MAX_ELEMENT_DEPTH) {
        throw XmlReaderHandlerException("Die Elemente der XML-Daten sind tiefer als " +
                                        std::to_string(MAX_ELEMENT_DEPTH) + " Ebenen verschachtelt.");
    }
    if (ignoredDepth_ > 0) {
        ++ignoredDepth_;
        return;
    }
    std::string name = toUtf8(localName);
    if (canIgnore(name)) {
        // The element counts itself, so that its own end tag brings the count back to 0. Nothing
        // is pushed for it, hence endElement must not pop either.
        ignoredDepth_ = 1;
        return;
    }
    // Checked before the offset is recorded or a slice is cut by it.
    state_.offsetCheck.check(document_, getOffset());
    const std::int64_t index = state_.childCounts.enter(name);
    state_.currentPath.push(std::move(name), index, XPathStep::Kind::Element);
    const ElementStart start{getOffset(), state_.sourceOffset};
    state_.startRecords.push_back(start);
    enter(state_.currentPath.getSteps().back(), start);

    // The element is already on the stacks, so a continued read goes on inside it. Its attributes
    // are not collected.
    if (stopPath_ && stopPath_->getMatch() == XPathMatch::FULL) {
        stopped_ = true;
    } else {
        collectAttributes(slice(start.outerStart, start.contentStart), attributes);
    }
    // Opens the slot for the declarations of child tags, as SAX2 reports those before the child's
    // startElement. It must come after the attributes, which need this element's own slot at the
    // back, and also when stopped, to keep the stacks level.
    state_.namespaceMaps.emplace_back();
}

void XmlReaderHandler::endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* qualifiedName) {
    if (ignoredDepth_ > 0) {
        --ignoredDepth_;
        return;
    }
    if (state_.startRecords.empty()) {
        return;
    }
    state_.offsetCheck.check(document_, getOffset());
    const ElementStart start = state_.startRecords.back();
    // Uncovers the slot with this element's own declarations, which collect is given below.
    state_.namespaceMaps.pop_back();
    // Keeps a stop that the start tag has set: both events of an empty-element tag come in one
    // parser step, and a plain assignment could clear it.
    stopped_ |= collector_.collect(slice(start.contentStart, state_.sourceOffset), slice(start.outerStart, getOffset()),
                                   state_.namespaceMaps.back());

    collector_.leave();
    if (stopPath_) {
        stopPath_->leave();
    }
    if (rewriter_) {
        rewriter_->leave(state_.sourceOffset, toUtf8(qualifiedName));
    }
    state_.startRecords.pop_back();
    state_.currentPath.pop();
    state_.childCounts.leave();
}

void XmlReaderHandler::endDocument() {
    state_.offsetCheck.check(document_, getOffset());
    // The parser takes a NUL or half a character behind the root element for the end. Only a terminator may stand
    // there.
    if (document_.find_first_not_of('\0', getOffset()) != std::string_view::npos) {
        throw XmlReaderHandlerException("Die XML-Daten enthalten nach ihrem Ende unzulaessige Zeichen.");
    }
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) {
    std::shared_ptr<NamespaceMap>& namespaces = state_.namespaceMaps.back();
    // The first declaration of a tag makes the map and further ones add to it; without one the
    // slot stays null.
    if (!namespaces) {
        namespaces = std::make_shared<NamespaceMap>();
    }
    (*namespaces)[toUtf8(prefix)] = toUtf8(uri);
}

// Comes behind endElement, when the values of the element have been collected, and leaves an empty
// slot for the next sibling.
void XmlReaderHandler::endPrefixMapping(const XMLCh* /*prefix*/) {
    // The declarations of a tag all end together, and recorded values keep the map as it is.
    state_.namespaceMaps.back().reset();
}

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& error) {
    throw xercesc::SAXParseException(error);
}

void XmlReaderHandler::internalEntityDecl(const XMLCh* name, const XMLCh* /*value*/) {
    refuseEntity(name);
}

void XmlReaderHandler::externalEntityDecl(const XMLCh* name, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/) {
    refuseEntity(name);
}

void XmlReaderHandler::unparsedEntityDecl(const XMLCh* name, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/,
                                          const XMLCh* /*notation*/) {
    refuseEntity(name);
}

// Refuses at the declaration, whether or not the entity is ever used.
void XmlReaderHandler::refuseEntity(const XMLCh* name) const {
    throw XmlReaderHandlerException("Die XML-Daten deklarieren die Entitaet \"" + toUtf8(name) +
                                    "\". Entitaetsdeklarationen sind nicht zulaessig.");
}

// A continuable state must record all open elements, a stop path may lie below this one, and the
// rewriter has to be told of each element it passes. Without these three, the collector alone
// decides.
bool XmlReaderHandler::canIgnore(std::string_view name) const {
    return !state_.continuable && !stopPath_ && !rewriter_ && !collector_.isInterestedIn(name);
}

void XmlReaderHandler::enter(const XPathStep& step, const ElementStart& start) {
    collector_.enter(step);
    if (stopPath_) {
        stopPath_->enter(step);
    }
    if (rewriter_) {
        rewriter_->enter(step, std::min(start.contentStart, document_.size()));
    }
}

void XmlReaderHandler::collectAttributes(ValueSlice startTag, const xercesc::Attributes& attributes) {
    const XMLSize_t count = attributes.getLength();
    if (count == 0) {
        return;
    }
    if (!attributeScanner_) {
        attributeScanner_.emplace(state_.sourceEncoding, startTag);
    }
    // The parser lists the attributes in the order of the tag.
    attributeScanner_->start(startTag);
    // Names come from the parser and values from the scanner, paired by position. Defaults from a
    // DOCTYPE are listed without standing in the tag, so the list may be the longer one. stopped_
    // is false whenever the body runs, so assigning it loses nothing.
    for (XMLSize_t i = 0; i < count && !stopped_; ++i) {
        const std::optional<ValueSlice> value = attributeScanner_->next();
        if (!value) {
            return;
        }
        collector_.enter({toUtf8(attributes.getLocalName(i)), XPathStep::NO_INDEX, XPathStep::Kind::Attribute});
        stopped_ = collector_.collect(*value, slice(0, 0), state_.namespaceMaps.back());
        collector_.leave();
    }
}

std::size_t XmlReaderHandler::getOffset() const {
    // Behind a three-byte mark the parser's offset 10 is byte 13 of the document. The bound keeps
    // the result usable as an end position.
    return std::min<std::size_t>(state_.reader->getSrcOffset() + byteOrderMarkLength_, document_.size());
}

ValueSlice XmlReaderHandler::slice(std::size_t start, std::size_t end) const {
    // An end before the start gives an empty slice, where the unsigned difference would wrap
    // round. This happens for the content of an empty-element tag, at whose end event sourceOffset
    // still marks the start of the tag.
    return document_.substr(std::min(start, document_.size()), end > start ? end - start : 0);
}

std::string XmlReaderHandler::toUtf8(const XMLCh* text) const {
    // Nearly all names are ASCII, which needs no transcoder.
    const XMLCh* end = text;
    while (*end != 0 && *end < 0x80) {
        ++end;
    }
    // Below 0x80 a UTF-16 unit equals its UTF-8 byte, so copying unit by unit is exact. One larger
    // unit sends the whole text through the transcoder.
    return *end == 0 ? std::string(text, end)
                     : transcodeToString(text, *state_.transcoder, TranscodeFailureMode::ReplaceNonAscii);
}

}  // namespace quor::util::xml
