/*
 * Exports a sender block through BaseFixation2 and compares the variables it sets with one
 * expected line. SenderScene turns the fields of a case into state, parameters and exports; the
 * export call fills exports, and sender() reads block 2 back from there. The three tables cover
 * record suffixes, single fields and one field for each line, and the last test covers a state
 * without the data set service. A fresh scene for each case keeps the variables of one case out of
 * the next.
 */
#include "comp/quorkiv2/print/fixations/BaseFixation2.h"
#include "tests/comp/quorkiv2/print/PrintScene.h"

namespace quor::print2::businesslogic {
namespace {

using namespace print2::test;

struct SenderScene : PrintScene {
    explicit SenderScene(const Texts& fields) : PrintScene(fields) {
        // The prefixes bring their own space, since they go directly before the value: 089 becomes
        // "Tel. 089".
        parameters = SimplyTypedMap({{"absender.prefix.telefonnr", "Tel. "}, {"absender.prefix.email", "Mail "}});
    }

    /// Sender block 2 as "item=text|" in the order of printing; items that are not set are left out.
    std::string sender() const {
        std::string result;
        for (const std::string item : {"ueberschrift", "name", "strasseMitHausNr", "plzort", "telefonnr", "email"}) {
            // The return value decides, not the text: an item set to nothing shows as "p=|", an
            // unset one leaves no trace.
            if (std::string text; exports.getStringVariable("export.absender.2." + item, text)) {
                result += item.substr(0, 1) + '=' + text + '|';
            }
        }
        return result;
    }
};

TEST(SenderExports, FromRecordsOfSuffixes) {
    // Fields whose content must not show share the suffix x. The first case fills A.x with "nie",
    // so reading one of them by mistake would be seen.
    const AbsenderNamenFelder namen = {"titel", "bez", "x", "vor", "nach", "x", "x", "tel", "mail"};
    const auto anschrift = [](const std::string& p) {
        return AbsenderAnschriftFelder{p + "str", p + "nr",  p + "zus",   "x",
                                       p + "plz", p + "ort", p + "staat", p + "fach"};
    };
    // The kind chooses the sources: 0 takes titel, vor and nach with the i address, 1 nach with
    // the a address, 2 bez with the p address, 3 nach without an address. Kind 0 leaves the town
    // line empty without a postcode, kind 2 does not. Kind 4 returns false, yet the heading is
    // already exported.
    const struct {
        int kind;
        Texts fields;
        const char* sender;
    } cases[] = {
        {0,
         {{"A.titel", "Dr."},
          {"A.vor", "Max"},
          {"A.nach", "Muster"},
          {"A.istr", "Weg"},
          {"A.inr", "007"},
          {"A.izus", "a"},
          {"A.iplz", "80331"},
          {"A.iort", "München"},
          {"A.aplz", "1010"},
          {"A.tel", "089"},
          {"A.mail", "m@x.de"},
          {"A.x", "nie"}},
         "u=Kopf|n=Dr. Max Muster|s=Weg 007 a|p=80331 München|t=Tel. 089|e=Mail m@x.de|"},
        {0, {{"A.nach", "Muster"}, {"A.iort", "Bonn"}}, "u=Kopf|n=Muster|p=|"},
        {1,
         {{"A.vor", "Max"},
          {"A.nach", "AG"},
          {"A.anr", "1"},
          {"A.aplz", "1010"},
          {"A.aort", "Wien"},
          {"A.astaat", "A"},
          {"A.pfach", "9"}},
         "u=Kopf|n=AG|s=1|p=A 1010 Wien|"},
        {2,
         {{"A.bez", "Amt"}, {"A.nach", "AG"}, {"A.pfach", "9"}, {"A.port", "Bonn"}},
         "u=Kopf|n=Amt|s=Postfach 9|p=Bonn|"},
        {3, {{"A.bez", "Amt"}, {"A.nach", "GbR"}}, "u=Kopf|n=GbR|p=|"},
        {4, {{"A.nach", "Muster"}, {"A.tel", "089"}}, "u=Kopf|"},
    };
    for (const auto& c : cases) {
        SenderScene scene(c.fields);
        EXPECT_EQ(BaseFixation2().exportSender(&scene.state, &scene.parameters, &scene.exports, 2, "Kopf", c.kind, "A.",
                                               namen, anschrift("i"), anschrift("a"), anschrift("p")),
                  c.kind != 4);
        EXPECT_EQ(scene.sender(), c.sender);
    }
}

TEST(SenderExports, FromSingleFields) {
    // Unlike with records, 007 becomes 7, a missing n2 leaves two spaces between n1 and n3, and
    // the state follows the town. plz wins over aplz, and aplz over gplz. A box replaces the
    // street, but is dropped when gplz is used. Without n1 and n3 nothing is exported, not even
    // the heading.
    const struct {
        Texts fields;
        std::string sender;
    } cases[] = {
        {{{"n1", "Max"},
          {"n3", "Muster"},
          {"str", "Weg"},
          {"nr", "007"},
          {"zus", "a"},
          {"plz", "80331"},
          {"ort", "München"},
          {"aplz", "1010"},
          {"ort2", "Bonn"},
          {"tel", "089"},
          {"mail", "m@x.de"}},
         "u=Kopf|n=Max  Muster|s=Weg 7 a|p=80331 München|t=Tel. 089|e=Mail m@x.de|"},
        {{{"n1", "Max"}, {"aplz", "1010"}, {"ort", "Wien"}, {"staat", "A"}, {"gplz", "1"}},
         "u=Kopf|n=Max |p=1010 Wien A|"},
        {{{"n3", "AG"}, {"gplz", "53100"}, {"ort", "Köln"}, {"ort2", "Bonn"}, {"fach", "9"}},
         "u=Kopf|n=AG|p=53100 Bonn|"},
        {{{"n2", "von"}, {"n3", "Berg"}, {"str", "Weg"}, {"fach", "9"}, {"ort", "Berlin"}},
         "u=Kopf|n=von Berg|s=Postfach 9|p= Berlin|"},
        {{{"n3", "AG"}, {"fach", "9"}, {"fplz", "53001"}, {"ort2", "Bonn"}}, "u=Kopf|n=AG|s=Postfach 9|p=53001 Bonn|"},
        {{{"n2", "von"}, {"plz", "80331"}}, ""},
    };
    for (const auto& c : cases) {
        SenderScene scene(c.fields);
        EXPECT_EQ(BaseFixation2().exportSenderFields(&scene.state, &scene.parameters, &scene.exports, 2, "Kopf", "n1",
                                                     "n2", "n3", "str", "nr", "zus", "plz", "ort", "staat", "aplz",
                                                     "fach", "fplz", "ort2", "gplz", "tel", "mail"),
                  !c.sender.empty());
        EXPECT_EQ(scene.sender(), c.sender);
    }
}

TEST(SenderExports, FromOneFieldForEachLine) {
    // Name and street are set even when their fields are missing, telephone and mail only when
    // there is text.
    const std::pair<Texts, const char*> cases[] = {
        {{{"name", "AG"}, {"str", "Weg 1"}, {"plz", "10115"}, {"ort", "Berlin"}, {"tel", "030"}, {"mail", "m@x.de"}},
         "u=Kopf|n=AG|s=Weg 1|p=10115 Berlin|t=Tel. 030|e=Mail m@x.de|"},
        {{{"plz", ""}, {"ort", "Berlin"}, {"tel", ""}}, "u=Kopf|n=|s=|p=Berlin|"},
    };
    for (const auto& [fields, sender] : cases) {
        SenderScene scene(fields);
        BaseFixation2().exportSenderSimple(&scene.state, &scene.parameters, &scene.exports, 2, "Kopf", "name", "str",
                                           "plz", "ort", "tel", "mail");
        EXPECT_EQ(scene.sender(), sender);
    }
}

TEST(SenderExports, NeedTheDataSetService) {
    PrintScene scene;
    // A default state offers no data set service, so the export must return false, set nothing and
    // log one line.
    FormatState bare;
    EXPECT_FALSE(
        BaseFixation2().exportSender(&bare, &scene.parameters, &scene.exports, 1, "Kopf", 0, "", {}, {}, {}, {}));
    EXPECT_THAT(scene.exported(), testing::IsEmpty());
    EXPECT_EQ(scene.host.lines(),
              Lines{"4: Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!"});
}

}  // namespace
}  // namespace quor::print2::businesslogic
