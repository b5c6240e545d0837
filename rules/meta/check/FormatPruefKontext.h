#pragma once

#include <string>
#include <utility>

namespace sorvikrules_51_0 {

class DarstellungsKontext;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

/// A value and all that its formal check needs. It lives for one check on one thread and owns only the value.
/// Of the pointers only `defdaten` may be null.
class FormatPruefKontext {
public:
    FormatPruefKontext(std::string wert, const IIdentifier* identifier, IErgebnis* ergebnis, bool meldungUnterdrueckt,
                       const DarstellungsKontext* darstellungsKontext, const IDefdatenSteuernummer* defdaten,
                       ValidationLogger* logger, const IDaten* daten)
        : wert_(std::move(wert)),
          identifier_(identifier),
          ergebnis_(ergebnis),
          meldungUnterdrueckt_(meldungUnterdrueckt),
          darstellungsKontext_(darstellungsKontext),
          defdaten_(defdaten),
          logger_(logger),
          daten_(daten) {}

    const std::string& getWert() const { return wert_; }
    void setWert(std::string wert) { wert_ = std::move(wert); }
    /// The field occurrence that the value belongs to.
    const IIdentifier* getIdentifier() const { return identifier_; }
    IErgebnis* getErgebnis() const { return ergebnis_; }
    /// Whether errors only show in the check's answer and are not recorded.
    bool isMeldungUnterdrueckt() const { return meldungUnterdrueckt_; }
    /// The display settings under which the value is read.
    const DarstellungsKontext* getDarstellungsKontext() const { return darstellungsKontext_; }
    const IDefdatenSteuernummer* getDefdaten() const { return defdaten_; }
    ValidationLogger* getLogger() const { return logger_; }
    /// Names the occurrence in error texts.
    const IDaten* getDaten() const { return daten_; }

private:
    std::string wert_;
    const IIdentifier* identifier_;
    IErgebnis* ergebnis_;
    bool meldungUnterdrueckt_;
    const DarstellungsKontext* darstellungsKontext_;
    const IDefdatenSteuernummer* defdaten_;
    ValidationLogger* logger_;
    const IDaten* daten_;
};

}  // namespace sorvikrules_51_0
