/*
 * Answers a print's questions about one block: values by identifier, display properties from the
 * meta data, and fields by their plain name. The constructor fetches the meta data and, if there
 * are any, has the block reindexed before the first lookup, so identifiers must fit the block as
 * it is afterwards. Questions about a field's properties share one lookup that yields null without
 * meta data or for an unknown field, and each caller turns that null into its own neutral answer.
 * Lookups by plain name need the meta data and find nothing without them.
 */
#include "comp/quorkiv2/print/PrintDaten.h"

#include <stdexcept>
#include <utility>

#include "comp/quorkiv2/HostLog.h"
#include "comp/quorkiv2/MetaDaten.h"
#include "comp/quorkiv2/print/AbortPrintException.h"
#include "comp/quorkiv2/print/IndexedContainers.h"
#include "comp/quorkiv2/print/Reindexing.h"
#include "rules/meta/api/FormalUngueltigException.h"
#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/display/DarstellungsInformation.h"
#include "rules/meta/text/PfadText.h"

namespace quor::kiv2 {
namespace {

constexpr std::string_view SOURCE_FILE = "comp/quorkiv2/print/PrintDaten";
constexpr int LINE_UNKNOWN_FIELD = 768;
constexpr int NO_NACHKOMMASTELLEN = -1;

/// Null for an identifier that is not one of ours.
const rules::IIdentifier* asIdentifier(const iface::IPrintIdentifier& identifier) {
    return dynamic_cast<const rules::IIdentifier*>(&identifier);
}

const rules::DarstellungsInformation& displaySettings() {
    using rules::DarstellungsInformation;
    // Built on the first call and shared from then on. C++ lets a single thread run the
    // initialiser while others wait.
    static const DarstellungsInformation settings = [] {
        DarstellungsInformation info;
        info.setWert(DarstellungsInformation::KONVERTIERE_ENUMERATIONEN, DarstellungsInformation::JA);
        return info;
    }();
    return settings;
}

}  // namespace

PrintDaten::PrintDaten(KivDaten* block, int index, int count, const IMetaDatenProvider* provider,
                       iface::IRequestContext* requestContext, std::string dateiname,
                       iface::IFinanzamtAuskunft* hostObject)
    : block_(block),
      index_(index),
      count_(count),
      meta_(provider != nullptr ? provider->getMetaDatenartVZApp() : nullptr),
      requestContext_(requestContext),
      hostObject_(hostObject),
      dateiname_(std::move(dateiname)) {
    // The caller's own block is handed over here, not a copy. It must not be null once there are
    // meta data, because it is dereferenced.
    if (meta_ != nullptr) {
        reindexBlock(*block_, *meta_);
    }
}

std::string PrintDaten::getWert(const iface::IPrintIdentifier& identifier) const {
    return block_->getWert(asIdentifier(identifier));
}

std::string PrintDaten::getPfad(const iface::IPrintIdentifier& identifier) const {
    return block_->getPfad(asIdentifier(identifier));
}

std::string PrintDaten::getTuliWert(const iface::IPrintIdentifier& identifier) const {
    return block_->getTuliDaten().getWert(asIdentifier(identifier));
}

// Null without meta data, which is not logged, and for an unknown name, which gives a warning
// unless its second character is "_". An unknown name of fewer than two characters makes `at`
// throw `std::out_of_range`.
const rules::IMetaFeld* PrintDaten::getMetaFeld(const std::string& feldName) const {
    if (meta_ == nullptr) {
        return nullptr;
    }
    const rules::IMetaFeld* feld = findMetaFeld(*meta_, feldName);
    // A name such as "/_Hilfe" belongs to a helper field that is not expected in the meta data.
    if (feld == nullptr && feldName.at(1) != '_') {
        logWarning("Meta-Informationen zum Feld ", feldName, " nicht gefunden");
    }
    return feld;
}

std::string PrintDaten::getFeldtyp(const iface::IPrintIdentifier& identifier) const {
    const rules::IMetaFeld* feld = getMetaFeld(identifier.getName());
    return feld != nullptr ? metaWert<std::string>(*feld, rules::KEY_Feldtyp) : std::string();
}

std::string PrintDaten::getSonderdruck(const iface::IPrintIdentifier& identifier) const {
    const rules::IMetaFeld* feld = getMetaFeld(identifier.getName());
    return feld != nullptr ? metaWert<std::string>(*feld, rules::KEY_Sonderdruck) : std::string();
}

std::string PrintDaten::getFormat(const iface::IPrintIdentifier& identifier) const {
    const rules::IMetaFeld* feld = getMetaFeld(identifier.getName());
    return feld != nullptr ? metaWertOr(*feld, rules::KEY_Format, std::string()) : std::string();
}

// Two answers stand for a missing number: 0 when the field itself is not found, and -1 when the
// field is known but its meta data have no such entry.
int PrintDaten::getNachkommastellen(const iface::IPrintIdentifier& identifier) const {
    const rules::IMetaFeld* feld = getMetaFeld(identifier.getName());
    return feld != nullptr ? metaWertOr(*feld, rules::KEY_Nachkommastellen, NO_NACHKOMMASTELLEN) : 0;
}

// Translates an enumeration's key into the text to show. In the other cases handled here, an
// unknown field, a field of another type or a key the enumeration does not define, the given value
// comes back unchanged, so the print still has something to show.
std::string PrintDaten::getOberflaechenwert(const std::string& feldName, const std::string& wert) const {
    const rules::IMetaFeld* feld = getMetaFeld(feldName);
    if (feld == nullptr) {
        return wert;
    }
    if (metaWert<std::string>(*feld, rules::KEY_Feldtyp) != FELDTYP_ENUMERATION) {
        logSummary("Oberflaechenwert konnte nicht bestimmt werden, Feldname: ", feldName);
        return wert;
    }
    try {
        return feld->convert(wert, displaySettings(), true, nullptr);
    } catch (const rules::FormalUngueltigException&) {
        logWarning("Schluesselwert '", wert, "' ist fuer ", feldName, " nicht definiert");
        return wert;
    }
}

std::string PrintDaten::getSbKzErsterText(const iface::IPrintIdentifier& identifier) const {
    return getSbKzText(identifier, &rules::IMetaFeld::getSbKzErsterText);
}

std::string PrintDaten::getSbKzZweiterText(const iface::IPrintIdentifier& identifier) const {
    return getSbKzText(identifier, &rules::IMetaFeld::getSbKzZweiterText);
}

// Shared by the two public methods above, which differ in the `IMetaFeld` method they pass as
// `text`.
std::string PrintDaten::getSbKzText(const iface::IPrintIdentifier& identifier, SbKzText text) const {
    // While the texts are suppressed the field is not even looked up, so an unknown name gives no
    // warning then.
    const rules::IMetaFeld* feld = sbKzUnterdrueckt_ ? nullptr : getMetaFeld(identifier.getName());
    if (feld == nullptr) {
        return {};
    }
    const std::vector<int>& indices = identifier.getIndices();
    std::string indexWert;
    // For some fields the text depends on the value of an index field. That value is read from the
    // same repetition as the identifier; for fields without such an entry `indexWert` stays empty.
    if (const auto* indexFeld =
            metaWertOr<const rules::IMetaFeld*>(*feld, rules::KEY_IndexFieldRequired4SbKzQuery, nullptr)) {
        const auto& pfadName = metaWert<std::string>(*indexFeld, rules::KEY_PfadName);
        const auto containerDepth = static_cast<std::size_t>(rules::layerOfPath(pfadName));
        // With fewer indices the repetition cannot be determined and `indexFeldOccurrence` would
        // throw. At depth 2 the indices {3} end here with an empty text, while {3, 5} go on to the
        // index field's occurrence that starts with 3, 5.
        if (indices.size() < containerDepth) {
            return {};
        }
        const KivIdentifier occurrence = indexFeldOccurrence(pfadName, indices, containerDepth);
        indexWert = block_->getWert(&occurrence);
    }
    return (feld->*text)({indices.begin(), indices.end()}, indexWert);
}

bool PrintDaten::isA12DV() const {
    return meta_ != nullptr && metaWert<bool>(*meta_, rules::KEY_A12DV);
}

// Looks up exactly one identifier, made from the name and the A12DV flag. Not found is the end of
// the block's own map, so callers must compare with that same map's end.
WertMap::const_iterator PrintDaten::findFirstEntry(const std::string& feldName) const {
    const WertMap& werte = block_->getWertMap();
    return meta_ != nullptr ? werte.find(KivIdentifier(feldName, isA12DV())) : werte.end();
}

bool PrintDaten::existiertFeld(const std::string& feldName) const {
    return findFirstEntry(feldName) != block_->getWertMap().end();
}

bool PrintDaten::findFirst(const std::string& feldName, std::shared_ptr<iface::IPrintDatenIterator>& iterator) const {
    const auto entry = findFirstEntry(feldName);
    const auto end = block_->getWertMap().cend();
    if (entry == end) {
        return false;
    }
    // The range runs to the end of the whole map, not to the end of this field's entries, so a
    // caller who wants one field must watch the identifiers. When nothing is found, `iterator`
    // stays as it was.
    iterator = std::make_shared<KivDatenIterator>(entry, end);
    return true;
}

bool PrintDaten::getPfadName(const std::string& feldName, std::string& pfadName) const {
    if (meta_ == nullptr) {
        return false;
    }
    try {
        // A `std::runtime_error` from the lookup means that the name has no usable path and
        // becomes false, with `pfadName` unchanged. Exceptions of other kinds pass through.
        pfadName = lookupPfadName(feldName, *meta_);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Throws `AbortPrintException` when the name cannot be resolved to a path, which without meta data
// is so for every name. Whether the block has a value for the field is not checked here.
std::string PrintDaten::getWertByName(const std::string& feldName) const {
    std::string pfadName;
    if (!getPfadName(feldName, pfadName)) {
        throw print2::AbortPrintException(
            "Feld \"" + feldName + "\" ist nicht in Daten vorhanden oder ist nicht eindeutig.", SOURCE_FILE,
            LINE_UNKNOWN_FIELD);
    }
    // A plain name carries no indices, so the first occurrence is read; later repetitions cannot
    // be reached this way.
    return getWert(KivIdentifier(pfadName, KivIdentifier::firstIndices(pfadName)));
}

}  // namespace quor::kiv2
