#include "PdfOutput.h"

#include "OutputError.h"
#include "PageStream.h"
#include "core/AtomicWrite.h"
#include "labels/render/PagedDevicePainter.h"

#include <QBuffer>
#include <QPdfWriter>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

PdfOutput::PdfOutput(FormatName format, QPagedPaintDevice::PdfVersion version)
    : NamedOutput(std::move(format))
    , m_version(version) {}

QString PdfOutput::write(PageStream& pages, const QString& path,
                         const OutputProgress& progress) const {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setPdfVersion(m_version);
        writer.setTitle(u"Report"_s);
        writer.setCreator(u"Zimbrel"_s);
        PagedDevicePainter painter(writer);
        int done = 0;
        while (const std::optional<Page> page = pages.next()) {
            if (!painter.paint(*page))
                return cannotWrite(path, u"a página %1 não pôde ser desenhada."_s.arg(done + 1));
            if (!progress(++done))
                return {};
        }
        if (!painter.end())
            return cannotWrite(path, u"o documento não pôde ser terminado."_s);
    }
    const QString reason = writeFileAtomically(path, document.data());
    return reason.isEmpty() ? QString() : cannotWrite(path, reason);
}

} // namespace zimbrel
