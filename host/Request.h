#pragma once

#include <memory>
#include <string>
#include <utility>

#include "host/Options.h"
#include "quorapi/plugin/IProcessingRequest.h"

namespace quor::host {

/// A request document, with the context and the tax case that the command line describes. One thread at a time.
/// It may hold objects of the plug-in, so it must end before that is unloaded.
class Request final : public plugin2::iface::IProcessingRequest,
                      private plugin2::iface::IRequestContext,
                      private plugin2::iface::INutzdatenHeader,
                      private plugin2::iface::ISteuerfall {
public:
    /// The options must outlive the request.
    Request(std::string xmlData, const Options& options) : xmlData_(std::move(xmlData)), options_(&options) {}

    const std::string& getXmlData() const override { return xmlData_; }
    IRequestContext* getRequestContext() override { return this; }
    plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    void setNutzdaten(std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten) override {
        nutzdaten_ = std::move(nutzdaten);
    }

    /// The receiver that the plug-in has written into the header; empty before.
    const std::string& getEmpfaenger() const { return empfaenger_; }
    const std::string& getEmpfaengerId() const { return empfaengerId_; }

private:
    INutzdatenHeader* getNutzdatenHeader() override { return this; }
    const ISteuerfall* getSteuerfall() const override { return this; }
    bool isVorschau() const override { return options_->preview; }
    std::string getPdfDateiname() const override { return options_->output; }
    std::string getFusstext() const override { return options_->footer; }
    int getPdfBlockNaming() const override { return 0; }

    void setEmpfaengerId(const std::string& id) override { empfaengerId_ = id; }
    void setEmpfaenger(const std::string& empfaenger) override { empfaenger_ = empfaenger; }

    std::string getUnterfallart() const override { return "Zahlstellenblatt"; }
    std::string getUebermittlungszeitpunkt() const override { return options_->sent; }
    std::string getHersteller() const override { return "quorhost"; }
    std::string getTestmerker() const override { return options_->testmerker; }
    std::string getHashcode() const override { return options_->hashcode; }
    std::string getVersandart() const override { return options_->signiert ? "signiert" : "unsigniert"; }
    bool isSigniert() const override { return options_->signiert; }

    std::string xmlData_;
    const Options* options_;
    std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten_;
    std::string empfaenger_;
    std::string empfaengerId_;
};

}  // namespace quor::host
