#pragma once

#include <string>

#include "quorapi/Export.h"
#include "quorapi/plugin/ProcessingInfos.h"

namespace quor::print2 {
class ObjectFactory;
}

namespace quor::plugin2::iface {

class IPrintDaten;
class IProcessingRequest;

/// The host's print engine. The host owns it; it works, and calls back, on the calling thread.
class QUORAPI_EXPORT IPrintEngine {
public:
    virtual ~IPrintEngine() = default;

    /// Prints one Nutzdatenblock to the file that `printDaten` names, creating the classes that the page description
    /// names through `factory`. Neither may be null, and it keeps none of its arguments. Answers 0 when the PDF was
    /// written, else a code for the host; may throw. `reserved` is always null; what `flag` means is up to the engine.
    virtual int print(IProcessingRequest* request, IPrintDaten* printDaten, print2::ObjectFactory* factory,
                      const ProcessingInfos& processingInfos, const std::string& pageDescription, bool severalBlocks,
                      void* reserved, bool flag) = 0;
};

}  // namespace quor::plugin2::iface
