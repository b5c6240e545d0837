#pragma once

#include <string>
#include <string_view>

#include "comp/quorkiv2/DataProcessingInfo.h"
#include "comp/quorkiv2/INutzdatenProcessingStep.h"

namespace quor::kiv2 {

/// The two kinds of receiver: a Land code and a tax-office number.
inline constexpr std::string_view EMPFAENGER_ID_LAND = "L";
inline constexpr std::string_view EMPFAENGER_ID_FINANZAMT = "F";

// The receiver rules, by the letter of a data type's "validReceiver".

/// The Land code "CS".
inline constexpr char EMPFAENGER_TYP_C = 'C';
/// The Land code "OP".
inline constexpr char EMPFAENGER_TYP_O = 'O';
/// A tax office that the host knows.
inline constexpr char EMPFAENGER_TYP_F = 'F';
/// A Land that the host knows.
inline constexpr char EMPFAENGER_TYP_L = 'L';
/// Any receiver.
inline constexpr char EMPFAENGER_TYP_X = 'X';

/// Checks a receiver against the rule of a data type. It never changes, so any thread may use it.
class CheckEmpfaenger : public INutzdatenProcessingStep {
public:
    explicit CheckEmpfaenger(const DataProcessingInfo& info) : mode_(info.getValidReceiver()) {}

    /// Checks the block's own receiver, without the white space around it.
    int process(iface::IProcessingRequest* request, KivDaten& block, const ProcessingStepContext& context) override;
    /// Compares exactly and answers a result code; a failure logs one line. An unknown rule warns and passes.
    virtual int check(const std::string& empfaenger, const std::string& empfaengerId,
                      const iface::IEmpfaengerKontext& kontext) const;

private:
    char mode_;
};

/// Writes the receiver to send into the request's header, always as a Land code: a tax office is replaced by its Land.
/// Answers a result code; on failure nothing is written.
int setEmpfaengerInHeader(iface::IProcessingRequest* request, std::string empfaenger, std::string_view empfaengerId,
                          const iface::IEmpfaengerKontext& kontext);

}  // namespace quor::kiv2
