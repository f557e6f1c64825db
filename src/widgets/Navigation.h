#pragma once

namespace vk {

class TForm;

// The move between screens: the target is shown first, then the source is hidden.
void showThenHide(TForm& target, TForm& source);

} // namespace vk
