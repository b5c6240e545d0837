#pragma once

#include "comp/quorkiv2/print/expressions/Basic_Bedingung.h"

namespace quor::print2 {

/// Holds for the sender's own copy: a client's live print of a signed document that is not of the type "FZD".
class Bedingung_nichtFuerFABestimmt : public Basic_Bedingung {
public:
    /// Throws `PrintException` when the state has no global variables.
    bool evaluate(FormatState* state) override;
};

}  // namespace quor::print2
