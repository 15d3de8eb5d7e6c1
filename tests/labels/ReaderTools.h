#pragma once

#include "labels/definition/Micrometres.h"
#include "labels/layout/Page.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zimbrel::test {

// What a reader we did not write prints about a file. A reader that is not
// installed fails the test: its package is in scripts/install-deps.
QByteArray readerOutput(const QString& program, const QStringList& arguments);

// The file converted by LibreOffice to `filter` ("pdf", or "csv:..." with
// the filter's options), written into `folder`; its path. LibreOffice exits 0
// whatever happens, so a conversion that wrote nothing fails the test. An
// `inputFilter` reads the file with that import filter and its options
// instead of the one its name suggests.
QString convertedByLibreOffice(const QString& path, const QString& filter, const QString& folder,
                               const QString& inputFilter = {});

// A sheet of a spreadsheet that LibreOffice wrote as tab-separated UTF-8
// text (cells holding a quote quoted).
struct ConvertedSheet {
    QString name;
    QString path;
};

// The rows of cells of a sheet LibreOffice wrote as tab-separated text.
QList<QStringList> cellsOf(const QString& tabSeparatedPath);

// Every sheet of the spreadsheet, in the workbook's order, converted by
// LibreOffice into `folder`.
QList<ConvertedSheet> sheetsConvertedByLibreOffice(const QString& path, const QString& folder);

// The web page printed to PDF by a headless Chromium, written into `folder`;
// its path.
QString printedByChromium(const QString& htmlPath, const QString& folder);

// How many times the PDF draws an image (pdfimages -list).
int imagesDrawn(const QString& pdfPath);

// Whether the print service has the PDF printer that scripts/print-server
// sets up, with the folder its jobs land in.
bool hasPdfPrinter();
// The ids of the print service's finished jobs on the PDF printer that
// scripts/print-server sets up.
QStringList completedJobs();
// The file of the job that finished after the ones given, waited for up to a
// minute; empty when none came.
QString newJobFile(const QStringList& before);

double points(int micrometres);
double points(Micrometres length);

// A word as pdftotext reads it back, in points from the page's top-left.
struct Word {
    int page = 0;
    double x = 0;
    double y = 0;
    double right = 0;
    double bottom = 0;
    QString text;
};

QList<Word> wordsOf(const QString& pdfPath);

// The words with their tops read at the ascent that `reference`, the same
// words from another PDF of the same pages, declares for them. A print
// service may re-embed a font with another declared ascent while every
// glyph stays in place: the words' bottoms do not move.
QList<Word> withAscentsOf(QList<Word> words, const QList<Word>& reference);

// Expects every caption of `page` (a single-line text ending in ':') among
// the words of the PDF's page `pdfPage`, at its box's left and top to a
// tenth of a millimetre; returns how many captions the page has.
int expectCaptionsInPlace(const QList<Word>& words, int pdfPage, const Page& page);

// Expects the caption `caption` of the run's label `label` (from 0, in the
// pages' order) among the words, on the page the label is on, at its box's
// left and top within `tolerance` millimetres: for files another program
// lays out again.
void expectLabelCaptionInPlace(const QList<Word>& words, const QList<Page>& pages, int label,
                               const QString& caption, double tolerance);

// Expects the value of `field` of every label among the words of the PDF page
// its label is on: its first `count` words, one after another (a value wider
// than its box may be cut where the box ends).
void expectValuesOnTheirPages(const QList<Word>& words, const QList<Page>& pages,
                              const QString& field, int count);

} // namespace zimbrel::test
