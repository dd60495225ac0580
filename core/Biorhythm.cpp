/*
 * Turns a birth date into a day count, and that count into sine values from -10 to 10 for cycles
 * of 33, 28 and 38 days and their mean.
 */
#include "core/Biorhythm.h"

#include "platform/Dates.h"

#include <cmath>

QDate BirthDateToChart(const QDate& picked, const QString& stored)
{
    if (picked.isValid())
        return picked;
    const auto date = ParsePastDate(stored, Today());
    return date ? *date : QDate();
}

int BiorhythmDay(const QDate& birthDate, const QDate& today, bool tomorrow)
{
    return int(birthDate.daysTo(today)) + (tomorrow ? 1 : 0);
}

double CycleValue(int day, int period)
{
    const int remainder = day % period; // truncated: keeps the sign of day
    // Day 40 of the 33-day cycle gives remainder 7, angle 360 / 33 × 7 ≈ 76.4° and value ≈ 9.72.
    // Day -5 of the 28-day cycle gives about -64.3° and ≈ -9.01.
    const double angle = (360.0 / period) * remainder;
    return std::sin(angle * 3.142 / 180.0) * 10.0;
}

std::array<double, 4> BiochartValues(int day)
{
    const double intellectual = CycleValue(day, kIntellectualDays);
    const double emotional = CycleValue(day, kEmotionalDays);
    const double intuition = CycleValue(day, kIntuitionDays);
    return {intellectual, emotional, intuition, (intellectual + emotional + intuition) / 3.0};
}
