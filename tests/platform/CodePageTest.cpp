#include <system_error>

#include <gtest/gtest.h>

#include "platform/CodePage.h"

namespace quor::platform {
namespace {

constexpr CodePage WESTERN{"CP1252", CodePage::Kind::ANSI};
constexpr CodePage CONSOLE{"CP850", CodePage::Kind::OEM};

TEST(CodePage, EncodesWithOneUnderscoreForEachMissingCharacter) {
    const struct {
        std::u16string_view wide;
        CodePage codePage;
        std::string_view text;
        bool replaced;
    } cases[] = {
        {{}, WESTERN, "", false},
        {u"ä€😀", UTF8_CODE_PAGE, "ä€😀", false},
        {u"ä€", WESTERN, "\xE4\x80", false},
        {u"ä€x", CONSOLE, "\x84_x", true},
        {u"Ł😀x", WESTERN, "__x", true},
        {u"\xD800x\xD800", UTF8_CODE_PAGE, "_x_", true},
    };
    for (const auto& c : cases) {
        const EncodedText encoded = fromUtf16(c.wide, c.codePage);
        EXPECT_EQ(encoded.text, c.text);
        EXPECT_EQ(encoded.replaced, c.replaced) << c.text;
    }
}

TEST(CodePage, DecodesOnBehindBrokenBytes) {
    EXPECT_EQ(toUtf16("\x84x", CONSOLE), u"äx");
    EXPECT_EQ(toUtf16("x\xFFy\xC3", UTF8_CODE_PAGE), u"x\uFFFDy\uFFFD");
    EXPECT_THROW(toUtf16("x", {"unknown", CodePage::Kind::ANSI}), std::system_error);
}

TEST(CodePage, ConvertsTextsLongerThanItsBuffer) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += "x😀";
    }
    EXPECT_EQ(fromUtf16(toUtf16(text, UTF8_CODE_PAGE), UTF8_CODE_PAGE).text, text);
}

}  // namespace
}  // namespace quor::platform
