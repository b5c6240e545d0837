// The header step and the receiver check. Input: a line each for the receiver rule and the block limit, then the
// request.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "comp/quorkiv2/HostLog.h"
#include "comp/quorkiv2/NdhProcessingService.h"
#include "fuzz/FuzzInput.h"
#include "quorapi/plugin/ResultCodes.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/host/FakeRequest.h"
#include "util/xml/SaxReader.h"
#include "util/xml/XercesScope.h"

namespace quor::kiv2 {
namespace {

using namespace iface;
using fuzz::require;
using test::FakeHost;
using test::FakeRequest;

/// A second opinion on the "#!" test, from the parser's own character events.
class ScriptFinder final : public xercesc::DefaultHandler {
public:
    // Stays true once set, so one matching Info anywhere in the document is enough.
    bool found = false;

    // An element counts only if all its open ancestors are on the path, which is when depth and
    // match count are equal. Namespaces are ignored. A step that does not repeat counts once per
    // parent, so a second NutzdatenHeader in the same block is passed over.
    void startElement(const XMLCh* /*uri*/, const XMLCh* name, const XMLCh* /*qualifiedName*/,
                      const xercesc::Attributes& /*attributes*/) override {
        if (depth_++ != matched_ || matched_ == PATH.size() || PATH[matched_].name != name) {
            return;
        }
        if (PATH[matched_].repeats || !seen_[matched_]) {
            seen_[matched_++] = true;
            // A newly entered parent may again match its first child, so the flag of the next step
            // is reset. Deeper flags are reset in turn when their own parents are entered.
            seen_[matched_] = false;
            text_.clear();
        }
    }

    // Closing an element off the path leaves the match count alone: with depth 4 and 2 matched,
    // the depth falls to 3 and the count stays 2. Closing a matched element takes both down
    // together.
    void endElement(const XMLCh* /*uri*/, const XMLCh* /*name*/, const XMLCh* /*qualifiedName*/) override {
        matched_ = std::min(matched_, --depth_);
    }

    // The parser may deliver a text in pieces, so "#" and "!" can arrive separately and are joined
    // before the test. Text of elements inside an Info is joined too, since the match count stays
    // full there.
    void characters(const XMLCh* text, XMLSize_t length) override {
        if (matched_ == PATH.size()) {
            found |= text_.append(text, length).starts_with(u"#!");
        }
    }

    // Whitespace must count as text, because an Info that begins with a blank does not begin with
    // "#!".
    void ignorableWhitespace(const XMLCh* text, XMLSize_t length) override { characters(text, length); }

private:
    struct Step {
        // If `repeats` is false, only the first child of that name under its parent is followed.
        std::u16string_view name;
        bool repeats;
    };
    static constexpr std::array<Step, 6> PATH{{{u"Sorvik", false},
                                               {u"DatenTeil", false},
                                               {u"Nutzdatenblock", true},
                                               {u"NutzdatenHeader", false},
                                               {u"Zusatz", false},
                                               {u"Info", true}}};

    std::size_t depth_ = 0;
    /// How many of the open elements follow the path.
    std::size_t matched_ = 0;
    // The extra slot takes the reset that follows a match of the last step.
    std::array<bool, PATH.size() + 1> seen_{};
    std::u16string text_;
};

/// The document must be one that the service could read.
bool hasScript(const std::string& xml) {
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "request");
    // Overrides whatever encoding the document declares.
    source.setEncoding(u"UTF-8");
    ScriptFinder finder;
    const auto reader = util::xml::createSaxReader();
    reader->setContentHandler(&finder);
    // The default handler throws on a fatal error, so a malformed document would leave hasScript()
    // by exception.
    reader->setErrorHandler(&finder);
    reader->parse(source);
    return finder.found;
}

// Returns true only for RESULT_OK, the one case in which the request holds data for runCheck().
// Comparing the error lines with all lines also rules out output at other levels.
bool runProcess(NdhProcessingService& service, FakeRequest& request, const FakeHost& host) {
    const int code = service.process(&request);
    const FakeHost::Lines errors = host.lines(LOGLEVEL_ERROR);
    const bool logs = code == RESULT_INVALID_DOCUMENT || code == RESULT_INVALID_EMPFAENGER;
    require(
        logs || code == RESULT_OK || code == RESULT_ONLY_ONE_NUTZDATENBLOCK || code == RESULT_TOO_MANY_NUTZDATENBLOECKE,
        "the header step answers one of its codes");
    require(errors.size() == (logs ? 1 : 0) && errors == host.lines(), "a fault of the document is one error line");
    require(!logs || asOneLine(errors.front()) == errors.front(), "the line has nothing that may end a line");
    require(request.headerWrites.empty(), "the header step leaves the header alone");
    require((request.nutzdaten != nullptr) == (code == RESULT_OK), "only a success leaves data in the request");

    // An unreadable document is left out because hasScript() could not parse it. The answers about
    // the number of blocks are included, so a script must be refused even if the block count is
    // wrong too.
    if (!logs || !errors.front().starts_with("4: Fehler beim Einlesen")) {
        const bool refused = logs && errors.front().starts_with("4: In einem NutzdatenHeader beginnt");
        require(refused == hasScript(request.xmlData), "an Info is refused exactly when its text starts with #!");
    }
    return code == RESULT_OK;
}

// Relies on runProcess() having succeeded: it then left no log lines and no header writes, so all
// that is counted here comes from the receiver check.
void runCheck(NdhProcessingService& service, FakeRequest& request, const FakeHost& host) {
    const test::FakeEmpfaengerKontext kontext;
    const int code = service.checkEmpfaenger(&request, &kontext);
    const std::size_t errors = host.lines(LOGLEVEL_ERROR).size();
    if (code == RESULT_OK) {
        require(errors == 0, "a success logs no error");
        require(request.headerWrites.size() == 2 && request.headerWrites.back() == "EmpfaengerId=L",
                "a success sends to a Land");
    } else {
        require(errors == 1 || (errors == 2 && code == RESULT_INVALID_BUNDESFINANZAMTNUMMER), "a refusal is logged");
        require(request.headerWrites.empty(), "a refusal leaves the header alone");
    }
}

void run(fuzz::FuzzInput input) {
    // A braced list is evaluated from left to right, which fixes the order in which the two lines
    // are taken.
    const ProcessingInfos infos{{"validReceiver", std::string(input.takeLine())},
                                {"allowMultipleData", std::string(input.takeLine())}};
    try {
        // Called only for its exception: a block limit that is no number ends the run before a
        // service is built.
        DataProcessingInfo::getAllowMultipleData(infos);
    } catch (const boost::bad_lexical_cast&) {
        return;
    }
    const FakeHost host;
    NdhProcessingService service(infos, nullptr);
    FakeRequest request{std::string(input.getRest())};
    if (runProcess(service, request, host)) {
        runCheck(service, request, host);
    }
}

}  // namespace
}  // namespace quor::kiv2

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Initialised by the first call and kept until the process ends, so that all inputs share one
    // Xerces set-up.
    static const quor::util::xml::XercesScope xerces;
    quor::kiv2::run({data, size});
    return 0;
}
