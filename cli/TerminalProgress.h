#pragma once

#include <QString>

#include <optional>

namespace zimbrel {

// One line on standard error that follows the pages as they are made, when
// standard error is a terminal; nothing otherwise, so logs and pipes stay
// clean.
class TerminalProgress {
public:
    TerminalProgress();
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void show(int pagesDone, std::optional<int> pageCount, const QString& where);

private:
    bool m_shown = false;
    bool m_onTerminal;
};

} // namespace zimbrel
