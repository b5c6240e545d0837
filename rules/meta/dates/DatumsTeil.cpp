/*
 * Turns a German part letter into the matching constant, whose own letter is the pattern's: 'J'
 * gives the part found as 'y'.
 */
#include "rules/meta/dates/DatumsTeil.h"

#include <stdexcept>
#include <string>

namespace sorvikrules_51_0 {

DatumsTeil DatumsTeil::ausBuchstabe(char buchstabe) {
    switch (buchstabe) {
        case 'J':
            return JAHR;
        case 'M':
            return MONAT;
        case 'T':
            return TAG;
        default:
            throw std::runtime_error(std::string("Unerlaubte Eingabe ") + buchstabe);
    }
}

}  // namespace sorvikrules_51_0
