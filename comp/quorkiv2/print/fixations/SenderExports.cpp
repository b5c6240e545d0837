/*
 * Builds the numbered sender blocks of the print from data fields, in three forms: by kind of
 * sender with grouped field names, from a flat list of field names, and with one field per line.
 * They start by fetching the data-set service and stop when there is none. A `FieldReader` then
 * supplies the texts, from which name, street and place lines are put together and written to
 * `exports`, followed by phone and email. The forms differ in when they write the heading, in how
 * they choose the address and in what they trim.
 */
#include <string_view>

#include "comp/quorkiv2/HostLog.h"
#include "comp/quorkiv2/print/fixations/BaseFixation2.h"
#include "comp/quorkiv2/print/fixations/FieldReader.h"
#include "util/Conversions.h"
#include "util/NumberText.h"
#include "util/Trim.h"

namespace quor::print2::businesslogic {
namespace {

constexpr std::string_view ITEM_HEADING = "ueberschrift";
constexpr std::string_view ITEM_NAME = "name";
constexpr std::string_view ITEM_STREET = "strasseMitHausNr";
constexpr std::string_view ITEM_PLACE = "plzort";
constexpr std::string_view ITEM_PHONE = "telefonnr";
constexpr std::string_view ITEM_EMAIL = "email";

constexpr std::string_view PARAM_PREFIX_PHONE = "absender.prefix.telefonnr";
constexpr std::string_view PARAM_PREFIX_EMAIL = "absender.prefix.email";

// Ends in a blank because the box number follows it directly.
constexpr std::string_view POSTFACH = "Postfach ";

// For a post-office box, `street` holds the box line instead of a street.
struct Address {
    std::string street;
    std::string place;
};

// Number 2 and "name" give "export.absender.2.name".
std::string senderVariable(int number, std::string_view item) {
    return ("export.absender." + util::toString(number) + '.').append(item);
}

// Blanks belong to the title and the surname, so an unknown field leaves no gap inside: "Dr. Max
// Muster", or " Muster" with the surname alone, which the caller trims. An unknown `kind` gives
// the empty text, which `exportSender` takes as no name.
std::string nameLine(const FieldReader& fields, int kind, const AbsenderNamenFelder& namen) {
    switch (kind) {
        case ABSENDER_PERSON:
            return fields.text(namen.titel, "", " ") + fields.text(namen.vorname) + fields.text(namen.name, " ");
        case ABSENDER_FIRMA:
        case ABSENDER_GEMEINSCHAFT:
            return fields.text(namen.name);
        case ABSENDER_BEZEICHNUNG:
            return fields.text(namen.bezeichnung);
        default:
            return {};
    }
}

std::string streetLine(const FieldReader& fields, const AbsenderAnschriftFelder& anschrift) {
    return fields.text(anschrift.strasse) + fields.text(anschrift.hausnummer, " ") +
           fields.text(anschrift.hausnummerZusatz, " ");
}

std::string placeLine(const FieldReader& fields, const std::string& plz, const std::string& ort) {
    return fields.text(plz) + fields.text(ort, " ");
}

// The choice depends on whether the postcode or box field is known, not on its text: a known but
// empty domestic postcode still wins, and a street without a known postcode is passed over.
// Abroad, the state comes before the postcode. With no match both lines are empty.
Address firstAddress(const FieldReader& fields, const AbsenderAnschriftFelder& inland,
                     const AbsenderAnschriftFelder& ausland, const AbsenderAnschriftFelder& postfach) {
    if (fields.find(inland.plz)) {
        return {streetLine(fields, inland), placeLine(fields, inland.plz, inland.ort)};
    }
    if (fields.find(ausland.plz)) {
        return {streetLine(fields, ausland),
                fields.text(ausland.staat, "", " ") + placeLine(fields, ausland.plz, ausland.ort)};
    }
    if (fields.find(postfach.postfach)) {
        return {fields.text(postfach.postfach, POSTFACH), placeLine(fields, postfach.plz, postfach.ort)};
    }
    return {};
}

}  // namespace

bool BaseFixation2::exportSender(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports, int number,
                                 const std::string& heading, int kind, const std::string& prefix,
                                 const AbsenderNamenFelder& namen, const AbsenderAnschriftFelder& inland,
                                 const AbsenderAnschriftFelder& ausland, const AbsenderAnschriftFelder& postfach) {
    const Service service = getSenderService(state);
    if (service == nullptr) {
        return false;
    }
    exports->setStringVariable(senderVariable(number, ITEM_HEADING), heading);
    const FieldReader fields(*service, prefix);
    const std::string name = nameLine(fields, kind, namen);
    if (name.empty()) {
        return false;
    }
    // Trimmed because `nameLine` can begin or end with a blank when parts are unknown.
    exports->setStringVariable(senderVariable(number, ITEM_NAME), util::trim(name));

    const Address address = firstAddress(fields, inland, ausland, postfach);
    if (!address.street.empty()) {
        exports->setStringVariable(senderVariable(number, ITEM_STREET), util::trim(address.street));
    }
    // Written even when no address was found, then as the empty text; the street variable is left
    // out in that case.
    exports->setStringVariable(senderVariable(number, ITEM_PLACE), util::trim(address.place));
    // The prefix goes along because the contact fields are not read through `fields`, which would
    // add it.
    exportSenderContact(state, *parameters, exports, number, prefix, namen.telefon, namen.email);
    return true;
}

bool BaseFixation2::exportSenderFields(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                       int number, const std::string& heading, const std::string& name1,
                                       const std::string& name2, const std::string& name3, const std::string& strasse,
                                       const std::string& hausnummer, const std::string& hausnummerZusatz,
                                       const std::string& plz, const std::string& ort, const std::string& staat,
                                       const std::string& auslandsPlz, const std::string& postfach,
                                       const std::string& postfachPlz, const std::string& zweiterOrt,
                                       const std::string& grosskundenPlz, const std::string& telefon,
                                       const std::string& email) {
    const Service service = getSenderService(state);
    if (service == nullptr) {
        return false;
    }
    const FieldReader fields(*service);
    // Runs before the first export, so a refused sender leaves no heading behind. `name2` alone is
    // not enough, and an empty field name counts as no field.
    if (!fields.findNamed(name1) && !fields.findNamed(name3)) {
        return false;
    }
    const std::string name = fields.text(name1, "", " ") + fields.text(name2) + fields.text(name3, " ");
    // Only a name with `name3` is trimmed; without it the text goes out as built, with the blank
    // that follows `name1`.
    exports->setStringVariable(senderVariable(number, ITEM_NAME), fields.find(name3) ? util::trim(name) : name);
    exports->setStringVariable(senderVariable(number, ITEM_HEADING), heading);

    Address address = {fields.text(strasse), {}};
    // The house number passes through `normaliseNumberText` here, whereas `exportSender` prints it
    // as it stands.
    if (const auto digits = fields.find(hausnummer)) {
        address.street += ' ' + util::normaliseNumberText(*digits);
    }
    address.street += fields.text(hausnummerZusatz, " ");

    // This is a field name, not a text. The second place is used only with a bulk-recipient or box
    // postcode; the domestic and foreign branches keep `ort`.
    const std::string& postalOrt = fields.find(zweiterOrt) ? zweiterOrt : ort;
    // The first known field in this order decides the place, and the street gathered above stays.
    // With no match the place is empty. The state follows the place here, unlike in
    // `exportSender`.
    if (fields.find(plz)) {
        address.place = placeLine(fields, plz, ort);
    } else if (fields.find(auslandsPlz)) {
        address.place = placeLine(fields, auslandsPlz, ort) + fields.text(staat, " ");
    } else if (fields.find(grosskundenPlz)) {
        address.place = placeLine(fields, grosskundenPlz, postalOrt);
    } else if (fields.find(postfach)) {
        // Replaces the whole address, so the box line takes the place of the street gathered
        // above.
        address = {fields.text(postfach, POSTFACH), placeLine(fields, postfachPlz, postalOrt)};
    }
    if (!address.street.empty()) {
        exports->setStringVariable(senderVariable(number, ITEM_STREET), address.street);
    }
    exports->setStringVariable(senderVariable(number, ITEM_PLACE), address.place);
    exportSenderContact(state, *parameters, exports, number, "", telefon, email);
    return true;
}

// Heading, name, street and place are written even when their texts are empty; phone and email are
// not.
void BaseFixation2::exportSenderSimple(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                       int number, const std::string& heading, const std::string& name,
                                       const std::string& strasse, const std::string& plz, const std::string& ort,
                                       const std::string& telefon, const std::string& email) {
    const Service service = getSenderService(state);
    if (service == nullptr) {
        return;
    }
    const FieldReader fields(*service);
    const std::string plzText = fields.text(plz);
    exports->setStringVariable(senderVariable(number, ITEM_HEADING), heading);
    exports->setStringVariable(senderVariable(number, ITEM_NAME), fields.text(name));
    exports->setStringVariable(senderVariable(number, ITEM_STREET), fields.text(strasse));
    // The blank depends on the postcode text, so a place without a postcode does not start with
    // one: "12345 Berlin", but "Berlin".
    exports->setStringVariable(senderVariable(number, ITEM_PLACE),
                               (plzText.empty() ? "" : plzText + ' ') + fields.text(ort));

    // Skips an empty text, so that the prefix from the parameters is not printed with nothing
    // behind it.
    const auto exportContact = [&](std::string_view item, std::string_view prefixKey, const std::string& field) {
        if (const std::string text = fields.text(field); !text.empty()) {
            exports->setStringVariable(senderVariable(number, item), parameters->getStringOrEmpty(prefixKey) + text);
        }
    };
    exportContact(ITEM_PHONE, PARAM_PREFIX_PHONE, telefon);
    exportContact(ITEM_EMAIL, PARAM_PREFIX_EMAIL, email);
}

// Logs the failure itself, so callers only test for null and return.
BaseFixation2::Service BaseFixation2::getSenderService(FormatState* state) {
    Service service;
    if (!getDataSetService(state, service)) {
        kiv2::logError("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
    }
    return service;
}

// An email field name may be empty and is then skipped, since the prefix alone would name no email
// field. The phone field is passed on without that test.
void BaseFixation2::exportSenderContact(FormatState* state, const SimplyTypedMap& parameters, SimplyTypedMap* exports,
                                        int number, const std::string& prefix, const std::string& telefon,
                                        const std::string& email) {
    exportDataField(state, prefix + telefon, exports, senderVariable(number, ITEM_PHONE), true,
                    parameters.getStringOrEmpty(PARAM_PREFIX_PHONE));
    if (!email.empty()) {
        exportDataField(state, prefix + email, exports, senderVariable(number, ITEM_EMAIL), true,
                        parameters.getStringOrEmpty(PARAM_PREFIX_EMAIL));
    }
}

}  // namespace quor::print2::businesslogic
