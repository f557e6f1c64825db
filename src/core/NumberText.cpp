/*
 * Turns edit-box text into long double and back, with a decimal separator chosen by the caller.
 * Reading rebuilds the text as a plain C-locale number and leaves the rounding to strtold_l;
 * writing takes 15 rounded digits from to_chars and arranges them in fixed or scientific form.
 * exponentStart recognises the scientific form that the writer produces. Malformed text ends in
 * ConversionError, while the range checks for computed values throw OverflowError.
 */
#include "core/NumberText.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace vk {

namespace {

std::string conversionMessage(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return message;
}

} // namespace

ConversionError::ConversionError(std::string_view text) : std::runtime_error(conversionMessage(text)) {}

OverflowError::OverflowError() : std::runtime_error("Floating point overflow") {}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The C locale, for a conversion that does not depend on the process locale.
locale_t cLocale() {
    // Created once, at the first conversion, and kept for the life of the process.
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

} // namespace

long double textToNumber(std::string_view text, char separator) {
    const auto fail = [&]() -> long double { throw ConversionError(text); };
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;

    // Rebuild the number in the C locale's shape: sign, digits, '.', digits, 'e', sign, digits.
    std::string plain;
    plain.reserve(n + 4);
    if (i < n && (text[i] == '+' || text[i] == '-'))
        plain += text[i++];
    std::size_t mantissaDigits = 0;
    // The extra zero gives strtold_l a digit before the point: with ',' as separator, ",5" becomes
    // "0.5" and a lone "," becomes "0.", which reads as zero.
    plain += '0';
    while (i < n && isDigit(text[i])) {
        plain += text[i++];
        ++mantissaDigits;
    }
    bool separatorSeen = false;
    if (i < n && text[i] == separator) {
        separatorSeen = true;
        plain += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            plain += text[i++];
            ++mantissaDigits;
        }
    }
    // A digit or the separator must be present, so a blank text, "-" and "e5" all fail here.
    if (mantissaDigits == 0 && !separatorSeen)
        return fail();
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        std::string exponent;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            exponent += text[i++];
        std::size_t exponentDigits = 0;
        while (i < n && isDigit(text[i])) {
            exponent += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits > 0) // a marker without digits counts as exponent 0
            plain += 'e' + exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    // Whatever the scan did not consume makes the text invalid: "1 2" stops at the 2.
    if (i != n)
        return fail();

    // strtold_l sets errno on a range error but does not clear it, so an older ERANGE would
    // otherwise be taken for this call's.
    errno = 0;
    char* end = nullptr;
    const long double value = strtold_l(plain.c_str(), &end, cLocale());
    if (end != plain.c_str() + plain.size())
        return fail();
    // ERANGE covers both ends of the range: "1e5000" gives infinity and is refused, "-1e-5000"
    // becomes negative zero.
    if (errno == ERANGE) {
        if (std::isinf(value))
            return fail();
        return std::signbit(value) ? -0.0L : 0.0L; // underflow reads as zero
    }
    return value;
}

std::string numberToText(long double value, char separator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // Negative zero compares equal too, so it is written without a sign.
    if (value == 0)
        return "0";

    // Fifteen significant digits, correctly rounded: d.dddddddddddddde[+-]x
    char buffer[64];
    // Precision 14 counts the digits after the point; the one before it makes fifteen.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t ePos = sci.find('e');
    std::size_t start = 0;
    const bool negative = sci[0] == '-';
    if (negative)
        start = 1;
    std::string digits;
    for (std::size_t k = start; k < ePos; ++k)
        if (sci[k] != '.')
            digits += sci[k];
    int exponent = 0;
    // from_chars takes a minus but no plus, so the plus is stepped over: "e+05" gives 5, "e-03"
    // gives -3.
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    // The exponent is taken after rounding, so 999999999999999.9 becomes 1E15 and not a 16-digit
    // fixed number. At the lower end 0.00001 is still fixed.
    if (exponent < 15 && exponent >= -5) {
        if (exponent >= 0) {
            const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                // 1500 has digits "15" and exponent 3, so four whole digits are due and two zeros
                // are added.
                out += digits + std::string(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits);
                out += separator;
                out += digits.substr(intDigits);
            }
        } else {
            out += '0';
            out += separator;
            // 0.0012 has digits "12" and exponent -3, so two zeros stand between the separator and
            // the digits.
            out += std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += separator;
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

// With ',' as separator, "1,5E-7" gives 3; "1,5", "1,5E", "1,E5" and "1,5E+7" give npos, because
// numberToText writes no plus sign.
std::size_t exponentStart(std::string_view text, char separator) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const auto digitsFrom = [&](std::size_t from) {
        std::size_t to = from;
        while (to < text.size() && isDigit(text[to]))
            ++to;
        return to;
    };
    std::size_t end = digitsFrom(i);
    if (end == i)
        return std::string_view::npos;
    if (end < text.size() && text[end] == separator) {
        i = end + 1;
        end = digitsFrom(i);
        if (end == i)
            return std::string_view::npos;
    }
    const std::size_t exponent = end;
    if (exponent >= text.size() || text[exponent] != 'E')
        return std::string_view::npos;
    i = exponent + 1 + (exponent + 1 < text.size() && text[exponent + 1] == '-' ? 1 : 0);
    end = digitsFrom(i);
    return end > i && end == text.size() ? exponent : std::string_view::npos;
}

double toDouble(long double value) {
    // A finite extended value such as 1e400 turns infinite in this cast, so the check has to
    // follow it. NaN is refused as well.
    const double rounded = static_cast<double>(value);
    if (!std::isfinite(rounded))
        throw OverflowError();
    return rounded;
}

long double checkedExtended(long double value) {
    if (!std::isfinite(value))
        throw OverflowError();
    return value;
}

} // namespace vk
