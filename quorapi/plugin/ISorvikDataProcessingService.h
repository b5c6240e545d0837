#pragma once

#include "quorapi/Export.h"
#include "quorapi/plugin/IEmpfaengerKontext.h"
#include "quorapi/plugin/IFinanzamtAuskunft.h"
#include "quorapi/plugin/IProcessingRequest.h"
#include "quorapi/plugin/IServiceContext.h"

namespace quor::plugin2::iface {

class IPrintEngine;

/// Takes a request through its steps: `process`, then `checkEmpfaenger`, then `print`. Each answers a result code.
///
/// The arguments stay the host's and, but for the host object, must not be null. Several threads may use one service
/// at once, each with a request of its own. The host initialises Xerces-C before the first `process`.
class QUORAPI_EXPORT ISorvikDataProcessingService {
public:
    virtual ~ISorvikDataProcessingService() = default;

    /// Reads and checks the NutzdatenHeader of the document.
    virtual int process(IProcessingRequest* request) = 0;
    virtual int unsupportedOperation2() = 0;
    virtual int unsupportedOperation3() = 0;
    /// Checks the receiver that `process` read and, only if it passes, writes the one to send into the request's
    /// header.
    virtual int checkEmpfaenger(IProcessingRequest* request, const IEmpfaengerKontext* kontext) = 0;
    /// Prints the transmission protocol. It replaces what `process` left in the request.
    virtual int print(IProcessingRequest* request, IFinanzamtAuskunft* hostObject, IPrintEngine* engine) = 0;

    /// The context that the host created the service with; it stays the service's. Any thread may ask.
    virtual IServiceContext* getContext() = 0;
    virtual IServiceContext* getContextConst() const = 0;
};

}  // namespace quor::plugin2::iface
