#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/fieldtypes/api/IDefdatenSteuernummer.h"

namespace sorvikrules_51_0::test {

/// Definition data for a few Laender, in place of those that an application brings. They are made up, but reach
/// every procedure. The tables are public so that a test can spoil them; unchanged, any thread may use the object.
///
///     Land   Procedure       A valid number   Its display form
///     11     11er            1121081512340    21/815/12340@11     22 and 24 alike
///     21     2er             2121081512340    21/815/12340@21
///     26     2er             2621081512340    021 815 12340@26
///     27     modified 11er   2721086797896    21/867/9789-6@27
///     28     2er             2821081512340    21815/12340@28
///     51     11er of NRW     5133081512349    133/8151/2349@51
///     91     11er            9181081508155    181/815/08155@91
///
/// An office is known when its Land is and it does not end in 99. Land 91 never issues district 999.
/// `isLaenderkuerzelGueltig` knows the sixteen abbreviations.
class TestDefdaten final : public IDefdatenSteuernummer {
public:
    struct Layout {
        std::string praefix;
        int finanzamtStellen;
        int bezirkLaenge;
        std::string trenner1;
        std::string trenner2;
        std::string trenner3;
    };

    struct Rechnung {
        std::string bezeichnung;
        std::vector<int> faktoren;
        std::vector<int> summanden;
    };

    class Land final : public ISteuernummerFormat, public IPruefziffernverfahren {
    public:
        Land(Layout layout, Rechnung rechnung, std::vector<Negativmuster> negativmuster = {});

        int getBezirkLaenge() const override { return layout.bezirkLaenge; }
        int getFinanzamtStellen() const override { return layout.finanzamtStellen; }
        int getUnterscheidungsnummerLaenge() const override { return 7 - layout.bezirkLaenge; }
        std::string getPraefix() const override { return layout.praefix; }
        std::string getTrenner1() const override { return layout.trenner1; }
        std::string getTrenner2() const override { return layout.trenner2; }
        std::string getTrenner3() const override { return layout.trenner3; }

        const std::string& getBezeichnung() const override { return rechnung.bezeichnung; }
        const std::vector<int>& getFaktoren() const override { return rechnung.faktoren; }
        const std::vector<int>& getSummanden() const override { return rechnung.summanden; }

        Layout layout;
        Rechnung rechnung;
        std::vector<Negativmuster> negativmuster;
    };

    TestDefdaten();

    /// Asked for a Land that is not in the table, this and the next two throw `std::runtime_error`.
    const ISteuernummerFormat& getSteuernummerFormat(int landnummer) const override { return land(landnummer); }
    const IPruefziffernverfahren& getPruefziffernverfahren(int landnummer, int finanzamtsnummer,
                                                           int bezirksnummer) const override;
    const std::vector<Negativmuster>& getNegativmuster(int landnummer) const override;

    bool isBundesfinanzamtsnummerGueltig(int finanzamtsnummer) const override;
    bool isLaenderkuerzelGueltig(const std::string& kuerzel) const override;
    bool isFinanzamtFuerAktenzeichenGueltig(int finanzamtsnummer) const override;

    std::map<int, Land> laender;
    /// Districts, as tax office and district number, that use the procedure of another Land.
    std::map<std::pair<int, int>, int> sonderbezirke;
    std::set<std::string> laenderkuerzel;
    /// The offices that keep unit values, beyond those that the verifier knows itself.
    std::set<int> bewertungsstellen;

private:
    const Land& land(int landnummer) const;
};

}  // namespace sorvikrules_51_0::test
