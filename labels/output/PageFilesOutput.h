#pragma once

#include "NamedOutput.h"

#include <QByteArray>

#include <functional>

namespace zimbrel {

struct Page;

// Pages as files of their own, one a page, named as pictureFileName says.
// A name depends on how many pages the run has, known only at its end, so
// each page goes out at once to a hidden temporary file beside the chosen
// one and all take their names when the run ends: only then does each
// replace its old file. A cancelled run keeps the pages already out, as
// paper would, named as a run of just those pages names them (one page
// takes the chosen name). A failed run leaves no temporary file and changes
// nothing but the files already named before the failure; a failure before
// the names are known is told against the chosen name.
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
