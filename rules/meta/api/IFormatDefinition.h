#pragma once

#include <string>
#include <string_view>

#include <boost/any.hpp>

#include "rules/meta/api/PruefErgebnis.h"

namespace sorvikrules_51_0 {

class DarstellungsInformation;
class DarstellungsKontext;
class FormatPruefKontext;
class IDefdatenSteuernummer;
class IMetaDataValidierung;

/// What `IFormatDefinition::getTyp` answers.
enum FormatTyp : int {
    FORMAT_ZAHL = 0,
    FORMAT_STRING = 1,
    FORMAT_DATUM = 2,
    FORMAT_DATUM_BEREICH = 3,
    FORMAT_JA = 4,
    FORMAT_JA_NEIN = 5,
    FORMAT_VORDEFINIERT = 6,
};

/// The form that a field's value must have before any rule looks at it.
///
/// A format belongs to its field. It never changes, and any thread may use it.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;

    /// Reports the first error of the context's value and answers a `PruefErgebnis`. Only the date formats read
    /// `metaDaten`, and need it. A bad value does not throw; a bad definition and wrong use do, such as a displayed tax
    /// number without definition data or without its Land.
    virtual int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* metaDaten) const = 0;
    /// A property by its meta-data key; empty for a key that the format does not answer.
    virtual const boost::any& getWert(std::string_view schluessel) const = 0;
    /// How zero is written under the display settings; empty unless the format is one of numbers.
    virtual std::string getNullWert(const IMetaDataValidierung* metaDaten,
                                    const DarstellungsInformation& info) const = 0;
    /// A `FormatTyp`.
    virtual int getTyp() const = 0;
    /// Converts a value to its display form or back, without checking it. `defdaten` may be null.
    /// The date formats throw `std::out_of_range` for a day that the calendar does not have.
    virtual std::string convert(std::string_view wert, const DarstellungsKontext& /*kontext*/, bool /*zurDarstellung*/,
                                const IDefdatenSteuernummer* /*defdaten*/) const {
        return std::string(wert);
    }
    /// -1, 0 or 1 as `a` sorts before, with or after `b`. Both are in the internal form.
    virtual int vergleiche(std::string_view a, std::string_view b) const = 0;
};

}  // namespace sorvikrules_51_0
