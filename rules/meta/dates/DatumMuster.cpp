#include "rules/meta/dates/DatumMuster.h"

#include <algorithm>
#include <array>

#include "rules/meta/dates/DatumsTeil.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

// The reader accepts what a regular expression made of the pattern would: each element as its group ("dd" as
// "([0-3][0-9])", "d" as "([0-3]?[0-9])", "yyyy" as "([0-9]{4})"), each separator as "(.)", matched against the whole
// value in UTF-8, where a group of digits is then a number and any other group must equal its separator. The comments
// below say which rule stands for what.

constexpr std::string_view ZITIERTES_T = "'T'";
constexpr std::string_view ELEMENT_BUCHSTABEN = "dMyHms";

struct Element {
    std::string_view text;
    std::optional<int> DatumsWerte::*teil;
    std::size_t stellen;
    /// Bounds the first of a full number of digits: "39" has the layout of a day, "40" has not.
    char hoechsteErsteZiffer;

    bool darfEinstelligSein() const { return text.size() == 1; }
};

/// A longer form stands before its shorter one, as "MM" is one group and not two.
constexpr std::array<Element, 8> ELEMENTE{{
    {"dd", &DatumsWerte::tag, 2, '3'},
    {"MM", &DatumsWerte::monat, 2, '1'},
    {MUSTER_JAHR, &DatumsWerte::jahr, 4, '9'},
    {"HH", &DatumsWerte::stunde, 2, '2'},
    {"mm", &DatumsWerte::minute, 2, '5'},
    {"ss", &DatumsWerte::sekunde, 2, '5'},
    {"d", &DatumsWerte::tag, 2, '3'},
    {"M", &DatumsWerte::monat, 2, '1'},
}};

/// Takes an element off the front of a pattern that is not empty; null when none stands there.
const Element* nimmElement(std::string_view& muster) {
    for (const Element& element : ELEMENTE) {
        if (muster.front() == element.text.front() && muster.starts_with(element.text)) {
            muster.remove_prefix(element.text.size());
            return &element;
        }
    }
    return nullptr;
}

/// Takes a character that stands for itself off the front of a pattern that is not empty.
char nimmZeichen(std::string_view& muster) {
    const bool zitiert = muster.starts_with(ZITIERTES_T);
    const char zeichen = zitiert ? 'T' : muster.front();
    muster.remove_prefix(zitiert ? ZITIERTES_T.size() : 1);
    return zeichen;
}

/// "(.)" takes any character, but a digit in it would be read as one number too many, so no digit is a separator. Nor
/// are CR and LF, which "." does not take. And "." takes a whole UTF-8 character, which never equals a single byte of
/// the pattern, so nothing beyond ASCII is either.
bool taugtAlsTrenner(char zeichen) {
    constexpr unsigned char LETZTES_ASCII_ZEICHEN = 0x7F;
    return !StringUtil::isDigit(zeichen) && zeichen != '\n' && zeichen != '\r' &&
           static_cast<unsigned char>(zeichen) <= LETZTES_ASCII_ZEICHEN;
}

std::optional<int> leseZiffern(std::string_view wert, std::size_t stellen, char hoechsteErsteZiffer) {
    if (wert.size() < stellen || wert.front() > hoechsteErsteZiffer) {
        return std::nullopt;
    }
    int zahl = 0;
    for (const char ziffer : wert.substr(0, stellen)) {
        if (!StringUtil::isDigit(ziffer)) {
            return std::nullopt;
        }
        zahl = zahl * 10 + (ziffer - '0');
    }
    return zahl;
}

bool liesRest(std::string_view wert, std::string_view muster, DatumsWerte& werte);

