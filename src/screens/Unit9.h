#pragma once

#include "widgets/Form.h"

namespace vk {

// The menu screen.
class TForm9 : public TForm {
  public:
    TForm9();
};

extern TForm9* Form9;

} // namespace vk
