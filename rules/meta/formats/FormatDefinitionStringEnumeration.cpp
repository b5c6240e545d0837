// The part of FormatDefinitionString that builds the three kinds of enumeration and answers their categories.

#include <stdexcept>
#include <utility>

#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/formats/FormatDefinitionString.h"

namespace sorvikrules_51_0 {

namespace {

using Texte = std::vector<std::string>;

// Lets the getters that return a reference answer "none" without referring to a temporary.
const std::string& keinText() {
    static const std::string leer;
    return leer;
}

// Copies the texts up to the closing null pointer; a null list gives an empty result.
Texte leseListe(TextListe liste) {
    Texte texte;
    for (; liste != nullptr && *liste != nullptr; ++liste) {
        texte.emplace_back(*liste);
    }
    return texte;
}

// The cells lie value by value: with values A, B and columns X, Y, cells 0 and 1 belong to A, 2
// and 3 to B. A repeated value still uses up its own cells, which replace the earlier ones.
// Without column names no cells are read, and each value gets an empty row.
FormatDefinitionString::Kategorien leseKategorien(const Texte& werte, const EnumerationFormatRecord& record) {
    const Texte namen = leseListe(record.kategorieSpalten);
    const Texte zellen = namen.empty() ? Texte() : leseListe(record.kategorieWerte);
    FormatDefinitionString::Kategorien kategorien;
    std::size_t naechste = 0;
    for (const std::string& wert : werte) {
        FormatDefinitionString::Zeile& zeile = kategorien[wert];
        for (const std::string& name : namen) {
            // `at` turns a cell list that is too short into `std::out_of_range`; surplus cells are
            // ignored.
            zeile[name] = zellen.at(naechste++);
        }
    }
    return kategorien;
}

// Relies on the table being sorted by column name, so that names with the same prefix stand side
// by side. The prefix "Land" collects "Land", "Land.Kurz" and "Land_Display", but also
// "Landkreis".
FormatDefinitionString::Zeile leseZeile(const Tabelle& tabelle, const std::string& praefix, std::size_t nummer) {
    FormatDefinitionString::Zeile zeile;
    for (auto spalte = tabelle.lower_bound(praefix); spalte != tabelle.end() && spalte->first.starts_with(praefix);
         ++spalte) {
        zeile.emplace(spalte->first, spalte->second.at(nummer));
    }
    return zeile;
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(const EnumerationFormatRecord& record)
    : FormatDefinitionBasis(FELDTYP_ENUMERATION, 1, KEINE_GRENZE), fehlertext_(record.fehlertext) {
    Texte werte = leseListe(record.werte);
    Texte oberflaechenwerte = leseListe(record.oberflaechenwerte);
    setWert(KEY_Fehlertext, fehlertext_);
    setWert(KEY_EnumerationWerte, werte);
    setWert(KEY_EnumerationOberflaechenwerte, oberflaechenwerte);
    setWert(KEY_EnumerationCategoryValues, leseKategorien(werte, record));
    if (*record.sValue != '\0') {
        setWert(KEY_SValue, std::string(record.sValue));
    }
    // Must come last, since the move takes away the lists that the lines above read.
    werte_ = Werteliste(std::move(werte), std::move(oberflaechenwerte));
}

// The proposals go into the metadata only. `werte_` stays empty, so the check accepts other values
// too, within the maximum length.
FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationFormatRecord& record)
    : FormatDefinitionBasis(FELDTYP_OFFENE_ENUMERATION, 1, record.maxLaenge),
      maxLaenge_(record.maxLaenge),
      metaMaxLaenge_(record.maxLaenge) {
    setWert(KEY_EnumerationWerte, leseListe(record.werte));
}

FormatDefinitionString::FormatDefinitionString(const TabellenEnumerationFormatRecord& record,
                                               const ITableCache& tabellen)
    : FormatDefinitionBasis(FELDTYP_ENUMERATION, 1, KEINE_GRENZE),
      minLaenge_(1),
      fehlertext_(record.fehlertext),
      tabelle_(&tabellen.getTabelle(record.tabellenName)),
      wertSpalte_(record.spaltenName),
      kategorieSpalten_(leseListe(record.kategorieSpalten)) {
    // `werte_` takes over the whole column with its repetitions, so that a position in it is also
    // a row number of the table. `getTabellenZelle` depends on this.
    const Texte& werte = getSpalte(*tabelle_, wertSpalte_);
    indiziereKategorien(werte.size());
    const auto anzeige = tabelle_->find(wertSpalte_ + "_Display");
    if (anzeige == tabelle_->end()) {
        werte_ = Werteliste(werte, {});
    } else if (anzeige->second.size() == werte.size()) {
        // Values and display texts pair up by row, hence the test for equal length.
        werte_ = Werteliste(werte, anzeige->second);
        setWert(KEY_EnumerationOberflaechenwerte, werte_.getVerschiedeneOberflaechenwerte());
    } else {
        throw std::invalid_argument("Inconsistent table for columns " + wertSpalte_ + " and " + anzeige->first);
    }
    // A value may stand in several rows, for instance once per category, but is published once.
    // Display texts are thinned out separately, so the two published lists need not match by
    // position: values 1, 2 with the texts A, A give two values and one text.
    setWert(KEY_EnumerationWerte, werte_.getVerschiedeneWerte());
    setWert(KEY_Fehlertext, fehlertext_);
}

// Groups the rows by their cells in the category columns, in the order of `kategorieSpalten_`, and
// keeps the table's order within a group. Without category columns all rows fall under the empty
// key.
void FormatDefinitionString::indiziereKategorien(std::size_t anzahlZeilen) {
    for (std::size_t nummer = 0; nummer < anzahlZeilen; ++nummer) {
        Texte kategorieWerte;
        for (const std::string& name : kategorieSpalten_) {
            kategorieWerte.push_back(getSpalte(*tabelle_, name).at(nummer));
        }
        kategorieIndex_[std::move(kategorieWerte)].push_back(leseZeile(*tabelle_, wertSpalte_, nummer));
    }
}

const std::string& FormatDefinitionString::getSpaltenwert(std::string_view wert, std::string_view name) const {
    return tabelle_ == nullptr ? getKategorie(std::string(wert), std::string(name)) : getTabellenZelle(wert, name);
}

const std::string& FormatDefinitionString::getKategorie(const std::string& wert, const std::string& name) const {
    // The pointer form of `any_cast` gives null instead of throwing when the entry holds no
    // `Kategorien`.
    const auto* kategorien = boost::any_cast<Kategorien>(&getWert(KEY_EnumerationCategoryValues));
    if (kategorien == nullptr || !kategorien->contains(wert)) {
        return keinText();
    }
    const Zeile& zeile = kategorien->at(wert);
    const auto zelle = zeile.find(name);
    return zelle == zeile.end() ? keinText() : zelle->second;
}

const std::string& FormatDefinitionString::getTabellenZelle(std::string_view wert, std::string_view name) const {
    const auto spalte = tabelle_->find((wertSpalte_ + '.').append(name));
    // The lookup must come before `getPosition`, which answers the list's length for an unknown
    // value and would make `at` throw. A repeated value answers from its first row.
    if (spalte == tabelle_->end() || !werte_.enthaelt(wert, false)) {
        return keinText();
    }
    return spalte->second.at(werte_.getPosition(wert));
}

const std::vector<FormatDefinitionString::Zeile>& FormatDefinitionString::getZeilenFuerKategorien(
    const std::vector<std::string>& kategorieWerte) const {
    static const std::vector<Zeile> keine;
    const auto zeilen = kategorieIndex_.find(kategorieWerte);
    return zeilen == kategorieIndex_.end() ? keine : zeilen->second;
}

std::set<std::string> FormatDefinitionString::getWerteFuerKategorien(
    const std::vector<std::string>& kategorieWerte) const {
    std::set<std::string> werte;
    for (const Zeile& zeile : getZeilenFuerKategorien(kategorieWerte)) {
        // The cell is there in each row, because `leseZeile` collected the columns by this very
        // name as prefix.
        werte.insert(zeile.at(wertSpalte_));
    }
    return werte;
}

}  // namespace sorvikrules_51_0
