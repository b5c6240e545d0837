/*
 * Connects the plug-in to its host. Initialisation reports the versions and registers each service
 * under the name of an export, and the host later calls that export to create the service. The
 * processing information is built once and shared by the two services that need it. Embedded
 * schemas and the print template are handed over from the library's own data.
 */
#include "plugin/Exports.h"

#include <array>
#include <memory>

#include "comp/quorkiv2/BaseResolverService.h"
#include "comp/quorkiv2/ProcessingInfoService.h"
#include "comp/quorkiv2/SelectEmptyListService.h"
#include "embedded/PRINT_TEMPLATE.h"
#include "embedded/ROOT_SCHEMA.h"
#include "embedded/SIGNATUR_SCHEMA.h"
#include "plugin/ZahlstellenblattDataProcessingService.h"
#include "util/Version.h"

using namespace quor;

namespace {

constexpr int PLUGIN_TYPE = 2;
constexpr const char* DATENART = "Zahlstellenblatt";

struct Registration {
    int kind;
    const char* exportName;
};

// The texts must match the extern "C" functions below letter for letter: the compiler does not
// compare them, so a misspelt name shows only when the host looks it up.
constexpr std::array<Registration, 4> REGISTRATIONS{{
    {iface::SERVICE_KIND_PROCESSINGINFO, "quor_plugin_get_processinginformation_service"},
    {iface::SERVICE_KIND_DATAPROCESSING, "quor_plugin_get_sorvikdataprocessing_service"},
    {iface::SERVICE_KIND_SELECTLIST, "quor_plugin_get_selectlistservice_zahlstellenblatt"},
    {iface::SERVICE_KIND_SCHEMARESOLVER, "quor_plugin_get_schema_resolver_service_signatur"},
}};

// Serves both as the resolver's root and as a key in the table, so the two cannot drift apart.
constexpr const char* ROOT_SCHEMA_NAME = "sorvik11_sorviksignatur_extern.xsd";
constexpr const char* SCHEMA_VERSION = "1";
constexpr std::array<kiv2::BaseResolverService::Schema, 2> SCHEMA_TABLE{{
    {"sorviksignatur_11.xsd", embedded::SIGNATUR_SCHEMA, embedded::SIGNATUR_SCHEMA_LENGTH},
    {ROOT_SCHEMA_NAME, embedded::ROOT_SCHEMA, embedded::ROOT_SCHEMA_LENGTH},
}};

const iface::ProcessingInfos& processingInfos() {
    // Built on the first call; the language makes other threads wait until it is complete. The
    // switches are texts, not booleans.
    static const iface::ProcessingInfos infos = kiv2::makeProcessingInfos({
        {"verfahren", "SorvikSignatur"},
        {"datenArt", DATENART},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowAuthenticatedTransmission", "true"},
        {"allowPrinting", "true"},
        {"validReceiver", "C"},
    });
    return infos;
}

}  // namespace

bool quor_plugin2_initialize(iface::IPluginHost* host) {
    host->setPluginVersion(std::string(util::PRODUCT_VERSION_TEXT), std::string(util::FILE_VERSION_TEXT),
                           util::getVersionText());
    for (const Registration& registration : REGISTRATIONS) {
        // All services are registered for the same Datenart and without properties.
        host->registerService(registration.kind, registration.exportName, DATENART, {});
    }
    return true;
}

iface::IProcessingInfoService* quor_plugin_get_processinginformation_service(iface::IServiceContext* context) {
    // Held by a smart pointer until release, so that the service is deleted if adding the
    // information throws.
    auto service = std::make_unique<kiv2::ProcessingInfoService>(context);
    kiv2::addProcessingInfos(service.get(), processingInfos());
    return service.release();
}

iface::ISorvikDataProcessingService* quor_plugin_get_sorvikdataprocessing_service(iface::IServiceContext* context) {
    // The template goes along as its bytes, their compressed size and the length after inflating.
    // The bytes are not copied here; they belong to the library and stay until it is unloaded.
    return new zahlstellenblatt::ZahlstellenblattDataProcessingService(
        processingInfos(), context,
        {embedded::PRINT_TEMPLATE.data(), embedded::PRINT_TEMPLATE.size(), embedded::PRINT_TEMPLATE_LENGTH});
}

iface::ISchemaResolverService* quor_plugin_get_schema_resolver_service_signatur(iface::IServiceContext* context) {
    auto service = std::make_unique<kiv2::BaseResolverService>(context, ROOT_SCHEMA_NAME, nullptr, SCHEMA_VERSION);
    service->addSchemas(SCHEMA_TABLE);
    return service.release();
}

iface::ISelectListService* quor_plugin_get_selectlistservice_zahlstellenblatt(iface::IServiceContext* context) {
    return new kiv2::SelectEmptyListService(context);
}

void quor_plugin_get_types(std::vector<int>& types) {
    // Appends without clearing, since the list belongs to the host.
    types.push_back(PLUGIN_TYPE);
}
