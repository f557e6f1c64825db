#pragma once

#include "widgets/Form.h"

namespace vk {

// The main screen screen.
class TForm1 : public TForm {
  public:
    TForm1();
};

extern TForm1* Form1;

} // namespace vk
