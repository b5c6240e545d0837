/*
 * Runs both stages of a check over one set of data. Each value is located in the form, checked
 * against its format and put into a store, and then a controller applies the rules to the full
 * store. A place that does not exist ends the run by an exception before any rule is checked.
 */
#include "Pruefung.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "Metadaten.h"
#include "SpendenController.h"
#include "rules/evaluation/store/EvaluationContext.h"
#include "rules/evaluation/store/RtDataStore.h"
#include "rules/meta/api/IFormatDefinition.h"
#include "rules/meta/check/FormatPruefKontext.h"
#include "rules/meta/dates/Ortszeit.h"
#include "rules/meta/display/DarstellungsKontext.h"

namespace spendenliste {
namespace {

// Turns an outer name such as "Spenden/Spende/Betrag" into the unique name "Betrag" by way of the
// path with a leading slash.
RtInternalIdentifier ortImFormular(const IIdentifier& identifier) {
    const std::string& name = metadaten().getUniqueName("/" + identifier.getName());
    const std::vector<int>& indices = identifier.getIndices();
    const std::vector<long>& maxIndices = metadaten().getMaxIndicesFeld(name);
    // Comparing both ranges to their ends also checks the number of indices. With limits of 1, 99
    // and 1, the indices 1,2,1 pass, while 1,100,1 and 1,2 are refused.
    if (!std::equal(indices.begin(), indices.end(), maxIndices.begin(), maxIndices.end(),
                    [](int index, long maxIndex) { return index >= 1 && index <= maxIndex; })) {
        throw std::invalid_argument("Unzulässige Indizes für das Feld <" + name + ">");
    }
    return {name, indices, INDEX_NONE};
}

}  // namespace

void pruefe(const IDaten& daten, IErgebnis& ergebnis, ILogger& log) {
    const IMetaDataValidierung& meta = metadaten();
    ValidationLogger logger(&log);
    const EvaluationContext context{.darstellung = {}, .evaluationTime = jetztLokal()};
    const DarstellungsKontext darstellung(meta.getDezimaltrenner(), context.darstellung, meta.getVZJahr());
    // The store gets pointers to the three objects above, which therefore have to be declared
    // before it.
    RtDataStore store(&meta, &context, &darstellung);

    for (const std::unique_ptr<IDatenIterator> it(daten.getIterator()); it->hasNext(); it->next()) {
        const RtInternalIdentifier ort = ortImFormular(*it->getIdentifier());
        // The context carries the caller's own identifier, so that a format error names the field
        // as the caller does.
        const FormatPruefKontext kontext(it->getWert(), it->getIdentifier(), &ergebnis, false, &darstellung,
                                         context.defdaten, &logger, &daten);
        if (meta.getFormatDefinition(ort.getName())->pruefe(kontext, &meta) != PRUEFUNG_GUELTIG) {
            // A registered occurrence is not applicable, so that no rule reports a consequence of its error.
            store.addIdentifier(ort);
        }
        // A faulty value is stored as well, after its place has been registered.
        store.setWert(ort, it->getWert(), it->getWert());
    }
    // The rules wait until the loop is done, since sums and repeated receipts need all donations.
    SpendenController(store, logger, context, ergebnis).pruefeRegeln();
}

}  // namespace spendenliste
