#pragma once

#include <string>

#include "comp/quorkiv2/print/IMetaDatenProvider.h"
#include "quorapi/plugin/IFinanzamtAuskunft.h"
#include "quorapi/plugin/IProcessingRequest.h"
#include "quorapi/plugin/IServiceContext.h"
#include "quorapi/plugin/ProcessingInfos.h"
#include "quorapi/print/IPrintEngine.h"

namespace quor::kiv2 {

/// Prints one PDF for each block of the request's `KivNutzdatenListe`, or for the first one only, on the calling
/// thread. It keeps none of its arguments; `hostObject` and `provider` may be null, and `flag` goes to the engine.
///
/// The first failure ends it, and the files written before stay. It then answers the engine's own code, or the general
/// error when there is no list or the engine throws a standard exception. Exceptions from the re-indexing pass.
int printNutzdatenbloecke(iface::IServiceContext* context, iface::IProcessingRequest* request,
                          iface::IPrintEngine* engine, print2::ObjectFactory* factory,
                          iface::IFinanzamtAuskunft* hostObject, const iface::ProcessingInfos& infos,
                          const std::string& pageDescription, const IMetaDatenProvider* provider, bool onlyFirst,
                          bool flag);

}  // namespace quor::kiv2
