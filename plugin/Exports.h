#pragma once

#include <vector>

#include "comp/quorkiv2/Namespaces.h"
#include "quorapi/plugin/IPluginHost.h"
#include "quorapi/plugin/IProcessingInfoService.h"
#include "quorapi/plugin/ISchemaResolverService.h"
#include "quorapi/plugin/ISelectListService.h"
#include "quorapi/plugin/ISorvikDataProcessingService.h"

// All that the library exports; exports.map repeats the names. Any thread may call them.
//
// Each function that takes a context creates a new service, which owns that context. The host owns the service and
// deletes it before it unloads the library. Only exhausted memory makes one fail, with `std::bad_alloc`.

#pragma GCC visibility push(default)
extern "C" {

/// Reports the versions and registers the four services. The host calls it once, first. Always true.
bool quor_plugin2_initialize(quor::iface::IPluginHost* host);

quor::iface::IProcessingInfoService* quor_plugin_get_processinginformation_service(
    quor::iface::IServiceContext* context);
quor::iface::ISorvikDataProcessingService* quor_plugin_get_sorvikdataprocessing_service(
    quor::iface::IServiceContext* context);
quor::iface::ISchemaResolverService* quor_plugin_get_schema_resolver_service_signatur(
    quor::iface::IServiceContext* context);
quor::iface::ISelectListService* quor_plugin_get_selectlistservice_zahlstellenblatt(
    quor::iface::IServiceContext* context);

/// Appends the library's type number to the host's list.
void quor_plugin_get_types(std::vector<int>& types);
}
#pragma GCC visibility pop
