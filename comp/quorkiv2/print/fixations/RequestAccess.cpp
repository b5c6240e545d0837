/*
 * Passes each pointer on the way to the tax case through one null check, and builds the longer
 * ways from the shorter ones, so that callers get a reference or an exception.
 */
#include "comp/quorkiv2/print/fixations/RequestAccess.h"

#include <string_view>

#include "quorapi/print/PrintException.h"

namespace quor::print2::businesslogic {
namespace {

constexpr std::string_view NO_CONTEXT = "Kein Anfragekontext vorhanden - Druck wird abgebrochen";
constexpr std::string_view NO_STEUERFALL = "Kein Steuerfall vorhanden - Druck wird abgebrochen";

template <typename T>
const T& require(const T* object, std::string_view message) {
    if (object == nullptr) {
        // The line number is the same for every link; only the message tells a missing context
        // from a missing tax case.
        throw PrintException(message, "comp/quorkiv2/print/fixations/RequestAccess", __LINE__);
    }
    return *object;
}

}  // namespace

const iface::IRequestContext& requireRequestContext(const iface::IPrintDaten* printDaten) {
    // The inner check runs first, so null print data are never dereferenced; they give the same
    // message as a missing context.
    return require(require(printDaten, NO_CONTEXT).getRequestContext(), NO_CONTEXT);
}

const iface::ISteuerfall& requireSteuerfall(const iface::IRequestContext* context) {
    return require(require(context, NO_CONTEXT).getSteuerfall(), NO_STEUERFALL);
}

const iface::ISteuerfall& requireSteuerfall(const iface::IPrintDaten* printDaten) {
    return requireSteuerfall(&requireRequestContext(printDaten));
}

}  // namespace quor::print2::businesslogic
