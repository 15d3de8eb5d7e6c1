#include "TerminalProgress.h"

#include <cstdio>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

TerminalProgress::TerminalProgress()
    : m_onTerminal(isatty(STDERR_FILENO) == 1) {}

TerminalProgress::~TerminalProgress() {
    if (m_shown)
        std::fputc('\n', stderr);
}

void TerminalProgress::show(int pagesDone, std::optional<int> pageCount, const QString& where) {
    if (!m_onTerminal)
        return;
    const QString line = pageCount
                             ? u"Página %1 de %2 em %3"_s.arg(pagesDone).arg(*pageCount).arg(where)
                             : u"Página %1 em %2"_s.arg(pagesDone).arg(where);
    // "\r" and erasing the rest of the line keep it one line however it shrinks.
    std::fputs((u"\r"_s + line + u"\x1b[K"_s).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    m_shown = true;
}

} // namespace zimbrel
