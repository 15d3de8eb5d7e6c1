#pragma once

#include "NamedOutput.h"

#include <QByteArray>

#include <functional>

namespace zimbrel {

struct Page;

// Pages as files of their own, one a page, named as pictureFileName says.
// Each file replaces its old one only when whole; a cancelled run keeps the
// pages already out, as paper would.
class PageFilesOutput : public NamedOutput {
public:
    // A page's file bytes, empty when it fails; called from several threads at
    // once.
    using PageEncoder = std::function<QByteArray(const Page&)>;

    PageFilesOutput(FormatName format, PageEncoder encoder);

    QString write(PageStream& pages, const QString& path,
                  const OutputProgress& progress) const override;

private:
    PageEncoder m_encoder;
};

} // namespace zimbrel
