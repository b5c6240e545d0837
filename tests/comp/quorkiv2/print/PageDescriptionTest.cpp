/*
 * Checks where getPageDescription() takes the print template from. A template in the host's
 * settings comes first, either as XML text or as the path of a file; the compressed built-in one
 * is unpacked if the setting is empty or cannot be read. Trouble with the setting is logged but
 * does not make the call fail, whereas a broken built-in stream does.
 */
#include <functional>

#include <gmock/gmock.h>
#include <zlib.h>

#include "comp/quorkiv2/Namespaces.h"
#include "comp/quorkiv2/print/PageDescription.h"
#include "platform/Files.h"
#include "quorapi/plugin/Factories.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/platform/ScratchDirectory.h"

namespace quor::kiv2::PrintUtils {
namespace {

using quor::test::FakeHost;

const std::string BUILT_IN = "<?xml version=\"1.0\"?><eingebaut/>";

// compressBound() gives the worst-case size for the buffer. compress() then sets length to the
// bytes really written, and the rest is cut off.
std::string deflated(const std::string& text) {
    uLongf length = compressBound(text.size());
    std::string stream(length, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &length, reinterpret_cast<const Bytef*>(text.data()),
             text.size());
    return stream.substr(0, length);
}

TEST(PageDescription, PrefersWhatTheHostOffersAndLogsWhatFails) {
    const platform::test::ScratchDirectory directory;
    const std::string file = directory.path() + "/vorlage.xml";
    platform::writeFile(file, "<aus-datei/>");
    const std::string folder = directory.path();

    const std::string external = "2: quor::kiv2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet";
    const std::string asPath =
        "2: Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
        "Interpretiere sie als Dateipfad.";
    const std::string noSettings = "4: Kann Objekt fuer Quor-Einstellungen nicht instanziieren";
    // Text containing an XML declaration is used as it is, even with something in front of it and
    // without a file system. Other text is tried as a path and, if no file can be read, used as
    // the template itself. The folder and the text of over 5000 characters get there without a
    // line about a path.
    const struct {
        std::string setting;
        std::function<void(FakeHost&)> fault;
        std::string description;
        FakeHost::Lines lines;
    } cases[] = {
        {"", nullptr, BUILT_IN, {}},
        {"davor<?xml?><a/>", [](FakeHost& host) { host.hasFileSystem = false; }, "davor<?xml?><a/>", {external}},
        {file, nullptr, "<aus-datei/>", {asPath, external}},
        {folder, nullptr, folder, {external}},
        {"<a>" + std::string(5000, 'x') + "</a>", nullptr, "<a>" + std::string(5000, 'x') + "</a>", {external}},
        {file,
         [](FakeHost& host) { host.filesReadable = false; },
         file,
         {asPath, "4: Die Druckvorlage \"" + file + "\" konnte nicht gelesen werden", external}},
        {file,
         [](FakeHost& host) { host.hasFileSystem = false; },
         file,
         {"4: Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden", external}},
        {file,
         [](FakeHost& host) { host.stringSettings.clear(); },
         BUILT_IN,
         {"4: Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden"}},
        {file, [](FakeHost& host) { host.hasSettings = false; }, BUILT_IN, {noSettings}},
        {file,
         [](FakeHost&) { iface::setFactoryFuncById(iface::FACTORY_ID_SETTINGS, nullptr); },
         BUILT_IN,
         {"4: Factory fuer Quor-Einstellungen koennen nicht instanziiert werden", noSettings}},
    };
    const std::string stream = deflated(BUILT_IN);
    for (const auto& c : cases) {
        FakeHost host;
        host.stringSettings[std::string(iface::SETTING_DRUCKVORLAGE)] = c.setting;
        // The fault comes after the setting is stored, because one of the faults clears the
        // settings again.
        if (c.fault) {
            c.fault(host);
        }
        // Old content must be replaced, not kept or added to.
        std::string description = "alt";
        EXPECT_TRUE(getPageDescription(nullptr, stream.data(), stream.size(), BUILT_IN.size(), description));
        EXPECT_EQ(description, c.description);
        EXPECT_EQ(host.lines(), c.lines) << c.setting;
    }
}

TEST(PageDescription, KeepsTheStoredLengthWhenTheStreamIsBroken) {
    const FakeHost host;
    // Four bytes that are no zlib stream, said to unpack to three. The call fails, but the
    // description already has the stored length, filled with NULs.
    const CompiledTemplate stored = {"junk", 4, 3};
    std::string description;
    EXPECT_FALSE(getPageDescription(nullptr, stored.data, stored.compressedLength, &stored, description));
    EXPECT_EQ(description, std::string(3, '\0'));
}

}  // namespace
}  // namespace quor::kiv2::PrintUtils
