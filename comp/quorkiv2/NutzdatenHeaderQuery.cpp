#include "comp/quorkiv2/NutzdatenHeaderQuery.h"

#include "comp/quorkiv2/DataProcessingInfo.h"
#include "comp/quorkiv2/HostLog.h"
#include "quorapi/plugin/ResultCodes.h"
#include "util/xml/CharacterData.h"

namespace quor::kiv2 {
namespace {

using util::xml::XmlQuery;
using util::xml::XmlResultSet;

constexpr const char* SECOND_TICKET = "/Sorvik[1]/DatenTeil[1]/Nutzdatenblock[2]/NutzdatenHeader[1]/NutzdatenTicket[1]";
constexpr const char* ALL_BLOCKS = "/Sorvik/DatenTeil/Nutzdatenblock";
constexpr const char* ALL_INFOS = "/Sorvik[1]/DatenTeil[1]/Nutzdatenblock/NutzdatenHeader[1]/Zusatz[1]/Info";
constexpr const char* EMPFAENGER = "/Sorvik[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]";
constexpr const char* EMPFAENGER_ID = "/Sorvik[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]/@id";

/// Where only one block is allowed, a second one is known by its ticket.
std::size_t addBlockQuery(XmlQuery& root, std::uint32_t blockLimit) {
    if (blockLimit == DataProcessingInfo::UNLIMITED) {
        return XmlResultSet::NOT_FOUND;
    }
    return root.addQuery(blockLimit == 1 ? XmlQuery(SECOND_TICKET, 1) : XmlQuery(ALL_BLOCKS, XmlQuery::UNLIMITED));
}

}  // namespace

NutzdatenHeaderQuery::NutzdatenHeaderQuery(XmlQuery& root, std::uint32_t blockLimit)
    : blockLimit_(blockLimit),
      blockRow_(addBlockQuery(root, blockLimit)),
      infoRow_(root.addQuery({ALL_INFOS, XmlQuery::UNLIMITED})),
      empfaengerRow_(root.addQuery({EMPFAENGER, 1})),
      empfaengerIdRow_(root.addQuery({EMPFAENGER_ID, 1})) {}

int NutzdatenHeaderQuery::evaluate(const XmlResultSet& result, std::string& empfaenger,
                                   std::string& empfaengerId) const {
    if (result.hasError()) {
        // The parser's messages quote the document.
        logError("Fehler beim Einlesen der XML-Daten: ", asOneLine(result.getErrorText()));
        return iface::RESULT_INVALID_DOCUMENT;
    }
    try {
        int code = checkInfos(result);
        if (code == iface::RESULT_OK) {
            code = readEmpfaenger(result, empfaenger, empfaengerId);
        }
        return code == iface::RESULT_OK ? checkBlockLimit(result) : code;
    } catch (const XmlResultSet::ParseException& error) {
        logError("Fehler beim Lesen der XML-Daten: ", error.what(), error.xpath);
        return iface::RESULT_INVALID_DOCUMENT;
    }
}

int NutzdatenHeaderQuery::checkInfos(const XmlResultSet& result) const {
    // What counts is the text that the receiver's parser will see, however the document spells it.
    for (const util::xml::ValueSlice info : result.getRawValues(infoRow_)) {
        if (util::xml::characterData(info).starts_with("#!")) {
            logError(
                "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge \"#!\".");
            return iface::RESULT_INVALID_DOCUMENT;
        }
    }
    return iface::RESULT_OK;
}

int NutzdatenHeaderQuery::readEmpfaenger(const XmlResultSet& result, std::string& empfaenger,
                                         std::string& empfaengerId) const {
    if (!result.hasValue(empfaengerRow_)) {
        logError("Empfaenger-Element konnte im NutzdatenHeader nicht gefunden werden");
        return iface::RESULT_INVALID_EMPFAENGER;
    }
    if (!result.hasValue(empfaengerIdRow_)) {
        logError("Empfaenger id-Attribut konnte im NutzdatenHeader nicht gefunden werden");
        return iface::RESULT_INVALID_EMPFAENGER;
    }
    empfaenger = result.getValue(empfaengerRow_);
    empfaengerId = result.getValue(empfaengerIdRow_);
    return iface::RESULT_OK;
}

int NutzdatenHeaderQuery::checkBlockLimit(const XmlResultSet& result) const {
    if (blockLimit_ == DataProcessingInfo::UNLIMITED) {
        return iface::RESULT_OK;
    }
    // Counted as decoded values: a block whose text cannot be decoded makes the document unreadable.
    const std::size_t count = result.getValues(blockRow_).size();
    if (blockLimit_ == 1) {
        return count != 0 ? iface::RESULT_ONLY_ONE_NUTZDATENBLOCK : iface::RESULT_OK;
    }
    return count > blockLimit_ ? iface::RESULT_TOO_MANY_NUTZDATENBLOECKE : iface::RESULT_OK;
}

}  // namespace quor::kiv2
