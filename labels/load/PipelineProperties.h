#pragma once

#include "PropertyTable.h"
#include "labels/definition/DataPipeline.h"
#include "labels/definition/LabelDefinition.h"

namespace zimbrel {

// The properties of the pipeline and its fields, and of the report's
// design layers and parameters.
const PropertyTable<DataPipeline>& pipelineProperties();
const PropertyTable<PipelineField>& fieldProperties();
const PropertyTable<DesignLayer>& layerProperties();
const PropertyTable<ReportParameter>& parameterProperties();

} // namespace zimbrel
