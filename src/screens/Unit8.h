#pragma once

#include "widgets/Form.h"

namespace vk {

// The hall selection screen.
class TForm8 : public TForm {
  public:
    TForm8();
};

extern TForm8* Form8;

} // namespace vk
