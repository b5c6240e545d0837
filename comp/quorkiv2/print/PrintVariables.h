#pragma once

#include <string_view>

#include "quorapi/print/FormatStateVariables.h"

namespace quor::print2 {

// The names and fixed values through which fixation classes, conditions and page descriptions talk to each other.
// Some are used only by page descriptions or by the print classes of other data types.

// Global variables.
inline constexpr std::string_view VAR_PLUGIN_NAME = "quor.print.PluginName";
inline constexpr std::string_view VAR_PLUGIN_VERSION = "quor.print.PluginVersion";
inline constexpr std::string_view VAR_BETRIEBSMODUS = "export.quorprint.betriebsmodus";
inline constexpr std::string_view VAR_IST_SIGNIERT = "export.steuerfall.istSigniert";
inline constexpr std::string_view VAR_DOKUMENT_TYP = "export.dokument.typ";

// Exports of a fixation.
inline constexpr std::string_view VAR_IST_TESTFALL = "export.steuerfall.istTestfall";
inline constexpr std::string_view VAR_ANMELDETYP = "export.steuerfall.anmeldetyp";
inline constexpr std::string_view VAR_TESTMERKER = "datensatz.testmerker";
inline constexpr std::string_view VAR_HASHCODE = "export.hashcode";
inline constexpr std::string_view VAR_UEBERMITTLUNG_DATUM = "export.meta.datenuebermittlung.datum";
inline constexpr std::string_view VAR_UEBERMITTLUNG_ZEIT = "export.meta.datenuebermittlung.zeit";
inline constexpr std::string_view VAR_UNTERFALLART = "export.meta.unterfallart";
inline constexpr std::string_view VAR_VERANLAGUNGSZEITRAUM = "export.meta.veranlagungszeitraum";
inline constexpr std::string_view VAR_FUSSTEXT = "export.meta.fusstext";
inline constexpr std::string_view VAR_PROGRAMMVERSION = "export.meta.programmversion";
inline constexpr std::string_view VAR_DRUCKMODUS_HINWEIS = "export.druckmodus.hinweis";
inline constexpr std::string_view VAR_STEUERNUMMER = "export.steuernummer";
inline constexpr std::string_view VAR_ANMELDUNGSZEITRAUM = "export.anmeldungszeitraum";

// Parameters of a fixation.
inline constexpr std::string_view PARAM_PREFIX_STEUERNUMMER = "prefix.steuernummer";
inline constexpr std::string_view PARAM_PREFIX_ORDNUNGSBEGRIFF = "prefix.ordnungsbegriff";
inline constexpr std::string_view PARAM_ORDNUNGSBEGRIFF_ERSTE_SEITE = "ordnungsbegriff.text.stb_erste_seite_druck";
inline constexpr std::string_view PARAM_STPFL1_VORNAME = "feldid.stpfl1.vorname";
inline constexpr std::string_view PARAM_STPFL1_NACHNAME = "feldid.stpfl1.nachname";
inline constexpr std::string_view PARAM_STPFL2_VORNAME = "feldid.stpfl2.vorname";
inline constexpr std::string_view PARAM_STPFL2_NACHNAME = "feldid.stpfl2.nachname";
inline constexpr std::string_view PARAM_STPFL_NAME_OPTIONAL = "stpfl.name.optional";

// Variables of a page description that say how a yes/no field is printed.
inline constexpr std::string_view VAR_TRUE_DRUCKTEXT = "k_true_drucktext";
inline constexpr std::string_view VAR_FALSE_DRUCKTEXT = "k_false_drucktext";
inline constexpr std::string_view VAR_TRUE_KENNZAHLTEXT = "k_true_kennzahltext";
inline constexpr std::string_view VAR_FALSE_KENNZAHLTEXT = "k_false_kennzahltext";

/// The property by which a debug field names the export that receives its text.
inline constexpr std::string_view PROPERTY_DEBUG_VARIABLE = "QuorPrintDebugVariable";

inline constexpr std::string_view WERT_JA = "ja";
inline constexpr std::string_view WERT_NEIN = "nein";

inline constexpr std::string_view BETRIEBSMODUS_SERVER = "server";
inline constexpr std::string_view BETRIEBSMODUS_CLIENT = "client";
inline constexpr std::string_view BETRIEBSMODUS_UNBEKANNT = "unbekannt";

inline constexpr std::string_view UNTERFALLART_56 = "56";
inline constexpr std::string_view UNTERFALLART_57 = "57";
inline constexpr std::string_view UNTERFALLART_58 = "58";
inline constexpr std::string_view UNTERFALLART_64 = "64";

inline constexpr std::string_view DOKUMENT_TYP_OHNE;
inline constexpr std::string_view DOKUMENT_TYP_FZD = "FZD";
inline constexpr std::string_view DOKUMENT_TYP_FZD_OMSTB = "FZDoMStB";
inline constexpr std::string_view DOKUMENT_TYP_KE = "KE";
inline constexpr std::string_view DOKUMENT_TYP_KE_EU = "KEeU";

/// The document types that print no Untersachbereiche, and their description sentence by sentence.
constexpr bool isSonderdokument(std::string_view dokumentTyp) {
    return dokumentTyp == DOKUMENT_TYP_FZD || dokumentTyp == DOKUMENT_TYP_FZD_OMSTB ||
           dokumentTyp == DOKUMENT_TYP_KE_EU;
}

/// `PRINT_MODE_UNKNOWN` when the engine has set none.
inline int getPrintMode(const FormatStateVariables& globals) {
    int mode = PRINT_MODE_UNKNOWN;
    globals.getIntVariable(getQUORPRINT2_CONTEXT_PRINT_MODE(), mode);
    return mode;
}

}  // namespace quor::print2
