#pragma once

#include "comp/quorkiv2/print/expressions/Basic_Bedingung.h"

namespace quor::print2 {

/// Holds for every print but the live one, unless it is made on a server or is of the document type "FZD".
class Bedingung_istVorschau : public Basic_Bedingung {
public:
    /// Throws `PrintException` when the state has no global variables.
    bool evaluate(FormatState* state) override;
};

}  // namespace quor::print2
