#include <map>

#include <gmock/gmock.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/TransService.hpp>
#include <zlib.h>

#include "comp/quorkiv2/DatenartUtils.h"
#include "host/LoadedPlugin.h"
#include "platform/Files.h"
#include "quorapi/plugin/ISchemaResolverService.h"
#include "util/StringReplace.h"
#include "util/xml/XercesScope.h"

namespace quor::zahlstellenblatt {
namespace {

using namespace plugin2::iface;
using testing::HasSubstr;

/// Without a target namespace, so each takes that of the schema which includes it.
std::string baseSchema(const std::string& type) {
    return "<schema xmlns='http://www.w3.org/2001/XMLSchema'><complexType name='" + type +
           "'><sequence><any processContents='skip' maxOccurs='unbounded'/></sequence></complexType></schema>";
}

std::string toUtf8(const XMLCh* text) {
    return reinterpret_cast<const char*>(xercesc::TranscodeToStr(text, "UTF-8").str());
}

/// Validates as a host does: with the plug-in's schemas, and with two base schemas of its own.
class SchemasTest : public testing::Test, xercesc::HandlerBase {
protected:
    /// All complaints of the parser.
    std::string validate(const std::string& xml) {
        std::string root;
        EXPECT_TRUE(resolver->getRootSchemaName(root));
        xercesc::SAXParser parser;
        parser.setDoNamespaces(true);
        parser.setDoSchema(true);
        parser.setValidationScheme(xercesc::SAXParser::Val_Always);
        parser.setValidationSchemaFullChecking(true);
        parser.setExternalSchemaLocation((kiv2::getNamespaceUri() + (' ' + root)).c_str());
        parser.setEntityResolver(this);
        parser.setErrorHandler(this);
        complaints_.clear();
        parser.parse(*sourceOf(xml, "request"));
        return complaints_;
    }

    util::xml::XercesScope xerces;
    host::LoadedPlugin plugin{QUOR_PLUGIN_FILE};
    std::unique_ptr<ISchemaResolverService> resolver =
        plugin.createService<ISchemaResolverService>(SERVICE_KIND_SCHEMARESOLVER);
    std::string example = platform::readFile(QUOR_EXAMPLE_REQUEST);

private:
    static std::unique_ptr<xercesc::InputSource> sourceOf(const std::string& text, const std::string& name) {
        return std::make_unique<xercesc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                                            name.c_str());
    }

    std::string inflate(const std::string& name) const {
        const char* data = nullptr;
        std::size_t inflated = 0;
        std::size_t compressed = 0;
        EXPECT_TRUE(resolver->resolveSchema(name, data, inflated, compressed)) << name;
        std::string text(inflated + 1, '\0');
        uLongf written = text.size();
        uLong read = compressed;
        EXPECT_EQ(
            uncompress2(reinterpret_cast<Bytef*>(text.data()), &written, reinterpret_cast<const Bytef*>(data), &read),
            Z_OK);
        EXPECT_EQ(written, inflated);
        EXPECT_EQ(read, compressed);
        return text.substr(0, written);
    }

    xercesc::InputSource* resolveEntity(const XMLCh* /*publicId*/, const XMLCh* systemId) override {
        const std::string name = toUtf8(systemId);
        if (!schemas_.contains(name)) {
            schemas_[name] = inflate(name);
        }
        return sourceOf(schemas_[name], name).release();
    }

    void warning(const xercesc::SAXParseException& fault) override { error(fault); }
    void fatalError(const xercesc::SAXParseException& fault) override { error(fault); }
    void error(const xercesc::SAXParseException& fault) override { complaints_ += toUtf8(fault.getMessage()) + '\n'; }

    std::map<std::string, std::string> schemas_{
        {"../../../../SorvikBasisSchema/Schema/ndh000011.xsd", baseSchema("NutzdatenHeaderCType")},
        {"../../../../SorvikBasisSchema/Schema/th000011_extern.xsd", baseSchema("TransferHeaderCType")},
    };
    std::string complaints_;
};

TEST_F(SchemasTest, AcceptTheExampleAndTheOtherKindsOfNutzdaten) {
    EXPECT_EQ(validate(example), "");
    const std::string before = example.substr(0, example.find("<Zahlstellenblatt"));
    const std::string after = example.substr(example.find("</Nutzdaten>"));
    EXPECT_EQ(validate(before + "<AbrufcodeAntrag><EMail>a@b.de</EMail></AbrufcodeAntrag>" + after), "");
    EXPECT_EQ(validate(before + "<AbrufcodeStorno version='1'/>" + after), "");
}

TEST_F(SchemasTest, RefuseWrongDocuments) {
    const struct {
        const char* from;
        const char* to;
        const char* complaint;
    } cases[] = {
        {"4711", "-4711", "-4711"},
        {"GUELTIG", "UNGEWISS", "UNGEWISS"},
        {"<Wert>0815</Wert>", "", "Wert"},
        {"</Zahlstellenblatt>", "</Zahlstellenblatt><AbrufcodeStorno/>", "AbrufcodeStorno"},
    };
    for (const auto& [from, to, complaint] : cases) {
        EXPECT_THAT(validate(util::replaceAll(example, from, to)), HasSubstr(complaint));
    }
}

TEST_F(SchemasTest, HaveOneRootAndAVersion) {
    std::string name;
    EXPECT_TRUE(resolver->getRootSchemaName(name));
    EXPECT_FALSE(resolver->getSecondarySchemaName(name));
    EXPECT_EQ(name, "sorvik11_sorviksignatur_extern.xsd");
    EXPECT_EQ(resolver->getVersion(), "1");
    EXPECT_EQ(resolver->getExtraText(), "");
}

}  // namespace
}  // namespace quor::zahlstellenblatt
