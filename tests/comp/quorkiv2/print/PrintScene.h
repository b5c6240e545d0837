/*
 * Builds in memory what the print fixations and conditions read, so that tests can call them
 * without an engine. A PrintScene ties a block and a request into a PrintDaten, hands that to a
 * FakeDataSet, and registers the service in a FormatState with an open global scope. Tests then
 * fill the globals, parameters or request, run the code under test, and look at the exports and
 * the host's lines.
 */
#pragma once

#include <map>
#include <string>

#include <gmock/gmock.h>

#include "comp/quorkiv2/print/PrintDaten.h"
#include "quorapi/print/DataSetServiceQuorDataImpl.h"
#include "quorapi/print/PrintException.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/host/FakeRequest.h"

namespace quor::print2::test {

using Lines = quor::test::FakeHost::Lines;
using Texts = SimplyTypedMap::Entries;

/// A data-set service that answers from its public members.
class FakeDataSet : public DataSetServiceQuorDataImpl {
public:
    using DataSetServiceQuorDataImpl::DataSetServiceQuorDataImpl;

    std::map<std::string, BaseIntrusivePtr<DataField>> fields;
    BaseIntrusivePtr<Sachbereich> sachbereich;

    // A name that is not found leaves the caller's field as it was, so the return value has to be
    // checked first.
    bool getDataField(const std::string& name, BaseIntrusivePtr<DataField>& field) const override {
        const auto found = fields.find(name);
        if (found != fields.end()) {
            field = found->second;
        }
        return found != fields.end();
    }
    BaseIntrusivePtr<Sachbereich> getCurrentSachbereich() const override { return sachbereich; }
};

/// All that an engine sets up before it calls a fixation or a condition.
struct PrintScene {
    explicit PrintScene(const Texts& fields = {}) {
        state.setService(FakeDataSet::getDataSetServiceName(), service);
        for (const auto& [name, text] : fields) {
            service->fields[name] = makeObject<DataField>(text);
        }
    }

    void setPrintMode(int mode) { globals.setIntVariable(getQUORPRINT2_CONTEXT_PRINT_MODE(), mode); }
    const Texts& exported() const { return exports.getStringVariables(); }

    // The order of these members matters: printDaten takes the addresses of block and request,
    // service that of printDaten, and globals refers into state.
    quor::test::FakeHost host;
    quor::test::FakeRequest request;
    kiv2::KivDaten block{"Block"};
    kiv2::PrintDaten printDaten{&block, 0, 1, nullptr, &request, "Block.pdf", nullptr};
    BaseIntrusivePtr<FakeDataSet> service = makeObject<FakeDataSet>(&printDaten);
    FormatState state;
    FormatStateVariables& globals = state.openScope(SCOPE_GLOBAL);
    SimplyTypedMap parameters;
    SimplyTypedMap exports;
};

/// A state with the service, but without global variables.
inline FormatState stateWithoutGlobals(plugin2::iface::IPrintDaten* printDaten) {
    FormatState state;
    state.setService(FakeDataSet::getDataSetServiceName(), makeObject<FakeDataSet>(printDaten));
    return state;
}

// Throws runs the value under test, so that must be a callable. The place is compared with the end
// of the exception stack; "" therefore accepts any stack.
inline auto failsWith(const std::string& message, const std::string& place) {
    return testing::Throws<PrintException>(
        testing::AllOf(testing::Property(&PrintException::getMessage, message),
                       testing::Property(&PrintException::getExceptionStack, testing::EndsWith(place))));
}

}  // namespace quor::print2::test
