/*
 * Maps the result codes that a run can end with to fixed sentences for the user, with one general
 * sentence for codes that have none of their own.
 */
#include "host/ResultText.h"

#include "host/print/PrintEngine.h"
#include "quorapi/plugin/ResultCodes.h"

namespace quor::host {

// The views point at string literals, which live as long as the program. A text put together here
// at run time would leave the caller with a dangling view.
std::string_view describeResult(int code) {
    using namespace plugin2::iface;
    switch (code) {
        case RESULT_NO_SELECT_LIST:
            return "The data type has no select lists.";
        case RESULT_NO_HEADER_DATA:
            return "The receiver was checked before the header had been read.";
        case RESULT_INVALID_BUNDESFINANZAMTNUMMER:
            return "The receiver is not a known tax office.";
        case RESULT_INVALID_LANDESKUERZEL:
            return "The receiver is not a known Land.";
        case RESULT_NOT_SUPPORTED:
            return "The plug-in does not offer this operation.";
        case RESULT_INVALID_EMPFAENGER:
            return "The receiver in the NutzdatenHeader is missing or wrong for this data type.";
        case RESULT_INVALID_DOCUMENT:
            return "The request is not well-formed UTF-8 XML, or a Zusatz/Info text starts with \"#!\".";
        case RESULT_ONLY_ONE_NUTZDATENBLOCK:
            return "The request has a second Nutzdatenblock, but only one is allowed.";
        case RESULT_TOO_MANY_NUTZDATENBLOECKE:
            return "The request has more Nutzdatenblock elements than are allowed.";
        case PAGE_DESCRIPTION_FAILED:
            return "The print template could not be laid out.";
        case PDF_NOT_WRITTEN:
            return "The PDF could not be written.";
        // `RESULT_GENERAL_ERROR`, which `runRequest` answers after logging an exception, ends up
        // here, and so the sentence points to the log. `RESULT_OK` has no case either, so the
        // caller must sort out success first.
        default:
            return "The request could not be completed; the log names the cause.";
    }
}

}  // namespace quor::host
