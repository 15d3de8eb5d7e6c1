#pragma once

#include "NamedOutput.h"

namespace zimbrel {

// Word 97-2003 documents, one report page a document page. Flowing: the
// labels' texts in reading order, a paragraph a row of each label, in the
// items' fonts. Framed: every text in a frame at its box, as on the sheet.
class WordOutput : public NamedOutput {
public:
    enum class Layout { Flowing, Framed };

    WordOutput(FormatName format, Layout layout);

    QString write(PageStream& pages, const QString& path,
                  const OutputProgress& progress) const override;

private:
    Layout m_layout;
};

} // namespace zimbrel
