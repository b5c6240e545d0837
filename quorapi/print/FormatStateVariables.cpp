#include "quorapi/print/FormatStateVariables.h"

namespace quor::print2 {

std::string_view getQUORPRINT2_CONTEXT_PRINT_MODE() {
    return "quorprint.kontext.druckmodus";
}

std::string_view getContext_KEY_LETZTER_SB() {
    return "quorprint.kontext.letzterSachbereich";
}

bool FormatStateVariables::getIntVariable(std::string_view name, int& value) const {
    const auto found = ints_.find(name);
    if (found == ints_.end()) {
        return false;
    }
    value = found->second;
    return true;
}

void FormatStateVariables::setIntVariable(std::string_view name, int value) {
    ints_.insert_or_assign(std::string(name), value);
}

bool FormatStateVariables::hasVariable(std::string_view name) const {
    return getStringVariables().contains(name) || ints_.contains(name);
}

}  // namespace quor::print2
