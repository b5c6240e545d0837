/*
 * Lays out small page descriptions with PrintEngine and checks the PDF by its text, the places of
 * its words or its pixels. The helpers build the XML: description() registers the layout classes
 * and frames steps and templates, and sheet() reduces that to one template printed once. The
 * fixture Engine holds host, request, print data and class factory; render() writes the PDF, and
 * print() also reads its text back. Faulty descriptions must end in a PrintException with a
 * telling message, while text that does not fit is shortened with a log line.
 */
#include <map>

#include <gmock/gmock.h>

#include "comp/plugins/checkLumo/print/PrintClasses.h"
#include "comp/quorkiv2/print/PrintDaten.h"
#include "host/print/PrintEngine.h"
#include "platform/Files.h"
#include "quorapi/print/FormatConditionalAssignmentPredicate.h"
#include "quorapi/print/PrintException.h"
#include "tests/host/print/PdfReader.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/host/FakeRequest.h"
#include "tests/support/platform/ScratchDirectory.h"
#include "util/xml/XercesScope.h"

namespace quor::host {
namespace {

using namespace test;
using testing::HasSubstr;

const std::string PDF = "a.pdf";

/// Holds when its element says so.
struct AsTold : print2::formatting::finder::FormatConditionalAssignmentPredicate {
    // A missing attribute counts as no. References in the attribute are expanded before the
    // comparison, so antwort='${a}' holds when the variable a is "ja".
    bool evaluate(print2::FormatState* /*state*/) override {
        std::string answer;
        return getParameter("antwort", answer) && answer == "ja";
    }
};

std::string repeated(const std::string& text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

// The value goes into the XML unescaped, so it must not contain an apostrophe, "<" or a bare "&".
std::string variable(const std::string& name, const std::string& value) {
    return "<variable varname='" + name + "' varstringwert='" + value + "'/>";
}

/// Each of the variables v0, v1, ... holds the next one `copies` times.
std::string chainOfVariables(int length, int copies) {
    // The last variable refers to one that is not defined and therefore expands to nothing. With
    // two copies the text doubles at each step: a length of 3 gives v2 = x, v1 = xxx and v0 =
    // seven x, in general 2^length - 1 letters. With one copy only the depth grows.
    std::string variables;
    for (int i = 0; i < length; ++i) {
        const std::string next = "${v" + std::to_string(i + 1) + '}';
        variables +=
            variable(std::string("v").append(std::to_string(i)), std::string("x").append(repeated(next, copies)));
    }
    return variables;
}

/// A page description whose layout classes go by their names without "XMLHaru".
std::string description(const std::string& steps, const std::string& styles) {
    std::string text = "<quorprint>";
    // An element name means nothing to the engine until it is registered for a class, so a layout
    // element missing from this list would be refused as unknown.
    for (const std::string name :
         {"DruckText", "DruckTextFrei", "DruckZeile", "Laufdatenbereich", "DruckRechteck", "DruckLinie",
          "DruckTrennlinie", "ErstelleDokument", "TabellenZeile", "DruckSpalte", "DruckSpalteDef"}) {
        text += "<registrierklasse klassenname='XMLHaru" + name + "' elementname='" + name + "'/>";
    }
    return text + "<laufdaten>" + steps + "</laufdaten><formatvorlagen>" + styles + "</formatvorlagen></quorprint>";
}

// The variables belong to the steps and stand before the output step that uses them; the elements
// form the template v.
std::string sheet(const std::string& elements, const std::string& variables = "") {
    return description("<globalevariablen>" + variables + "</globalevariablen><ausgabe vorlageRef='v'/>",
                       "<vorlage id='v'>" + elements + "</vorlage>");
}

class Engine : public testing::Test {
protected:
    Engine() {
        lumo::registerPrintClasses(factory_);
        // The name under which the descriptions ask for this condition in the attribute auswerten.
        print2::registerObjectAllocator<AsTold>(factory_, "WieGesagt");
    }

    void render(const std::string& text) {
        // The engine finishes before writeFile is called, so a description that throws leaves no
        // PDF.
        platform::writeFile(PDF, PrintEngine(host_).render(&daten_, factory_, text));
    }

    std::string print(const std::string& text) {
        render(text);
        return readPdfText(PDF);
    }

    // Declared first, so that Xerces is set up before the other members and shut down after them.
    const util::xml::XercesScope xerces_;
    const platform::test::ScratchDirectory directory_;
    quor::test::FakeHost host_;
    quor::test::FakeRequest request_;
    kiv2::KivDaten block_{"Block"};
    // Takes the addresses of block_ and request_, which therefore have to be declared before it.
    kiv2::PrintDaten daten_{&block_, 0, 1, nullptr, &request_, PDF, nullptr};
    print2::ObjectFactory factory_;
};

TEST_F(Engine, ExpandsEachReferenceOnce) {
    // Expanded text is not searched again: ${dollar}{b} yields "${b}" and stays that way, whereas
    // the reference inside the value of a is followed and gives [ä]. The page number is filled in
    // later, which is why its escaped form within a variable still becomes S1. An unknown name
    // gives nothing, and a reference that is not closed stays as written.
    const std::string variables = variable("a", "[${b}]") + variable("b", "ä") + variable("dollar", "$") +
                                  variable("wie", "${dollar}{b}") + variable("seite", R"(S\${haru.seitennummer})");
    EXPECT_EQ(print(sheet(R"(<DruckText text='${a}${a} (${fehlt}) \${a} ${wie} ${seite}/${seite} a\b ${offen'/>)",
                          variables)),
              "[ä][ä] () ${a} ${b} S1/S1 a\\b ${offen\f");
}

TEST_F(Engine, TakesTheFirstAlternativeThatHolds) {
    // A variable that is set to an empty text counts as set, and values are compared with regard
    // to case, so "Ja" is not "ja".
    const std::pair<const char*, const char*> cases[] = {
        {"auswerten='Bedingung_istGesetzt' varname='leer'", "erste\f"},
        {"auswerten='Bedingung_istGesetzt' varname='fehlt'", "zweite\f"},
        {"auswerten='Bedingung_variablenWert' varname='a' varstringwert='ja'", "erste\f"},
        {"auswerten='Bedingung_variablenWert' varname='a' varstringwert='Ja'", "zweite\f"},
        {"auswerten='WieGesagt' antwort='${a}'", "erste\f"},
        {"auswerten='WieGesagt'", "zweite\f"},
    };
    const auto alternative = [](const std::string& condition, const std::string& text) {
        return "<alternative><bedingung " + condition + "/><vorlage><DruckText text='" + text +
               "'/></vorlage></alternative>";
    };
    // The second alternative holds in any case. "zweite" thus means that the first was declined,
    // and "erste" alone that the search stopped there.
    for (const auto& [condition, text] : cases) {
        EXPECT_EQ(print(description("<globalevariablen>" + variable("a", "ja") + variable("leer", "") +
                                        "</globalevariablen><ausgabe vorlageRef='v'/>",
                                    "<bedingtevorlage id='v'><alternativen>" + alternative(condition, "erste") +
                                        alternative("auswerten='Bedingung_istWahr'", "zweite") +
                                        "</alternativen></bedingtevorlage>")),
                  text)
            << condition;
    }
}

TEST_F(Engine, FlowsOverPagesAndRepeatsWhatIsFixed) {
    // Texts with y are fixed and repeat on the pages that seiten names; those without y flow.
    // Three steps of 100 mm exceed the 297 mm of a page, so C moves to page 2. Page 3 exists only
    // because of mindestseiten and is the one that counts as "leere", though it is also one of the
    // "folgende".
    EXPECT_EQ(print(sheet(R"(
        <ErstelleDokument mindestseiten='3'/>
        <DruckText y='5' text='${haru.seitennummer}/${haru.seitengesamt}'/>
        <DruckText y='10' text='erste' seiten='erste'/>
        <DruckText y='10' text='folgende' seiten='folgende'/>
        <DruckText y='15' text='leere' seiten='leere'/>
        <DruckText text='A' abstand='100'/> <DruckText text='B' abstand='100'/> <DruckText text='C' abstand='100'/>)")),
              "1/3\nerste\nA\nB\f2/3\nfolgende\nC\f3/3\nfolgende\nleere\f");
}

TEST_F(Engine, PlacesTextWithinMarginsThatApplyWhereverTheyStand) {
    // The margins stand last on purpose, since they must hold for the elements before them too.
    // Page 1 starts at 10 + 15 = 25 mm and ends at 210 - 30 = 180 mm; page 2 starts at 10 mm,
    // without the shift.
    render(sheet(R"(
        <DruckZeile y='50' seiten='erste'>
          <DruckText text='links'/><DruckText text='mitte' ausrichtung='mitte'/><DruckText text='rechts' ausrichtung='rechts'/>
        </DruckZeile>
        <TabellenZeile y='100' anker='unten' einzug='10' breite='102' seiten='erste'>
          <DruckSpalteDef anteil='3'/><DruckSpalteDef anteil='1'/>
          <DruckSpalte text='oben&#10;unten'/><DruckSpalte text='schmal'/>
        </TabellenZeile>
        <DruckText y='50' text='gerade' seiten='folgende'/>
        <DruckTextFrei x='8' y='80' winkel='90' text='gedreht' seiten='erste'/>
        <ErstelleDokument mindestseiten='2'/>
        <Laufdatenbereich links='10' rechts='30' duplexverschiebung='15'/>)"));
    std::map<std::string, Word> at;
    for (const Word& word : readPdfWords(PDF)) {
        // The words in the description differ from one another, so the text is enough to identify
        // each one, whatever its page.
        at[word.text] = word;
    }
    constexpr double EXACT = 0.1;
    // For positions across the line, where the box of a word need not end exactly at the height
    // asked for. Positions along the line use EXACT; for the text turned by 90 degrees the two
    // axes change places.
    constexpr double IN_LINE = 1.2;
    EXPECT_NEAR(at["links"].topLeft.x, 25, EXACT);
    EXPECT_NEAR(at["links"].topLeft.y, 50, IN_LINE);
    // The sum of both edges is twice the middle, which saves knowing the width of the word.
    EXPECT_NEAR(at["mitte"].topLeft.x + at["mitte"].bottomRight.x, 25 + 180, EXACT);
    EXPECT_NEAR(at["rechts"].bottomRight.x, 180, EXACT);
    EXPECT_NEAR(at["unten"].topLeft.x, 35, EXACT);
    EXPECT_NEAR(at["unten"].bottomRight.y, 100, IN_LINE);
    // The row starts at 25 + 10 = 35 mm. Its 102 mm less a gap of 2 mm are shared 3 to 1, so the
    // first column takes 75 mm and the second begins at 112 mm.
    EXPECT_NEAR(at["schmal"].topLeft.x, 35 + 75 + 2, EXACT);
    EXPECT_NEAR(at["gerade"].topLeft.x, 10, EXACT);
    EXPECT_NEAR(at["gedreht"].bottomRight.x, 8, IN_LINE);
    EXPECT_NEAR(at["gedreht"].bottomRight.y, 80, EXACT);
}

TEST_F(Engine, BreaksLinesAtEveryKindOfLineEnd) {
    // Character references are needed, since an XML parser turns plain line breaks in an attribute
    // into spaces. The pair of 13 and 10 must count as one break, not two.
    EXPECT_EQ(print(sheet("<DruckText text='a&#10;b&#13;&#10;c&#13;d'/>")), "a\nb\nc\nd\f");
}

TEST_F(Engine, KeepsEveryLineOfAFreeTextOnThePaper) {
    // The expected text ends in a single form feed, so the text must also stay on one page. Spaces
    // are ignored because wrapping and slanting change them.
    const std::string text = "Nur für Ihre persönlichen Unterlagen bestimmt";
    for (const std::string place : {"x='34' y='241' winkel='55.3' schriftgroesse='80'",
                                    "x='20' y='285' schriftgroesse='200'", "x='207' y='200' winkel='90'"}) {
        // The reader leaves out what lies beyond the paper.
        EXPECT_EQ(withoutSpace(print(sheet("<DruckTextFrei text='" + text + "' " + place + "/>"))),
                  withoutSpace(text) + '\f')
            << place;
    }
}

TEST_F(Engine, DrawsLinesAndFramesButNoFrameAroundNothing) {
    render(sheet(R"(
        <DruckLinie x='10' y='10' bisx='50' bisy='10' linienstaerke='9'/>
        <DruckRechteck x='10' y='20' bisx='50' bisy='40' linienstaerke='9' farbe='GRAU50'/>
        <DruckTrennlinie y='50' linienstaerke='9'/>
        <DruckText y='60' text='x' rahmen='ja' innenabstand='5' linienstaerke='9'/>
        <DruckText y='90' text=' ${fehlt}' rahmen='ja' innenabstand='5' linienstaerke='9'/>)"));
    // At 25.4 dots per inch one pixel is one millimetre, so the picture is 210 by 100 pixels and
    // the probes below use the millimetres of the description.
    const std::string image = runCommand({"pdftoppm", "-gray", "-r", "25.4", "-W", "210", "-H", "100", PDF}).output;
    const auto grey = [&image](std::size_t x, std::size_t y) {
        // The picture is one byte per pixel behind a header, so counting from the end avoids
        // reading the header. Row 0 begins 210 * 100 = 21000 bytes before the end, and the pixel
        // 30, 10 lies at size - 18870.
        return static_cast<unsigned char>(image.at(image.size() - 210 * (100 - y) + x));
    };
    // Probes on the drawn lines expect 0, or 128 for GRAU50. The white ones lie beyond the end of
    // the line, inside the frame that is not filled, and where the last text expands to a mere
    // space and so gets no frame.
    const struct {
        std::size_t x, y;
        int grey;
    } cases[] = {{30, 10, 0},   {60, 10, 255}, {50, 30, 128}, {30, 40, 128},
                 {30, 30, 255}, {185, 50, 0},  {190, 67, 0},  {100, 90, 255}};
    for (const auto& c : cases) {
        EXPECT_NEAR(grey(c.x, c.y), c.grey, 2) << c.x << ", " << c.y;
    }
}

TEST_F(Engine, RefusesFaultyAndHostileDescriptions) {
    const std::string tooMuch = "zu viel Inhalt";
    const std::string invalid = " des Elements";
    const std::string unknown = " ist an dieser Stelle unbekannt";
    // No step prints the template v here, so these cases show that the content of templates is
    // checked even when it is never used.
    const auto neverTaken = [](const std::string& alternative) {
        return description("", "<bedingtevorlage id='v'><alternativen><alternative>" + alternative +
                                   "</alternative></alternativen></bedingtevorlage>");
    };
    const std::string always = "<bedingung auswerten='Bedingung_istWahr'/>";
    // Pairs a description with a part of the expected message. The large cases aim at different
    // limits: 10000 variables in a chain at the depth, 50 doublings (2^50 - 1 letters) at the
    // length of one value, and 1000 times the 8191 letters of 13 doublings, like 1000 * 1000
    // lines, at the total content. 101 steps of a whole page height pass the limit of 100 pages,
    // and margins of 150 + 150 mm exceed the 297 mm of the page.
    const std::pair<std::string, std::string> cases[] = {
        {"", "kein wohlgeformtes XML"},
        {std::string(100, '\0'), "kein wohlgeformtes XML"},
        {"<?xml version='1.0' encoding='keine'?><quorprint/>", "kein wohlgeformtes XML"},
        {"<html/>", "\"html\"" + unknown},
        {"<!DOCTYPE quorprint [<!ENTITY a 'b'>]><quorprint/>", "keine DTD"},
        {"<!DOCTYPE quorprint SYSTEM 'file:///dev/zero'><quorprint/>", "keine DTD"},
        {repeated("<a>", 100000), "zu tief verschachtelt"},
        {"<quorprint><registrierklasse klassenname='Fremd' elementname='a'/></quorprint>",
         "Unbekannte Klasse \"Fremd\""},
        {description("<fixierungsklasse klassenname='Fremd'/>", ""), "Unbekannte Klasse \"Fremd\""},
        {description("<fixierungsklasse klassenname='Bedingung_istVorschau'/>", ""), "Unbekannte Klasse"},
        {description("<fixierungsklasse klassenname='LumoVorbereitung'>" + variable("feldvariablen.feldids", "86") +
                         "</fixierungsklasse>",
                     ""),
         "Pflichtfeld \"86\""},
        {description("<ausgabe vorlageRef='fehlt'/>", ""), "Unbekannte Vorlage \"fehlt\""},
        {description("<ausgabe/>", ""), "fehlt das Attribut \"vorlageRef\""},
        {description("", "<vorlage id='v'/><vorlage id='v'/>"), "mehrfach definiert"},
        {sheet("<ausgabe vorlageRef='v'/>"), "\"ausgabe\"" + unknown},
        {sheet("", "<varable/>"), "\"varable\"" + unknown},
        {sheet("<DruckSpalte text='x'/>"), "\"DruckSpalte\"" + unknown},
        {sheet("<ErstelleDokument><DruckText text='x'/></ErstelleDokument>"), "\"DruckText\"" + unknown},
        {sheet("<DruckText>x</DruckText>"), "fehlt das Attribut \"text\""},
        {neverTaken("<bedingung auswerten='Fremd'/><vorlage/>"), "Unbekannte Klasse \"Fremd\""},
        {neverTaken(always + "<vorlage><Fremd/></vorlage>"), "\"Fremd\"" + unknown},
        {neverTaken(always + always + "<vorlage/>"), "\"bedingung\"" + unknown},
        {sheet("", variable("a", "${b}") + variable("b", "${a}")), "\"a\" verweist in einer Schleife"},
        {sheet("", chainOfVariables(10000, 1)), "zu tief verschachtelt"},
        {sheet("", chainOfVariables(50, 2)), "ist zu lang"},
        {sheet("<DruckText text='" + repeated("${v0}", 1000) + "'/>", chainOfVariables(13, 2)), tooMuch},
        {description(repeated("<ausgabe vorlageRef='v'/>", 1000),
                     "<vorlage id='v'>" + repeated("<DruckTrennlinie/>", 1000) + "</vorlage>"),
         tooMuch},
        {sheet(repeated("<DruckText text='x' abstand='297'/>", 101)), "mehr als 100 Seiten"},
        {sheet("<DruckTextFrei text='x' x='nan' y='1'/>"), "\"x\"" + invalid},
        {sheet("<DruckTextFrei text='x' x='1'/>"), "\"y\"" + invalid},
        {sheet("<DruckText text='x' y='1e9'/>"), "\"y\"" + invalid},
        {sheet("<DruckText text='x' schriftgroesse='0'/>"), "\"schriftgroesse\"" + invalid},
        {sheet("<DruckText text='x' farbe='GRAU101'/>"), "\"farbe\"" + invalid},
        {sheet("<DruckText text='x' einzug='200'/>"), "keinen Platz"},
        {sheet("<Laufdatenbereich oben='150' unten='150'/>"), "keinen Platz"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { render(c.first); }, testing::ThrowsMessage<print2::PrintException>(HasSubstr(c.second)));
    }
}

TEST_F(Engine, EndsWhereNotEvenOneLetterFits) {
    // One text gets a width of 0.1 mm, the other starts in the corner of the paper. Shortening has
    // to come to an end in both cases and leave an ellipsis.
    EXPECT_THAT(print(sheet("<DruckText text='Wort' breite='0.1' hoehe='0' schriftgroesse='200'/>"
                            "<DruckTextFrei text='Wort' x='210' y='0' winkel='45'/>")),
                HasSubstr("…"));
    // Both texts are cut, but the host gets a single line about it.
    EXPECT_THAT(host_.lines(), testing::ElementsAre(HasSubstr("wurde gekuerzt")));
}

}  // namespace
}  // namespace quor::host
