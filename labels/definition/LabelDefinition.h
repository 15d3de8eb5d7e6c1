#pragma once

#include "DataPipeline.h"
#include "PrintSettings.h"
#include "PrinterSetup.h"
#include "ReportBand.h"

namespace zimbrel {

enum class NoDataBehavior { BlankPage, MessageDialog, MessageOnPage, BlankReport };
enum class LayerType { Banded, Page };
// The units the report was designed in; lengths are stored in micrometres whatever they are.
enum class ReportUnits { Inches, Millimeters, ScreenPixels, PrinterPixels, MMThousandths };

struct DesignLayer {
    QString name;
    QString userName;
    LayerType layerType = LayerType::Banded;
    int index = 0;

    friend bool operator==(const DesignLayer&, const DesignLayer&) = default;
};

struct ReportParameter {
    QString name;
    QString userName;
    QString value;

    friend bool operator==(const ReportParameter&, const ReportParameter&) = default;
};

// Where the report's template comes from; a load never takes these from the
// file it reads.
struct TemplateReference {
    QString fileName;
    bool showBusyCursor = true;

    friend bool operator==(const TemplateReference&, const TemplateReference&) = default;
};

// The label report as plain data: everything the layout and the outputs
// work from. A template load replaces it whole.
struct LabelDefinition {
    QString name;
    int columns = 1;
    // Left edges of the columns from the paper's left edge, as decimal texts.
    QStringList columnPositions;
    Micrometres columnWidth;
    QString dataPipelineName;
    bool autoStop = false;
    QList<NoDataBehavior> noDataBehaviors{NoDataBehavior::BlankPage};
    QString version;
    ReportUnits units = ReportUnits::Inches;

    PrinterSetup printerSetup;
    QList<ReportBand> bands; // in order
    DataPipeline dataPipeline;

    QString designLayersName;
    QList<DesignLayer> designLayers;
    QString parameterListName;
    QList<ReportParameter> parameters;

    PrintSettings printSettings;
    TemplateReference templateReference;

    friend bool operator==(const LabelDefinition&, const LabelDefinition&) = default;
};

} // namespace zimbrel
