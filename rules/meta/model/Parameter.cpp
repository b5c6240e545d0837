/*
 * Unpacks parameter lists that must hold exactly one `std::string`; both entry points share one
 * check and differ in their error texts.
 */
#include "rules/meta/model/Parameter.h"

#include <stdexcept>

namespace sorvikrules_51_0 {

namespace {

const std::string& einzigerText(const std::vector<boost::any>& params, const char* falscheAnzahl,
                                std::string_view bedeutung) {
    if (params.size() != 1) {
        throw std::runtime_error(falscheAnzahl);
    }
    // The pointer form gives null instead of throwing `bad_any_cast`. The type must match exactly,
    // so a `const char*` is refused too.
    const auto* text = boost::any_cast<std::string>(&params.front());
    if (text == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: std::string als " +
                                 std::string(bedeutung) + ").");
    }
    return *text;
}

}  // namespace

const std::string& nameParameter(const std::vector<boost::any>& params, std::string_view bedeutung) {
    return einzigerText(params, "Anzahl der Parameter muss 1 sein", bedeutung);
}

// The count leaves out the key itself, as the error text says.
const std::string& annotationParameter(const std::vector<boost::any>& params) {
    return einzigerText(params, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein",
                        "Annotation key");
}

}  // namespace sorvikrules_51_0
