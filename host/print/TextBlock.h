#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/print/Geometry.h"

namespace quor::host {

/// The width of each WinAnsi character of a typeface, as a part of the font size.
using CharacterWidths = std::array<double, 256>;

/// A WinAnsi text broken into lines. A value type.
struct TextBlock {
    struct Line {
        std::string text;
        double width;
    };

    Font font;
    std::vector<Line> lines;
    /// Whether the end of the text is missing.
    bool cut = false;

    double lineHeight() const;
    /// From the top of a line to its baseline.
    double ascent() const;
    double height() const { return lineHeight() * static_cast<double>(lines.size()); }
    double width() const;
};

/// Where a text may stand.
struct Room {
    /// The length of a line whose baseline lies that far below the first; 0 where there can be none.
    std::function<double(double depth)> lengthAt;
    double height;
};

/// Fits a text into its room. Lines break at line feeds and blanks, and inside a word that is too long for a line. Text
/// that needs more room is set smaller; what does not fit at `MIN_FONT_SIZE` is cut and ends in an ellipsis.
TextBlock fitText(std::string_view text, const Font& font, const CharacterWidths& widths, const Room& room);

}  // namespace quor::host
