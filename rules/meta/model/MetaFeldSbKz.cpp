// The part of MetaFeld that knows the field's levels and the SbKz texts of its occurrences.

#include <algorithm>
#include <span>

#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/model/MetaDatenartVZApp.h"
#include "rules/meta/model/MetaFeld.h"
#include "rules/meta/text/PfadText.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

namespace {

/// The levels on which all repetitions share the entry of the first.
std::span<const std::int32_t> gemeinsameEbenen(const MetaFeldDefinition& definition) {
    // A null list counts as empty, whatever length the record states.
    return {definition.sbKzRepetition1, definition.sbKzRepetition1 == nullptr ? 0 : definition.anzahlSbKzRepetition1};
}

std::span<const SbKzEintrag> eintraege(const MetaFeldDefinition& definition) {
    return {definition.sbKz, definition.sbKz == nullptr ? 0 : definition.anzahlSbKz};
}

bool istEbene(int ebene, const std::vector<long>& maxIndices) {
    return ebene >= 0 && std::cmp_less(ebene, maxIndices.size());
}

/// The repetition that an index field's value stands for; 0 when it stands for none.
int wiederholungVon(const MetaFeld& indexFeld, const std::string& wert) {
    // The pointer form of `any_cast` gives null where the field has no list of strings. The added
    // 1 makes the first value repetition 1 and leaves 0 for no match.
    const auto* werte = boost::any_cast<std::vector<std::string>>(&indexFeld.getWert(KEY_EnumerationWerte));
    return werte == nullptr || wert.empty() ? 0 : StringUtil::indexOf(*werte, wert) + 1;
}

// An index field selects a repetition of the container it lies in: "/A/B/Idx" has layer 2, so the
// level is 1, that of "/A/B".
int ebeneVon(const MetaFeld& indexFeld) {
    return layerOfPath(indexFeld.getPfadName()) - 1;
}

}  // namespace

// The order matters: the table's keys are laid out by `maxIndices_`. The containers on the path
// must already be known to `app`.
void MetaFeld::initialisiereIndizes(const MetaDatenartVZApp* app) {
    berechneMaxIndices(app);
    erzeugeSbKzTabelle();
}

void MetaFeld::setSbKzIndexFeld(const MetaFeld* indexFeld) {
    sbKzIndexFeld_ = indexFeld;
    // `any_cast` asks for the exact type, so the pointer is stored as the interface type and must
    // be read as such.
    entity_.setWert(KEY_IndexFieldRequired4SbKzQuery, static_cast<const IMetaFeld*>(sbKzIndexFeld_));
}

void MetaFeld::berechneMaxIndices(const MetaDatenartVZApp* app) {
    maxIndices_.clear();
    // The search from 1 skips the leading slash: "/A/B/F" yields "/A" and "/A/B", outermost first,
    // but not the field itself.
    for (std::size_t ende = pfad_.find('/', 1); ende != std::string::npos; ende = pfad_.find('/', ende + 1)) {
        const IMetaContainer* container = app->getContainer(std::string_view(pfad_).substr(0, ende));
        if (container == nullptr) {
            verweigereRecord(pfad_, "liegt in keinem definierten Container");
        }
        if (const auto* maxIndex = boost::any_cast<long>(&container->getWert(KEY_MaxIndex))) {
            maxIndices_.push_back(*maxIndex);
        }
    }
    // The field's own rows are the innermost level: container limits 1 and 3 and a `maxZeile` of 2
    // give {1, 3, 2}.
    maxIndices_.push_back(definition_.maxZeile);
    entity_.setWert(KEY_MaxIndices, maxIndices_);
}

