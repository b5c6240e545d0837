#pragma once

#include "comp/quorkiv2/NdhProcessingService.h"
#include "comp/quorkiv2/print/PageDescription.h"

namespace quor::zahlstellenblatt {

/// Processes a Zahlstellenblatt: it always goes to the Land code "CS", and its transmission protocol shows nothing of
/// the document. Several threads may share the service.
class ZahlstellenblattDataProcessingService final : public kiv2::NdhProcessingService {
public:
    /// Takes over the context. The bytes of the template must outlive the service.
    ZahlstellenblattDataProcessingService(const iface::ProcessingInfos& infos, iface::IServiceContext* context,
                                          const kiv2::PrintUtils::CompiledTemplate& printTemplate);

    /// Writes one PDF, with or without `process` before it. Throws as `getPageDescription` does.
    int print(iface::IProcessingRequest* request, iface::IFinanzamtAuskunft* hostObject,
              iface::IPrintEngine* engine) override;

private:
    kiv2::PrintUtils::CompiledTemplate template_;
};

}  // namespace quor::zahlstellenblatt
