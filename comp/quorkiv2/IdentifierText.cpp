/*
 * Renders an identifier's path and indices as text, either in full with an index behind each
 * segment or as a short form of the last segment. A star stands where no index is known.
 */
#include "comp/quorkiv2/IdentifierText.h"

#include <limits>

#include "comp/quorkiv2/KivIdentifier.h"

namespace quor::kiv2 {
namespace {

constexpr const char* NO_INDEX = "*";

// Unresolved indices appear as 0 in the full path; the short form prints the stored number
// instead.
std::string pfadIndexText(int index) {
    return std::to_string(index == rules::INDEX_UNRESOLVED ? 0 : index);
}

}  // namespace

// The last segment always takes the last index, and earlier ones take theirs by level as long as
// it is not that last one. "/A/B/C" with the indices 2 and 3 becomes "/A[2]/B[*]/C[3]". A name
// without a slash gives an empty text.
std::string makePfadText(const rules::IIdentifier& identifier) {
    const std::string& name = identifier.getName();
    const std::vector<int>& indices = identifier.getIndices();
    std::string text;
    std::size_t level = 0;
    for (std::size_t start = name.find('/'); start != std::string::npos; ++level) {
        const std::size_t end = name.find('/', start + 1);
        text.append(name, start, end - start) += '[';
        if (end == std::string::npos) {
            text += indices.empty() ? NO_INDEX : pfadIndexText(indices.back());
        } else {
            text += level + 1 < indices.size() ? pfadIndexText(indices[level]) : NO_INDEX;
        }
        text += ']';
        start = end;
    }
    return text;
}

// "/A/B" with the indices 1 and 2 and a usb of 5 becomes "B/1.2@5". A single index 4 is both first
// and last and gives "B/4.4".
std::string makeKurzText(const rules::IIdentifier& identifier) {
    const std::vector<int>& indices = identifier.getIndices();
    std::string text = lastPathSegment(identifier) + '/';
    text += indices.empty() ? NO_INDEX : std::to_string(indices.front());
    text += '.';
    text += indices.empty() ? NO_INDEX : std::to_string(indices.back());
    if (const int usb = identifier.getUsb(); usb != KivIdentifier::NO_USB) {
        text += '@';
        // The smallest int differs from `NO_USB`, so it gets past the test above, but is printed
        // as the value of `NO_USB`.
        text += std::to_string(usb == std::numeric_limits<int>::min() ? KivIdentifier::NO_USB : usb);
    }
    return text;
}

std::string lastPathSegment(const rules::IIdentifier& identifier) {
    const std::string& name = identifier.getName();
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string firstPathSegment(const rules::IIdentifier& identifier) {
    const std::string& name = identifier.getName();
    // The search starts behind the leading slash, which the name is expected to have. "/A/B" gives
    // "A", but "/A" gives an empty text, as no second slash follows.
    const std::size_t slash = name.find('/', 1);
    return slash == std::string::npos ? std::string() : name.substr(1, slash - 1);
}

}  // namespace quor::kiv2
