#pragma once

#include "NamedOutput.h"

#include <QPagedPaintDevice>

namespace zimbrel {

// Pages as a PDF, plain or PDF/A, with their fonts embedded as subsets. The
// document replaces the file only once it is whole.
class PdfOutput : public NamedOutput {
public:
    PdfOutput(FormatName format, QPagedPaintDevice::PdfVersion version);

    QString write(PageStream& pages, const QString& path,
                  const OutputProgress& progress) const override;

private:
    QPagedPaintDevice::PdfVersion m_version;
};

} // namespace zimbrel
