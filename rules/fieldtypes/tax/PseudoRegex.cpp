#include "rules/fieldtypes/tax/PseudoRegex.h"

#include <stdexcept>
#include <string>

#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

namespace {

constexpr std::string_view PSEUDO_REGEX_ZIFFER = R"(\d)";
constexpr std::string_view PSEUDO_REGEX_BUCHSTABE = "[A-Z]";
constexpr std::string_view PSEUDO_REGEX_TRENNER = R"([ \/\.-]{0,1})";

}  // namespace

Regex compilePseudoRegex(std::string_view vorlage) {
    std::string muster;
    for (const char c : vorlage) {
        if (c == 'Z') {
            muster += PSEUDO_REGEX_ZIFFER;
        } else if (c == 'B') {
            muster += PSEUDO_REGEX_BUCHSTABE;
        } else if (c == '-') {
            muster += PSEUDO_REGEX_TRENNER;
        } else if (StringUtil::isDigit(c) || c == '@' || c == '|') {
            muster += c;
        } else {
            throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") + c + "'");
        }
    }
    return Regex(muster);
}

}  // namespace sorvikrules_51_0
