#include "core/DishFormula.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace vk {

std::vector<const char*> fieldsInReadOrder(const DishFormula& formula) {
    if (!formula.readOrder.empty())
        return formula.readOrder;
    std::vector<const char*> fields;
    for (const Term& term : formula.terms)
        if (std::ranges::none_of(fields,
                                 [&](const char* field) { return std::strcmp(field, term.field) == 0; }))
            fields.push_back(term.field);
    return fields;
}

std::string budgetText(const DishFormula& formula, const std::function<std::string(const char*)>& textOf,
                       char separator) {
    // 1. Each price field, in read order: convert, and round every product that uses it to double.
    std::unordered_map<std::string_view, std::vector<std::size_t>> termsOf;
    for (std::size_t k = 0; k < formula.terms.size(); ++k)
        termsOf[formula.terms[k].field].push_back(k);
    std::vector<std::optional<double>> products(formula.terms.size());
    for (const char* field : fieldsInReadOrder(formula)) {
        const long double number = textToNumber(textOf(field), separator);
        if (const auto uses = termsOf.find(field); uses != termsOf.end())
            for (const std::size_t k : uses->second) {
                const Term& term = formula.terms[k];
                products[k] = toDouble(term.coefficient ? number * *term.coefficient : number);
            }
    }
    // 2. The portions, rounded to double.
    const double portions = toDouble(textToNumber(textOf(formula.portions), separator));

    // 3. The sum in extended precision, in summation order.
    long double sum = 0;
    for (std::size_t k = 0; k < products.size(); ++k) {
        if (!products[k])
            throw std::logic_error(std::string("term field not in the read order: ") +
                                   formula.terms[k].field);
        sum = k == 0 ? static_cast<long double>(*products[k]) : sum + *products[k];
    }
    // 4. Times the portions, divided by the divisor, still in extended precision.
    long double result = sum * portions;
    if (formula.divisor != 0)
        result /= formula.divisor;
    // 5. Rounded to double, as number text.
    return numberToText(toDouble(result), separator);
}

} // namespace vk
