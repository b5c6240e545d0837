/*
 * Sets a text by trial: it is broken into lines at one font size, checked against the room, and
 * broken again from the start at a smaller size if it does not fit. The length of each line is
 * asked for at its own depth, so the room need not be a rectangle. Widths and heights are in
 * millimetres, converted from the font size in points.
 */
#include "host/print/TextBlock.h"

#include <algorithm>

#include "host/print/WinAnsi.h"

namespace quor::host {
namespace {

// As parts of the font size.
constexpr double LINE_HEIGHT = 1.2;
constexpr double ASCENT = 0.95;

// A size of 10 is followed by 9, then 8.1, until the minimum is reached.
constexpr double SHRINK_STEP = 0.9;

/// Breaks lines for one font size and length.
class LineBreaker {
public:
    LineBreaker(const CharacterWidths& widths, double fontSize, double maxWidth)
        : widths_(&widths), scale_(fontSize * MM_PER_POINT), maxWidth_(maxWidth) {}

    /// Takes at least one character off a text that is not empty.
    TextBlock::Line takeLine(std::string_view& text) const {
        std::size_t end = fittingLength(text, maxWidth_);
        if (end < text.size() && text[end] != '\n') {
            // The search includes the character at `end`: with room for two letters, "ab cd"
            // breaks at the blank behind "ab" and keeps the word whole. A blank at position 0 does
            // not count, since breaking there would take nothing off the text.
            const std::size_t blank = text.rfind(' ', end);
            end = blank != std::string_view::npos && blank > 0 ? blank : std::max<std::size_t>(end, 1);
        }
        const std::string_view line = text.substr(0, end);
        // Blanks at the break vanish together with at most one line feed, so a second feed in a
        // row yields an empty line.
        text.remove_prefix(std::min(text.find_first_not_of(' ', end), text.size()));
        if (text.starts_with('\n')) {
            text.remove_prefix(1);
        }
        return measured(std::string(line.substr(0, line.find_last_not_of(' ') + 1)));
    }

    TextBlock::Line withEllipsis(const std::string& line) const {
        // Shortens the line until the ellipsis fits too; if not even that has room, the ellipsis
        // stands alone.
        const std::size_t kept = fittingLength(line, maxWidth_ - widthOf(WIN_ANSI_ELLIPSIS));
        return measured(line.substr(0, kept) + WIN_ANSI_ELLIPSIS);
    }

private:
    double widthOf(char c) const { return (*widths_)[static_cast<unsigned char>(c)] * scale_; }

    std::size_t fittingLength(std::string_view text, double room) const {
        std::size_t length = 0;
        while (length < text.size() && text[length] != '\n' && widthOf(text[length]) <= room) {
            room -= widthOf(text[length++]);
        }
        return length;
    }

    TextBlock::Line measured(std::string text) const {
        TextBlock::Line line = {std::move(text), 0};
        for (const char c : line.text) {
            line.width += widthOf(c);
        }
        return line;
    }

    const CharacterWidths* widths_;
    double scale_;
    double maxWidth_;
};

TextBlock breakLines(std::string_view text, const Font& font, const CharacterWidths& widths, const Room& room) {
    TextBlock block = {font, {}};
    while (!text.empty()) {
        // The height so far is the depth of the line about to be added.
        const LineBreaker breaker(widths, font.size, room.lengthAt(block.height()));
        block.lines.push_back(breaker.takeLine(text));
        // The new line is already counted in the height. With lines of 4 in a room of 10, the
        // second one is the last, because 8 + 4 exceeds 10. A text that is not empty gets one line
        // even in a room too low for it.
        const bool isFull = block.height() + block.lineHeight() > room.height || room.lengthAt(block.height()) <= 0;
        if (isFull && !text.empty()) {
            block.lines.back() = breaker.withEllipsis(block.lines.back().text);
            block.cut = true;
            break;
        }
    }
    return block;
}

bool fits(const TextBlock& block, const Room& room) {
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        // A line takes at least one character however short it must be, so it can still be too
        // wide.
        if (block.lines[i].width > room.lengthAt(block.lineHeight() * static_cast<double>(i))) {
            return false;
        }
    }
    return !block.cut && block.height() <= room.height;
}

}  // namespace

double TextBlock::lineHeight() const {
    return font.size * MM_PER_POINT * LINE_HEIGHT;
}

double TextBlock::ascent() const {
    return font.size * MM_PER_POINT * ASCENT;
}

double TextBlock::width() const {
    double widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

TextBlock fitText(std::string_view text, const Font& font, const CharacterWidths& widths, const Room& room) {
    // Trailing blanks and feeds would otherwise cost lines and shrink the font. A text of nothing
    // else gives a block without lines.
    text = text.substr(0, text.find_last_not_of(" \n") + 1);
    Font tried = font;
    while (true) {
        TextBlock block = breakLines(text, tried, widths, room);
        if (fits(block, room) || tried.size <= MIN_FONT_SIZE) {
            return block;
        }
        // The lower bound makes the last attempt use exactly the minimum size, which also ends the
        // loop.
        tried.size = std::max(MIN_FONT_SIZE, tried.size * SHRINK_STEP);
    }
}

}  // namespace quor::host
