/*
 * Provides the date and time functions of the rules: adding units, taking differences and parts,
 * putting points in time together and reading them from text. The first three groups only pass a
 * unit to the shared date arithmetic. The others build the point in time here and decide how the
 * flags of their inputs carry over, either copied from one source or merged from several parts.
 * Most functions ignore the controller; it is needed for the evaluation time, the metadata and the
 * reading of fields.
 */
#include "rules/evaluation/functions/Dates.h"

#include <cstdint>
#include <utility>

#include "rules/evaluation/values/DateArithmetic.h"
#include "rules/meta/api/IMetaDataValidierung.h"
#include "rules/meta/dates/DatumText.h"
#include "rules/meta/dates/Kalender.h"

namespace sorvikrules_51_0 {
namespace {

using boost::posix_time::ptime;

// Copies both flags unchanged. The source is a `KivValue`, so a text can pass on its flags as well
// as a date.
KivDate withFlagsOf(const ptime& time, const KivValue& source) {
    return {time, source.isIncomplete(), source.isInvalid()};
}

/// The flags of a point in time that was put together from parts.
template <typename... Parts>
KivDate builtFrom(const ptime& time, const Parts&... parts) {
    // Invalid outweighs incomplete: an incomplete day with an invalid month gives `INVALID` and
    // drops the time, while an incomplete day alone keeps the time and marks it incomplete.
    return (parts.isInvalid() || ...) ? KivDate::INVALID : KivDate(time, (parts.isIncomplete() || ...), false);
}

}  // namespace

// This function and the five after it differ only in the unit. How the flags of date and count
// combine is left to `addDateUnits`.
KivDate plusJahre(const RuntimeController& /*controller*/, const KivDate& date, const KivRationalNumber& count) {
    return addDateUnits(date, count, Zeiteinheit::JAHR);
}

KivDate plusMonate(const RuntimeController& /*controller*/, const KivDate& date, const KivRationalNumber& count) {
    return addDateUnits(date, count, Zeiteinheit::MONAT);
}

KivDate plusTage(const RuntimeController& /*controller*/, const KivDate& date, const KivRationalNumber& count) {
    return addDateUnits(date, count, Zeiteinheit::TAG);
}

KivDate plusStunden(const RuntimeController& /*controller*/, const KivDate& date, const KivRationalNumber& count) {
    return addDateUnits(date, count, Zeiteinheit::STUNDE);
}

KivDate plusMinuten(const RuntimeController& /*controller*/, const KivDate& date, const KivRationalNumber& count) {
    return addDateUnits(date, count, Zeiteinheit::MINUTE);
}

KivDate plusSekunden(const RuntimeController& /*controller*/, const KivDate& date, const KivRationalNumber& count) {
    return addDateUnits(date, count, Zeiteinheit::SEKUNDE);
}

// The operands are passed on in the order given, so the sign of all six differences is settled in
// `dateDifference` alone.
KivRationalNumber differenzJahre(const RuntimeController& /*controller*/, const KivDate& first, const KivDate& second) {
    return dateDifference(first, second, Zeiteinheit::JAHR);
}

KivRationalNumber differenzMonate(const RuntimeController& /*controller*/, const KivDate& first,
                                  const KivDate& second) {
    return dateDifference(first, second, Zeiteinheit::MONAT);
}

KivRationalNumber differenzTage(const RuntimeController& /*controller*/, const KivDate& first, const KivDate& second) {
    return dateDifference(first, second, Zeiteinheit::TAG);
}

KivRationalNumber differenzStunden(const RuntimeController& /*controller*/, const KivDate& first,
                                   const KivDate& second) {
    return dateDifference(first, second, Zeiteinheit::STUNDE);
}

KivRationalNumber differenzMinuten(const RuntimeController& /*controller*/, const KivDate& first,
                                   const KivDate& second) {
    return dateDifference(first, second, Zeiteinheit::MINUTE);
}

KivRationalNumber differenzSekunden(const RuntimeController& /*controller*/, const KivDate& first,
                                    const KivDate& second) {
    return dateDifference(first, second, Zeiteinheit::SEKUNDE);
}

KivRationalNumber jahr(const RuntimeController& /*controller*/, const KivDate& date) {
    return datePart(date, Zeiteinheit::JAHR);
}

KivRationalNumber monat(const RuntimeController& /*controller*/, const KivDate& date) {
    return datePart(date, Zeiteinheit::MONAT);
}

KivRationalNumber tag(const RuntimeController& /*controller*/, const KivDate& date) {
    return datePart(date, Zeiteinheit::TAG);
}

KivRationalNumber stunde(const RuntimeController& /*controller*/, const KivDate& date) {
    return datePart(date, Zeiteinheit::STUNDE);
}

KivRationalNumber minute(const RuntimeController& /*controller*/, const KivDate& date) {
    return datePart(date, Zeiteinheit::MINUTE);
}

KivRationalNumber sekunde(const RuntimeController& /*controller*/, const KivDate& date) {
    return datePart(date, Zeiteinheit::SEKUNDE);
}

KivRationalNumber quartal(const RuntimeController& controller, const KivDate& date) {
    constexpr int MONATE_IM_QUARTAL = 3;
    const KivRationalNumber month = monat(controller, date);
    // Adding 2 before the integer division rounds up: month 3 gives 5 / 3 = 1, month 4 gives 6 / 3
    // = 2 and month 12 gives 14 / 3 = 4. A month of 0 stays 0.
    const std::int64_t quarter = (month.ganzzahl() + MONATE_IM_QUARTAL - 1) / MONATE_IM_QUARTAL;
    // The flags of the month can be taken over as they are, because a greater month never gives a
    // smaller quarter.
    return {RationalNumber(quarter), month.isInvalid(), month.mayBeGreater(), month.mayBeSmaller(), false};
}

// Derived from `jetzt`, so both rest on the same evaluation time.
KivDate heute(const RuntimeController& controller) {
    return datumAnteil(controller, jetzt(controller));
}

// The time comes from the controller, not from the system clock.
KivDate jetzt(const RuntimeController& controller) {
    return {controller.getEvaluationTime(), false, false};
}

// A `ptime` made from a date alone stands at midnight. Without a value there is nothing to cut,
// and the date goes back with its flags.
KivDate datumAnteil(const RuntimeController& /*controller*/, const KivDate& date) {
    return date.hasValue() ? withFlagsOf(ptime(date.getValue().date()), date) : date;
}

KivDate zeitAnteil(const RuntimeController& /*controller*/, const KivDate& date) {
    if (!date.hasValue()) {
        return date;
    }
    const auto time = date.getValue().time_of_day();
    // Only whole hours, minutes and seconds are handed on; fractions of a second are dropped.
    return withFlagsOf(erzeugeZeit(time.hours(), time.minutes(), time.seconds()), date);
}

// The time is put together before `builtFrom` looks at the flags, so `erzeugeDatumZeit` also
// receives the values of incomplete or invalid operands.
KivDate datumUndZeit(const RuntimeController& /*controller*/, const KivDate& date, const KivDate& time) {
    return builtFrom(erzeugeDatumZeit(date.getValue(), time.getValue()), date, time);
}

KivDate datum(const RuntimeController& /*controller*/, const KivRationalNumber& day, const KivRationalNumber& month,
              const KivRationalNumber& year) {
    return builtFrom(erzeugeDatum(day.ganzzahl(), month.ganzzahl(), year.ganzzahl()), day, month, year);
}

// Takes the year in two parts: century 20 and year 24 give 20 * 100 + 24 = 2024.
KivDate datum(const RuntimeController& /*controller*/, const KivRationalNumber& day, const KivRationalNumber& month,
              const KivRationalNumber& century, const KivRationalNumber& yearOfCentury) {
    constexpr int JAHRE_IM_JAHRHUNDERT = 100;
    const std::int64_t days = day.ganzzahl();
    const std::int64_t months = month.ganzzahl();
    const std::int64_t centuries = century.ganzzahl();
    ptime date;
    // If one of these conditions fails, `date` stays `not_a_date_time`, and only the flags of the
    // parts tell more. A year of 0 within the century is allowed, since 20 and 0 make 2000.
    if (days != 0 && months != 0 && centuries != 0 && !yearOfCentury.isIncomplete()) {
        const std::int64_t years = yearOfCentury.ganzzahl();
        // Keeps the sum below from overflowing: with both values in 32 bits it stays near 215
        // billion at most, far inside 64 bits.
        if (std::in_range<std::int32_t>(centuries) && std::in_range<std::int32_t>(years)) {
            date = erzeugeDatum(days, months, centuries * JAHRE_IM_JAHRHUNDERT + years);
        }
    }
    return builtFrom(date, day, month, century, yearOfCentury);
}

KivDate zeit(const RuntimeController& /*controller*/, const KivRationalNumber& hour, const KivRationalNumber& minute,
             const KivRationalNumber& second) {
    // The parts are merged without a time first, just to learn whether their flags make them
    // uncertain. If so, that result is returned and no time is built, unlike in `datum`; this is
    // why both flags can be `false` below.
    if (KivDate noTime = builtFrom({}, hour, minute, second); RuntimeController::istUnsicher(noTime)) {
        return noTime;
    }
    return {erzeugeZeit(hour.ganzzahl(), minute.ganzzahl(), second.ganzzahl()), false, false};
}

KivDate datumAusText(const RuntimeController& controller, const std::string& value, const std::string& pattern) {
    // An empty text is an empty date and never reaches the parser.
    if (value.empty()) {
        return KivDate::EMPTY;
    }
    // The metadata supplies the year that the parser is given. Both flags are `false` whatever it
    // returns.
    return {DatumText(value, pattern).parseOderUngueltig(controller.getMetaData()->getVZJahr()), false, false};
}

// The order of the checks decides the result: an uncertain text passes on its flags without a
// time, an unknown year gives `INVALID`, and a text that does not fit the pattern gives `EMPTY`.
KivDate teilDatumAusText(const RuntimeController& /*controller*/, const KivString& text, bool start,
                         const std::string& pattern) {
    if (RuntimeController::istUnsicher(text)) {
        return withFlagsOf({}, text);
    }
    DatumText teilDatum(text.getValue(), pattern);
    // Comes before the format check, so a text with an unknown year is invalid even if it does not
    // fit the pattern either.
    if (teilDatum.istJahrUnbekannt()) {
        return KivDate::INVALID;
    }
    if (!teilDatum.passtZumFormat()) {
        return KivDate::EMPTY;
    }
    // Changes `teilDatum` in place and must precede `parse`, which then works on the completed
    // text. `start` selects the mode in which the unknown parts are filled in.
    teilDatum.ergaenzeUnbekannteTeile(teilDatumModus(start));
    return {teilDatum.parse(), false, false};
}

// Reads the field as text first, so an uncertain field is handled by the first check of the other
// overload.
KivDate teilDatumAusText(const RuntimeController& controller, const RtInternalIdentifier& identifier, bool start,
                         const std::string& pattern) {
    return teilDatumAusText(controller, controller.getKivString(identifier), start, pattern);
}

}  // namespace sorvikrules_51_0
