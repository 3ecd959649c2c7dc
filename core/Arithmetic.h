#pragma once

#include <QString>

namespace core {

// Every conversion of a computed number to an integer: to the nearest, a half to the even neighbour.
double nearest(double x);

// The greatest integer not above x.
double Int(double x);

// Decimal text of a number with a leading blank when it is not negative (NumText(8) = " 8").
QString NumText(double x);

// A number as plain text, without the leading blank of NumText (27.45 -> "27.45", 30 -> "30").
QString plainNumber(double x);

// Length in half-width units: the byte length of the Shift-JIS form.
int halfWidthLength(const QString& s);

// The first n half-width units of s (a full-width character is kept only when it fits whole).
QString leftHalfWidth(const QString& s, int n);

// Half-width units from position start (counted from 1) to the end, or n of them.
QString midHalfWidth(const QString& s, int start, int n = -1);

// Position (from 1, in half-width units) of the first occurrence of needle in s, 0 if none.
int findHalfWidth(const QString& s, const QString& needle);

// The value of a piece of text as a decimal number: blanks ignored, 0 when empty or not a number.
double textValue(const QString& s);

} // namespace core
