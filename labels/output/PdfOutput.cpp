/*
 * Writes a run's pages as a PDF into an AtomicFile; every early return leaves the file
 * uncommitted, and only a run whose document was finished is committed.
 */
#include "PdfOutput.h"

#include "OutputError.h"
#include "PageStream.h"
#include "core/AtomicFile.h"
#include "labels/render/PagedDevicePainter.h"

#include <QPdfWriter>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

PdfOutput::PdfOutput(FormatName format, QPagedPaintDevice::PdfVersion version)
    : NamedOutput(std::move(format))
    , m_version(version) {}

QString PdfOutput::write(PageStream& pages, const QString& path,
                         const OutputProgress& progress) const {
    // Straight to the file, page after page, so a long run takes no more
    // memory than a short one.
    AtomicFile file(path);
    if (const QString reason = file.open(); !reason.isEmpty())
        return cannotWrite(path, reason);
    {
        QPdfWriter writer(&file.device());
        writer.setPdfVersion(m_version);
        writer.setTitle(u"Report"_s);
        writer.setCreator(u"Zimbrel"_s);
        PagedDevicePainter painter(writer);
        int done = 0;
        while (const std::optional<Page> page = pages.next()) {
            if (!painter.paint(*page))
                return cannotWrite(path, u"a página %1 não pôde ser desenhada."_s.arg(done + 1));
            // A cancel returns no text and skips the commit, so it is reported as no error.
            if (!progress(++done))
                return {};
        }
        // A stream with no page is refused rather than committed as an empty document.
        if (done == 0)
            return cannotWrite(path, u"não há páginas."_s);
        if (!painter.end())
            return cannotWrite(path, u"o documento não pôde ser terminado."_s);
    }
    const QString reason = file.commit();
    return reason.isEmpty() ? QString() : cannotWrite(path, reason);
}

} // namespace zimbrel
