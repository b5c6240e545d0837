/*
 * Tells a preview from a final print by the operating mode, document type and print mode in the
 * global variables.
 */
#include "comp/quorkiv2/print/expressions/Bedingung_istVorschau.h"

#include "comp/quorkiv2/print/PrintVariables.h"

namespace quor::print2 {

bool Bedingung_istVorschau::evaluate(FormatState* state) {
    const auto globals = requireGlobals(state, "comp/quorkiv2/print/expressions/Bedingung_istVorschau");
    const std::string modus = globals->getStringOrEmpty(VAR_BETRIEBSMODUS);
    // A missing operating mode is empty text and fails, unlike "unbekannt".
    return (modus == BETRIEBSMODUS_CLIENT || modus == BETRIEBSMODUS_UNBEKANNT) &&
           globals->getStringOrEmpty(VAR_DOKUMENT_TYP) != DOKUMENT_TYP_FZD && getPrintMode(*globals) != PRINT_MODE_LIVE;
}

}  // namespace quor::print2
