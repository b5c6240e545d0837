#pragma once

#include <string>

#include "comp/quorkiv2/BasePluginService.h"
#include "comp/quorkiv2/DataProcessingInfo.h"
#include "quorapi/plugin/ISorvikDataProcessingService.h"

namespace quor::util::xml {
class XmlQuery;
class XmlResultSet;
}  // namespace quor::util::xml

namespace quor::kiv2 {

/// The data-processing service that a data type derives its own from: it reads a request's NutzdatenHeader and checks
/// the receiver, and does not print. All it learns goes into the request, so several threads may share it.
class NdhProcessingService : public BasePluginService<iface::ISorvikDataProcessingService> {
public:
    /// What `process` leaves in the request for `checkEmpfaenger`.
    struct Data final : iface::INutzdaten {
        Data(std::string zuSenden, std::string zuSendenId, std::string gelesen, std::string gelesenId);

        void logContent() const override;

        /// The receiver to send.
        std::string empfaenger;
        std::string empfaengerId;
        /// The receiver that the document names.
        std::string ndhEmpfaenger;
        std::string ndhEmpfaengerId;
    };

    /// Takes over the context. With both texts the service always sends this receiver, else that of the document.
    NdhProcessingService(const iface::ProcessingInfos& infos, iface::IServiceContext* context,
                         std::string empfaengerId = {}, std::string empfaenger = {});

    /// On failure the request is untouched. Throws as `DataProcessingInfo::getAllowMultipleData` does.
    int process(iface::IProcessingRequest* request) override;
    int unsupportedOperation2() override;
    int unsupportedOperation3() override;
    /// The request must have a context with a header.
    int checkEmpfaenger(iface::IProcessingRequest* request, const iface::IEmpfaengerKontext* kontext) override;
    int print(iface::IProcessingRequest* request, iface::IFinanzamtAuskunft* hostObject,
              iface::IPrintEngine* engine) override;

    /// The work of `process`. A derived service may add queries of its own to `root` first, and find their answers in
    /// `result` afterwards.
    virtual int readNutzdatenHeader(iface::IProcessingRequest* request, util::xml::XmlQuery& root,
                                    util::xml::XmlResultSet& result);
    virtual const DataProcessingInfo& getDataProcessingInfoConst() const { return info_; }
    virtual DataProcessingInfo& getDataProcessingInfo() { return info_; }

private:
    std::string empfaenger_;
    std::string empfaengerId_;
    DataProcessingInfo info_;
};

}  // namespace quor::kiv2
