#pragma once

#include <memory>
#include <string>
#include <vector>

#include "comp/quorkiv2/KivDaten.h"
#include "comp/quorkiv2/print/IMetaDatenProvider.h"
#include "quorapi/plugin/IPrintDaten.h"
#include "rules/meta/api/IMetaFeld.h"

namespace quor::kiv2 {

/// One `KivDaten` for one call of the print engine. It owns nothing that it is given, and serves one thread.
///
/// A field that the meta data do not know is logged and gets the default answer. Meta data of the wrong kind throw
/// `boost::bad_any_cast`.
class PrintDaten : public iface::IPrintDaten {
public:
    /// Only the block must not be null. With a provider, the block is re-indexed in place (see `reindexBlock`).
    PrintDaten(KivDaten* block, int index, int count, const IMetaDatenProvider* provider,
               iface::IRequestContext* requestContext, std::string dateiname, iface::IFinanzamtAuskunft* hostObject);

    std::string getWert(const iface::IPrintIdentifier& identifier) const override;
    [[nodiscard]] iface::IPrintDatenIterator* getIterator() const override { return block_->getPrintIterator(); }
    std::string getPfad(const iface::IPrintIdentifier& identifier) const override;
    std::string getSbKzZweiterText(const iface::IPrintIdentifier& identifier) const override;
    std::string getFeldtyp(const iface::IPrintIdentifier& identifier) const override;
    std::string getSbKzErsterText(const iface::IPrintIdentifier& identifier) const override;
    std::string getOberflaechenwert(const std::string& feldName, const std::string& wert) const override;
    std::string getSonderdruck(const iface::IPrintIdentifier& identifier) const override;
    std::string getFormat(const iface::IPrintIdentifier& identifier) const override;
    int getNachkommastellen(const iface::IPrintIdentifier& identifier) const override;
    std::string getTuliWert(const iface::IPrintIdentifier& identifier) const override;
    bool hasOptionA(const iface::IPrintIdentifier& /*identifier*/) const override { return false; }
    bool hasOptionB(const iface::IPrintIdentifier& /*identifier*/) const override { return false; }
    bool isA12DV() const override;
    bool hasTuliDaten() const override { return block_->getTuliDaten().size() != 0; }
    iface::IRequestContext* getRequestContext() const override { return requestContext_; }
    iface::IFinanzamtAuskunft* getHostObject() const override { return hostObject_; }
    iface::INutzdatenblock* getNutzdatenblock() const override { return block_; }
    bool findFirst(const std::string& feldName, std::shared_ptr<iface::IPrintDatenIterator>& iterator) const override;
    bool existiertFeld(const std::string& feldName) const override;
    bool getPfadName(const std::string& feldName, std::string& pfadName) const override;
    int getIndex() const override { return index_; }
    int getAnzahl() const override { return count_; }
    std::string getDateiname() const override { return dateiname_; }
    void setSbKzUnterdrueckt(bool unterdrueckt) override { sbKzUnterdrueckt_ = unterdrueckt; }
    /// Throws `AbortPrintException`.
    std::string getWertByName(const std::string& feldName) const override;
    const std::string& getIdentifierName(const iface::IPrintIdentifier& identifier) const override {
        return identifier.getName();
    }

private:
    using SbKzText = const std::string& (rules::IMetaFeld::*)(const std::vector<long>&, const std::string&) const;

    /// Null without meta data or for an unknown field.
    const rules::IMetaFeld* getMetaFeld(const std::string& feldName) const;
    std::string getSbKzText(const iface::IPrintIdentifier& identifier, SbKzText text) const;
    /// The entry of a field's first occurrence, or the end of the block's map.
    WertMap::const_iterator findFirstEntry(const std::string& feldName) const;

    KivDaten* block_;
    int index_;
    int count_;
    const rules::IMetaDatenartVZApp* meta_;
    iface::IRequestContext* requestContext_;
    iface::IFinanzamtAuskunft* hostObject_;
    std::string dateiname_;
    bool sbKzUnterdrueckt_ = false;
};

}  // namespace quor::kiv2
