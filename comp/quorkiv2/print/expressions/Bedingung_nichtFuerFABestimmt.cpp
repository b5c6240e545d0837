/*
 * Recognises the sender's own copy by four settings in the global variables, which must all fit.
 */
#include "comp/quorkiv2/print/expressions/Bedingung_nichtFuerFABestimmt.h"

#include "comp/quorkiv2/print/PrintVariables.h"

namespace quor::print2 {

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state) {
    const auto globals = requireGlobals(state, "comp/quorkiv2/print/expressions/Bedingung_nichtFuerFABestimmt");
    // A missing signed flag is empty text and answers false; a missing document type does not.
    return globals->getStringOrEmpty(VAR_BETRIEBSMODUS) == BETRIEBSMODUS_CLIENT &&
           globals->getStringOrEmpty(VAR_DOKUMENT_TYP) != DOKUMENT_TYP_FZD &&
           getPrintMode(*globals) == PRINT_MODE_LIVE && globals->getStringOrEmpty(VAR_IST_SIGNIERT) == WERT_JA;
}

}  // namespace quor::print2
