#pragma once

#include "quorapi/print/ObjectFactory.h"

namespace quor::lumo {

/// Registers the three classes that the transmission protocol's page description names: "LumoVorbereitung",
/// "Bedingung_nichtFuerFABestimmt" and "Bedingung_istVorschau". The factory owns their allocators. It keeps no state.
void registerPrintClasses(print2::ObjectFactory& factory);

}  // namespace quor::lumo
