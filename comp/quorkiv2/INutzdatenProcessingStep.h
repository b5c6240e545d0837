#pragma once

#include <string_view>
#include <typeinfo>

#include "comp/quorkiv2/KivDaten.h"
#include "quorapi/plugin/IEmpfaengerKontext.h"
#include "quorapi/plugin/IProcessingRequest.h"

namespace quor::kiv2 {

/// What the host offers a processing step. It stays the host's.
struct ProcessingStepContext {
    const iface::IEmpfaengerKontext& empfaengerKontext;
};

/// One step in the processing of a Nutzdatenblock. It runs on the caller's thread and keeps none of its arguments.
class INutzdatenProcessingStep {
public:
    virtual ~INutzdatenProcessingStep() = default;

    /// Answers a result code.
    virtual int process(iface::IProcessingRequest* request, KivDaten& block, const ProcessingStepContext& context) = 0;
    /// Whether this is the name that `typeid` gives the step's class.
    virtual bool isType(std::string_view name) const { return name == typeid(*this).name(); }
};

}  // namespace quor::kiv2
