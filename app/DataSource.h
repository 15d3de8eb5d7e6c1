#pragma once

#include <QObject>

namespace zimbrel {

class Register;

// The link between the register and every control bound to it. Bound
// controls that are about to change their text ask it to start editing.
class DataSource : public QObject {
    Q_OBJECT

public:
    DataSource(Register& dataSet, QObject* parent);

    Register& dataSet() const { return m_dataSet; }
    // Puts the register into editing of the current record (inserting on an
    // empty register) unless an edit is already pending.
    void edit() const;

private:
    Register& m_dataSet;
};

} // namespace zimbrel
