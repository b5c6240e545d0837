#pragma once

#include <initializer_list>
#include <string_view>

#include "rules/evaluation/store/EvaluationContext.h"
#include "rules/evaluation/store/RtDataStore.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "tests/support/rules/Beispiel.h"

namespace sorvikrules_51_0::test {

/// A real store with all it depends on. Occurrences are written like templates, with internal USB numbers:
///
///     TestStore daten({"Betrag@-2@1@1=12,50", "Person@1@1@2@1=A", "Betrag@-2@1@2"});
///
/// An entry with "=" is a value. One without is registered, so that rules take it as not applicable.
struct TestStore {
    /// The data type must outlive the store.
    explicit TestStore(std::initializer_list<std::string_view> entries = {}, const TestDatenart& datenart = beispiel(),
                       const DarstellungsInformation& info = {});

    void add(std::string_view entry);
    /// The amounts "1,25" to "<count>,25" as "Wert@-2@1@1@<n>@1", in as many repetitions of one container.
    void addWerte(int count);

    EvaluationContext context;
    DarstellungsKontext darstellung;
    RtDataStore store;
};

}  // namespace sorvikrules_51_0::test
