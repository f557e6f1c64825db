#pragma once

#include "widgets/Form.h"

namespace vk {

// The first courses screen.
class TForm2 : public TForm {
public:
    TForm2();
};

extern TForm2* Form2;

} // namespace vk
