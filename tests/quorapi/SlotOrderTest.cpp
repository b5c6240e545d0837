#include <type_traits>

#include <gmock/gmock.h>

#include "quorapi/plugin/IFileSystemObject.h"
#include "quorapi/plugin/IHostLogger.h"
#include "quorapi/plugin/IPluginHost.h"
#include "quorapi/plugin/IPrintDaten.h"
#include "quorapi/plugin/IProcessingInfoService.h"
#include "quorapi/plugin/ISchemaResolverService.h"
#include "quorapi/plugin/ISelectListService.h"
#include "quorapi/plugin/ISettings.h"
#include "quorapi/plugin/ISorvikDataProcessingService.h"
#include "quorapi/print/FormatConditionalAssignmentPredicate.h"
#include "quorapi/print/FormatFixationExternalClass.h"
#include "quorapi/print/IPrintEngine.h"
#include "quorapi/print/ObjectAllocator.h"
#include "quorapi/print/PrintException.h"
#include "tests/quorapi/VirtualSlots.h"

namespace quor::plugin2::iface {
namespace {

using namespace test;

/// A host and a plug-in built apart call each other's operations by slot, so each interface keeps its order.
TEST(SlotOrder, IsThatOfTheHostInterfaces) {
    using print2::FormatFixationExternalClass;
    using print2::formatting::finder::FormatConditionalAssignmentPredicate;
    const SlotOrder orders[] = {
        {"ISorvikDataProcessingService", DESTRUCTOR_SLOTS,
         virtualSlots(&ISorvikDataProcessingService::process, &ISorvikDataProcessingService::unsupportedOperation2,
                      &ISorvikDataProcessingService::unsupportedOperation3,
                      &ISorvikDataProcessingService::checkEmpfaenger, &ISorvikDataProcessingService::print,
                      &ISorvikDataProcessingService::getContext, &ISorvikDataProcessingService::getContextConst)},
        {"IProcessingInfoService", DESTRUCTOR_SLOTS,
         virtualSlots(&IProcessingInfoService::getInfo, &IProcessingInfoService::setInfo,
                      &IProcessingInfoService::getContext, &IProcessingInfoService::getContextConst)},
        {"ISchemaResolverService", DESTRUCTOR_SLOTS,
         virtualSlots(&ISchemaResolverService::getRootSchemaName, &ISchemaResolverService::getSecondarySchemaName,
                      &ISchemaResolverService::resolveSchema, &ISchemaResolverService::getVersion,
                      &ISchemaResolverService::getExtraText, &ISchemaResolverService::getContext,
                      &ISchemaResolverService::getContextConst)},
        {"ISelectListService", DESTRUCTOR_SLOTS,
         virtualSlots(&ISelectListService::getSelectList, &ISelectListService::getContext,
                      &ISelectListService::getContextConst)},
        {"IPluginHost", DESTRUCTOR_SLOTS, virtualSlots(&IPluginHost::setPluginVersion, &IPluginHost::registerService)},
        {"IProcessingRequest", DESTRUCTOR_SLOTS,
         virtualSlots(&IProcessingRequest::getXmlData, &IProcessingRequest::getRequestContext,
                      &IProcessingRequest::getNutzdaten, &IProcessingRequest::setNutzdaten)},
        {"IRequestContext", DESTRUCTOR_SLOTS,
         virtualSlots(&IRequestContext::getNutzdatenHeader, &IRequestContext::getSteuerfall,
                      &IRequestContext::isVorschau, &IRequestContext::getPdfDateiname, &IRequestContext::getFusstext,
                      &IRequestContext::getPdfBlockNaming)},
        {"INutzdatenHeader", DESTRUCTOR_SLOTS,
         virtualSlots(&INutzdatenHeader::setEmpfaengerId, &INutzdatenHeader::setEmpfaenger)},
        {"IEmpfaengerKontext", DESTRUCTOR_SLOTS,
         virtualSlots(&IEmpfaengerKontext::isValidBundesfinanzamtnummer,
                      &IEmpfaengerKontext::getLandFromBundesfinanzamtnummer,
                      &IEmpfaengerKontext::isValidLandeskuerzel)},
        {"ISteuerfall", DESTRUCTOR_SLOTS,
         virtualSlots(&ISteuerfall::getUnterfallart, &ISteuerfall::getUebermittlungszeitpunkt,
                      &ISteuerfall::getHersteller, &ISteuerfall::getTestmerker, &ISteuerfall::getHashcode,
                      &ISteuerfall::getVersandart, &ISteuerfall::isSigniert)},
        {"IHostLogger", DESTRUCTOR_SLOTS, virtualSlots(&IHostLogger::log)},
        {"ILogLevelQuery", DESTRUCTOR_SLOTS, virtualSlots(&ILogLevelQuery::isLevelEnabled)},
        {"ISettings", DESTRUCTOR_SLOTS, virtualSlots(&ISettings::getStringSetting, &ISettings::getBoolSetting)},
        {"IFileSystemObject", DESTRUCTOR_SLOTS,
         virtualSlots(&IFileSystemObject::getPath, &IFileSystemObject::setPath, &IFileSystemObject::readFile)},
        {"INutzdaten", DESTRUCTOR_SLOTS, virtualSlots(&INutzdaten::logContent)},
        {"INutzdatenblock", DESTRUCTOR_SLOTS, virtualSlots(&INutzdatenblock::getFileNamePart)},
        {"IPrintIdentifier", 0,
         virtualSlots(&IPrintIdentifier::getName, &IPrintIdentifier::getIndices, &IPrintIdentifier::getUsb,
                      &IPrintIdentifier::getKennung)},
        {"IPrintDatenIterator", DESTRUCTOR_SLOTS,
         virtualSlots(&IPrintDatenIterator::hasNext, &IPrintDatenIterator::next, &IPrintDatenIterator::getIdentifier,
                      &IPrintDatenIterator::getWert)},
        {"IPrintDaten", DESTRUCTOR_SLOTS,
         virtualSlots(&IPrintDaten::getWert, &IPrintDaten::getIterator, &IPrintDaten::getPfad,
                      &IPrintDaten::getSbKzZweiterText, &IPrintDaten::getFeldtyp, &IPrintDaten::getSbKzErsterText,
                      &IPrintDaten::getOberflaechenwert, &IPrintDaten::getSonderdruck, &IPrintDaten::getFormat,
                      &IPrintDaten::getNachkommastellen, &IPrintDaten::getTuliWert, &IPrintDaten::hasOptionA,
                      &IPrintDaten::hasOptionB, &IPrintDaten::isA12DV, &IPrintDaten::hasTuliDaten,
                      &IPrintDaten::getRequestContext, &IPrintDaten::getHostObject, &IPrintDaten::getNutzdatenblock,
                      &IPrintDaten::findFirst, &IPrintDaten::existiertFeld, &IPrintDaten::getPfadName,
                      &IPrintDaten::getIndex, &IPrintDaten::getAnzahl, &IPrintDaten::getDateiname,
                      &IPrintDaten::setSbKzUnterdrueckt, &IPrintDaten::getWertByName, &IPrintDaten::getIdentifierName)},
        {"IPrintEngine", DESTRUCTOR_SLOTS, virtualSlots(&IPrintEngine::print)},
        {"ObjectAllocatorBase", DESTRUCTOR_SLOTS,
         virtualSlots(&print2::ObjectAllocatorBase::createInstance, &print2::ObjectAllocatorBase::initInstance)},
        {"FormatFixationExternalClass", DESTRUCTOR_SLOTS,
         virtualSlots(&FormatFixationExternalClass::dump, &FormatFixationExternalClass::evaluate,
                      &FormatFixationExternalClass::afterEvaluate, &FormatFixationExternalClass::exportDataField)},
        {"FormatConditionalAssignmentPredicate", DESTRUCTOR_SLOTS,
         virtualSlots(&FormatConditionalAssignmentPredicate::dump, &FormatConditionalAssignmentPredicate::evaluate,
                      &FormatConditionalAssignmentPredicate::getParameter,
                      &FormatConditionalAssignmentPredicate::setParameters)},
        {"PrintException", DESTRUCTOR_SLOTS,
         virtualSlots(&print2::PrintException::what, &print2::PrintException::getMessage,
                      &print2::PrintException::getExceptionStack, &print2::PrintException::initMessage)},
    };
    for (const SlotOrder& order : orders) {
        EXPECT_EQ(order.slots, order.expected()) << order.className;
    }
    static_assert(!std::has_virtual_destructor_v<IPrintIdentifier>);
}

}  // namespace
}  // namespace quor::plugin2::iface
