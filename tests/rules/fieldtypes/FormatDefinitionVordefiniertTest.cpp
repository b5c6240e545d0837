/*
 * Checks how a predefined format turns a field value into a result code and an error record. The
 * fixture holds the display settings, definition data and field identifier that a check needs, and
 * its helper passes them on together with the value. Tables and single tests then cover length
 * limits, suppressed errors, the choice between displayed and internal form, the simpler check
 * without a context, and access to the format through a field's record.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "rules/evaluation/check/DatenImpl.h"
#include "rules/evaluation/check/ErgebnisFacade.h"
#include "rules/meta/check/FormatPruefKontext.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "rules/meta/formats/FormatDefinitionVordefiniert.h"
#include "tests/support/rules/TestDatenart.h"
#include "tests/support/rules/TestDefdaten.h"

namespace sorvikrules_51_0 {

namespace {

class Vordefiniert : public testing::Test {
protected:
    // Conversion is switched on by default, so values are expected in their displayed form unless
    // a test changes info_.
    Vordefiniert() { info_.setWert("KonvertiereSteuernummer", "j"); }

    // The context is built from info_ on every call, so a test can change a setting between two
    // calls and see it take effect. It lives until the call returns, which suffices for the
    // pointer handed to the format.
    int pruefe(const IFormatDefinition& format, const char* wert, ErgebnisFacade& ergebnis, bool unterdrueckt) const {
        const DarstellungsKontext darstellung(',', info_, 2024);
        return format.pruefe({wert, &identifier_, &ergebnis, unterdrueckt, &darstellung, &defdaten_, nullptr, &daten_},
                             nullptr);
    }

    DarstellungsInformation info_;
    const test::TestDefdaten defdaten_;
    const RtExternalIdentifier identifier_{"F/Wert", 1, 1, 0};
    const DatenImpl daten_{};
};

// The record holds the minimum length, the maximum length and the type. Neither -1 nor 0 limits an
// EMail, and an IBAN ignores its limits: 22 characters pass with {30, 5}. The form is checked
// before the length, so "a@b" with a minimum of 8 reports the malformed address and not the
// missing characters. A test identification number gives 2 instead of 1.
TEST_F(Vordefiniert, ReportsOneErrorUnderItsKeyUnlessSuppressed) {
    const struct {
        VordefiniertFormatRecord record;
        const char* wert;
        int ergebnis;
        // Rows that expect no error can leave out the key and text. An empty text also matches
        // every message, so a row with just a key checks the key alone.
        const char* fehlerKey = "";
        const char* text = "";
    } cases[] = {
        {{30, 5, "IBAN"}, "DE25100200300123456789", 0},
        {{-1, -1, "IBAN"}, "DE26100200300123456789", 1, "ungueltigeIBAN", "abweichenden Prüfziffer"},
        {{-1, -1, "IDNr"}, "01234567888", 2, "testIDNummer", "Test-Identifikationsnummer"},
        {{6, 6, "EMail"}, "a@b.de", 0},
        {{0, 0, "EMail"}, "a@b.de", 0},
        {{8, -1, "EMail"}, "a@b.de", 1, "stringZuKurz", "mindestens 8 Zeichen"},
        {{-1, 5, "EMail"}, "a@b.de", 1, "stringZuLang", " 5 Zeichen"},
        {{8, -1, "EMail"}, "a@b", 1, "ungueltigeEmail", "ungültige E-Mail-Adresse"},
        {{-1, -1, "Steuernummer"}, "181/815/08155@91", 0},
        {{-1, -1, "Steuernummer"}, "181/815/08156@91", 1, "ungueltigeSteuernummer"},
        // Were the verifier to run after the failed conversion, there would be a second error.
        {{-1, -1, "Steuernummer"}, "181@91", 1, "ungueltigeSteuernummer", "Sie haben eine ungültige Steuernummer"},
        {{-1, -1, "Bundessteuernummer"}, "9116012345688", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wert);
        const FormatDefinitionVordefiniert format(c.record);
        ErgebnisFacade ergebnis;
        // The suppressed check runs first on the same result object. Had it recorded an error too,
        // the count below would be 2 instead of 1.
        EXPECT_EQ(pruefe(format, c.wert, ergebnis, true), c.ergebnis);
        EXPECT_EQ(pruefe(format, c.wert, ergebnis, false), c.ergebnis);
        ASSERT_EQ(ergebnis.getAnzahl(), c.ergebnis == 0 ? 0 : 1);
        for (const ErgebnisRecord& fehler : ergebnis.getErgebnisse()) {
            EXPECT_EQ(fehler.fehlerKey, c.fehlerKey);
            EXPECT_THAT(fehler.text, testing::HasSubstr(c.text));
            // The message must also name the field, by the path that the data object gives for the
            // identifier.
            EXPECT_THAT(fehler.text, testing::HasSubstr(daten_.getPfad(&identifier_)));
        }
    }
}

// With "j" the displayed form is converted before the check, and the internal number is refused.
// With "n" the two change places, although the format object stays the same.
TEST_F(Vordefiniert, TheDisplaySettingsDecideWhichFormIsValid) {
    const FormatDefinitionVordefiniert format(-1, -1, "EinheitswertAktenzeichen");
    ErgebnisFacade ergebnis;
    EXPECT_EQ(pruefe(format, "21/548/63166@BE", ergebnis, true), 0);
    EXPECT_EQ(pruefe(format, "1121054863166", ergebnis, true), 1);
    info_.setWert("KonvertiereSteuernummer", "n");
    EXPECT_EQ(pruefe(format, "21/548/63166@BE", ergebnis, true), 1);
    EXPECT_EQ(pruefe(format, "1121054863166", ergebnis, true), 0);
}

// Compare "181@91" in the table above, which ends as an ordinary error. Here nothing follows an @
// to name the Land, so an exception leaves the check and no record is added, even though errors
// are not suppressed.
TEST_F(Vordefiniert, ADisplayedTaxNumberWithoutItsLandIsWrongUseAndNoFormalError) {
    const FormatDefinitionVordefiniert format(-1, -1, "Steuernummer");
    ErgebnisFacade ergebnis;
    EXPECT_THROW(pruefe(format, "181/815/08155", ergebnis, false), std::runtime_error);
    EXPECT_EQ(ergebnis.getAnzahl(), 0);
}

// Without a context the length limits do not count, so six characters pass a minimum of 8. The
// test identification number gives 1 here, not 2.
TEST_F(Vordefiniert, APlainValueIsOnlyValidOrNot) {
    EXPECT_EQ(FormatDefinitionVordefiniert(8, -1, "EMail").pruefeWert("a@b.de", nullptr), 0);
    EXPECT_EQ(FormatDefinitionVordefiniert(-1, -1, "IDNr").pruefeWert("01234567888", nullptr), 1);
    EXPECT_EQ(FormatDefinitionVordefiniert(-1, -1, "Laenderkuerzel").pruefeWert("XX", &defdaten_), 1);
}

TEST_F(Vordefiniert, AFieldGetsItFromItsRecord) {
    // Static storage keeps the address handed to the field valid for as long as datenart exists.
    static constexpr VordefiniertFormatRecord RECORD{3, 20, "Steuernummer"};
    const test::TestDatenart datenart({.container = {{.pfad = "/F"}}, .felder = {test::feld("/F/StNr", &RECORD)}});
    const IFormatDefinition& format = datenart.format("StNr");
    EXPECT_EQ(format.getTyp(), 6);
    // any_cast throws unless the stored type matches exactly, so these lines also fix that the
    // name is held as a std::string and the lengths as int.
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), "Steuernummer");
    EXPECT_EQ(boost::any_cast<int>(format.getWert("MinLaenge")), 3);
    EXPECT_EQ(boost::any_cast<int>(format.getWert("MaxLaenge")), 20);
    EXPECT_EQ(format.vergleiche("abc", "ABD"), -1);

    const DarstellungsKontext darstellung(',', info_, 2024);
    EXPECT_EQ(format.convert("9181081508155", darstellung, true, &defdaten_), "181/815/08155@91");
    EXPECT_EQ(format.convert("181/815/08155@91", darstellung, false, &defdaten_), "9181081508155");
    // This overload returns just a string, so a failed conversion shows itself by the unchanged
    // value.
    EXPECT_EQ(format.convert("181@91", darstellung, false, &defdaten_), "181@91");
}

}  // namespace

}  // namespace sorvikrules_51_0
