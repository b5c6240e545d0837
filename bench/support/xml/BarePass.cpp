#include "bench/support/xml/BarePass.h"

#include <algorithm>
#include <memory>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include "util/xml/SaxReader.h"

namespace quor::bench {

std::string makeRequest(std::size_t bytes, std::size_t depth, std::size_t chains) {
    constexpr std::string_view ROW = R"(<Zeile nr="1"><Name>Muster</Name><Betrag>12,50</Betrag></Zeile>)";
    constexpr std::string_view TAIL = "</Nutzdaten></Nutzdatenblock></DatenTeil></Sorvik>";
    constexpr std::string_view LEVEL = "<G>";
    constexpr std::string_view LEVEL_END = "</G>";
    const std::size_t levels = depth - std::min(depth, FLAT_REQUEST_DEPTH);
    std::string document =
        R"(<?xml version="1.0" encoding="UTF-8"?><Sorvik xmlns="urn:example:bench"><DatenTeil><Nutzdatenblock>)"
        R"(<NutzdatenHeader version="11"><NutzdatenTicket>1</NutzdatenTicket><Empfaenger id="L">CS</Empfaenger>)"
        "<Zusatz><Info>Hinweis</Info></Zusatz></NutzdatenHeader><Nutzdaten>";
    document.reserve(bytes + ROW.size());
    const std::size_t ending = levels * LEVEL_END.size() + TAIL.size();
    for (std::size_t chain = 1; chain <= chains; ++chain) {
        for (std::size_t level = 0; level < levels; ++level) {
            document += LEVEL;
        }
        do {
            document += ROW;
        } while (document.size() + ROW.size() / 2 + ending < bytes / chains * chain);
        for (std::size_t level = 0; level < levels; ++level) {
            document += LEVEL_END;
        }
    }
    document += TAIL;
    return document;
}

void runBarePass(benchmark::State& state, std::string_view document) {
    for ([[maybe_unused]] auto _ : state) {
        xercesc::DefaultHandler handler;
        const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
        util::xml::setReaderFeatures(*reader);
        reader->setContentHandler(&handler);
        reader->setErrorHandler(&handler);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "bare");
        source.setCopyBufToStream(false);
        xercesc::XMLPScanToken token;
        for (bool more = reader->parseFirst(source, token); more;) {
            more = reader->parseNext(token);
        }
    }
}

}  // namespace quor::bench
