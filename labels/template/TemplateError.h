#pragma once

#include "register/UserError.h"

namespace zimbrel {

// A template that cannot be read.
class TemplateError : public UserError {
public:
    using UserError::UserError;
};

} // namespace zimbrel
