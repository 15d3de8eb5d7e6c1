#pragma once

#include "core/UserError.h"

namespace zimbrel {

// A template that cannot be read.
class TemplateError : public UserError {
public:
    using UserError::UserError;
};

} // namespace zimbrel
