/*
 * Supplies a processing request and a recipient context for tests without a host. `FakeRequest`
 * returns itself for the context, the header and the tax case, so a test sets plain members
 * beforehand and reads `headerWrites` and `requestContextCalls` afterwards. On demand it hands out
 * numbered headers instead, which write into the same list and so keep the order across headers.
 * `FakeEmpfaengerKontext` answers from a few fixed numbers.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quorapi/plugin/IEmpfaengerKontext.h"
#include "quorapi/plugin/IProcessingRequest.h"

namespace quor::test {

/// A request that is its own context, header and tax case, and answers from its public members.
class FakeRequest final : public plugin2::iface::IProcessingRequest,
                          public plugin2::iface::IRequestContext,
                          public plugin2::iface::INutzdatenHeader,
                          public plugin2::iface::ISteuerfall {
public:
    std::string xmlData;
    // The request owns the data; `getNutzdaten` only lends it and gives null while none is set.
    std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten;
    /// Every write to the header, in order: "Empfaenger=CS", "EmpfaengerId=L".
    std::vector<std::string> headerWrites;
    /// When set, each call of `getNutzdatenHeader` hands out a new header, whose writes begin with its number:
    /// "1: Empfaenger=CS", "2: EmpfaengerId=L".
    bool newHeaderEachTime = false;
    // Also counts calls that were answered with null.
    int requestContextCalls = 0;

    // With false, `getRequestContext` gives null, and the members below can't be reached through
    // the interface.
    bool hasRequestContext = true;
    bool vorschau = false;
    std::string pdfDateiname = "Zahlstellenblatt.pdf";
    std::string fusstext;
    int pdfBlockNaming = 0;

    // With false, `getSteuerfall` gives null instead of a tax case with empty values.
    bool hasSteuerfall = true;
    std::string unterfallart = "Zahlstellenblatt";
    std::string uebermittlungszeitpunkt;
    std::string hersteller;
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
    bool signiert = false;

    explicit FakeRequest(std::string xml = {}) : xmlData(std::move(xml)) {}

    // Returns a reference to the member, so a later change to `xmlData` shows in a reference
    // obtained earlier.
    const std::string& getXmlData() const override { return xmlData; }
    IRequestContext* getRequestContext() override {
        ++requestContextCalls;
        return hasRequestContext ? this : nullptr;
    }
    plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    // Destroys the previous data, so a pointer obtained earlier from `getNutzdaten` is no longer
    // valid.
    void setNutzdaten(std::unique_ptr<plugin2::iface::INutzdaten> neu) override { nutzdaten = std::move(neu); }

    INutzdatenHeader* getNutzdatenHeader() override {
        if (!newHeaderEachTime) {
            return this;
        }
        // The number is formed before the header is added: with an empty list it is 0 + 1, so the
        // first prefix is "1: ".
        const std::string number = std::to_string(newHeaders_.size() + 1) + ": ";
        // The list holds pointers, so headers handed out earlier keep their address when it grows.
        // They live as long as the request.
        return newHeaders_.emplace_back(std::make_unique<NumberedHeader>(*this, number)).get();
    }
    const ISteuerfall* getSteuerfall() const override { return hasSteuerfall ? this : nullptr; }
    bool isVorschau() const override { return vorschau; }
    std::string getPdfDateiname() const override { return pdfDateiname; }
    std::string getFusstext() const override { return fusstext; }
    int getPdfBlockNaming() const override { return pdfBlockNaming; }

    // Only recorded, never stored as a value, so a second write does not hide the first.
    void setEmpfaengerId(const std::string& id) override { headerWrites.push_back("EmpfaengerId=" + id); }
    void setEmpfaenger(const std::string& wert) override { headerWrites.push_back("Empfaenger=" + wert); }

    std::string getUnterfallart() const override { return unterfallart; }
    std::string getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    std::string getHersteller() const override { return hersteller; }
    std::string getTestmerker() const override { return testmerker; }
    std::string getHashcode() const override { return hashcode; }
    std::string getVersandart() const override { return versandart; }
    bool isSigniert() const override { return signiert; }

private:
    // Keeps no writes of its own, so the test sees from the prefix in the shared list which header
    // was used and when.
    class NumberedHeader final : public INutzdatenHeader {
    public:
        NumberedHeader(FakeRequest& request, std::string number) : request_(request), number_(std::move(number)) {}

        void setEmpfaengerId(const std::string& id) override {
            request_.headerWrites.push_back(number_ + "EmpfaengerId=" + id);
        }
        void setEmpfaenger(const std::string& wert) override {
            request_.headerWrites.push_back(number_ + "Empfaenger=" + wert);
        }

    private:
        // Refers back to the owner, so the request has to stay in place once such a header has
        // been handed out.
        FakeRequest& request_;
        std::string number_;
    };

    std::vector<std::unique_ptr<NumberedHeader>> newHeaders_;
};

/// Knows the Land "BY" with the prefix 91, its tax office 9198, and the office 7701, which lies in no Land.
class FakeEmpfaengerKontext final : public plugin2::iface::IEmpfaengerKontext {
public:
    // 9198 has the prefix 91 and leads to "BY". 7701 is valid as well, but its prefix 77 leads to
    // an empty Land, so a test can reach the case of a valid office without a Land.
    bool isValidBundesfinanzamtnummer(int nummer) const override { return nummer == 9198 || nummer == 7701; }
    void getLandFromBundesfinanzamtnummer(std::string& land, int prefix) const override {
        // An unknown prefix empties `land` and does not leave the old text in it.
        land = prefix == 91 ? "BY" : "";
    }
    bool isValidLandeskuerzel(const std::string& kuerzel) const override { return kuerzel == "BY"; }
};

}  // namespace quor::test
