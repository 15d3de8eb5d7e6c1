#pragma once

#include "core/UserError.h"

namespace zimbrel {

// An error raised by a data operation.
class DatabaseError : public UserError {
public:
    using UserError::UserError;
};

} // namespace zimbrel
