/*
 * Shows that a validator exception carries its message and the identity of the data type it arose
 * in, even when that type has no app version.
 */
#include <gmock/gmock.h>

#include "rules/meta/api/SorvikRulesException.h"
#include "tests/support/rules/TestDatenart.h"

namespace sorvikrules_51_0 {
namespace {

using testing::AllOf;
using testing::Property;

TEST(SorvikRulesException, NamesTheDataTypeWithOrWithoutAnAppVersion) {
    // The cast is needed because the elements of the braced list must agree on one type, and a
    // bare nullptr would not.
    for (const char* appVersion : {"3.1", static_cast<const char*>(nullptr)}) {
        const test::TestDatenart datenart(
            {.deskriptor = {.datenart = "XY", .appVersion = appVersion, .anwendung = "ABC"}});
        EXPECT_THAT([&] { wirfValidatorException("kaputt", datenart.meta()); },
                    testing::Throws<ValidatorException>(
                        AllOf(Property(&SorvikRulesException::whatString, "kaputt"),
                              Property(&SorvikRulesException::getAnwendung, "ABC"),
                              Property(&SorvikRulesException::getAppVersion, textOderLeer(appVersion)),
                              Property(&SorvikRulesException::getDatenart, "XY"))));
    }
}

}  // namespace
}  // namespace sorvikrules_51_0
