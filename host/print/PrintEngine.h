#pragma once

#include <string>
#include <string_view>

#include "quorapi/plugin/IHostLogger.h"
#include "quorapi/print/IPrintEngine.h"

namespace quor::host {

/// The page description is faulty, or one of its classes gave up.
inline constexpr int PAGE_DESCRIPTION_FAILED = 610501001;
inline constexpr int PDF_NOT_WRITTEN = 610501002;

/// Lays out page descriptions in the language of docs/template.md on A4, in client mode: as a preview when the request
/// context says so, else live. Xerces-C must be initialised. It keeps nothing between prints, so several threads may
/// print at once when the logger allows it.
class PrintEngine : public plugin2::iface::IPrintEngine {
public:
    /// The logger must outlive the engine.
    explicit PrintEngine(plugin2::iface::IHostLogger& logger) : logger_(&logger) {}

    /// A failure logs its cause, answers one of the two codes above and leaves an earlier file of that name as it was.
    /// Exceptions of the plug-in's classes other than `PrintException` pass.
    int print(plugin2::iface::IProcessingRequest* request, plugin2::iface::IPrintDaten* printDaten,
              print2::ObjectFactory* factory, const plugin2::iface::ProcessingInfos& processingInfos,
              const std::string& pageDescription, bool severalBlocks, void* reserved, bool flag) override;

    /// The bytes of the PDF; no file is touched. `printDaten` may be null. Throws `PrintException`.
    std::string render(plugin2::iface::IPrintDaten* printDaten, const print2::ObjectFactory& factory,
                       std::string_view pageDescription) const;

private:
    plugin2::iface::IHostLogger* logger_;
};

}  // namespace quor::host
