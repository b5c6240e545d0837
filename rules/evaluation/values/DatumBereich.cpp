/*
 * Holds two bounds and tests ranges for overlap; a reversed range can be constructed, and the
 * overlap test sorts it out.
 */
#include "rules/evaluation/values/DatumBereich.h"

#include <algorithm>
#include <stdexcept>

namespace sorvikrules_51_0 {

DatumBereich::DatumBereich(boost::posix_time::ptime von, boost::posix_time::ptime bis,
                           const ValidationLogger& /*logger*/)
    : von_(von), bis_(bis) {
    if (von.is_not_a_date_time() || bis.is_not_a_date_time()) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::istGueltig() const {
    return von_ <= bis_;
}

bool DatumBereich::ueberlappt(const DatumBereich& other) const {
    // Without the validity checks a range from the 10th back to the 5th would overlap one from the
    // 1st to the 20th, since 5 >= 1 and 20 >= 10.
    return istGueltig() && other.istGueltig() && bis_ >= other.von_ && other.bis_ >= von_;
}

bool DatumBereich::ueberlapptMitEinem(const std::vector<DatumBereich>& others) const {
    return std::any_of(others.begin(), others.end(), [this](const DatumBereich& other) { return ueberlappt(other); });
}

}  // namespace sorvikrules_51_0
