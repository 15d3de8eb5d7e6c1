#pragma once

#include "labels/definition/PrintSettings.h"

#include <QByteArray>

namespace zimbrel {

// The "\005SummaryInformation" stream of an Office 97 compound file: the
// settings' title, subject, author and application name, in Windows-1252.
QByteArray summaryInformation(const XlsSettings& settings);

} // namespace zimbrel
