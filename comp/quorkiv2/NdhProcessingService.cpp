#include "comp/quorkiv2/NdhProcessingService.h"

#include <memory>
#include <utility>

#include "comp/quorkiv2/CheckEmpfaenger.h"
#include "comp/quorkiv2/HostLog.h"
#include "comp/quorkiv2/NutzdatenHeaderQuery.h"
#include "quorapi/plugin/ResultCodes.h"
#include "util/xml/XmlReader.h"

namespace quor::kiv2 {

using util::xml::XmlQuery;
using util::xml::XmlResultSet;

NdhProcessingService::Data::Data(std::string zuSenden, std::string zuSendenId, std::string gelesen,
                                 std::string gelesenId)
    : empfaenger(std::move(zuSenden)),
      empfaengerId(std::move(zuSendenId)),
      ndhEmpfaenger(std::move(gelesen)),
      ndhEmpfaengerId(std::move(gelesenId)) {}

void NdhProcessingService::Data::logContent() const {
    // Each text may come from the document.
    logSummary("EmpfaengerData: Empfaenger = ", asOneLine(empfaenger), ", EmpfaengerId = ", asOneLine(empfaengerId),
               ", NDH-Empfaenger = ", asOneLine(ndhEmpfaenger), ", NDH-EmpfaengerId = ", asOneLine(ndhEmpfaengerId));
}

NdhProcessingService::NdhProcessingService(const iface::ProcessingInfos& infos, iface::IServiceContext* context,
                                           std::string empfaengerId, std::string empfaenger)
    : BasePluginService(context),
      empfaenger_(std::move(empfaenger)),
      empfaengerId_(std::move(empfaengerId)),
      info_(infos) {}

int NdhProcessingService::process(iface::IProcessingRequest* request) {
    XmlQuery root = XmlQuery::root();
    XmlResultSet result;
    return readNutzdatenHeader(request, root, result);
}

int NdhProcessingService::readNutzdatenHeader(iface::IProcessingRequest* request, XmlQuery& root,
                                              XmlResultSet& result) {
    const NutzdatenHeaderQuery query(root, info_.getAllowMultipleData());
    const std::string& xml = request->getXmlData();
    result = util::xml::readXml(xml.data(), xml.size(), root, "", nullptr, "UTF-8");

    std::string empfaenger;
    std::string id;
    if (const int code = query.evaluate(result, empfaenger, id); code != iface::RESULT_OK) {
        return code;
    }
    const bool fixed = !empfaenger_.empty() && !empfaengerId_.empty();
    request->setNutzdaten(
        std::make_unique<Data>(fixed ? empfaenger_ : empfaenger, fixed ? empfaengerId_ : id, empfaenger, id));
    return iface::RESULT_OK;
}

int NdhProcessingService::checkEmpfaenger(iface::IProcessingRequest* request,
                                          const iface::IEmpfaengerKontext* kontext) {
    const auto* data = dynamic_cast<const Data*>(request->getNutzdaten());
    if (data == nullptr) {
        logError("Es liegen keine passenden NDH-Daten zum Uebertragen vor");
        return iface::RESULT_NO_HEADER_DATA;
    }
    int code = CheckEmpfaenger(getDataProcessingInfo()).check(data->ndhEmpfaenger, data->ndhEmpfaengerId, *kontext);
    if (code == iface::RESULT_OK) {
        code = setEmpfaengerInHeader(request, data->empfaenger, data->empfaengerId, *kontext);
    }
    if (code == iface::RESULT_INVALID_BUNDESFINANZAMTNUMMER) {
        logError(
            "Konnte kein Bundesland aus der Bundesfinanzamtnummer im NutzdatenHeader bestimmen. "
            "Bundesfinanzamtnummer ungueltig oder unbekannt");
    }
    return code;
}

int NdhProcessingService::unsupportedOperation2() {
    return iface::RESULT_NOT_SUPPORTED;
}

int NdhProcessingService::unsupportedOperation3() {
    return iface::RESULT_NOT_SUPPORTED;
}

int NdhProcessingService::print(iface::IProcessingRequest* /*request*/, iface::IFinanzamtAuskunft* /*hostObject*/,
                                iface::IPrintEngine* /*engine*/) {
    return iface::RESULT_NOT_SUPPORTED;
}

}  // namespace quor::kiv2
