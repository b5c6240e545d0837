/*
 * Fills a data store from short texts so that tests can state their input in one line. The
 * constructor gives the store pointers to its sibling members, then passes its entries to add,
 * which registers an occurrence or sets its value.
 */
#include "tests/support/rules/TestStore.h"

#include <string>

#include "tests/support/rules/IdentifierText.h"

namespace sorvikrules_51_0::test {

TestStore::TestStore(std::initializer_list<std::string_view> entries, const TestDatenart& datenart,
                     const DarstellungsInformation& info)
    : darstellung(datenart.meta().getDezimaltrenner(), info, datenart.meta().getVZJahr()),
      store(&datenart.meta(), &context, &darstellung) {
    context.darstellung = info;
    for (const std::string_view entry : entries) {
        add(entry);
    }
}

void TestStore::add(std::string_view entry) {
    // The first "=" divides the entry, so a later one belongs to the value, and an entry that ends
    // in "=" sets an empty value. Without one, substr(0, npos) takes the whole entry.
    const std::size_t equals = entry.find('=');
    const RtInternalIdentifier identifier = identifierOf(entry.substr(0, equals));
    if (equals == std::string_view::npos) {
        store.addIdentifier(identifier);
    } else {
        const std::string wert(entry.substr(equals + 1));
        store.setWert(identifier, wert, wert);
    }
}

void TestStore::addWerte(int count) {
    for (int n = 1; n <= count; ++n) {
        const std::string wert = std::to_string(n) + ",25";
        store.setWert({"Wert", {1, 1, n, 1}, INDEX_NONE}, wert, wert);
    }
}

}  // namespace sorvikrules_51_0::test
