#pragma once

#include "widgets/Form.h"

namespace vk {

// The desserts screen.
class TForm5 : public TForm {
  public:
    TForm5();
};

extern TForm5* Form5;

} // namespace vk
