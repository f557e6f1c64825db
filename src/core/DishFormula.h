#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vk {

// One term of a dish's sum: a price field times its coefficient, or the field's number as read.
struct Term {
    const char* field;
    std::optional<long double> coefficient = std::nullopt; // the nearest long double to the constant
};

// How a dish page computes its budget.
struct DishFormula {
    // The price fields, each converted once, in this order; given only where it differs from the
    // order in which the terms first name them.
    std::vector<const char*> readOrder = {};
    std::vector<Term> terms; // added in this order; a field may stand twice
    const char* portions;    // read after all price fields
    int divisor = 0;         // 0: none
    const char* budget;      // receives the result
};

// The price fields in the order they are read: the read order where one is given, else each field
// where the terms first name it.
std::vector<const char*> fieldsInReadOrder(const DishFormula& formula);

// Computes a formula's budget text from the fields' texts. Throws ConversionError for the first
// field in read order that is not a number, OverflowError for a result beyond double precision.
std::string budgetText(const DishFormula& formula, const std::function<std::string(const char*)>& textOf,
                       char separator);

} // namespace vk
