#pragma once

#include "widgets/Form.h"

namespace vk {

// The author screen.
class TForm7 : public TForm {
  public:
    TForm7();
};

extern TForm7* Form7;

} // namespace vk
