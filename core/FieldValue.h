#pragma once

#include <QString>

namespace core {

// A value of variable type (the title, the genre, the base seconds): it holds a text or a number
// and remembers which, so that a field read unquoted is written back unquoted.
class FieldValue {
public:
    FieldValue() = default;
    static FieldValue text(const QString& t);
    static FieldValue number(double n);
    // An unquoted field that reads as a number is a number; anything else is a text.
    static FieldValue fromUnquoted(const QString& raw);

    bool isNumber() const { return m_isNumber; }
    QString toText() const;  // the text, or the number written without a leading blank
    double toNumber() const; // the number, or the value of the text
    bool isEmpty() const { return !m_isNumber && m_text.isEmpty(); }

    friend bool operator==(const FieldValue&, const FieldValue&) = default;

private:
    QString m_text;
    double m_number = 0;
    bool m_isNumber = false;
};

} // namespace core
