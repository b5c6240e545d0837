#pragma once

#include <string>

#include "rules/evaluation/controller/RuntimeController.h"

namespace sorvikrules_51_0 {

// Rule functions that compute with dates and times. RuleFunctions.h says what holds for all of them.

/// Each is `addDateUnits`, and throws the calendar's range error when it leaves the years 1400 to 9999.
KivDate plusJahre(const RuntimeController& controller, const KivDate& date, const KivRationalNumber& count);
KivDate plusMonate(const RuntimeController& controller, const KivDate& date, const KivRationalNumber& count);
KivDate plusTage(const RuntimeController& controller, const KivDate& date, const KivRationalNumber& count);
KivDate plusStunden(const RuntimeController& controller, const KivDate& date, const KivRationalNumber& count);
KivDate plusMinuten(const RuntimeController& controller, const KivDate& date, const KivRationalNumber& count);
KivDate plusSekunden(const RuntimeController& controller, const KivDate& date, const KivRationalNumber& count);

/// The whole units from `first` to `second`, as `dateDifference`.
KivRationalNumber differenzJahre(const RuntimeController& controller, const KivDate& first, const KivDate& second);
KivRationalNumber differenzMonate(const RuntimeController& controller, const KivDate& first, const KivDate& second);
KivRationalNumber differenzTage(const RuntimeController& controller, const KivDate& first, const KivDate& second);
KivRationalNumber differenzStunden(const RuntimeController& controller, const KivDate& first, const KivDate& second);
KivRationalNumber differenzMinuten(const RuntimeController& controller, const KivDate& first, const KivDate& second);
KivRationalNumber differenzSekunden(const RuntimeController& controller, const KivDate& first, const KivDate& second);

/// The parts of a date; 0 when there is none.
KivRationalNumber jahr(const RuntimeController& controller, const KivDate& date);
KivRationalNumber monat(const RuntimeController& controller, const KivDate& date);
KivRationalNumber tag(const RuntimeController& controller, const KivDate& date);
KivRationalNumber stunde(const RuntimeController& controller, const KivDate& date);
KivRationalNumber minute(const RuntimeController& controller, const KivDate& date);
KivRationalNumber sekunde(const RuntimeController& controller, const KivDate& date);
KivRationalNumber quartal(const RuntimeController& controller, const KivDate& date);

/// The controller's evaluation time, so the same for the whole run.
KivDate heute(const RuntimeController& controller);
KivDate jetzt(const RuntimeController& controller);

/// A date alone has the time 00:00:00; a time alone has whole seconds and lies on 1 January 1970.
KivDate datumAnteil(const RuntimeController& controller, const KivDate& date);
KivDate zeitAnteil(const RuntimeController& controller, const KivDate& date);
KivDate datumUndZeit(const RuntimeController& controller, const KivDate& date, const KivDate& time);

// Parts that make no date give none, without a flag. An undefined number throws `DivisionByZero` when it is read.

KivDate datum(const RuntimeController& controller, const KivRationalNumber& day, const KivRationalNumber& month,
              const KivRationalNumber& year);
/// An uncertain year of the century gives no date: an absent one would read as 0.
KivDate datum(const RuntimeController& controller, const KivRationalNumber& day, const KivRationalNumber& month,
              const KivRationalNumber& century, const KivRationalNumber& yearOfCentury);
/// Likewise, an uncertain or invalid part gives no time, and no part is read then.
KivDate zeit(const RuntimeController& controller, const KivRationalNumber& hour, const KivRationalNumber& minute,
             const KivRationalNumber& second);

/// A pattern without a year is read in the data type's year.
KivDate datumAusText(const RuntimeController& controller, const std::string& value, const std::string& pattern);
/// The start or the end of the period that a partially known date stands for; invalid when its year is open.
/// A text that does not fit the pattern gives no date; one that fits but does not exist throws the calendar's error.
KivDate teilDatumAusText(const RuntimeController& controller, const KivString& text, bool start,
                         const std::string& pattern);
KivDate teilDatumAusText(const RuntimeController& controller, const RtInternalIdentifier& identifier, bool start,
                         const std::string& pattern);

}  // namespace sorvikrules_51_0
