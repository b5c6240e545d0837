/*
 * Lists predefined field types in a constant table, so that one loop can try them all with a good
 * value and a bad one. The good values depend on the definition data in `TestDefdaten`: "9181",
 * for example, needs an entry for Land 91 there.
 */
#pragma once

namespace sorvikrules_51_0::test {

/// A predefined field type with a value that is valid under `TestDefdaten`.
struct Feldtyp {
    const char* name;
    // Differs in every row, unlike the error id: both DATUM types answer 401.
    const char* errorKey;
    const char* gueltig;
    int fehlerIdFuerText;  ///< What its verifier answers to the value "text".
};

// The value "29.02.04" is a leap day, so it also exercises the leap year rule. A changed number
// must keep its check digit right.
inline constexpr Feldtyp FELDTYPEN[] = {
    {"IDNr", "ungueltigeIDNummer", "12345678995", 703},
    {"Steuernummer", "ungueltigeSteuernummer", "9181081508155", 1001},
    {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer", "9181", 201},
    {"Laenderkuerzel", "ungueltigesLaenderkuerzel", "BY", 801},
    {"UStIdNr", "ungueltigeUStIDNr", "ATU13585627", 901},
    {"Bundessteuernummer", "ungueltigeBundessteuernummer", "9116012345688", 301},
    {"EMail", "ungueltigeEmail", "a@b.de", 501},
    {"EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen", "1121054863166", 1601},
    {"BIC", "ungueltigeBIC", "ABCDDEFF", 101},
    {"IBAN", "ungueltigeIBAN", "DE25100200300123456789", 601},
    {"DATUM_MMJJ", "ungueltigesDatumMMJJ", "12.99", 401},
    {"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ", "29.02.04", 401},
    {"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr", "123456788", 1101},
    {"WirtschaftsIdentifikationsnummer", "ungueltigeWirtschaftsIdentifikationsnummer", "DE012345679", 1701},
    {"StrafAktenzeichen", "ungueltigesStrafAktenzeichen", "1234D567812345672", 1801},
    {"WirtschaftsIdentifikationsnummerU", "ungueltigeWirtschaftsIdentifikationsnummerU", "DE012345679-00001", 1901},
    {"IBANinternational", "ungueltigeIBANinternational", "XY3912345678901234", 2001},
};

}  // namespace sorvikrules_51_0::test
