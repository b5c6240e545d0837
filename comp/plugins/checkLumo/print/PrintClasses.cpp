/*
 * Ties each class to the text under which the factory is asked for it; the texts are independent
 * literals, so renaming a class in C++ does not change the name that a page description must use.
 */
#include "comp/plugins/checkLumo/print/PrintClasses.h"

#include "comp/plugins/checkLumo/print/LumoVorbereitung.h"
#include "comp/quorkiv2/print/expressions/Bedingung_istVorschau.h"
#include "comp/quorkiv2/print/expressions/Bedingung_nichtFuerFABestimmt.h"

namespace quor::lumo {

void registerPrintClasses(print2::ObjectFactory& factory) {
    using namespace print2;
    registerObjectAllocator<LumoVorbereitung>(factory, "LumoVorbereitung");
    registerObjectAllocator<Bedingung_nichtFuerFABestimmt>(factory, "Bedingung_nichtFuerFABestimmt");
    registerObjectAllocator<Bedingung_istVorschau>(factory, "Bedingung_istVorschau");
}

}  // namespace quor::lumo
