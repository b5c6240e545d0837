#include <gmock/gmock.h>

#include "util/xml/XmlResultSet.h"
#include "util/xml/XmlText.h"

namespace quor::util::xml {
namespace {

std::string decoded(std::string_view text) {
    return decodeXmlText(text.data(), text.size());
}

TEST(XmlText, DecodesReferences) {
    const std::pair<const char*, const char*> cases[] = {
        {"A &amp; B", "A & B"},
        {"&LT;x&GT;&apos;&Quot;", "<x>'\""},
        {"&#65;&#x42;&#xe4;&#8364;", "ABä€"},
        {"&#x10043;S", "\U00010043S"},
        {"&#x10FFFF;", "\U0010FFFF"},
        {"&#xD7FF;&#xE000;", "\uD7FF\uE000"},
        {"&#X41;", ""},
        {"&#6a;", ""},
        {"&#-1;", ""},
        {"x &nbsp; y", ""},
        {"Fish & Chips", ""},
        {"a&", ""},
        {"a&amp", ""},
        {"a&#65", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(decoded(text), expected) << text;
    }
}

TEST(XmlText, RefusesReferencesToNoCharacter) {
    const std::pair<std::string, std::string> cases[] = {{"&#;", "0"},
                                                         {"&#x;", "0"},
                                                         {"&#xD800;", "55296"},
                                                         {"&#57343;", "57343"},
                                                         {"&#x110000;", "1114112"},
                                                         {"&#4294967363;", "4294967295"}};
    for (const auto& c : cases) {
        EXPECT_THAT([&] { decoded(c.first); },
                    testing::ThrowsMessage<XmlResultSet::ParseException>(
                        "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #" + c.second + " nicht zulaessig bei "));
    }
}

TEST(XmlText, StripsComments) {
    const std::pair<const char*, const char*> cases[] = {{"a<!-- c -->b<!--d-->c", "abc"},
                                                         {"a<!-->b", "ab"},
                                                         {"a<!-- <!-- > -->b-->", "ab-->"},
                                                         {"a<!-- b", "a"},
                                                         {"a<!-b", "a<!-b"}};
    for (const auto& [given, expected] : cases) {
        std::string text = given;
        stripXmlComments(text);
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
}  // namespace quor::util::xml
