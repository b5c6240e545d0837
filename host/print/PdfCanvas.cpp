/*
 * Writes texts and paths into a libharu document and converts millimetres from the top left corner
 * into PDF points. The calls are not tested singly; check() follows each group of them and throws
 * if the document holds an error. A page has to be added before anything is drawn, as page_ starts
 * out null.
 */
#include "host/print/PdfCanvas.h"

#include <algorithm>

#include "quorapi/print/PrintException.h"

namespace quor::host {
namespace {

// Glyph widths come in thousandths of the font size; 667 units become 0.667, to be multiplied by
// the size.
constexpr double GLYPH_UNITS = 1000;
constexpr std::size_t MAX_TITLE_LENGTH = 255;

HPDF_REAL real(double value) {
    return static_cast<HPDF_REAL>(value);
}

// PDF counts points from the bottom left corner.
HPDF_REAL pdfX(Point point) {
    return real(point.x / MM_PER_POINT);
}

// The y axis is turned over: the top edge, y 0, becomes about 842 points and the bottom edge, y
// 297, becomes 0.
HPDF_REAL pdfY(Point point) {
    return real((PAGE_HEIGHT - point.y) / MM_PER_POINT);
}

/// Document properties have an encoding of their own, which agrees with WinAnsi except here.
bool differsInProperties(unsigned char c) {
    return c >= 0x80 && c <= 0x9F;
}

}  // namespace

// document_ is declared before the two faces and so is initialised first; loadFace needs it.
PdfCanvas::PdfCanvas()
    : document_(HPDF_New(nullptr, nullptr)), regular_(loadFace("Helvetica")), bold_(loadFace("Helvetica-Bold")) {
    HPDF_SetCompressionMode(document_.get(), HPDF_COMP_ALL);
}

PdfCanvas::Face PdfCanvas::loadFace(const char* name) {
    Face face = {HPDF_GetFont(document_.get(), name, "WinAnsiEncoding"), {}};
    check();
    for (std::size_t code = ' '; code < face.widths.size(); ++code) {
        const auto character = static_cast<HPDF_BYTE>(code);
        face.widths[code] = HPDF_Font_TextWidth(face.font, &character, 1).width / GLYPH_UNITS;
    }
    return face;
}

void PdfCanvas::setTitle(std::string title) {
    title.resize(std::min(title.size(), MAX_TITLE_LENGTH));
    std::replace_if(title.begin(), title.end(), differsInProperties, '?');
    HPDF_SetInfoAttr(document_.get(), HPDF_INFO_TITLE, title.c_str());
    check();
}

void PdfCanvas::addPage() {
    page_ = HPDF_AddPage(document_.get());
    HPDF_Page_SetSize(page_, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    check();
}

void PdfCanvas::drawText(const std::string& text, const Font& font, Point start, Direction direction, double stretch) {
    HPDF_Page_SetRGBFill(page_, real(font.color.red), real(font.color.green), real(font.color.blue));
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetFontAndSize(page_, faceOf(font).font, real(font.size));
    // The first pair is the direction of the line, scaled by the stretch; the second points to the
    // top of the letters and stays unscaled, so they get narrower but not lower. At 90 degrees and
    // stretch 1 the four are 0, 1, -1, 0, and the text runs up the page.
    HPDF_Page_SetTextMatrix(page_, real(direction.cos() * stretch), real(direction.sin() * stretch),
                            real(-direction.sin()), real(direction.cos()), pdfX(start), pdfY(start));
    HPDF_Page_ShowText(page_, text.c_str());
    HPDF_Page_EndText(page_);
    check();
}

void PdfCanvas::drawPath(const std::vector<Point>& points, const Pen& pen) {
    HPDF_Page_SetRGBStroke(page_, real(pen.color.red), real(pen.color.green), real(pen.color.blue));
    HPDF_Page_SetLineWidth(page_, real(pen.width));
    HPDF_Page_MoveTo(page_, pdfX(points.front()), pdfY(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i) {
        HPDF_Page_LineTo(page_, pdfX(points[i]), pdfY(points[i]));
    }
    // Closing joins the last corner properly; otherwise two line ends would merely meet there.
    if (points.front() == points.back()) {
        HPDF_Page_ClosePath(page_);
    }
    HPDF_Page_Stroke(page_);
    check();
}

std::string PdfCanvas::save() {
    HPDF_SaveToStream(document_.get());
    check();
    HPDF_UINT32 size = HPDF_GetStreamSize(document_.get());
    std::string bytes(size, '\0');
    HPDF_ReadFromStream(document_.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    check();
    return bytes;
}

// HPDF_New was given no error handler, so a failure is noticed only by asking here.
void PdfCanvas::check() const {
    const HPDF_STATUS status = HPDF_GetError(document_.get());
    if (status != HPDF_OK) {
        throw print2::PrintException("libharu meldet den Fehler " + std::to_string(status), "host/print/PdfCanvas",
                                     __LINE__);
    }
}

}  // namespace quor::host