void MetaFeld::erzeugeSbKzTabelle() {
    // Checked here because `bildeSbKzSchluessel` later writes to these levels without a check.
    for (const int ebene : gemeinsameEbenen(definition_)) {
        if (!istEbene(ebene, maxIndices_)) {
            verweigereRecord(pfad_, "nennt in SbKzRepetition1 eine Ebene, die das Feld nicht hat");
        }
    }
    SbKzTabelle tabelle;
    for (const SbKzEintrag& eintrag : eintraege(definition_)) {
        std::vector<long> schluessel;
        const std::int32_t* naechster = std::begin(eintrag.indices);
        // An entry has indices for repeated levels only, while a key has one for every level. With
        // the limits {1, 3, 2}, the indices 2 and 1 become the key {1, 2, 1}.
        for (const long maxIndex : maxIndices_) {
            // Tested before `naechster` is read: a sixth repeated level would run past the five
            // indices.
            if (maxIndex > 1 && naechster == std::end(eintrag.indices)) {
                verweigereRecord(pfad_, "hat mehr wiederholte Ebenen, als ein SbKz-Eintrag fasst");
            }
            schluessel.push_back(maxIndex > 1 ? *naechster++ : 1);
        }
        // Of entries with the same key the last one counts.
        tabelle[std::move(schluessel)] = {eintrag.ersterText, eintrag.zweiterText};
    }
    entity_.setWert(KEY_SbKz, std::move(tabelle));
}

const std::string& MetaFeld::getSbKzErsterText(const std::vector<long>& indices,
                                               const std::string& indexFeldWert) const {
    return getSbKzEintrag(indices, indexFeldWert).first;
}

const std::string& MetaFeld::getSbKzZweiterText(const std::vector<long>& indices,
                                                const std::string& indexFeldWert) const {
    return getSbKzEintrag(indices, indexFeldWert).second;
}

const MetaFeld::SbKzTexte& MetaFeld::getSbKzEintrag(const std::vector<long>& indices,
                                                    const std::string& indexFeldWert) const {
    static const SbKzTexte keine;
    const auto& tabelle = wertAls<SbKzTabelle>(entity_, KEY_SbKz);
    // The check must come before the key is built, since it also makes sure that the index field's
    // level exists.
    if (tabelle.empty() || !pruefeIndizes(indices, indexFeldWert)) {
        return keine;
    }
    const auto eintrag = tabelle.find(bildeSbKzSchluessel(indices, indexFeldWert));
    return eintrag == tabelle.end() ? keine : eintrag->second;
}

bool MetaFeld::pruefeIndizes(const std::vector<long>& indices, const std::string& indexFeldWert) const {
    const auto imBereich = [](long index, long maxIndex) { return index >= 1 && index <= maxIndex; };
    // With both ends given, `std::equal` also refuses a list that is shorter or longer than the
    // field's levels.
    if (!std::equal(indices.begin(), indices.end(), maxIndices_.begin(), maxIndices_.end(), imBereich)) {
        return false;
    }
    // Without an index field a value could select nothing, so only the empty one is accepted.
    if (sbKzIndexFeld_ == nullptr) {
        return indexFeldWert.empty();
    }
    return istEbene(ebeneVon(*sbKzIndexFeld_), maxIndices_) && wiederholungVon(*sbKzIndexFeld_, indexFeldWert) > 0;
}

// The index field's value replaces the caller's index on its level. Shared levels are set to 1
// afterwards and so win where both name the same level. Indices {1, 2, 3}, the third value of an
// index field on level 1 and a shared level 2 give {1, 3, 3}, then {1, 3, 1}.
std::vector<long> MetaFeld::bildeSbKzSchluessel(const std::vector<long>& indices,
                                                const std::string& indexFeldWert) const {
    std::vector<long> schluessel = indices;
    if (sbKzIndexFeld_ != nullptr) {
        schluessel[ebeneVon(*sbKzIndexFeld_)] = wiederholungVon(*sbKzIndexFeld_, indexFeldWert);
    }
    for (const int ebene : gemeinsameEbenen(definition_)) {
        schluessel[ebene] = 1;
    }
    return schluessel;
}

}  // namespace sorvikrules_51_0
