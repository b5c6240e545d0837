#pragma once

#include <string>

namespace quor::print2::businesslogic {

// The fields of a sender, each as the suffix of its name. Value types.

/// The kinds of sender, by the fields that make up the name line.
enum AbsenderArt : int {
    ABSENDER_PERSON = 0,        ///< `titel`, `vorname` and `name`.
    ABSENDER_FIRMA = 1,         ///< `name` alone.
    ABSENDER_BEZEICHNUNG = 2,   ///< `bezeichnung` alone.
    ABSENDER_GEMEINSCHAFT = 3,  ///< `name` alone.
};

struct AbsenderNamenFelder {
    std::string titel;
    std::string bezeichnung;
    std::string anrede;  ///< Not printed.
    std::string vorname;
    std::string name;
    std::string namensvorsatz;  ///< Not printed.
    std::string namenszusatz;   ///< Not printed.
    std::string telefon;
    std::string email;  ///< Empty when there is no such field.
};

struct AbsenderAnschriftFelder {
    std::string strasse;
    std::string hausnummer;
    std::string hausnummerZusatz;
    std::string ergaenzung;  ///< Not printed.
    std::string plz;
    std::string ort;
    std::string staat;  ///< Stands before the postal code of a foreign address.
    std::string postfach;
};

}  // namespace quor::print2::businesslogic
