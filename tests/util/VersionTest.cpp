/*
 * Checks how version numbers are parsed from loose text, compared and written, and pins the
 * versions that the library reports.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "util/Version.h"

namespace quor::util {
namespace {

TEST(Version, TakesRunsOfDigitsAsParts) {
    const struct {
        const char* text;
        // Whatever is not a digit separates, even a minus sign. Missing parts are filled up to
        // four with zeros, a fifth is kept, and a part above 32767 ends the parsing, so the 3 and
        // 4 behind 32768 are lost.
        std::vector<std::int16_t> parts;
        bool valid;
        std::string_view written;
    } cases[] = {
        {"a1-2, 003-32767", {1, 2, 3, 32767}, true, "1, 2, 3, 32767"},
        {"-1.2", {1, 2, 0, 0}, false, "1, 2, 0, 0"},
        {"0.0.0.0.5", {0, 0, 0, 0, 5}, true, ""},
        {"1.32768.3.4", {1, 0, 0, 0}, false, "1, 0, 0, 0"},
        {nullptr, {0, 0, 0, 0}, false, ""},
    };
    for (const auto& c : cases) {
        const Version version(c.text);
        EXPECT_EQ(version.getParts(), c.parts);
        EXPECT_EQ(version.isValid(), c.valid);
        EXPECT_EQ(version.toString(), c.written);
    }
}

TEST(Version, ComparesFourPartsAsSignedNumbers) {
    EXPECT_GT(Version("1.2.3.10"), Version("1.2.3.9"));
    EXPECT_EQ(Version::compare(Version("1.9.9.9"), Version("5")), -1);
    // The fifth part is ignored here.
    EXPECT_EQ(Version("1.2.3.4.5"), Version(1, 2, 3, 4));
    Version version;
    // Setters keep the low 16 bits as a signed number: 0xFFFF becomes -1 and 0x10002 becomes 2.
    version.setFirst(0xFFFF);
    version.setSecond(0x10002);
    version.setThird(3);
    version.setFourth(4);
    EXPECT_EQ(version, Version(-1, 2, 3, 4));
    EXPECT_LT(version, Version());
}

TEST(Version, KnowsTheVersionsOfTheLibrary) {
    std::ostringstream out;
    out << *makeFileVersion() << '|' << *makeProductVersion() << '|' << getVersionText();
    EXPECT_EQ(out.str(), "2024, 41, 2, 4|41, 2, 4, 0|39.2.0.0");
}

}  // namespace
}  // namespace quor::util
