/*
 * Reads attribute text leniently where browsers do. parseNumberList walks the value with one
 * index, cuts it into runs between separators and hands each run to leadingNumber, whose missing
 * result becomes 0, so later numbers keep their places in the list. parseInteger is the strict
 * one: it takes the whole text or nothing.
 */
#include "attributevalues.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

bool isSeparator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == u','
           || c == u';';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A plus sign is not among these, so parseNumberList passes over it and "+5" still gives 5.
bool isNumberStart(QChar c)
{
    return isDigit(c) || c == u'.' || c == u'-';
}

// The rules for floating-point number values: an optional sign, digits, a fraction and an
// exponent, taken as far as they go; nothing when no digit comes first.
std::optional<double> leadingNumber(QStringView text)
{
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    const qsizetype digits = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    // end marks the longest complete number so far while at looks ahead: "5." stays 5, and "1e-"
    // stays 1 as its exponent has no digits.
    qsizetype end = at;
    if (at + 1 < text.size() && text[at] == u'.' && isDigit(text[at + 1])) {
        at += 2;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        end = at;
    }
    if (end == digits)
        return std::nullopt;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        qsizetype exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == u'-' || text[exponent] == u'+'))
            ++exponent;
        if (exponent < text.size() && isDigit(text[exponent])) {
            while (exponent < text.size() && isDigit(text[exponent]))
                ++exponent;
            end = exponent;
        }
    }
    const double value = text.first(end).toString().toDouble();
    // "1e999" overflows to infinity and counts as no number, so callers get finite values only.
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

QList<double> parseNumberList(QStringView value)
{
    QList<double> numbers;
    qsizetype at = 0;
    while (at < value.size() && isSeparator(value[at]))
        ++at;
    while (at < value.size()) {
        // What cannot begin a number is passed over, as in "x10" or "(10".
        while (at < value.size() && !isSeparator(value[at]) && !isNumberStart(value[at]))
            ++at;
        const qsizetype start = at;
        while (at < value.size() && !isSeparator(value[at]))
            ++at;
        // A run of nothing but junk leaves an empty slice here and still adds a 0: "10,abc,20"
        // gives 10, 0, 20, while "10,,20" gives two numbers.
        numbers.append(leadingNumber(value.sliced(start, at - start)).value_or(0.0));
        while (at < value.size() && isSeparator(value[at]))
            ++at;
    }
    return numbers;
}

ShapeKeyword parseShape(const std::optional<QString> &value)
{
    const QString shape = value.value_or(QString()).toLower();
    if (shape == u"circle"_s || shape == u"circ"_s)
        return ShapeKeyword::Circle;
    if (shape == u"poly"_s || shape == u"polygon"_s)
        return ShapeKeyword::Polygon;
    if (shape == u"default"_s)
        return ShapeKeyword::Default;
    return ShapeKeyword::Rectangle;
}

// "12px" and numbers beyond the range of int give nothing, not a shortened or clamped value.
std::optional<int> parseInteger(const QString &value)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace quillet
