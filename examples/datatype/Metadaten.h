#pragma once

#include "rules/meta/api/IMetaDataValidierung.h"

namespace spendenliste {

/// The meta data of the data type, built on first use. Any thread may read them.
///
///     /Spenden            Iban, Gesamt
///     /Spenden/Spende     up to 99 times: Beleg, Datum, Staat, Betrag
const sorvikrules_51_0::IMetaDataValidierung& metadaten();

}  // namespace spendenliste
