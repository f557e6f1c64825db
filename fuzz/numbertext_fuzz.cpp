// libFuzzer target for the number text conversions.
// The first byte picks the decimal separator (',' or '.'); the rest is the field text.
// Checks: no crash; the texts accepted are exactly those of the grammar below (values beyond the
// extended range excepted, which must fail); an accepted value written back and read again is the
// value rounded to 15 significant digits.
#include "core/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <regex>
#include <string>

namespace {

const std::regex& grammar(char separator) {
    static const std::regex comma(R"(^ *[+-]?([0-9]+(,[0-9]*)?|,[0-9]*)([eE][+-]?[0-9]*)? *$)");
    static const std::regex point(R"(^ *[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]*)([eE][+-]?[0-9]*)? *$)");
    return separator == ',' ? comma : point;
}

locale_t cLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// The grammar's value, independently: separator to '.', a bare exponent marker dropped, strtold.
long double referenceValue(std::string text, char separator) {
    for (char& c : text)
        if (c == separator)
            c = '.';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    while (!text.empty() &&
           (text.back() == 'e' || text.back() == 'E' || text.back() == '+' || text.back() == '-'))
        if (text.back() == 'e' || text.back() == 'E') {
            text.pop_back();
            break;
        } else {
            text.pop_back();
        }
    std::string digits = "0" + text.substr(text.find_first_not_of(' '));
    if (digits.size() > 1 && (digits[1] == '+' || digits[1] == '-'))
        std::swap(digits[0], digits[1]); // "0-5" -> "-05"
    return strtold_l(digits.c_str(), nullptr, cLocale());
}

long double roundedTo15(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14Le", value);
    return strtold_l(buffer, nullptr, cLocale());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool inGrammar = text.find('\0') == std::string::npos && std::regex_match(text, grammar(separator));

    long double value = 0;
    bool accepted = true;
    try {
        value = vk::textToNumber(text, separator);
    } catch (const vk::ConversionError&) {
        accepted = false;
    }
    if (accepted && !inGrammar)
        std::abort(); // accepted a text outside the grammar
    if (!accepted && inGrammar && !std::isinf(referenceValue(text, separator)))
        std::abort(); // rejected a text of the grammar whose value fits
    if (!accepted)
        return 0;
    if (std::isnan(value) || std::isinf(value))
        std::abort();
    const long double reference = referenceValue(text, separator);
    if (!(value == reference || (reference != 0 && std::fabs(reference) < 3.4e-4932L && value == 0)))
        std::abort(); // not the correctly rounded value (underflow reads as zero)

    const std::string written = vk::numberToText(value, separator);
    const long double again = vk::textToNumber(written, separator);
    if (again != roundedTo15(value))
        std::abort();
    return 0;
}
