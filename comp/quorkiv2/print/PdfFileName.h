#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quor::kiv2 {

// The names of the PDF files of a print. The functions keep no state.

/// The file of one block, with "\" between its components. By block it is the block's name alone. Else it is the host's
/// template, into which several blocks put their name: for "%t", or before the extension.
///
///     makePdfFileName("out/p.pdf", "../A", false, true) == "out\\p_.._A.pdf"
///
/// The block's name comes from the request, so it never changes the directory: separators and ":" become "_".
std::string makePdfFileName(const std::string& fileNameTemplate, std::string_view blockName, bool nameByBlock,
                            bool severalBlocks);

/// A character that the code page lacks becomes "_", and a text that cannot be converted is kept; both with a warning.
std::string toFileApiCodepage(const std::string& utf8);

/// The fourth text of a record, "*" and its first. Throws `std::out_of_range` for a shorter record.
std::string joinWithStar(const std::vector<std::string>& record);

}  // namespace quor::kiv2
