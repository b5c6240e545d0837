#pragma once

#include <string>

#include "host/print/Budget.h"
#include "host/print/Document.h"
#include "host/print/Painter.h"

namespace quor::host {

/// Spreads a document over its pages and answers the bytes of the PDF. Throws `PrintException`, also for more than
/// `MAX_PAGES` pages. It keeps no state.
std::string layOut(const Document& document, Budget& budget, Losses& losses);

}  // namespace quor::host
