/*
 * Writes the entry line on construction and the exit line on destruction, both to the logger and
 * at the level fixed in the constructor.
 */
#include "comp/quorkiv2/TraceScope.h"

#include "comp/quorkiv2/HostLog.h"

namespace quor::kiv2 {

TraceScope::TraceScope(int level, std::string_view name)
    : logger_(getLogger()), level_(level), exitLine_("}} Ausstieg >>" + std::string(name) + "<<") {
    writeLogLine(logger_, level_, "{{ Einstieg >>" + std::string(name) + "<<");
}

TraceScope::~TraceScope() {
    writeLogLine(logger_, level_, exitLine_);
}

}  // namespace quor::kiv2
