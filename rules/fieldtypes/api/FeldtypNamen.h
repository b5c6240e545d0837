/*
 * Gives the type names that serve as search keys in the verifier table and the error key table,
 * and by which `FeldtypVordefiniert` picks the types to convert. A new name has to be entered in
 * both tables before it can be used.
 */
#pragma once

#include <string_view>

/// The names of the predefined field types. They are compared exactly.
namespace sorvikrules_51_0::FeldtypNamen {

inline constexpr std::string_view ID_NR = "IDNr";
inline constexpr std::string_view STEUERNUMMER = "Steuernummer";
inline constexpr std::string_view BUNDESFINANZAMTSNUMMER = "Bundesfinanzamtsnummer";
inline constexpr std::string_view LAENDERKUERZEL = "Laenderkuerzel";
inline constexpr std::string_view UST_ID_NR = "UStIdNr";
inline constexpr std::string_view BUNDESSTEUERNUMMER = "Bundessteuernummer";
inline constexpr std::string_view EMAIL = "EMail";
inline constexpr std::string_view EINHEITSWERT_AKTENZEICHEN = "EinheitswertAktenzeichen";
inline constexpr std::string_view BIC = "BIC";
inline constexpr std::string_view IBAN = "IBAN";
inline constexpr std::string_view DATUM_MMJJ = "DATUM_MMJJ";
inline constexpr std::string_view DATUM_TTMMJJ = "DATUM_TTMMJJ";
// Starts in lower case, unlike its neighbours; "DeutscheUStIdNr" would find no verifier.
inline constexpr std::string_view DEUTSCHE_UST_ID_NR = "deutscheUStIdNr";
inline constexpr std::string_view W_ID_NR = "WirtschaftsIdentifikationsnummer";
inline constexpr std::string_view STRAF_AKTENZEICHEN = "StrafAktenzeichen";
// Extends the text of `W_ID_NR` by one letter, so matching by prefix would confuse the two, as it
// would `IBAN` and `IBAN_INTERNATIONAL`.
inline constexpr std::string_view W_ID_NR_U = "WirtschaftsIdentifikationsnummerU";
inline constexpr std::string_view IBAN_INTERNATIONAL = "IBANinternational";

}  // namespace sorvikrules_51_0::FeldtypNamen
