// The CSV of children the label command reads: any bytes either give records
// that fit the register's fields or raise a user error.

#include "core/FieldText.h"
#include "register/ChildRecord.h"
#include "register/CsvChildren.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const zimbrel::CsvChildren children =
            zimbrel::parseCsvChildren(bytes, QStringLiteral("fuzz.csv"), size % 2 == 0);
        for (const zimbrel::Record& record : children.records) {
            if (record.size() != zimbrel::childFields().size())
                std::abort();
            for (qsizetype field = 0; field < record.size(); ++field) {
                if (!zimbrel::isFieldText(record[field], zimbrel::childFields()[field].width))
                    std::abort();
            }
        }
    } catch (const zimbrel::UserError&) {
    }
    return 0;
}
