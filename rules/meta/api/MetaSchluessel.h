#pragma once

#include <array>
#include <string_view>

namespace sorvikrules_51_0 {

// The keys of the meta data. They are compared exactly: a field's "DezimalTrenner" is not the data type's
// "Dezimaltrenner".

// Keys of more than one kind of entity.
inline constexpr std::string_view KEY_Name = "Name";
inline constexpr std::string_view KEY_PfadName = "PfadName";
inline constexpr std::string_view KEY_MaxIndices = "MaxIndices";
inline constexpr std::string_view KEY_Annotation = "Annotation";
inline constexpr std::string_view KEY_ContainerListe = "ContainerListe";
inline constexpr std::string_view KEY_IndexFields = "IndexFields";

// Keys of a field.
inline constexpr std::string_view KEY_MaxZeile = "MaxZeile";
inline constexpr std::string_view KEY_MaxLaenge = "MaxLaenge";
inline constexpr std::string_view KEY_MinLaenge = "MinLaenge";
inline constexpr std::string_view KEY_Feldtyp = "Feldtyp";
inline constexpr std::string_view KEY_Fehlertext = "Fehlertext";
inline constexpr std::string_view KEY_Nachkommastellen = "Nachkommastellen";
inline constexpr std::string_view KEY_Format = "Format";
inline constexpr std::string_view KEY_WertWahr = "WertWahr";
inline constexpr std::string_view KEY_WertFalsch = "WertFalsch";
inline constexpr std::string_view KEY_EnumerationWerte = "EnumerationWerte";
inline constexpr std::string_view KEY_DezimalTrenner = "DezimalTrenner";
inline constexpr std::string_view KEY_FormatKennzeichen = "FormatKennzeichen";
inline constexpr std::string_view KEY_UniqueName = "UniqueName";
inline constexpr std::string_view KEY_Sonderdruck = "Sonderdruck";
inline constexpr std::string_view KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";
inline constexpr std::string_view KEY_EnumerationFreitextBezeichnung = "EnumerationFreitextBezeichnung";
inline constexpr std::string_view KEY_VordruckZeilennummer = "VordruckZeilennummer";
inline constexpr std::string_view KEY_EnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
inline constexpr std::string_view KEY_SValue = "SValue";
inline constexpr std::string_view KEY_ExplicitlyMandatory = "ExplicitlyMandatory";
inline constexpr std::string_view KEY_EnumerationCategoryValues = "EnumerationCategoryValues";
inline constexpr std::string_view KEY_InterneNr = "InterneNr";
inline constexpr std::string_view KEY_Validierung = "Validierung";
inline constexpr std::string_view KEY_TransientField = "TransientField";
inline constexpr std::string_view KEY_SbKzRepetition1 = "SbKzRepetition1";
inline constexpr std::string_view KEY_SbKz = "SbKz";
inline constexpr std::string_view KEY_IndexFieldRequired4SbKzQuery = "IndexFieldRequired4SbKzQuery";
inline constexpr std::string_view KEY_IndexField = "IndexField";
inline constexpr std::string_view KEY_HierarchyLevel4UsbMapping = "HierarchyLevel4UsbMapping";
inline constexpr std::string_view KEY_CustomErrorMessageForRequired = "CustomErrorMessageForRequired";

// Keys of a container.
inline constexpr std::string_view KEY_FelderListe = "FelderListe";
inline constexpr std::string_view KEY_MaxIndex = "MaxIndex";
inline constexpr std::string_view KEY_MaxUSB = "MaxUSB";
inline constexpr std::string_view KEY_USBIndexFeld = "USBIndexFeld";

// Keys of the data type.
inline constexpr std::string_view KEY_Datenart = "Datenart";
inline constexpr std::string_view KEY_VZ = "VZ";
inline constexpr std::string_view KEY_AppVersion = "AppVersion";
inline constexpr std::string_view KEY_Anwendung = "Anwendung";
inline constexpr std::string_view KEY_Version = "Version";
inline constexpr std::string_view KEY_BranchUrsprung = "BranchUrsprung";
inline constexpr std::string_view KEY_Dezimaltrenner = "Dezimaltrenner";
inline constexpr std::string_view KEY_VZbasiert = "VZbasiert";
inline constexpr std::string_view KEY_MetaContainer = "MetaContainer";
inline constexpr std::string_view KEY_MetaFeld = "MetaFeld";
inline constexpr std::string_view KEY_XMLReader = "XMLReader";
inline constexpr std::string_view KEY_XMLWriter = "XMLWriter";
inline constexpr std::string_view KEY_eXMLRootGroupLevelAsRoot = "eXMLRootGroupLevelAsRoot";
inline constexpr std::string_view KEY_eXMLRootElementName = "eXMLRootElementName";
inline constexpr std::string_view KEY_eXMLSchemaSpecificationVersion = "eXMLSchemaSpecificationVersion";
inline constexpr std::string_view KEY_DVLNamespace = "DVLNamespace";
inline constexpr std::string_view KEY_AnhaengeVersion = "AnhaengeVersion";
inline constexpr std::string_view KEY_AnhaengeNamespace = "AnhaengeNamespace";
inline constexpr std::string_view KEY_A12DV = "A12DV";
inline constexpr std::string_view KEY_ALL_AnnotatedEntities = "ALL_AnnotatedEntities";
/// Only asked with a parameter, and so not in the data type's table.
inline constexpr std::string_view KEY_MetaFeldUnique = "MetaFeldEindeutig";

/// The keys that a field allows.
inline constexpr std::array MetaFeldSchluessel{
    KEY_Name,
    KEY_PfadName,
    KEY_MaxZeile,
    KEY_MaxLaenge,
    KEY_MinLaenge,
    KEY_Feldtyp,
    KEY_Fehlertext,
    KEY_Nachkommastellen,
    KEY_Format,
    KEY_WertWahr,
    KEY_WertFalsch,
    KEY_EnumerationWerte,
    KEY_DezimalTrenner,
    KEY_FormatKennzeichen,
    KEY_UniqueName,
    KEY_Sonderdruck,
    KEY_EingefuegtKennzeichen,
    KEY_EnumerationFreitextBezeichnung,
    KEY_VordruckZeilennummer,
    KEY_MaxIndices,
    KEY_EnumerationOberflaechenwerte,
    KEY_SValue,
    KEY_ExplicitlyMandatory,
    KEY_EnumerationCategoryValues,
    KEY_InterneNr,
    KEY_Validierung,
    KEY_TransientField,
    KEY_SbKzRepetition1,
    KEY_SbKz,
    KEY_IndexFieldRequired4SbKzQuery,
    KEY_IndexField,
    KEY_HierarchyLevel4UsbMapping,
    KEY_CustomErrorMessageForRequired,
    KEY_Annotation,
};

/// The keys that a container allows.
inline constexpr std::array MetaContainerSchluessel{
    KEY_Name,     KEY_PfadName, KEY_ContainerListe, KEY_FelderListe, KEY_MaxIndices,
    KEY_MaxIndex, KEY_MaxUSB,   KEY_USBIndexFeld,   KEY_IndexFields, KEY_Annotation,
};

/// The keys that the data type allows.
inline constexpr std::array MetaDatenartVZAppSchluessel{
    KEY_Datenart,
    KEY_VZ,
    KEY_AppVersion,
    KEY_Anwendung,
    KEY_Version,
    KEY_BranchUrsprung,
    KEY_Dezimaltrenner,
    KEY_VZbasiert,
    KEY_MetaContainer,
    KEY_ContainerListe,
    KEY_MetaFeld,
    KEY_XMLReader,
    KEY_XMLWriter,
    KEY_IndexFields,
    KEY_eXMLRootGroupLevelAsRoot,
    KEY_eXMLRootElementName,
    KEY_eXMLSchemaSpecificationVersion,
    KEY_DVLNamespace,
    KEY_AnhaengeVersion,
    KEY_AnhaengeNamespace,
    KEY_A12DV,
    KEY_Annotation,
    KEY_ALL_AnnotatedEntities,
};

}  // namespace sorvikrules_51_0
