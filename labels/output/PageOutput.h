#pragma once

#include <QString>

#include <functional>

namespace zimbrel {

class PageStream;

// Told after each page is out; returning false cancels the run.
using OutputProgress = std::function<bool(int pagesDone)>;

// Where a run's pages go. A writer leaves either the whole new file or the
// old one (or none), never a part: a failed or cancelled run changes nothing.
class PageOutput {
public:
    virtual ~PageOutput() = default;

    // The name that selects the output, the text the print dialog lists and
    // the extension its files get.
    virtual QString formatName() const = 0;
    virtual QString listText() const = 0;
    virtual QString defaultExtension() const = 0;

    // Writes the stream's pages to the file; returns the error's text, empty
    // when done or cancelled.
    virtual QString write(PageStream& pages, const QString& path,
                          const OutputProgress& progress) const = 0;
};

} // namespace zimbrel
