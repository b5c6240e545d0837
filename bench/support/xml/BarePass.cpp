#include "bench/support/xml/BarePass.h"

#include <memory>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include "util/xml/SaxReader.h"

namespace quor::bench {

std::string makeRequest(std::size_t bytes) {
    constexpr std::string_view ROW = R"(<Zeile nr="1"><Name>Muster</Name><Betrag>12,50</Betrag></Zeile>)";
    constexpr std::string_view TAIL = "</Nutzdaten></Nutzdatenblock></DatenTeil></Sorvik>";
    std::string document =
        R"(<?xml version="1.0" encoding="UTF-8"?><Sorvik xmlns="urn:example:bench"><DatenTeil><Nutzdatenblock>)"
        R"(<NutzdatenHeader version="11"><NutzdatenTicket>1</NutzdatenTicket><Empfaenger id="L">CS</Empfaenger>)"
        "<Zusatz><Info>Hinweis</Info></Zusatz></NutzdatenHeader><Nutzdaten>";
    document.reserve(bytes + ROW.size());
    while (document.size() + ROW.size() / 2 + TAIL.size() < bytes) {
        document += ROW;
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
