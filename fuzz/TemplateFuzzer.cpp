// Any text as a page description: the engine makes a PDF of it or refuses it with a PrintException.

#include <cstdint>
#include <string>

#include "comp/plugins/checkLumo/print/PrintClasses.h"
#include "comp/quorkiv2/print/PrintDaten.h"
#include "fuzz/FuzzInput.h"
#include "host/print/PrintEngine.h"
#include "quorapi/print/PrintException.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/host/FakeRequest.h"
#include "util/xml/XercesScope.h"

namespace quor::host {
namespace {

/// The first line is the request's footer, the rest the page description.
void run(fuzz::FuzzInput input) {
    test::FakeHost host;
    test::FakeRequest request;
    request.fusstext = input.takeLine();
    kiv2::KivDaten block("Block");
    kiv2::PrintDaten printDaten(&block, 0, 1, nullptr, &request, "", nullptr);
    print2::ObjectFactory factory;
    lumo::registerPrintClasses(factory);
    try {
        const std::string pdf = PrintEngine(host).render(&printDaten, factory, input.getRest());
        fuzz::require(pdf.starts_with("%PDF-") && pdf.ends_with("%%EOF\n"), "the PDF is whole");
    } catch (const print2::PrintException& error) {
        fuzz::require(!error.getMessage().starts_with("libharu"), "libharu gets only what it accepts");
    }
}

}  // namespace
}  // namespace quor::host

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const quor::util::xml::XercesScope xerces;
    quor::host::run({data, size});
    return 0;
}
