#pragma once

#include "widgets/Form.h"

namespace vk {

// The second courses screen.
class TForm3 : public TForm {
  public:
    TForm3();
};

extern TForm3* Form3;

} // namespace vk
