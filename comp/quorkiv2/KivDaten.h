#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/quorkiv2/KivTuliDaten.h"
#include "comp/quorkiv2/WertMap.h"
#include "quorapi/plugin/INutzdaten.h"
#include "quorapi/plugin/IPrintDatenIterator.h"
#include "rules/evaluation/check/IDaten.h"

namespace quor::kiv2 {

/// Serves the rules runtime and the print engine alike, and may be deleted through either interface.
using KivDatenIterator = WertMapIterator<rules::IDatenIterator, iface::IPrintDatenIterator>;

/// One Nutzdatenblock in memory: its header texts and its field values. One thread at a time.
///
/// Iterators belong to the caller and point into the block: they survive new values, but not a new map.
/// An identifier without indices throws `std::invalid_argument`; only `getWert` and `getPfad` take a null one.
class KivDaten : public rules::IDaten, public iface::INutzdatenblock {
public:
    explicit KivDaten(std::string name) : name_(std::move(name)) {}

    std::string getWert(const rules::IIdentifier* identifier) const override;
    /// The block's name and the identifier's path text: "B/A[1]/F[2]".
    std::string getPfad(const rules::IIdentifier* identifier) const override;
    [[nodiscard]] rules::IDatenIterator* getIterator() const override;
    void setWert(const rules::IIdentifier* identifier, std::string wert) override;
    [[nodiscard]] virtual iface::IPrintDatenIterator* getPrintIterator() const;
    /// Logs which fields have a value, never the values.
    virtual void logContent() const;
    virtual const std::vector<std::string>& getTexte() const { return texte_; }
    virtual void addText(const std::string& text) { texte_.push_back(text); }

    /// Like `setWert`, but answers false and keeps the value when there is one already.
    bool insertWert(const rules::IIdentifier* identifier, const std::string& wert);
    bool hasWert(const rules::IIdentifier* identifier) const;
    /// Whether any value lies below the top-level container of this name.
    bool containsFirstSegment(std::string_view segment) const;
    WertMap& getWertMap() { return wertMap_; }
    const WertMap& getWertMap() const { return wertMap_; }

    KivTuliDaten& getTuliDaten() { return tuliDaten_; }
    const KivTuliDaten& getTuliDaten() const { return tuliDaten_; }
    void setTuliDaten(const KivTuliDaten& tuliDaten) { tuliDaten_ = tuliDaten; }

    const std::string& getName() const { return name_; }
    const std::string& getFileNamePart() const override { return fileNamePart_; }
    void setFileNamePart(const std::string& text) { fileNamePart_ = text; }
    /// "F" for a tax office, "L" for a Land.
    const std::string& getEmpfaengerId() const { return empfaengerId_; }
    void setEmpfaengerId(const std::string& text) { empfaengerId_ = text; }
    /// A tax-office number or a Land code.
    const std::string& getEmpfaenger() const { return empfaenger_; }
    void setEmpfaenger(const std::string& text) { empfaenger_ = text; }

    // Further texts that a data type may keep with a block. The library gives them no meaning.
    const std::string& getText2() const { return text2_; }
    void setText2(const std::string& text) { text2_ = text; }
    const std::string& getText3() const { return text3_; }
    void setText3(const std::string& text) { text3_ = text; }
    const std::string& getText4() const { return text4_; }
    void setText4(const std::string& text) { text4_ = text; }
    const std::string& getText7() const { return text7_; }
    void setText7(const std::string& text) { text7_ = text; }
    const std::string& getText8() const { return text8_; }
    void setText8(const std::string& text) { text8_ = text; }
    const std::string& getText9() const { return text9_; }
    void setText9(const std::string& text) { text9_ = text; }
    const std::string& getText10() const { return text10_; }
    void setText10(const std::string& text) { text10_ = text; }

    /// Compares everything but the list of texts, the tenth text and the second set of values.
    bool operator==(const KivDaten& other) const;

private:
    std::string name_;
    std::string fileNamePart_;
    std::string text2_;
    std::string text3_;
    std::string text4_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string text7_;
    std::string text8_;
    std::string text9_;
    std::vector<std::string> texte_;
    std::string text10_;
    WertMap wertMap_;
    KivTuliDaten tuliDaten_;
};

}  // namespace quor::kiv2
