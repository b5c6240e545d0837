#pragma once

#include <string>
#include <vector>

#include "comp/quorkiv2/Namespaces.h"
#include "comp/quorkiv2/print/fixations/AbsenderFelder.h"
#include "quorapi/plugin/IPrintDaten.h"
#include "quorapi/plugin/ISteuernummerKonverter.h"
#include "quorapi/print/FormatFixationExternalClass.h"

namespace quor::print2::businesslogic {

/// The fixation class that data types build on. `evaluate` writes the standard variables of a transmission protocol,
/// each through a virtual step that a derived class may replace; the other exports are there to be called when needed.
///
/// It holds no state and keeps nothing it is given; it works on the thread that prints. A missing request context or
/// tax case is a `PrintException`. An absent parameter reads as the empty text.
class BaseFixation2 : public FormatFixationExternalClass {
public:
    using Service = BaseIntrusivePtr<DataSetServiceQuorDataImpl>;

    /// Throws `PrintException` without a data-set service, print data or global variables.
    void evaluate(FormatState* state, std::vector<std::string> exportNames, SimplyTypedMap* parameters,
                  SimplyTypedMap* exports) override;
    void afterEvaluate(FormatState* /*state*/) override {}

    // The virtual operations, in the order of their slots, on which fixation classes built elsewhere rely. `evaluate`
    // runs the flags, the operating mode, the versions, the hash code, the time of sending, the field and debug
    // variables and the print mode; the other exports are there to be called when needed. What cannot be exported is
    // logged as an error.

    /// In the format of its Land. False when the converter is null or fails.
    virtual bool exportTaxNumber(const iface::ISteuernummerKonverter* converter, const std::string& taxNumber,
                                 SimplyTypedMap* parameters, SimplyTypedMap* exports, const std::string& variableName);
    /// The sender block "export.absender.<number>.*"; the sender exports answer false, with an error line, without a
    /// data-set service. Here every field name is `prefix` and a suffix. The first of the three addresses that the data
    /// hold is printed. `kind` is an `AbsenderArt`. Answers false, having exported just the heading, when there is no
    /// name.
    virtual bool exportSender(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports, int number,
                              const std::string& heading, int kind, const std::string& prefix,
                              const AbsenderNamenFelder& namen, const AbsenderAnschriftFelder& inland,
                              const AbsenderAnschriftFelder& ausland, const AbsenderAnschriftFelder& postfach);
    /// The sender block, where everything behind `heading` is a field name. Answers false and exports nothing without
    /// `name1` and `name3`.
    virtual bool exportSenderFields(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports, int number,
                                    const std::string& heading, const std::string& name1, const std::string& name2,
                                    const std::string& name3, const std::string& strasse, const std::string& hausnummer,
                                    const std::string& hausnummerZusatz, const std::string& plz, const std::string& ort,
                                    const std::string& staat, const std::string& auslandsPlz,
                                    const std::string& postfach, const std::string& postfachPlz,
                                    const std::string& zweiterOrt, const std::string& grosskundenPlz,
                                    const std::string& telefon, const std::string& email);
    /// "März 2024" for the code "3", "2. Kalendervierteljahr 2024" for "42". Always answers true; throws
    /// `boost::bad_lexical_cast` for a code that is no number.
    virtual bool exportPeriodText(SimplyTypedMap* exports, const std::string& variableName, const std::string& year,
                                  const std::string& periodCode);
    virtual bool isSigned(iface::IPrintDaten* printDaten);
    /// The keys name parameters: two variants of the description block, two of the signature block, and its line.
    virtual void exportDocumentBlocks(bool descriptionBlock, bool firstVariant, const std::string& firstDescriptionKey,
                                      const std::string& secondDescriptionKey, const std::string& firstSignatureKey,
                                      const std::string& secondSignatureKey, const std::string& signatureLineKey,
                                      SimplyTypedMap* parameters, SimplyTypedMap* exports);
    /// "Muster Max und Erika", from the fields that the parameters name.
    virtual void exportTaxpayerNames(const Service& service, SimplyTypedMap* parameters, SimplyTypedMap* exports);
    /// Leaves a mode that is already set; otherwise calls the hook of the mode that it has set.
    virtual void exportOperatingMode(FormatState* state, FormatStateVariables& globals);
    /// The footer text and the line that names the program versions.
    virtual void exportVersions(iface::IPrintDaten* printDaten, FormatStateVariables& globals,
                                SimplyTypedMap* parameters, SimplyTypedMap* exports);
    virtual void onClientMode(FormatStateVariables& /*globals*/) {}
    virtual void onServerMode(FormatStateVariables& /*globals*/) {}
    /// "41, 2, 4, 0" gives "41.2.4".
    virtual std::string formatVersion(const std::string& version);
    /// "checkZahlstellenblatt" gives "Zahlstellenblatt".
    virtual std::string removeCheckPrefix(const std::string& pluginName);
    virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap* exports);
    /// A time that cannot be read, or that no calendar and clock show, counts as not set.
    virtual void exportTransmissionTime(iface::IPrintDaten* printDaten, SimplyTypedMap* exports);
    /// In debug mode, the fields "<property>.1", "<property>.2", ..., each under the name that its property holds.
    virtual void exportDebugVariables(FormatState* state, SimplyTypedMap* exports, const std::string& property);
    /// Leaves a flag that is already set. It always asks this class's own `isSigned`.
    virtual void exportSignedFlag(FormatStateVariables& globals, iface::IPrintDaten* printDaten);
    virtual void exportTestCaseFlag(const Service& service, SimplyTypedMap* exports);
    virtual void exportPrintMode(int mode, SimplyTypedMap* exports);
    /// The fields that the parameter `listKey` lists, separated by commas.
    virtual void exportFieldVariables(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                      const std::string& listKey, bool optional);

    /// The sender block with one field per line, where everything behind `heading` is a field name.
    void exportSenderSimple(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports, int number,
                            const std::string& heading, const std::string& name, const std::string& strasse,
                            const std::string& plz, const std::string& ort, const std::string& telefon,
                            const std::string& email);
    /// The name of the receiving tax office; its number when the host cannot tell the name.
    void exportTaxOfficeName(iface::IPrintDaten* printDaten, SimplyTypedMap* exports);
    void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* exports);
    void exportOutputFileName(const iface::IRequestContext* context, const std::string& prefix,
                              const std::string& suffix, SimplyTypedMap* exports);

private:
    /// Null, with an error line, when the state has none.
    static Service getSenderService(FormatState* state);
    void exportSenderContact(FormatState* state, const SimplyTypedMap& parameters, SimplyTypedMap* exports, int number,
                             const std::string& prefix, const std::string& telefon, const std::string& email);
    /// False, with an error line, for null.
    static bool checkPrintDaten(const iface::IPrintDaten* printDaten);
};

}  // namespace quor::print2::businesslogic
