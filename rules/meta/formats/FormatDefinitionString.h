#pragma once

#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/api/ITableCache.h"
#include "rules/meta/formats/FormatDefinitionBasis.h"
#include "rules/meta/formats/FormatRecords.h"
#include "rules/meta/formats/Werteliste.h"
#include "rules/meta/text/Regex.h"

namespace sorvikrules_51_0 {

/// The format of free texts and of the three kinds of enumeration. Ownership and threads: see `IFormatDefinition`.
class FormatDefinitionString : public FormatDefinitionBasis {
public:
    /// The values of "Feldtyp".
    static constexpr std::string_view FELDTYP_STRING = "String";
    static constexpr std::string_view FELDTYP_ENUMERATION = "Enumeration";
    static constexpr std::string_view FELDTYP_OFFENE_ENUMERATION = "NichtAbgeschlosseneEnumeration";

    /// The cells of one row by column name.
    using Zeile = std::map<std::string, std::string>;
    /// The value of "EnumerationCategoryValues": the categories of each value.
    using Kategorien = std::map<std::string, Zeile>;

    explicit FormatDefinitionString(const StringFormatRecord& record);
    /// Throws `std::out_of_range` when category values are missing.
    explicit FormatDefinitionString(const EnumerationFormatRecord& record);
    explicit FormatDefinitionString(const OffeneEnumerationFormatRecord& record);
    /// `tabellen` must outlive the format. Throws `std::out_of_range` for a table or column that is missing or too
    /// short, and `std::invalid_argument` when values and display texts differ in number.
    FormatDefinitionString(const TabellenEnumerationFormatRecord& record, const ITableCache& tabellen);

    /// The first check compiles the pattern. Every check throws `std::runtime_error` when it does not compile.
    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* metaDaten) const override;
    int getTyp() const override { return FORMAT_STRING; }
    std::string convert(std::string_view wert, const DarstellungsKontext& kontext, bool zurDarstellung,
                        const IDefdatenSteuernummer* defdaten) const override;
    /// A closed enumeration sorts in the order of its list, anything else by the alphabet.
    int vergleiche(std::string_view a, std::string_view b) const override;

    int getMetaMinLaenge() const { return metaMinLaenge_; }
    int getMetaMaxLaenge() const { return metaMaxLaenge_; }
    /// Whether the field hands its values on without check or conversion.
    bool isOhneKonvertierung() const { return ohneKonvertierung_; }
    /// The field's own error text, else the built-in one.
    std::string getEnumerationFehlertext() const;

    /// A value's category, or its cell in the table's column "<value column>.<name>". Empty when there is none.
    const std::string& getSpaltenwert(std::string_view wert, std::string_view name) const;
    /// The table's rows with exactly these cells in the category columns. A row holds the columns whose names begin
    /// with that of the value column.
    const std::vector<Zeile>& getZeilenFuerKategorien(const std::vector<std::string>& kategorieWerte) const;
    /// The values of those rows.
    std::set<std::string> getWerteFuerKategorien(const std::vector<std::string>& kategorieWerte) const;
    const std::string& getWertSpalte() const { return wertSpalte_; }
    const std::vector<std::string>& getKategorieSpalten() const { return kategorieSpalten_; }

private:
    const Regex& getMuster() const;
    int meldeFalschesMuster(std::string_view text, const FormatPruefKontext& kontext) const;
    void indiziereKategorien(std::size_t anzahlZeilen);
    const std::string& getKategorie(const std::string& wert, const std::string& name) const;
    const std::string& getTabellenZelle(std::string_view wert, std::string_view name) const;

    int minLaenge_ = KEINE_GRENZE;
    int maxLaenge_ = KEINE_GRENZE;
    int metaMinLaenge_ = KEINE_GRENZE;
    int metaMaxLaenge_ = KEINE_GRENZE;
    std::string muster_;
    std::string fehlertext_;
    bool zeilenumbruchErlaubt_ = false;
    bool ohneKonvertierung_ = false;
    Werteliste werte_;  ///< Empty unless the enumeration is closed.

    const Tabelle* tabelle_ = nullptr;
    std::string wertSpalte_;
    std::vector<std::string> kategorieSpalten_;
    std::map<std::vector<std::string>, std::vector<Zeile>> kategorieIndex_;

    mutable std::once_flag musterUebersetzt_;
    mutable std::optional<Regex> regex_;
    mutable std::exception_ptr musterFehler_;
};

}  // namespace sorvikrules_51_0
