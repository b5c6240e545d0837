#pragma once

#include "host/print/Budget.h"
#include "host/print/Element.h"
#include "host/print/Variables.h"
#include "quorapi/print/FormatState.h"
#include "quorapi/print/ObjectFactory.h"

namespace quor::host {

/// Creates and calls the fixation classes and conditions that a page description names. An unknown class is thrown as
/// `PrintException`; what the classes throw passes. It belongs to the thread that prints.
class Callbacks {
public:
    /// All must outlive the object.
    Callbacks(const print2::ObjectFactory& factory, print2::FormatState& state, Variables& variables, Budget& budget)
        : factory_(&factory), state_(&state), variables_(&variables), budget_(&budget) {}

    /// Runs a `fixierungsklasse` element; all its exports become global variables.
    void runFixation(const Element& fixation);
    /// Fails for a `bedingung` element that could not be evaluated for want of its class.
    void checkKnown(const Element& condition) const;
    /// Evaluates a `bedingung` element.
    bool holds(const Element& condition);

private:
    const print2::ObjectFactory* factory_;
    print2::FormatState* state_;
    Variables* variables_;
    Budget* budget_;
};

}  // namespace quor::host
