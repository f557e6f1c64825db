#pragma once

#include "widgets/Form.h"

namespace vk {

// The salads screen.
class TForm4 : public TForm {
  public:
    TForm4();
};

extern TForm4* Form4;

} // namespace vk
