#pragma once

#include "labels/definition/Micrometres.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zimbrel::test {

// What a reader we did not write prints about a file. A reader that is not
// installed fails the test: its package is in scripts/install-deps.
QByteArray readerOutput(const QString& program, const QStringList& arguments);

double points(int micrometres);
double points(Micrometres length);

// A word as pdftotext reads it back, in points from the page's top-left.
struct Word {
    int page = 0;
    double x = 0;
    double y = 0;
    double right = 0;
    QString text;
};

QList<Word> wordsOf(const QString& pdfPath);

} // namespace zimbrel::test
