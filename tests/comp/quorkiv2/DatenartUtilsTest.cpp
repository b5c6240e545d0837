#include <string_view>

#include <gmock/gmock.h>

#include "comp/quorkiv2/DatenartUtils.h"

namespace quor::kiv2 {
namespace {

TEST(DatenartUtils, Base64LengthCountsOnlyTheAlphabet) {
    const std::pair<std::string_view, std::size_t> cases[] = {{{}, 0},     {"TWFu", 3},         {"TWE=", 2},
                                                              {"TQ==", 1}, {"+/09\r\nazAZ", 6}, {"-_@[`{\xc3\xa4", 0}};
    for (const auto& [text, length] : cases) {
        EXPECT_EQ(base64DecodedLength(text.data(), text.size()), length) << text;
    }
    EXPECT_EQ(base64DecodedLength(nullptr, 4), 0);
}

TEST(DatenartUtils, ARandomCodeAvoidsTheGivenTexts) {
    std::set<std::string> letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        letters.emplace(1, letter);
    }
    std::string code = "old";
    EXPECT_EQ(&makeRandomCode(code, letters), &code);
    EXPECT_THAT(code, testing::MatchesRegex("[1-9]{3}"));
}

}  // namespace
}  // namespace quor::kiv2
