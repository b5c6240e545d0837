/*
 * Runs NdhProcessingService through the two steps a host takes with a request. process() reads the
 * document and hands its blocks to the request if it accepts them; checkEmpfaenger() then holds
 * the first block's receiver against the configured rule and writes receiver and id into the
 * request's header. The second step needs the result of the first. Each test compares the return
 * code with the lines logged, which begin with their level, and with the header entries written.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "comp/quorkiv2/CheckEmpfaenger.h"
#include "comp/quorkiv2/HostLog.h"
#include "comp/quorkiv2/NdhProcessingService.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/host/FakeRequest.h"
#include "tests/support/host/RequestDocument.h"
#include "util/xml/XercesScope.h"

namespace quor::kiv2 {
namespace {

using namespace test;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::MatchesRegex;
using Lines = FakeHost::Lines;

// The content goes into the second Info, behind a harmless first one, so a check that stopped at
// the first would miss it.
std::string withInfo(const std::string& content) {
    return nutzdatenblock(std::string(GOOD_EMPFAENGER) + "<Zusatz><Info>ok</Info><Info>" + content +
                          "</Info></Zusatz>");
}

/// `inner` inside `levels` elements.
std::string nested(int levels, const std::string& inner) {
    // nested(2, "x") gives "<a><a>x</a></a>".
    std::string opened;
    std::string closed;
    for (int i = 0; i < levels; ++i) {
        opened += "<a>";
        closed += "</a>";
    }
    return opened + inner + closed;
}

// Both texts are pasted in unescaped, so callers can pass markup and character references; an id
// must not contain a single quote.
std::string addressedTo(const std::string& id, const std::string& empfaenger) {
    return requestDocument(nutzdatenblock("<Empfaenger id='" + id + "'>" + empfaenger + "</Empfaenger>"));
}

class NdhProcessingServiceTest : public testing::Test {
protected:
    /// A refused request must be left as it was.
    int process(const std::string& xml, const iface::ProcessingInfos& infos = {}) {
        // One host serves the whole test, so without this the lines of earlier documents would be
        // counted again.
        host.clearLines();
        FakeRequest request(xml);
        const int code = NdhProcessingService(infos, nullptr).process(&request);
        // The request has blocks exactly when the code is 0. Header entries are not written here
        // even then; that is left to checkEmpfaenger().
        EXPECT_EQ(request.nutzdaten != nullptr, code == 0);
        EXPECT_THAT(request.headerWrites, ElementsAre());
        return code;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    util::xml::XercesScope xerces;
    FakeHost host;
    FakeEmpfaengerKontext kontext;
};

TEST_F(NdhProcessingServiceTest, AnUnreadableDocumentEndsWithOneLine) {
    const std::string good = requestDocument();
    // Besides damaged documents, the list has control characters and Unicode line separators in
    // places a parser message may quote. The s suffix keeps the embedded NULs, which would
    // otherwise end the string. Literals are split after \x85 because the "e" of "error" would be
    // read as a further hex digit. With an external DTD named, an undeclared entity such as &h; is
    // no well-formedness error in XML, yet it has to be refused too.
    for (const std::string& xml : {
             ""s,
             good.substr(0, good.size() - 1),
             good + "<more/>",
             good + "\0<more/>"s,
             good + "\xff>",
             "<?xml version='1\nerror: forged'?>" + good,
             "<?xml version='1\xc2\x85"
             "error: forged\x7f\xe2\x80\xa8\xe2\x80\xa9'?>" +
                 good,
             "<?xml version='1.0' encoding='x\xc2\x85"
             "error: forged'?>" +
                 good,
             "\0\xff\xfe\x01<"s,
             "<?xml version='1.0' encoding='ISO-8859-1'?>" + good,
             addressedTo("L", "\xe4"),
             "<!DOCTYPE Sorvik [<!ENTITY e 'CS'>]>" + addressedTo("L", "&e;"),
             "<!DOCTYPE Sorvik [<!ENTITY e SYSTEM '/etc/hostname'>]>" + good,
             "<!DOCTYPE Sorvik SYSTEM 'x.dtd'>" + requestDocument(withInfo("&h;!x")),
             requestDocument(withInfo(nested(251, "x"))),
         }) {
        SCOPED_TRACE(xml);
        EXPECT_EQ(process(xml), 610301006);
        const Lines lines = host.lines();
        ASSERT_THAT(lines, ElementsAre(MatchesRegex("4: Fehler beim Einlesen der XML-Daten: [^\n]+")));
        // The pattern rules out line feeds alone; this covers whatever else asOneLine() would
        // replace.
        EXPECT_EQ(asOneLine(lines.front()), lines.front());
    }
    // White space, a comment and a single NUL may follow the root element, whereas the NUL
    // followed by another element is refused above.
    for (const std::string& ending : {"\r\n"s, "<!--\xc3\xa4-->\0"s}) {
        EXPECT_EQ(process(good + ending), 0);
    }
    // The boundary: 250 elements inside Info pass, 251 are refused above.
    EXPECT_EQ(process(requestDocument(withInfo(nested(250, "x")))), 0);
}

TEST_F(NdhProcessingServiceTest, AnInfoMayNotStartLikeAScriptHoweverItIsSpelled) {
    // In each spelling the text of Info begins with "#!" once references are resolved and
    // comments, processing instructions and element tags are left out.
    for (const char* info : {"#!", "&#35;&#x21;x", "<![CDATA[#!x]]>", "<!--c-->#!x", "<?p?>#!x", "#!x<!-- & -->",
                             "#<!---->!", "<b c='>'/>#!"}) {
        SCOPED_TRACE(info);
        // The offending block is the second one, so the check has to go beyond the first. The DTD
        // named here does not stop the document from being read, or the line would be a different
        // one.
        EXPECT_EQ(process("<!DOCTYPE Sorvik SYSTEM 'never.dtd'>" + requestDocument(nutzdatenblock() + withInfo(info))),
                  610301006);
        EXPECT_THAT(host.lines(), ElementsAre("4: In einem NutzdatenHeader beginnt der Inhalt eines "
                                              "Zusatz/Info-Elements mit der Zeichenfolge \"#!\"."));
    }
    // Only the very start of the text counts, and references are resolved once: "&amp;#!" becomes
    // "&#!", and the CDATA section holds a literal "&#35;!". Both begin with "&".
    for (const char* info : {"", "#", " #!", "<!--#!-->x", "&amp;#!", "<![CDATA[&#35;!]]>"}) {
        EXPECT_EQ(process(requestDocument(withInfo(info))), 0) << info;
    }
}

TEST_F(NdhProcessingServiceTest, TheFirstBlockMustNameItsReceiver) {
    // The complete second block does not make up for a first one without a receiver.
    EXPECT_EQ(process(requestDocument(nutzdatenblock("") + nutzdatenblock())), 610001869);
    EXPECT_EQ(host.lines(), Lines{"4: Empfaenger-Element konnte im NutzdatenHeader nicht gefunden werden"});
    EXPECT_EQ(process(requestDocument(nutzdatenblock("<Empfaenger>CS</Empfaenger>"))), 610001869);
    EXPECT_EQ(host.lines(), Lines{"4: Empfaenger id-Attribut konnte im NutzdatenHeader nicht gefunden werden"});
    // An empty id is enough for process(), which wants the attribute to exist; its value is judged
    // by checkEmpfaenger().
    EXPECT_EQ(process(requestDocument(nutzdatenblock("<Empfaenger id=''/>"))), 0);

    const std::string refused =
        "4: Fehler beim Lesen der XML-Daten: Fehler beim Aufloesen einer XML-Entitaet: Zeichen #";
    const std::string at =
        " nicht zulaessig bei /Sorvik[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]";
    // CDATA sections and comments hide these references from the parser, so they are met when the
    // service decodes the block itself. A reference without digits is reported as character 0.
    // 55296 (0xD800) and 57343 (0xDFFF) are the two ends of the surrogate range, which are not
    // characters.
    const std::pair<const char*, const char*> undecodable[] = {
        {"<![CDATA[&#;]]>", "0"}, {"<![CDATA[&#xD800;]]>", "55296"}, {"CS<!-- &#57343; -->", "57343"}};
    for (const auto& [empfaenger, character] : undecodable) {
        EXPECT_EQ(process(addressedTo("L", empfaenger)), 610301006) << empfaenger;
        EXPECT_EQ(host.lines(), Lines{std::string(refused).append(character).append(at)});
    }
}

TEST_F(NdhProcessingServiceTest, LimitsTheNumberOfBlocksWithoutALine) {
    const std::string plain = nutzdatenblock();
    const std::string ticket = nutzdatenblock("<NutzdatenTicket/>");
    // A block with a NutzdatenTicket is treated differently from a plain one: under limit 1 two
    // plain blocks pass, but a plain one and one with a ticket give 610301110. Three plain blocks
    // under limit 2 give 610301115, as does a single one under limit 0. 4294967295 is the largest
    // 32-bit unsigned number.
    const struct {
        const char* limit;
        std::string bloecke;
        int code;
    } cases[] = {
        {"1", plain + plain, 0},  {"1", plain + ticket, 610301110},        {"0", plain, 610301115},
        {"2", plain + ticket, 0}, {"2", plain + plain + plain, 610301115}, {"4294967295", plain + ticket + ticket, 0},
    };
    for (const auto& [limit, bloecke, code] : cases) {
        EXPECT_EQ(process(requestDocument(bloecke), {{"allowMultipleData", limit}}), code) << limit << bloecke;
        EXPECT_EQ(host.lines(), Lines{});
    }
    // Without the setting the result is that of limit 1.
    EXPECT_EQ(process(requestDocument(plain + ticket)), 610301110);
    // A negative limit must not wrap round to a huge unsigned one. The exception reaches the
    // caller instead of becoming a return code.
    EXPECT_THROW(process(requestDocument(), {{"allowMultipleData", "-1"}}), boost::bad_lexical_cast);
}

// The blocks that are counted are decoded, and the line names no XPath.
TEST_F(NdhProcessingServiceTest, ACountedBlockThatCannotBeDecodedMakesTheDocumentUnreadable) {
    const std::string bloecke = nutzdatenblock() + nutzdatenblock("<NutzdatenTicket><![CDATA[&#;]]></NutzdatenTicket>");
    for (const char* limit : {"1", "2"}) {
        EXPECT_EQ(process(requestDocument(bloecke), {{"allowMultipleData", limit}}), 610301006) << limit;
        EXPECT_EQ(host.lines(), Lines{"4: Fehler beim Lesen der XML-Daten: Fehler beim Aufloesen einer XML-Entitaet: "
                                      "Zeichen #0 nicht zulaessig bei "});
    }
    // With the largest limit the same blocks pass, so the second one is not decoded for counting.
    EXPECT_EQ(process(requestDocument(bloecke), {{"allowMultipleData", "4294967295"}}), 0);
}

TEST_F(NdhProcessingServiceTest, ChecksTheReceiverByTheRuleOfTheDataType) {
    const std::string idL = "4: Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben";
    const std::string idF =
        "4: Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben";
    const std::string noAmt = "4: Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer";
    const std::string noLand =
        "4: Konnte kein Bundesland aus der Bundesfinanzamtnummer im NutzdatenHeader bestimmen. "
        "Bundesfinanzamtnummer ungueltig oder unbekannt";
    const std::string off = "1: Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert";
    // The column sent is the receiver expected in the header, or null if nothing may be written.
    // Under rule F the office number 9198 is sent as the state BY, and an empty rule asks for the
    // id F as well. "abc" and "9199" fail as numbers and log both lines, while "7701" fails only
    // when its state is looked up. X switches the check off, yet with id F the state must still be
    // found. The unknown rule Q logs an internal error and lets the receiver pass.
    const struct {
        const char* rule;
        const char* id;
        const char* empfaenger;
        int code;
        const char* sent;
        Lines lines;
    } cases[] = {
        {"CS", "&#76;", "C<!--x-->S", 0, "CS", {}},
        {"C", "l", "CS", 610001869, nullptr, {idL}},
        {"C", "L", " CS", 610001869, nullptr, {"4: Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben"}},
        {"O", "L", "OP", 0, "OP", {}},
        {"O", "F", "OP", 610001869, nullptr, {idL}},
        {"O", "L", "CS", 610001869, nullptr, {"4: Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben"}},
        {"F", "F", "9198", 0, "BY", {}},
        {"", "L", "BY", 610001869, nullptr, {idF}},
        {"F", "F", "abc", 610001038, nullptr, {noAmt, noLand}},
        {"F", "F", "9199", 610001038, nullptr, {noAmt, noLand}},
        {"F", "F", "7701", 610001038, nullptr, {noLand}},
        {"L", "L", "BY", 0, "BY", {}},
        {"L", "F", "BY", 610001869, nullptr, {idL}},
        {"L",
         "L",
         "XX",
         610001528,
         nullptr,
         {"4: Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel"}},
        {"X", "", "", 0, "", {off}},
        {"X", "F", "x", 610001038, nullptr, {off, noLand}},
        {"Q", "Z", "Z", 0, "Z", {"3: Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet"}},
    };
    for (const auto& [rule, id, empfaenger, code, sent, lines] : cases) {
        SCOPED_TRACE(rule + " "s + id + " " + empfaenger);
        host.clearLines();
        NdhProcessingService service({{"validReceiver", rule}}, nullptr);
        FakeRequest request(addressedTo(id, empfaenger));
        ASSERT_EQ(service.process(&request), 0);
        EXPECT_EQ(service.checkEmpfaenger(&request, &kontext), code);
        EXPECT_EQ(host.lines(), lines);
        // Both entries are written or neither, and the id sent is L even if the document said F.
        EXPECT_EQ(request.headerWrites, (sent != nullptr ? Lines{"Empfaenger="s + sent, "EmpfaengerId=L"} : Lines{}));
    }
}

TEST_F(NdhProcessingServiceTest, ChecksTheDocumentsReceiverButSendsTheFixedOne) {
    // The last two arguments are the id and receiver to send. The document's own F and 9198 are
    // still what the check looks at, so they must satisfy the default rule.
    NdhProcessingService service({}, nullptr, "L", "CS");
    FakeRequest request(addressedTo("F", "9198"));
    // Before process() there are no blocks to check, which gives a code of its own.
    EXPECT_EQ(service.checkEmpfaenger(&request, &kontext), 610001032);
    ASSERT_EQ(service.process(&request), 0);
    request.nutzdaten->logContent();
    EXPECT_EQ(service.checkEmpfaenger(&request, &kontext), 0);
    EXPECT_THAT(request.headerWrites, ElementsAre("Empfaenger=CS", "EmpfaengerId=L"));
    EXPECT_THAT(host.lines(), ElementsAre("4: Es liegen keine passenden NDH-Daten zum Uebertragen vor",
                                          "2: EmpfaengerData: Empfaenger = CS, EmpfaengerId = L, "
                                          "NDH-Empfaenger = 9198, NDH-EmpfaengerId = F"));
    for (const int code : {service.unsupportedOperation2(), service.unsupportedOperation3(),
                           service.print(&request, nullptr, nullptr)}) {
        EXPECT_EQ(code, 610001863);
    }
}

TEST_F(NdhProcessingServiceTest, WritesTheIdIntoTheHeaderThatTheHostHandsOutAfterTheValue) {
    NdhProcessingService service({}, nullptr);
    FakeRequest request(addressedTo("F", "9198"));
    // Each fetch now yields a new header, and the number before an entry tells which one it went
    // into. Writing the id into the header fetched for the value would show as "1:
    // EmpfaengerId=L".
    request.newHeaderEachTime = true;
    ASSERT_EQ(service.process(&request), 0);
    // Leaves out the fetches made by process(), so that the count below is that of the check.
    request.requestContextCalls = 0;
    EXPECT_EQ(service.checkEmpfaenger(&request, &kontext), 0);
    EXPECT_THAT(request.headerWrites, ElementsAre("1: Empfaenger=BY", "2: EmpfaengerId=L"));
    EXPECT_EQ(request.requestContextCalls, 2);
}

TEST_F(NdhProcessingServiceTest, LogsTheDocumentsReceiverOnOneLine) {
    NdhProcessingService service({}, nullptr);
    // The next-line character, the line feed and U+2028 must each come out as one space, or a
    // receiver could add lines of its own to the log.
    FakeRequest request(addressedTo("L\xc2\x85x", "CS\nerror: forged\xe2\x80\xa8"));
    ASSERT_EQ(service.process(&request), 0);
    host.clearLines();
    request.nutzdaten->logContent();
    EXPECT_THAT(host.lines(), ElementsAre("2: EmpfaengerData: Empfaenger = CS error: forged , EmpfaengerId = L x, "
                                          "NDH-Empfaenger = CS error: forged , NDH-EmpfaengerId = L x"));
}

TEST_F(NdhProcessingServiceTest, AsAStepTheCheckTrimsTheReceiverOfABlock) {
    // The key is given twice. 610001869 for a block without a receiver is the answer of C, so the
    // first entry counts.
    CheckEmpfaenger check(DataProcessingInfo({{"validReceiver", "C"}, {"validReceiver", "X"}}));
    INutzdatenProcessingStep& step = check;
    KivDaten block("B");
    block.setEmpfaengerId("\tL\n");
    EXPECT_EQ(step.process(nullptr, block, {kontext}), 610001869);
    // As a step the check accepts surrounding white space, whereas through the service " CS" is
    // refused under the same rule.
    block.setEmpfaenger(" CS\r");
    EXPECT_EQ(step.process(nullptr, block, {kontext}), 0);
    // The name must be that of the class itself; the interface it implements does not count.
    EXPECT_TRUE(step.isType(typeid(CheckEmpfaenger).name()));
    EXPECT_FALSE(step.isType(typeid(INutzdatenProcessingStep).name()));
}

}  // namespace
}  // namespace quor::kiv2
