/*
 * Links `fixierungsklasse` and `bedingung` elements to the classes that the object factory
 * supplies. A fixation gets its child elements as parameters, and its exports go into the shared
 * variables, where later expansions and conditions find them. Three conditions are answered here
 * without the factory; any other name is created as a class and evaluated against the shared
 * format state.
 */
#include "host/print/Callbacks.h"

#include <string>
#include <utility>
#include <vector>

#include "quorapi/print/FormatConditionalAssignmentPredicate.h"
#include "quorapi/print/FormatFixationExternalClass.h"
#include "quorapi/print/PrintUtil.h"

namespace quor::host {
namespace {

using Condition = print2::formatting::finder::FormatConditionalAssignmentPredicate;
using Fixation = print2::FormatFixationExternalClass;

// The engine's own conditions.
constexpr std::string_view ALWAYS = "Bedingung_istWahr";
constexpr std::string_view IS_SET = "Bedingung_istGesetzt";
constexpr std::string_view HAS_VALUE = "Bedingung_variablenWert";

template <typename T>
print2::BaseIntrusivePtr<T> create(const print2::ObjectFactory& factory, const Element& element,
                                   std::string_view className) {
    // The cast gives null both when the factory has no object for the name and when the object is
    // of another kind, so both cases get the same message.
    auto object = boost::dynamic_pointer_cast<T>(factory.createObject(className));
    if (object == nullptr) {
        element.fail("Unbekannte Klasse " + inQuotes(className) + " im Element " + inQuotes(element.name));
    }
    return object;
}

}  // namespace

void Callbacks::runFixation(const Element& fixation) {
    const auto object = create<Fixation>(*factory_, fixation, fixation.require("klassenname"));

    std::vector<std::string> exportNames;
    print2::PrintUtil_splitStringX(fixation.attributes.getStringOrEmpty("exportvariablen"), ", ", exportNames);
    print2::SimplyTypedMap parameters;
    for (const Element& parameter : fixation.children) {
        parameters.setStringVariable(parameter.require("varname"), variables_->valueOf(parameter).characters());
    }

    print2::SimplyTypedMap exports;
    object->evaluate(state_, std::move(exportNames), &parameters, &exports);
    // Whatever the class has put into `exports` is stored, without a comparison with the names it
    // was asked for.
    for (const auto& [name, value] : exports.getStringVariables()) {
        // Paid before the copy is made: a name of 10 bytes with a value of 50 costs 60 plus the
        // fixed step of 32, so 92.
        budget_->spend(fixation, name.size() + value.size());
        variables_->set(name, Text(value));
    }
    // Called only once the exports are stored, and not at all when one of the steps above throws.
    object->afterEvaluate(state_);
}

void Callbacks::checkKnown(const Element& condition) const {
    const std::string& className = condition.require("auswerten");
    if (className != ALWAYS && className != IS_SET && className != HAS_VALUE) {
        // The object is dropped at once. Creating it shows that the class exists and is a
        // condition, without setting parameters or evaluating anything.
        create<Condition>(*factory_, condition, className);
    }
}

bool Callbacks::holds(const Element& condition) {
    print2::SimplyTypedMap parameters;
    // All attributes are expanded and passed on, even `auswerten` and `varname`, and this happens
    // before the kind of condition is known. The lookups below read those two as written, without
    // expansion.
    for (const auto& [name, value] : condition.attributes.getStringVariables()) {
        budget_->spend(condition, name.size());
        parameters.setStringVariable(name, variables_->expand(condition, value).characters());
    }

    const std::string& className = condition.require("auswerten");
    if (className == ALWAYS) {
        return true;
    }
    if (className == IS_SET) {
        return variables_->isSet(condition.require("varname"));
    }
    if (className == HAS_VALUE) {
        const Text value = variables_->get(condition.require("varname"));
        budget_->spend(condition, value.size());
        // The value to compare with comes from the expanded parameters. Without a `varstringwert`
        // it is "", so the condition then holds for an empty value.
        return value.characters() == parameters.getStringOrEmpty("varstringwert");
    }
    const auto object = create<Condition>(*factory_, condition, className);
    object->setParameters(parameters);
    return object->evaluate(state_);
}

}  // namespace quor::host
