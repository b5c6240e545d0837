#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <hpdf.h>

#include "host/print/Geometry.h"
#include "host/print/TextBlock.h"

namespace quor::host {

/// A PDF of A4 pages in Helvetica, held in memory; the only user of libharu. Texts are WinAnsi. It belongs to one
/// thread, and failures are thrown as `PrintException`.
class PdfCanvas {
public:
    PdfCanvas();

    const CharacterWidths& widthsOf(const Font& font) const { return faceOf(font).widths; }

    void setTitle(std::string title);
    /// Everything is drawn on the page added last.
    void addPage();
    /// `start` is on the baseline. A `stretch` below 1 makes the characters narrower.
    void drawText(const std::string& text, const Font& font, Point start, Direction direction, double stretch);
    /// `points` is not empty. A path that ends where it began is closed.
    void drawPath(const std::vector<Point>& points, const Pen& pen);

    /// The bytes of the file.
    std::string save();

private:
    struct Face {
        HPDF_Font font;
        CharacterWidths widths;
    };
    struct FreeDocument {
        void operator()(HPDF_Doc document) const { HPDF_Free(document); }
    };

    Face loadFace(const char* name);
    const Face& faceOf(const Font& font) const { return font.bold ? bold_ : regular_; }
    void check() const;

    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, FreeDocument> document_;
    Face regular_;
    Face bold_;
    HPDF_Page page_ = nullptr;
};

}  // namespace quor::host
