#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "rules/evaluation/check/DatenImpl.h"
#include "rules/evaluation/check/ErgebnisFacade.h"
#include "rules/evaluation/check/ValidationLogger.h"
#include "rules/meta/api/IFormatDefinition.h"
#include "rules/meta/check/FormatPruefKontext.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "tests/support/rules/RecordingLogger.h"

namespace sorvikrules_51_0::test {

DarstellungsInformation darstellung(std::initializer_list<std::pair<std::string_view, std::string_view>> werte);

/// What the formal check of a value reported; both empty for a valid one.
struct Befund {
    std::string fehlerKey;
    std::string text;

    /// Whether the text is the built-in one of the error, with all its placeholders filled. 0 stands for no text.
    bool hatText(int fehlerId) const;
};

/// All that a format needs to check a value of the field "/[]/F[1]" of the example data type.
class Pruefstand {
public:
    explicit Pruefstand(const DarstellungsInformation& info = {});
    /// Under a data type whose decimal separator is `dezimalTrenner`.
    Pruefstand(const DarstellungsInformation& info, char dezimalTrenner);

    FormatPruefKontext kontext(std::string_view wert, bool meldungUnterdrueckt = false);
    /// Throws `std::logic_error` unless the check's answer agrees with what it reported.
    Befund pruefe(const IFormatDefinition& format, std::string_view wert);

    const DarstellungsKontext darstellungsKontext;
    ErgebnisFacade ergebnis;
    RecordingLogger log;  ///< Disabled at first.

private:
    RtExternalIdentifier identifier_;
    ValidationLogger logger_;
    DatenImpl daten_;
};

}  // namespace sorvikrules_51_0::test
