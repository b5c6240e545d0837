#pragma once

#include <string_view>
#include <vector>

#include "rules/evaluation/controller/RuntimeController.h"

namespace sorvikrules_51_0 {

// Rule functions about the shape of repeated data. A form is a top-level container, and a USB number an internal one. A
// gap may still be filled, so finding one is `UNDECIDED`. RuleFunctions.h says what holds for all of them.

/// Whether the form holds a value there. `INDEX_UNSPECIFIED` stands for any index or any USB.
ValidType formularExistiert(const RuntimeController& controller, std::string_view form, int index, int usb);
/// Whether it does not, although it is applicable. The template, which may be empty, has the key for `INDEX_ALL`.
ValidType formularFehlt(const RuntimeController& controller, std::string_view form, int index, int usb,
                        const IndexTemplate& indexTemplate);

/// Whether the document's numbers of the form's USBs are other than 1 to n.
ValidType usbNummernLueckenhaft(const RuntimeController& controller, std::string_view form);
/// The same for the form's indices under one USB. `index` is not read.
ValidType wiederholungenLueckenhaft(const RuntimeController& controller, std::string_view form, int index, int usb);

// These two are for fields directly in a form, whose second index is the row; without one they throw
// `std::out_of_range`.

/// Whether the rows with a value are 1 to n.
ValidType zeilenLueckenlos(const RuntimeController& controller, const IterationState& state,
                           const IndexTemplates& templates);
/// Whether the state's row has a value and the row before it has none.
ValidType zeilenNichtAufsteigend(const RuntimeController& controller, const IterationState& state,
                                 const IndexTemplates& templates);

/// Whether the templates have the same values at this position as at another that differs only in `layers` or the row.
/// The first call with a cache finds all such positions, as `RuntimeController::makeUniquenessRange` spans them; later
/// calls only look theirs up.
ValidType wiederholungNichtEindeutig(const RuntimeController& controller, const IterationState& state,
                                     const IndexTemplates& templates, const std::vector<int>& layers,
                                     RepetitionNotUniqueErrorCache& cache, int registryLayer);

}  // namespace sorvikrules_51_0
