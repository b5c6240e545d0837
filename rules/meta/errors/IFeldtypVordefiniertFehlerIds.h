/*
 * Provides numeric error ids as compile-time constants, without any state; a class derives from it
 * to use them unqualified, as `DefaultFehlerLookup` does. An id is looked up together with an
 * error key, and a pair that the table of texts does not know throws, so a number changed here
 * must change in the table too.
 */
#pragma once

namespace sorvikrules_51_0 {

/// The error ids that the verifiers of the predefined field types answer, each named after what is wrong.
class IFeldtypVordefiniertFehlerIds {
public:
    // Lets an object of a derived class be deleted through a pointer to this class.
    virtual ~IFeldtypVordefiniertFehlerIds() = default;

    /// In the table of error texts: the error key has one text for all its ids.
    static constexpr int ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;
    // `DefaultFehlerLookup` answers this id before it consults the table, so no entry is needed
    // for it.
    static constexpr int KEIN_FEHLER = 0;

    // The hundreds form a block for one kind of value and the last two digits tell its errors
    // apart: 101 and 102 here, 201 and 202 in the next block.
    static constexpr int BIC_AUFBAU = 101;
    static constexpr int BIC_LAENDERCODE = 102;

    static constexpr int BUFA_NR_AUFBAU = 201;
    static constexpr int BUFA_NR_UNBEKANNT = 202;

    static constexpr int BUNDESSTEUERNUMMER_UNGUELTIG = 301;
    static constexpr int DATUM_UNGUELTIG = 401;
    static constexpr int EMAIL_UNGUELTIG = 501;

    static constexpr int IBAN_AUFBAU = 601;
    static constexpr int IBAN_LAENDERCODE = 602;
    static constexpr int IBAN_LAENDERFORMAT = 603;
    static constexpr int IBAN_PRUEFZIFFER = 604;

    static constexpr int IDNR_AUFBAU = 701;
    static constexpr int IDNR_ZIFFERNHAEUFIGKEIT = 702;
    static constexpr int IDNR_LAENGE = 703;
    static constexpr int IDNR_PRUEFZIFFER = 704;
    static constexpr int IDNR_TESTNUMMER = 705;

    static constexpr int LAENDERKUERZEL_UNBEKANNT = 801;

    static constexpr int USTIDNR_AUFBAU = 901;
    static constexpr int USTIDNR_LAENGE_DE = 902;
    static constexpr int USTIDNR_ZU_KURZ = 903;
    static constexpr int USTIDNR_ZU_LANG = 904;
    static constexpr int USTIDNR_LAENDERREGEL = 905;

    static constexpr int STEUERNUMMER_AUFBAU = 1001;
    static constexpr int STEUERNUMMER_FINANZAMT = 1002;
    static constexpr int STEUERNUMMER_BEZIRK = 1003;
    static constexpr int STEUERNUMMER_NEGATIVMUSTER = 1004;
    static constexpr int STEUERNUMMER_PRUEFZIFFER = 1005;

    static constexpr int EWAZ_AUFBAU = 1601;
    static constexpr int EWAZ_FINANZAMT = 1602;
    static constexpr int EWAZ_PRUEFZIFFER = 1603;
    // The number leaves a gap after 1603. Look-ups go by value, so neither gaps nor the order of
    // these lines matter.
    static constexpr int EWAZ_KENNZIFFER = 1606;

    static constexpr int DEUTSCHE_USTIDNR_LAENGE = 1101;
    static constexpr int DEUTSCHE_USTIDNR_AUFBAU = 1102;
    static constexpr int DEUTSCHE_USTIDNR_PRUEFZIFFER = 1103;

    static constexpr int WIDNR_AUFBAU = 1701;
    static constexpr int WIDNR_PRUEFZIFFER = 1702;

    static constexpr int STRAFAZ_AUFBAU = 1801;
    static constexpr int STRAFAZ_PRUEFZIFFER = 1802;

    static constexpr int WIDNRU_AUFBAU = 1901;
    static constexpr int WIDNRU_PRUEFZIFFER = 1902;

    // A block apart from 601 to 604, so the two groups of IBAN ids cannot be confused.
    static constexpr int IBAN_INTERNATIONAL_AUFBAU = 2001;
    static constexpr int IBAN_INTERNATIONAL_LAENDERFORMAT = 2002;
    static constexpr int IBAN_INTERNATIONAL_PRUEFZIFFER = 2003;
};

}  // namespace sorvikrules_51_0
