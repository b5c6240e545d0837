#include <gmock/gmock.h>

#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

using Keys = IFormaleFehlerConstants;
using Ids = IFeldtypVordefiniertFehlerIds;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(DefaultFehlerLookup, HandsOutTextsWithTheInternalPlaceholders) {
    const std::pair<int, const char*> cases[] = {
        {KEIN_FORMALER_FEHLER, ""},
        {BETRAG_MIT_CENT_FORMAT_NEGATIV_ERLAUBT,
         "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder '-0<decimalSeparator>00' "
         "mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
        {FALSCHE_ANZAHL_INDICES,
         "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber "
         "<numberOfIndicesExpected> Indices erwartet."},
        {INDEX_OHNE_ANGABEN,
         "Sie haben angegeben, dass Sie Angaben für '$<fieldName>.Value$' machen möchten, haben aber außer der Angabe "
         "im Feld '$<fieldName>$' keine weiteren Angaben getätigt."},
        {ENUMERATION_UNGUELTIGER_WERT, "Das Feld '$Feld$' enthält einen ungültigen Wert."},
    };
    for (const auto& [id, text] : cases) {
        EXPECT_EQ(getFehlertext(id), text);
    }
}

TEST(DefaultFehlerLookup, ATextHasOnlyPlaceholdersThatItsCheckFills) {
    const std::vector<const char*> number = {"<decimalSeparator>",
                                             "<decimalSeparatorInvalid>",
                                             "<zeros>",
                                             "<numberOfDecimalPlaces>",
                                             "<maxNumberOfDecimalPlaces>",
                                             "<numberOfDigitsBeforeDecimalPoint>",
                                             "<minLength>",
                                             "<maxLength>",
                                             "<minValue>",
                                             "<maxValue>"};
    const struct {
        int first;
        int last;
        std::vector<const char*> filled;
    } groups[] = {
        {ZAHL_FORMAT_GANZZAHL, BETRAG_MIT_CENT_ZU_GROSS, number},
        {ZAHL_STELLIGKEIT, ZAHL_STELLIGKEIT, {"<maxLength>"}},
        {STRING_ZU_KURZ, STRING_ZU_KURZ, {"<minLength>"}},
        {STRING_ZU_LANG, STRING_ZU_LANG, {"<maxLength>"}},
        {STRING_MIT_NEWLINE, STRING_MIT_NEWLINE, {}},
        {JA_NEIN_FALSCH, JA_NEIN_FALSCH, {"<trueValue>", "<falseValue>"}},
        {JA_FALSCH, JA_FALSCH, {"<trueValue>"}},
        {DATUM_FORMAT, DATUM_VOR_1900, {"<dateFormat>"}},
        {TEILDATUM_MONAT_00_UNZULAESSIG, TEILDATUM_MONAT_0_OHNE_JAHR, {}},
        {DATUMSBEREICH_FORMAT, DATUMSBEREICH_VOR_1900, {"<timeIntervalFormat>"}},
    };
    for (const auto& group : groups) {
        for (int id = group.first; id <= group.last; ++id) {
            std::string text = StringUtil::replaceAll(getFehlertext(id), "<fieldName>", "Betrag");
            for (const char* placeholder : group.filled) {
                text = StringUtil::replaceAll(text, placeholder, "1");
            }
            EXPECT_THAT(text, testing::AllOf(HasSubstr("'$Betrag$'"), Not(HasSubstr("<")))) << id;
        }
    }
}

TEST(DefaultFehlerLookup, HasATextForEveryErrorOfThePredefinedTypes) {
    const struct {
        std::string_view key;
        int first;
        int last;
    } groups[] = {
        {Keys::ungueltigeBIC, Ids::BIC_AUFBAU, Ids::BIC_LAENDERCODE},
        {Keys::ungueltigeBundesfinanzamtsnummer, Ids::BUFA_NR_AUFBAU, Ids::BUFA_NR_UNBEKANNT},
        {Keys::ungueltigeBundessteuernummer, Ids::BUNDESSTEUERNUMMER_UNGUELTIG, Ids::BUNDESSTEUERNUMMER_UNGUELTIG},
        {Keys::ungueltigesDatumMMJJ, Ids::DATUM_UNGUELTIG, Ids::DATUM_UNGUELTIG},
        {Keys::ungueltigesDatumTTMMJJ, Ids::DATUM_UNGUELTIG, Ids::DATUM_UNGUELTIG},
        {Keys::ungueltigeEmail, Ids::EMAIL_UNGUELTIG, Ids::EMAIL_UNGUELTIG},
        {Keys::ungueltigeIBAN, Ids::IBAN_AUFBAU, Ids::IBAN_PRUEFZIFFER},
        {Keys::ungueltigeIDNummer, Ids::IDNR_AUFBAU, Ids::IDNR_PRUEFZIFFER},
        {Keys::testIDNummer, Ids::IDNR_TESTNUMMER, Ids::IDNR_TESTNUMMER},
        {Keys::ungueltigesLaenderkuerzel, Ids::LAENDERKUERZEL_UNBEKANNT, Ids::LAENDERKUERZEL_UNBEKANNT},
        {Keys::ungueltigeUStIDNr, Ids::USTIDNR_AUFBAU, Ids::USTIDNR_LAENDERREGEL},
        {Keys::ungueltigeSteuernummer, Ids::STEUERNUMMER_AUFBAU, Ids::STEUERNUMMER_PRUEFZIFFER},
        {Keys::ungueltigesEinheitswertAktenzeichen, Ids::EWAZ_AUFBAU, Ids::EWAZ_KENNZIFFER},
        {Keys::ungueltigeDeutscheUStIDNr, Ids::DEUTSCHE_USTIDNR_LAENGE, Ids::DEUTSCHE_USTIDNR_PRUEFZIFFER},
        {Keys::ungueltigeWirtschaftsIdentifikationsnummer, Ids::WIDNR_AUFBAU, Ids::WIDNR_PRUEFZIFFER},
        {Keys::ungueltigesStrafAktenzeichen, Ids::STRAFAZ_AUFBAU, Ids::STRAFAZ_PRUEFZIFFER},
        {Keys::ungueltigeWirtschaftsIdentifikationsnummerU, Ids::WIDNRU_AUFBAU, Ids::WIDNRU_PRUEFZIFFER},
        {Keys::ungueltigeIBANinternational, Ids::IBAN_INTERNATIONAL_AUFBAU, Ids::IBAN_INTERNATIONAL_PRUEFZIFFER},
    };
    for (const auto& group : groups) {
        for (int id = group.first; id <= group.last; ++id) {
            EXPECT_THAT(StringUtil::replaceAll(getFehlertext(group.key, id), "<fieldName>", "Konto"),
                        testing::AllOf(HasSubstr("'$Konto$'"), Not(HasSubstr("<"))));
        }
    }
    EXPECT_THAT(getFehlertext(Keys::ungueltigeIBAN, Ids::IBAN_PRUEFZIFFER), HasSubstr("abweichenden Prüfziffer"));
}

TEST(DefaultFehlerLookup, RefusesWhatTheTableLacks) {
    EXPECT_EQ(getFehlertext("fremd", 0), "");
    EXPECT_THAT([] { getFehlertext(89); }, ThrowsMessage<std::runtime_error>("Unbekannte fehlerId '89'\n"));
    EXPECT_THAT(
        [] { getFehlertext("ungueltigeIBAN", 605); },
        ThrowsMessage<std::runtime_error>("Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n"));
    EXPECT_THROW(getFehlertext(Keys::zahlZuLang, ZAHL_ZU_LANG), std::runtime_error);
}

}  // namespace
}  // namespace sorvikrules_51_0
