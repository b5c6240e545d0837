/*
 * Cuts and measures slash-separated paths by searching for their slashes; nothing is normalised or
 * checked for being well formed.
 */
#include "rules/meta/text/PfadText.h"

#include <algorithm>

namespace sorvikrules_51_0 {

std::string getElternPfad(std::string_view pfad) {
    return std::string(pfad.substr(0, pfad.rfind('/')));
}

std::string getErstesPfadSegment(std::string_view pfad) {
    const std::string_view rest = pfad.substr(1);
    return std::string(rest.substr(0, rest.find('/')));
}

std::string getLetztesPfadSegment(std::string_view pfad) {
    return std::string(pfad.substr(pfad.rfind('/') + 1));
}

int countSlashes(std::string_view pfad) {
    return static_cast<int>(std::count(pfad.begin(), pfad.end(), '/'));
}

int layerOfPath(std::string_view pfad) {
    // "/A" gives 0 and "/A/B/C" gives 2; a text without a slash gives -1.
    return countSlashes(pfad) - 1;
}

std::string pathPrefix(std::string_view pfad, int layer) {
    std::size_t end = 0;
    for (int i = 0; i <= layer && end != std::string_view::npos; ++i) {
        // For "/A/B/C" and layer 1 this finds 2, then 4, which leaves "/A/B". A negative layer
        // gives the empty text.
        end = pfad.find('/', end + 1);
    }
    return std::string(pfad.substr(0, end));
}

}  // namespace sorvikrules_51_0