/// Prefers the full number of digits, as the greedy "?" of "([0-3]?[0-9])" does, so that a value that reads both ways
/// ("111" for "dM") reads the same. Before a separator only one way can fit: the other leaves a digit in its place.
/// A part is read only once, as a second group of it would be one number too many; that also bounds the recursion.
bool liesElement(const Element& element, std::string_view wert, std::string_view muster, DatumsWerte& werte) {
    std::optional<int>& teil = werte.*element.teil;
    if (teil) {
        return false;
    }
    const auto versuche = [&](std::size_t stellen, char hoechsteErsteZiffer) {
        teil = leseZiffern(wert, stellen, hoechsteErsteZiffer);
        return teil && liesRest(wert.substr(stellen), muster, werte);
    };
    if (versuche(element.stellen, element.hoechsteErsteZiffer) || (element.darfEinstelligSein() && versuche(1, '9'))) {
        return true;
    }
    teil.reset();
    return false;
}

bool liesRest(std::string_view wert, std::string_view muster, DatumsWerte& werte) {
    while (!muster.empty()) {
        if (const Element* element = nimmElement(muster)) {
            return liesElement(*element, wert, muster, werte);
        }
        const char zeichen = nimmZeichen(muster);
        if (!wert.starts_with(zeichen) || !taugtAlsTrenner(zeichen)) {
            return false;
        }
        wert.remove_prefix(1);
    }
    // The match covers the whole value.
    return wert.empty();
}

bool hatElemente(std::string_view muster) {
    return std::any_of(ELEMENTE.begin(), ELEMENTE.end(),
                       [&](const Element& element) { return muster.find(element.text) != std::string_view::npos; });
}

DatumsWerte werteVon(const boost::posix_time::ptime& zeitpunkt) {
    if (zeitpunkt.is_special()) {
        throw boost::gregorian::bad_year();
    }
    const auto datum = zeitpunkt.date().year_month_day();
    const auto zeit = zeitpunkt.time_of_day();
    return {datum.day.as_number(),          datum.month.as_number(),          static_cast<int>(datum.year),
            static_cast<int>(zeit.hours()), static_cast<int>(zeit.minutes()), static_cast<int>(zeit.seconds())};
}

/// Day, month and year with the first separator between them, and the last behind them when it closes the pattern.
std::string formatiereOhneElemente(const DatumsWerte& werte, std::string_view muster) {
    std::string alleTrenner = StringUtil::replaceAll(muster, ZITIERTES_T, "T");
    std::erase_if(alleTrenner, [](char c) { return ELEMENT_BUCHSTABEN.find(c) != std::string_view::npos; });
    const std::string trenner = alleTrenner.substr(0, 1);
    std::string text =
        intToString(*werte.tag) + trenner + intToString(*werte.monat) + trenner + intToString(*werte.jahr);
    if (!alleTrenner.empty() && muster.ends_with(alleTrenner.back())) {
        text += alleTrenner.back();
    }
    return text;
}

}  // namespace

std::optional<DatumsWerte> leseDatumsWerte(std::string_view wert, std::string_view muster) {
    DatumsWerte werte;
    if (!liesRest(wert, muster, werte) || !hatElemente(muster)) {
        return std::nullopt;
    }
    return werte;
}

std::string formatiereDatum(const boost::posix_time::ptime& zeitpunkt, std::string_view muster) {
    const DatumsWerte werte = werteVon(zeitpunkt);
    if (!hatElemente(muster)) {
        return formatiereOhneElemente(werte, muster);
    }
    std::string text;
    while (!muster.empty()) {
        if (const Element* element = nimmElement(muster)) {
            const std::string ziffern = intToString(*(werte.*element->teil));
            text.append(element->stellen - ziffern.size(), '0').append(ziffern);
        } else {
            text += nimmZeichen(muster);
        }
    }
    return text;
}

std::string_view ersterTrenner(std::string_view muster) {
    return muster.substr(std::min(muster.find_first_not_of("dMy"), muster.size()), 1);
}

bool hatTagUndMonatOhneJahr(std::string_view muster) {
    return !DatumsTeil::JAHR.istIn(muster) && DatumsTeil::TAG.istIn(muster) && DatumsTeil::MONAT.istIn(muster);
}

int laengeOhneApostrophe(std::string_view muster) {
    return static_cast<int>(std::count_if(muster.begin(), muster.end(), [](char c) { return c != '\''; }));
}

}  // namespace sorvikrules_51_0
