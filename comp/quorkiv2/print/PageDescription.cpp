/*
 * Fetches the page description for a print, from the host's settings if they yield a text and
 * otherwise by inflating the compiled-in stream. A settings text with an XML declaration counts as
 * the description itself; any other is tried as a file path and kept as it stands if it names no
 * file. The compiled-in stream is therefore used only when the settings path ends with an empty
 * text.
 */
#include "comp/quorkiv2/print/PageDescription.h"

#include <memory>

#include <zlib.h>

#include "comp/quorkiv2/HostLog.h"
#include "quorapi/plugin/Factories.h"
#include "quorapi/plugin/IFileSystemObject.h"
#include "quorapi/plugin/ISettings.h"
#include "util/FileSystem.h"

namespace quor::kiv2::PrintUtils {
namespace {

const iface::ISettings* getSettings(iface::IServiceContext* context) {
    const iface::FactoryFunc factory = iface::getFactoryFuncById(iface::FACTORY_ID_SETTINGS);
    if (factory == nullptr) {
        logError("Factory fuer Quor-Einstellungen koennen nicht instanziiert werden");
    }
    return iface::callFactory<iface::ISettings>(factory, context);
}

/// Replaces a text that names a file by the file's content. Any other text stays.
void readNamedFile(iface::IServiceContext* context, std::string& text) {
    const std::unique_ptr<iface::IFileSystemObject> file(
        iface::callFactory<iface::IFileSystemObject>(iface::getFactoryFuncById(iface::FACTORY_ID_FILESYSTEM), context));
    if (file == nullptr) {
        logError("Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return;
    }
    // The check below uses the path as the file object gives it back, which need not be spelled
    // like the text that was set.
    file->setPath(text);
    if (util::getFileStatus(util::FilePath(file->getPath())) != util::FILE_STATUS_FILE) {
        return;
    }
    logSummary(
        "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
        "Interpretiere sie als Dateipfad.");
    if (!file->readFile(text)) {
        logError("Die Druckvorlage \"", file->getPath(), "\" konnte nicht gelesen werden");
    }
}

/// Empty when the host has none.
std::string getExternalTemplate(iface::IServiceContext* context) {
    const iface::ISettings* settings = getSettings(context);
    if (settings == nullptr) {
        logError("Kann Objekt fuer Quor-Einstellungen nicht instanziieren");
        return {};
    }
    std::string text;
    // A failed read does not end the search: whatever `text` holds then goes through the same
    // steps, and an empty result leads to the compiled-in template.
    if (settings->getStringSetting(iface::SETTING_DRUCKVORLAGE, text) != 0) {
        logError("Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    }
    // The declaration may stand anywhere in the text, so leading blanks or a byte order mark do
    // not turn a description into a path.
    if (text.find("<?xml") == std::string::npos) {
        readNamedFile(context, text);
    }
    return text;
}

}  // namespace

bool getPageDescription(iface::IServiceContext* context, const char* compressed, std::size_t compressedLength,
                        std::size_t inflatedLength, std::string& pageDescription) {
    pageDescription.clear();
    pageDescription = getExternalTemplate(context);
    if (!pageDescription.empty()) {
        logSummary("quor::kiv2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
        return true;
    }
    pageDescription.resize(inflatedLength);
    // For zlib this is the size of the buffer on the way in and the number of bytes written on the
    // way out. The string is not cut to that number, so `inflatedLength` must be exact; a stream
    // that needs more room fails.
    uLongf length = inflatedLength;
    return uncompress(reinterpret_cast<Bytef*>(pageDescription.data()), &length,
                      reinterpret_cast<const Bytef*>(compressed), compressedLength) == Z_OK;
}

// `stored` must not be null. Just its inflated length is read; the stream comes from the other two
// arguments.
bool getPageDescription(iface::IServiceContext* context, const char* compressed, std::size_t compressedLength,
                        const CompiledTemplate* stored, std::string& pageDescription) {
    return getPageDescription(context, compressed, compressedLength, stored->inflatedLength, pageDescription);
}

}  // namespace quor::kiv2::PrintUtils
