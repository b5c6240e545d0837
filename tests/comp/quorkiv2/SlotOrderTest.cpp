/*
 * Pins the order of virtual functions in classes whose callers were compiled separately. Such a
 * caller has the position in the virtual table built in, so after a reordering it would call a
 * different function without any error from compiler or linker. For each class the slots read from
 * its member function pointers are compared with the sequence that its SlotOrder expects. A
 * mismatch here means that the class declaration has to be put back in order, not that the list
 * should be adapted to it.
 */
#include <type_traits>

#include <gmock/gmock.h>

#include "comp/quorkiv2/CheckEmpfaenger.h"
#include "comp/quorkiv2/KivDaten.h"
#include "comp/quorkiv2/NdhProcessingService.h"
#include "comp/quorkiv2/print/fixations/BaseFixation2.h"
#include "rules/evaluation/check/ILogger.h"
#include "rules/evaluation/identifiers/IIdentifier.h"
#include "tests/quorapi/VirtualSlots.h"

namespace quor::kiv2 {
namespace {

using namespace test;

/// Data types built elsewhere derive from these classes, and the rules runtime calls the interfaces that the
/// Nutzdaten model implements, all by slot.
TEST(SlotOrder, IsThatOfTheBaseClassesAndOfTheRuntimeInterfaces) {
    using print2::businesslogic::BaseFixation2;
    // Each entry has the class name for the failure message, the number of slots that come before
    // the first listed function, and the functions in the order their slots must have.
    // DESTRUCTOR_SLOTS stands for the virtual destructor, whose share of the table depends on the
    // C++ ABI. DataProcessingInfo has none and starts at 0. Swapping two declarations or inserting
    // a virtual function between them shifts the slots and fails the comparison. A function added
    // at the end has to be added to the list by hand, since nothing else here mentions it.
    const SlotOrder orders[] = {
        {"NdhProcessingService", DESTRUCTOR_SLOTS,
         virtualSlots(&NdhProcessingService::process, &NdhProcessingService::unsupportedOperation2,
                      &NdhProcessingService::unsupportedOperation3, &NdhProcessingService::checkEmpfaenger,
                      &NdhProcessingService::print, &NdhProcessingService::getContext,
                      &NdhProcessingService::getContextConst, &NdhProcessingService::readNutzdatenHeader,
                      &NdhProcessingService::getDataProcessingInfoConst, &NdhProcessingService::getDataProcessingInfo)},
        {"DataProcessingInfo", 0, virtualSlots(&DataProcessingInfo::getInfos, &DataProcessingInfo::getInfosConst)},
        {"CheckEmpfaenger", DESTRUCTOR_SLOTS,
         virtualSlots(&CheckEmpfaenger::process, &CheckEmpfaenger::isType, &CheckEmpfaenger::check)},
        {"KivDaten", DESTRUCTOR_SLOTS,
         virtualSlots(&KivDaten::getWert, &KivDaten::getPfad, &KivDaten::getIterator, &KivDaten::setWert,
                      &KivDaten::getPrintIterator, &KivDaten::logContent, &KivDaten::getTexte, &KivDaten::addText)},
        {"BaseFixation2", DESTRUCTOR_SLOTS,
         virtualSlots(&BaseFixation2::dump, &BaseFixation2::evaluate, &BaseFixation2::afterEvaluate,
                      &BaseFixation2::exportDataField, &BaseFixation2::exportTaxNumber, &BaseFixation2::exportSender,
                      &BaseFixation2::exportSenderFields, &BaseFixation2::exportPeriodText, &BaseFixation2::isSigned,
                      &BaseFixation2::exportDocumentBlocks, &BaseFixation2::exportTaxpayerNames,
                      &BaseFixation2::exportOperatingMode, &BaseFixation2::exportVersions, &BaseFixation2::onClientMode,
                      &BaseFixation2::onServerMode, &BaseFixation2::formatVersion, &BaseFixation2::removeCheckPrefix,
                      &BaseFixation2::exportHashcode, &BaseFixation2::exportTransmissionTime,
                      &BaseFixation2::exportDebugVariables, &BaseFixation2::exportSignedFlag,
                      &BaseFixation2::exportTestCaseFlag, &BaseFixation2::exportPrintMode,
                      &BaseFixation2::exportFieldVariables)},
        {"ILogger", DESTRUCTOR_SLOTS,
         virtualSlots(&rules::ILogger::debug, &rules::ILogger::info, &rules::ILogger::trace, &rules::ILogger::warn,
                      &rules::ILogger::error, &rules::ILogger::fatal, &rules::ILogger::isDebugEnabled,
                      &rules::ILogger::isInfoEnabled, &rules::ILogger::isTraceEnabled, &rules::ILogger::isWarnEnabled,
                      &rules::ILogger::isErrorEnabled, &rules::ILogger::isFatalEnabled)},
        {"IIdentifier", DESTRUCTOR_SLOTS,
         virtualSlots(&rules::IIdentifier::getName, &rules::IIdentifier::getIndices, &rules::IIdentifier::getUsb,
                      &rules::IIdentifier::clone)},
        {"IDatenIterator", DESTRUCTOR_SLOTS,
         virtualSlots(&rules::IDatenIterator::hasNext, &rules::IDatenIterator::next,
                      &rules::IDatenIterator::getIdentifier, &rules::IDatenIterator::getWert)},
        {"ITuliDaten", DESTRUCTOR_SLOTS,
         virtualSlots(&rules::ITuliDaten::getWert, &rules::ITuliDaten::setWert, &rules::ITuliDaten::getAttribut1,
                      &rules::ITuliDaten::setAttribut1, &rules::ITuliDaten::getAttribut2,
                      &rules::ITuliDaten::setAttribut2, &rules::ITuliDaten::getIterator)},
        {"ITuliDatenIterator", DESTRUCTOR_SLOTS,
         virtualSlots(&rules::ITuliDatenIterator::hasNext, &rules::ITuliDatenIterator::next,
                      &rules::ITuliDatenIterator::getIdentifier, &rules::ITuliDatenIterator::getWert)},
    };
    // EXPECT rather than ASSERT, so that one run names every class whose order is off.
    for (const SlotOrder& order : orders) {
        EXPECT_EQ(order.slots, order.expected()) << order.className;
    }
    // A virtual destructor would take up slots of its own and could push getInfos() away from slot
    // 0. The price is that an object of a derived class must not be deleted through a pointer to
    // DataProcessingInfo. The check happens at compile time.
    static_assert(!std::has_virtual_destructor_v<DataProcessingInfo>);
}

}  // namespace
}  // namespace quor::kiv2
