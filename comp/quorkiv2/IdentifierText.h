#pragma once

#include <string>

#include "comp/quorkiv2/Namespaces.h"
#include "rules/evaluation/identifiers/IIdentifier.h"

namespace quor::kiv2 {

// Texts for an identifier. They keep no state. An index that an identifier lacks is written "*".

/// Each segment of the name with its index. The last segment always takes the last index:
/// "/A/B/C" with 1, 2 gives "/A[1]/B[*]/C[2]".
std::string makePfadText(const rules::IIdentifier& identifier);
/// The last segment, the first and the last index, and the USB number if there is one: "Feld/1.3@2".
std::string makeKurzText(const rules::IIdentifier& identifier);

/// The whole name when it has no "/".
std::string lastPathSegment(const rules::IIdentifier& identifier);
/// "A" for "/A/B"; empty for a name with a single segment.
std::string firstPathSegment(const rules::IIdentifier& identifier);

}  // namespace quor::kiv2
