/*
 * Checks how a formal error is reported: the key decides the returned code, the context decides
 * whether a record is written, and placeholders in the text are replaced by the field's path.
 */
#include <gtest/gtest.h>

#include "rules/meta/check/Fehlermeldung.h"
#include "tests/support/rules/Pruefstand.h"

namespace sorvikrules_51_0 {
namespace {

TEST(Fehlermeldung, RecordsTheErrorUnlessSuppressedAndAnswersByItsKey) {
    test::Pruefstand stand;
    // The flag in the context suppresses the record but not the answer, so these two calls still
    // return their codes and leave the result list empty.
    EXPECT_EQ(meldeFormalenFehler("feldLeer", "still", stand.kontext("", true)), PRUEFUNG_FEHLER);
    EXPECT_EQ(meldeFormalenFehler("testIDNummer", "still", stand.kontext("", true)), PRUEFUNG_TEST_ID_NUMMER);
    EXPECT_EQ(meldeFormalenFehler("feldLeer", "<fieldName> und <fieldName>", stand.kontext("")), PRUEFUNG_FEHLER);

    // Only the third call may have left a record. The ASSERT also protects the access to the first
    // element below.
    ASSERT_EQ(stand.ergebnis.getAnzahl(), 1);
    const ErgebnisRecord& record = stand.ergebnis.getErgebnisse().front();
    EXPECT_EQ(record.kind, ErgebnisRecord::Kind::FEHLER);
    EXPECT_EQ(record.regelName, "formalePruefung");
    EXPECT_EQ(record.fehlerKey, "feldLeer");
    EXPECT_EQ(record.text, "/[]/F[1] und /[]/F[1]");
}

TEST(Fehlermeldung, PutsTheValueInBeforeTheField) {
    test::Pruefstand stand;
    // The value contains a field placeholder itself. Putting the value in first gives $Feld$ ist
    // x$Feld$, and the second step then replaces both; in reverse order the one from the value
    // would remain.
    EXPECT_EQ(ersetzeFeldPlatzhalter("$Feld$ ist $Feld.Wert$", stand.kontext("x$Feld$")), "$/[]/F[1]$ ist x$/[]/F[1]$");
}

}  // namespace
}  // namespace sorvikrules_51_0
