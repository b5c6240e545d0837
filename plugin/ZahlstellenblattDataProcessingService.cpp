/*
 * Prints the transmission protocol from a compiled template and a single placeholder block. The
 * page description, the print classes and the Nutzdaten are prepared in turn and then handed to
 * the shared print loop, whose result is returned. Working objects are local to the call and the
 * template is only read, which lets threads share the service.
 */
#include "plugin/ZahlstellenblattDataProcessingService.h"

#include <memory>
#include <utility>

#include "comp/plugins/checkLumo/print/PrintClasses.h"
#include "comp/quorkiv2/KivNutzdatenListe.h"
#include "comp/quorkiv2/print/PrintLoop.h"

namespace quor::zahlstellenblatt {

ZahlstellenblattDataProcessingService::ZahlstellenblattDataProcessingService(
    const iface::ProcessingInfos& infos, iface::IServiceContext* context,
    const kiv2::PrintUtils::CompiledTemplate& printTemplate)
    : NdhProcessingService(infos, context, "L", "CS"), template_(printTemplate) {}

int ZahlstellenblattDataProcessingService::print(iface::IProcessingRequest* request,
                                                 iface::IFinanzamtAuskunft* hostObject, iface::IPrintEngine* engine) {
    // A template that does not inflate is reported by the engine, which cannot read it.
    std::string pageDescription;
    kiv2::PrintUtils::getPageDescription(getContextConst(), template_.data, template_.compressedLength,
                                         template_.inflatedLength, pageDescription);

    // The loop gets only a pointer to the factory, so the classes must be registered before it and
    // the factory must outlive the call.
    print2::ObjectFactory factory;
    lumo::registerPrintClasses(factory);

    auto bloecke = std::make_unique<kiv2::KivNutzdatenListe>();
    bloecke->add(std::make_unique<kiv2::KivDaten>("DefaultDatenFuerUebertragungsprotokoll"));
    // Replaces what the request held, so the result is the same whether or not process ran before.
    request->setNutzdaten(std::move(bloecke));

    return kiv2::printNutzdatenbloecke(getContextConst(), request, engine, &factory, hostObject,
                                       getDataProcessingInfo().getInfosConst(), pageDescription, /*provider=*/nullptr,
                                       /*onlyFirst=*/false, /*flag=*/false);
}

}  // namespace quor::zahlstellenblatt
