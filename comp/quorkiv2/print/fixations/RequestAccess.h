#pragma once

#include "comp/quorkiv2/Namespaces.h"
#include "quorapi/plugin/IPrintDaten.h"

namespace quor::print2::businesslogic {

// The way from the print data to the host's objects, which stay the host's. A link that is null is thrown as
// `PrintException`. The functions keep no state.

const iface::IRequestContext& requireRequestContext(const iface::IPrintDaten* printDaten);
const iface::ISteuerfall& requireSteuerfall(const iface::IRequestContext* context);
const iface::ISteuerfall& requireSteuerfall(const iface::IPrintDaten* printDaten);

}  // namespace quor::print2::businesslogic
