/*
 * Provides the tests that conditions share, on a data object and on the change of the Sachbereich.
 * Tests that need more than the object fetch the data set service and the global variables from
 * the engine's state, and answer false when one of them is missing. `requireGlobals` is the strict
 * way to the same variables: it throws, for conditions that cannot give an answer without them.
 */
#include "comp/quorkiv2/print/expressions/Basic_Bedingung.h"

#include <string>

#include "comp/quorkiv2/HostLog.h"
#include "comp/quorkiv2/print/PrintVariables.h"
#include "quorapi/print/PrintException.h"

namespace quor::print2 {
namespace {

using kiv2::logDetail;
using kiv2::logError;

// A fixed number that the exception reports, not the line of the `throw`.
constexpr int LINE_NO_GLOBALS = 33;

// Logs a null object, so that the tests can reject it with one call. It must come before any use
// of the object.
bool isPresent(const BaseObject* object) {
    if (object == nullptr) {
        logDetail("keine Daten vorhanden");
    }
    return object != nullptr;
}

/// What the tests need of the engine's state.
struct Surroundings {
    // Both lookups run even if the first one fails, so the log can name both gaps. Their answers
    // can be dropped, because `isComplete` looks at the pointers.
    explicit Surroundings(FormatState* state) {
        Basic_Bedingung::findDataSetService(state, service);
        Basic_Bedingung::getConditionVariables(state, SCOPE_GLOBAL, globals);
    }

    // Ask this before using `service` or `globals`.
    bool isComplete() const { return service != nullptr && globals != nullptr; }

    BaseIntrusivePtr<DataSetServiceQuorDataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> globals;
};

}  // namespace

bool Basic_Bedingung::getConditionVariables(FormatState* state, int scope,
                                            BaseIntrusivePtr<FormatStateVariables>& variables) {
    const bool found = state->getScopeVariables(variables, scope);
    if (!found) {
        logError("Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", scope,
                 " nicht zugreifen - Bedingung wird ignoriert!");
    }
    return found;
}

// Overwrites `service` in any case, so it is null after a failure, whatever it held before.
bool Basic_Bedingung::findDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceQuorDataImpl>& service) {
    service = DataSetServiceQuorDataImpl::of(*state);
    if (service == nullptr) {
        logError("Kann Service ", DataSetServiceQuorDataImpl::getDataSetServiceName(),
                 " zum Zugriff auf QuorData nicht auffinden - Bedingung wird ignoriert");
    }
    return service != nullptr;
}

bool Basic_Bedingung::pruefeKennzahl(const BaseIntrusivePtr<DataObject>& object) {
    if (!isPresent(object.get()) || !object->hasKennzahl()) {
        return false;
    }
    logDetail("eine kennzahl vorhanden ");
    return true;
}

bool Basic_Bedingung::pruefeMziEins(const BaseIntrusivePtr<DataObject>& object) {
    if (!isPresent(object.get())) {
        return false;
    }
    // The value is read only once `hasMzi` has held. An Mzi other than 1 fails without a log
    // entry.
    if (!object->hasMzi()) {
        logDetail("kein Mzi");
        return false;
    }
    if (object->getMzi() != 1) {
        return false;
    }
    logDetail("Mzi ist 1");
    return true;
}

bool Basic_Bedingung::pruefeUsb(const BaseIntrusivePtr<DataObject>& object, FormatState* state) {
    if (!isPresent(object.get())) {
        return false;
    }
    const Surroundings surroundings(state);
    // The special document types print no Untersachbereiche, so a USB does not count there: "KEeU"
    // ends here, while "KE" goes on to the object. `isComplete` stands first because the second
    // test reads the globals.
    if (!surroundings.isComplete() || isSonderdokument(surroundings.globals->getStringOrEmpty(VAR_DOKUMENT_TYP))) {
        return false;
    }
    const bool hasUsb = object->hasUsb();
    logDetail(hasUsb ? "hat USB" : "hat kein USB");
    return hasUsb;
}

bool Basic_Bedingung::pruefeSachbereichswechsel(FormatState* state) {
    const Surroundings surroundings(state);
    if (!surroundings.isComplete()) {
        return false;
    }
    const BaseIntrusivePtr<Sachbereich> current = surroundings.service->getCurrentSachbereich();
    if (!isPresent(current.get())) {
        return false;
    }
    if (!current->isValid()) {
        logDetail("Kein aktueller Sachbereich");
        return false;
    }
    std::string last;
    // Without the variable there is no earlier Sachbereich, and the first one counts as a change.
    // With "A" stored, a current "A" answers false and "B" true. The stored name is only read
    // here, so asking again gives the same answer until it is updated elsewhere.
    if (!surroundings.globals->getStringVariable(getContext_KEY_LETZTER_SB(), last)) {
        logDetail("Kein vorangangener Sachbereich");
        return true;
    }
    logDetail("Letzter Sachbereich ist=", last);
    const std::string name = current->getName();
    if (name == last) {
        return false;
    }
    logDetail("Aktueller Sachbereich ist=", name);
    return true;
}

// The failed lookup has already logged its error when this throws. `sourceFile` names the calling
// condition, so the exception points there and not to this shared helper.
BaseIntrusivePtr<FormatStateVariables> Basic_Bedingung::requireGlobals(FormatState* state,
                                                                       std::string_view sourceFile) {
    BaseIntrusivePtr<FormatStateVariables> globals;
    if (!getConditionVariables(state, SCOPE_GLOBAL, globals)) {
        throw PrintException("Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.",
                             sourceFile, LINE_NO_GLOBALS);
    }
    return globals;
}

}  // namespace quor::print2
