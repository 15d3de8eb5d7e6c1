// The label template's tree mapped onto a label definition: any tree the
// readers accept, every fault answered in turn with the three answers.

#include "labels/load/BusyCursor.h"
#include "labels/load/DefinitionReader.h"
#include "labels/template/TemplateError.h"
#include "labels/template/TemplateFile.h"

#include <cstddef>
#include <cstdint>

namespace {

class RotatingAnswers : public zimbrel::TemplateFaultHandler {
public:
    Answer askAboutFault(const QString&) override {
        static constexpr Answer answers[] = {Answer::Ignore, Answer::Ignore, Answer::IgnoreAll,
                                             Answer::Cancel};
        return answers[m_next++ % 4];
    }

private:
    unsigned m_next = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    try {
        const zimbrel::TemplateObject tree = zimbrel::readTemplateFile(bytes);
        for (int cancelAt = 0; cancelAt < 2; ++cancelAt) {
            RotatingAnswers answers;
            zimbrel::BusyCursor cursor(false);
            zimbrel::LabelDefinition definition;
            zimbrel::DefinitionReader(answers, cursor).read(tree, definition);
        }
    } catch (const zimbrel::TemplateError&) {
    }
    return 0;
}
