#pragma once

class QWidget;

namespace zimbrel {

// Asks "Delete record?"; true unless the answer is Cancel, Esc or closing.
bool confirmDelete(QWidget* parent);

} // namespace zimbrel
