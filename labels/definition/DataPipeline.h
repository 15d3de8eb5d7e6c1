/*
 * Plain data for the report's data pipeline: the source it opens, the record range it walks, how
 * far each step moves, and its fields in order. Both structs compare member by member.
 */
#pragma once

#include <QList>
#include <QString>

namespace zimbrel {

enum class FieldDataType { String };
enum class RangeBegin { FirstRecord, CurrentRecord };
enum class RangeEnd { LastRecord, CurrentRecord };

// In the built-in pipeline, `fieldName` and `fieldAlias` carry the same string that a data text's
// `dataField` names, and `position` is the zero-based order.
struct PipelineField {
    QString name;
    QString fieldName;
    QString fieldAlias;
    int fieldLength = 0;
    int displayWidth = 0;
    int position = 0;
    FieldDataType dataType = FieldDataType::String;

    friend bool operator==(const PipelineField&, const PipelineField&) = default;
};

// How the report walks the register, and the fields it may read.
struct DataPipeline {
    QString name;
    QString userName;
    QString dataSource;
    bool openDataSource = true;
    bool closeDataSource = false;
    RangeBegin rangeBegin = RangeBegin::FirstRecord;
    RangeEnd rangeEnd = RangeEnd::LastRecord;
    // The built-in pipeline keeps this default of 1.
    int moveBy = 1;
    QList<PipelineField> fields;

    friend bool operator==(const DataPipeline&, const DataPipeline&) = default;
};

} // namespace zimbrel
