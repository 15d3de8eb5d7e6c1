#pragma once

#include "labels/output/PageSelection.h"

#include <QString>
#include <QStringList>

#include <variant>

namespace zimbrel {

// What the command does once its arguments are read.
enum class CommandAction { Output, ListFormats, ListPrinters, Help, Version };

enum class Destination { File, NamedPrinter, DefaultPrinter };

struct CommandOptions {
    CommandAction action = CommandAction::Output;
    QString dataPath;     // empty for the program's data file
    QString archivePath;  // a report archive instead of a register and template
    QString templatePath; // empty for the print command's search
    bool truncate = false;
    bool ignoreTemplateFaults = false;
    Destination destination = Destination::File;
    QString outputPath;
    QString formatName; // a file format's name, given or taken from the extension
    QString printerName;
    PageSelection pages;
};

// Arguments the command cannot run with; the text says which and why.
struct UsageError {
    QString text;
};

// The options the arguments (program name first) ask for.
std::variant<CommandOptions, UsageError> parseCommandLine(const QStringList& arguments);

// The --help text, which the manual page follows.
QString commandHelp();

} // namespace zimbrel
