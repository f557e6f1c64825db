#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

// Conversions between edit-box text and numbers. "Extended" numbers are long double: the x87
// 80-bit format with a 64-bit significand; results at rest are double.

static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculations need the 80-bit extended format (64-bit significand)");

namespace vk {

// A text that is not a number in the program's format.
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string_view text);
};

// A result that does not fit into double precision.
class OverflowError : public std::runtime_error {
  public:
    OverflowError();
};

// The whole text of an edit box to an extended number. Accepts blanks, an optional sign,
// digits with an optional `separator` and fraction, an optional exponent, blanks. Throws
// ConversionError for any other shape and for values beyond the extended range; values that
// underflow read as zero.
long double textToNumber(std::string_view text, char separator);

// A number in the general format with 15 significant digits, fixed or scientific.
std::string numberToText(long double value, char separator);

// Where the exponent ('E' and what follows) of a number text in the format numberToText writes
// begins; std::string_view::npos for a text without one or in any other shape.
std::size_t exponentStart(std::string_view text, char separator);

// Rounds an extended value to double; a value that does not fit throws OverflowError.
double toDouble(long double value);

// Throws OverflowError unless `value` is finite.
long double checkedExtended(long double value);

} // namespace vk
