#pragma once

#include "quorapi/print/PrintException.h"

namespace quor::print2 {

/// Ends a print because the page description asks for data that cannot be had. A value type.
class AbortPrintException : public PrintException {
public:
    using PrintException::PrintException;
};

}  // namespace quor::print2
