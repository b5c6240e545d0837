#include "comp/quorkiv2/KivLoggerAdapter.h"

#include <string_view>

#include "comp/quorkiv2/HostLog.h"
#include "quorapi/plugin/Factories.h"

namespace quor::kiv2 {
namespace {

constexpr std::string_view PREFIX = "KIV  ";

const iface::ISettings* getSettings(iface::IServiceContext* context) {
    static const iface::FactoryFunc factory = iface::getFactoryFuncById(iface::FACTORY_ID_SETTINGS);
    return iface::callFactory<iface::ISettings>(factory, context);
}

}  // namespace

KivLoggerAdapter::KivLoggerAdapter(iface::IServiceContext* context) : settings_(getSettings(context)) {}

void KivLoggerAdapter::debug(const std::string& text) {
    logDetail(PREFIX, text);
}

void KivLoggerAdapter::info(const std::string& text) {
    logDetail(PREFIX, text);
}

void KivLoggerAdapter::trace(const std::string& text) {
    logLine(iface::LOGLEVEL_TRACE, PREFIX, text);
}

void KivLoggerAdapter::warn(const std::string& text) {
    logWarning(PREFIX, text);
}

void KivLoggerAdapter::error(const std::string& text) {
    logError(PREFIX, text);
}

void KivLoggerAdapter::fatal(const std::string& text) {
    logError(PREFIX, text);
}

bool KivLoggerAdapter::isDebugEnabled() const {
    bool enabled = false;
    return settings_ != nullptr && settings_->getBoolSetting(iface::SETTING_REGELPROTOKOLL, enabled) == 0 && enabled;
}

}  // namespace quor::kiv2
