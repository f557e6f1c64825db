/*
 * Swaps screens in an order that keeps one visible throughout.
 */
#include "widgets/Navigation.h"

#include "widgets/Form.h"

namespace vk {

void showThenHide(TForm& target, TForm& source) {
    target.Show();
    source.Hide();
}

} // namespace vk
