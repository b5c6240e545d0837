#pragma once

#include <string>
#include <string_view>

namespace quor::platform {

// Conversions for file names. Any thread may call. A conversion that the system cannot do throws `std::system_error`.

struct CodePage {
    enum class Kind { ANSI, OEM };

    /// As iconv knows it. The code page must contain ASCII.
    const char* name;
    Kind kind;
};

inline constexpr CodePage UTF8_CODE_PAGE{"UTF-8", CodePage::Kind::ANSI};

/// The code page of file names: UTF-8, or the pinned one while a `PinnedCodePage` lives.
CodePage fileApiCodePage();

/// A byte that is no part of a character of the code page becomes U+FFFD.
std::u16string toUtf16(std::string_view text, const CodePage& codePage);

struct EncodedText {
    std::string text;
    /// Whether a character that the code page lacks has become "_".
    bool replaced = false;
};

EncodedText fromUtf16(std::u16string_view text, const CodePage& codePage);

/// Chooses another file-API code page, for tests. Pins nest; they must end in reverse order.
///
///     const PinnedCodePage codePage({"CP850", CodePage::Kind::OEM});
class PinnedCodePage {
public:
    explicit PinnedCodePage(const CodePage& codePage);
    ~PinnedCodePage();

    PinnedCodePage(const PinnedCodePage&) = delete;
    PinnedCodePage& operator=(const PinnedCodePage&) = delete;

private:
    CodePage codePage_;
    const CodePage* previous_;
};

}  // namespace quor::platform
