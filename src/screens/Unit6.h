#pragma once

#include "widgets/Form.h"

namespace vk {

// The bill screen.
class TForm6 : public TForm {
  public:
    TForm6();
};

extern TForm6* Form6;

} // namespace vk
