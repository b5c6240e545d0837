/*
 * Checks the conversion between strings and the parser's UTF-16 text, and the three ways of
 * handling characters that the target encoding lacks.
 */
#include <gmock/gmock.h>

#include "util/xml/Transcoding.h"
#include "util/xml/XercesScope.h"

namespace quor::util::xml {
namespace {

TEST(Transcoding, ConvertsBothWays) {
    // Declared first and so destroyed last, after the transcoder and the text that depend on the
    // initialized library.
    const XercesScope xerces;
    const SharedTranscoder utf8 = createSharedTranscoder(false);
    const OwnedXmlText text = transcodeFromString("Grüße \U0001F600", *utf8);
    EXPECT_EQ(std::u16string(text.get()), u"Grüße \U0001F600");
    EXPECT_EQ(transcodeToString(text.get(), *utf8, TranscodeFailureMode::Throw), "Grüße \U0001F600");
    // The length counts UTF-16 units, not bytes: three units give the four bytes of Grü.
    EXPECT_EQ(transcodeToString(text.get(), 3, *utf8, TranscodeFailureMode::Throw), "Grü");
    EXPECT_EQ(transcodeToString(nullptr, *utf8, TranscodeFailureMode::Throw), "");
    // An unknown encoding is reported by a null pointer, so callers have to check the result.
    EXPECT_EQ(createTranscoder("no such encoding"), nullptr);
}

TEST(Transcoding, FailsAsTheCallerAsks) {
    const XercesScope xerces;
    const auto ascii = createTranscoder("US-ASCII");
    // The result has one question mark per character, not one per byte of its UTF-8 form.
    EXPECT_EQ(transcodeToString(u"Grüße", *ascii, TranscodeFailureMode::ReplaceNonAscii), "Gr??e");
    EXPECT_EQ(transcodeToString(u"Grüße", *ascii, TranscodeFailureMode::ReturnEmpty), "");
    EXPECT_THAT(
        [&] { transcodeToString(u"Grüße", *ascii, TranscodeFailureMode::Throw); },
        testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Fehler beim Transkodieren von Unicode: \"")));
}

}  // namespace
}  // namespace quor::util::xml
