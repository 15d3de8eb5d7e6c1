#pragma once

#include <QString>

namespace zimbrel {

// Decides what becomes of a fault met while a template is read: a property
// that does not exist, a value of the wrong kind, an unknown class.
class TemplateFaultHandler {
public:
    enum class Answer {
        Ignore,    // skip this value and read on
        Cancel,    // fail the load with this fault
        IgnoreAll, // skip this one and every further fault of the load unasked
    };

    virtual ~TemplateFaultHandler() = default;

    virtual Answer askAboutFault(const QString& fault) = 0;
};

} // namespace zimbrel
