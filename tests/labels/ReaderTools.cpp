/*
 * Runs outside programs on files the tests produce and turns what they print into values the tests
 * can check: LibreOffice conversions, Chromium printing, pdfimages and pdftotext reading PDFs
 * back, and lpstat listing print jobs. Every process goes through readerOutput, which returns what
 * the program wrote to standard output. A program that cannot start or exits non-zero is reported
 * there as a non-fatal test failure. wordsOf yields words in points, withAscentsOf can re-base
 * their tops on another PDF, and the expect functions find a layout's texts among them after
 * converting its micrometres with points. For printing, completedJobs is taken before a job is
 * sent and passed to newJobFile, which waits for the new job's file.
 */
#include "ReaderTools.h"

#include "LabelTestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {

// Returns an empty array when the program cannot be started; otherwise standard output is read
// once the process has ended or the wait has run out, and the exit code is checked with standard
// error in the failure message.
QByteArray readerOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        ADD_FAILURE() << qPrintable(program)
                      << " cannot be run: " << qPrintable(process.errorString());
        return {};
    }
    // Waits at most 180000 ms, three minutes; the wait's own result is not checked, only the exit
    // code below.
    process.waitForFinished(180000);
    EXPECT_EQ(process.exitCode(), 0)
        << qPrintable(program) << " " << qPrintable(arguments.join(u' ')) << ": "
        << process.readAllStandardError().constData();
    return process.readAllStandardOutput();
}

namespace {

// What LibreOffice prints converting the file with the arguments, on a
// profile of its own: two conversions at once must not share one.
QByteArray libreOfficeOutput(QStringList arguments) {
    // The temporary profile folder lives until this function returns, which is after readerOutput
    // has waited for soffice, and is then deleted.
    const QTemporaryDir profile;
    // The profile is given as a file URL; prepending it and then --headless puts --headless first
    // and the caller's arguments after both.
    arguments.prepend(u"-env:UserInstallation="_s + QUrl::fromLocalFile(profile.path()).toString());
    arguments.prepend(u"--headless"_s);
    return readerOutput(u"soffice"_s, arguments);
}

} // namespace

QString convertedByLibreOffice(const QString& path, const QString& filter, const QString& folder,
                               const QString& inputFilter) {
    QStringList arguments;
    // The import filter goes before the conversion options.
    if (!inputFilter.isEmpty())
        arguments.append(u"--infilter="_s + inputFilter);
    // Standard output is ignored; success is judged by the converted file appearing.
    libreOfficeOutput(arguments +
                      QStringList{u"--convert-to"_s, filter, u"--outdir"_s, folder, path});
    // The output is named after the input's complete base name and the filter's part before its
    // first colon: "a.b.ods" with "csv:..." gives "folder/a.b.csv", and with "pdf" gives
    // "folder/a.b.pdf".
    const QString converted = QDir(folder).filePath(QFileInfo(path).completeBaseName() + u'.' +
                                                    filter.section(u':', 0, 0));
    EXPECT_TRUE(QFileInfo::exists(converted)) << "LibreOffice did not convert " << qPrintable(path);
    return converted;
}

QList<ConvertedSheet> sheetsConvertedByLibreOffice(const QString& path, const QString& folder) {
    // The last option, -1, asks for every sheet, each in a file of its own.
    const QString output = QString::fromUtf8(libreOfficeOutput(
        {u"--convert-to"_s,
         u"csv:Text - txt - csv (StarCalc):9,34,76,1,,0,false,true,false,false,false,-1"_s,
         u"--outdir"_s, folder, path}));
    // Sheet names and paths come from soffice's standard output, one "Writing sheet NAME -> PATH"
    // line per sheet; MultilineOption lets ^ and $ match at each line, and the greedy first group
    // runs to the last " -> " on the line. The expression is compiled once per run.
    static const QRegularExpression written(u"^Writing sheet (.*) -> (.*)$"_s,
                                            QRegularExpression::MultilineOption);
    QList<ConvertedSheet> sheets;
    for (const auto& match : written.globalMatch(output))
        sheets.append({match.captured(1), match.captured(2)});
    // No matching line means no sheet was written.
    EXPECT_FALSE(sheets.isEmpty()) << "LibreOffice did not convert " << qPrintable(path);
    return sheets;
}

QList<QStringList> cellsOf(const QString& tabSeparatedPath) {
    // LibreOffice quotes a cell that holds a quote.
    QFile file(tabSeparatedPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(tabSeparatedPath);
    QList<QStringList> rows;
    // Lines are split on '\n' with empty ones skipped, so a blank row is not returned; cells are
    // split at every tab.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        QStringList cells = line.split(u'\t');
        for (QString& cell : cells) {
            // A cell that starts and ends with a quote is unwrapped and its doubled quotes become
            // single ones: "a ""b""" becomes a "b".
            if (cell.startsWith(u'"') && cell.endsWith(u'"'))
                cell = cell.mid(1, cell.size() - 2).replace(u"\"\""_s, u"\""_s);
        }
        rows.append(cells);
    }
    return rows;
}

QString printedByChromium(const QString& htmlPath, const QString& folder) {
    // Each run gets a temporary user-data folder of its own, deleted when the function returns
    // after Chromium has finished.
    const QTemporaryDir profile;
    // The PDF is named after the page's complete base name: "labels.html" gives
    // "folder/labels.pdf".
    const QString pdf = QDir(folder).filePath(QFileInfo(htmlPath).completeBaseName() + u".pdf"_s);
    readerOutput(u"chromium"_s,
                 {u"--headless"_s, u"--no-sandbox"_s, u"--disable-gpu"_s, u"--disable-quic"_s,
                  u"--no-first-run"_s, u"--disable-background-networking"_s,
                  u"--disable-component-update"_s, u"--disable-sync"_s,
                  u"--user-data-dir="_s + profile.path(), u"--no-pdf-header-footer"_s,
                  u"--print-to-pdf="_s + pdf, QUrl::fromLocalFile(htmlPath).toString()});
    // Chromium's output is ignored; only the file's presence is checked.
    EXPECT_TRUE(QFileInfo::exists(pdf)) << "Chromium did not print " << qPrintable(htmlPath);
    return pdf;
}

int imagesDrawn(const QString& pdfPath) {
    const QString list = QString::fromUtf8(readerOutput(u"pdfimages"_s, {u"-list"_s, pdfPath}));
    int drawn = 0;
    // pdfimages -list starts with two heading lines, skipped by mid(2); each further line is one
    // drawn object, and after simplified() its third space-separated column is its type. Only rows
    // of type "image" are counted, each comparison adding 1 or 0.
    for (const QString& row : list.split(u'\n', Qt::SkipEmptyParts).mid(2))
        drawn += row.simplified().section(u' ', 2, 2) == u"image"_s;
    return drawn;
}

bool hasPdfPrinter() {
    // True only when a printer named "PDF" exists and ZIMBREL_PRINT_OUT is set, since newJobFile
    // looks for the job files in that folder.
    return !QPrinterInfo::printerInfo(u"PDF"_s).isNull() &&
           !qEnvironmentVariableIsEmpty("ZIMBREL_PRINT_OUT");
}

QStringList completedJobs() {
    // Matches lines that begin with "PDF-", a job number and whitespace, as lpstat lists the PDF
    // printer's jobs; only the number is kept.
    static const QRegularExpression job(u"^PDF-(\\d+)\\s"_s, QRegularExpression::MultilineOption);
    QStringList ids;
    const QString listed =
        QString::fromUtf8(readerOutput(u"lpstat"_s, {u"-W"_s, u"completed"_s, u"-o"_s, u"PDF"_s}));
    for (const auto& match : job.globalMatch(listed))
        ids.append(match.captured(1));
    return ids;
}

// The printer names a job's file after the job's title, which it mangles,
// and its number.
QString newJobFile(const QStringList& before) {
    // Polls every 100 ms for up to 60 s. A completed job not in `before` whose file has not
    // appeared yet does not end the wait; it is tried again on the next round.
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        for (const QString& id : completedJobs()) {
            if (before.contains(id))
                continue;
            const QDir out(qEnvironmentVariable("ZIMBREL_PRINT_OUT"));
            // The file is found by its "-job_<id>.pdf" ending, since the title in front of it is
            // mangled; when several match, the first one the listing gives is taken.
            const QStringList files = out.entryList({u"*-job_%1.pdf"_s.arg(id)}, QDir::Files);
            if (!files.isEmpty())
                return out.filePath(files.first());
        }
        QThread::msleep(100);
    }
    return {};
}

double points(int micrometres) {
    // 72 points and 25400 µm both make an inch: 25400 µm gives 72 pt, 1000 µm about 2.835 pt, 100
    // µm about 0.283 pt.
    return micrometres * 72.0 / 25400.0;
}

double points(Micrometres length) {
    return points(length.value());
}

QList<Word> wordsOf(const QString& pdfPath) {
    // With -bbox and "-" as output, pdftotext writes to standard output an HTML page with a page
    // element per PDF page and a word element per word carrying its box.
    const QString html =
        QString::fromUtf8(readerOutput(u"pdftotext"_s, {u"-bbox"_s, pdfPath, u"-"_s}));
    static const QRegularExpression pageOrWord(
        uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QList<Word> words;
    int page = -1;
    for (const auto& match : pageOrWord.globalMatch(html)) {
        if (match.captured(0) == u"<page "_s) {
            ++page;
            continue;
        }
        QString text = match.captured(5);
        // Only these two entities are turned back; &quot; goes first so that "&amp;quot;" ends as
        // the text "&quot;" and not as a quote.
        text.replace(u"&quot;"_s, u"\""_s).replace(u"&amp;"_s, u"&"_s);
        words.append({page, match.captured(1).toDouble(), match.captured(2).toDouble(),
                      match.captured(3).toDouble(), match.captured(4).toDouble(), text});
    }
    return words;
}

QList<Word> withAscentsOf(QList<Word> words, const QList<Word>& reference) {
    for (Word& word : words) {
        // A reference word counts as the same when it is on the same page with its left edge and
        // its bottom each within 1 point; the first such word is used, and words with no match
        // keep their own tops.
        const auto same = std::find_if(reference.begin(), reference.end(), [&](const Word& other) {
            return other.page == word.page && std::abs(other.x - word.x) < 1 &&
                   std::abs(other.bottom - word.bottom) < 1;
        });
        if (same != reference.end())
            word.y = word.bottom - (same->bottom - same->y);
    }
    return words;
}

namespace {

// pdftotext puts a word's top at its font's ascent above the baseline, where
// the painter put the top of the text's box. A short value ("Idade:7") is
// read as one word with its caption.
void expectWordAt(const QList<Word>& words, int pdfPage, const PlacedText& text, double tolerance) {
    // The trace names the text in every failure reported below.
    SCOPED_TRACE(text.text.toStdString());
    const auto word = std::find_if(words.begin(), words.end(), [&](const Word& word) {
        // The text's last character is left out so that the caption "Idade:" matches the word
        // "Idade:7". The search reaches 2 points beyond the tolerance, so a near miss is reported
        // by EXPECT_NEAR with its numbers instead of as not found.
        return word.page == pdfPage && word.text.startsWith(text.text.chopped(1)) &&
               std::abs(word.x - points(text.box.left)) < 2 + tolerance &&
               std::abs(word.y - points(text.box.top)) < 2 + tolerance;
    });
    if (word == words.end()) {
        // Pages are reported counting from 1.
        ADD_FAILURE() << "not read back near " << points(text.box.left) << ", "
                      << points(text.box.top) << " pt on page " << pdfPage + 1;
        return;
    }
    EXPECT_NEAR(word->x, points(text.box.left), tolerance);
    EXPECT_NEAR(word->y, points(text.box.top), tolerance);
}

} // namespace

int expectCaptionsInPlace(const QList<Word>& words, int pdfPage, const Page& page) {
    int captions = 0;
    for (const PlacedText& text : singleLineTexts(page)) {
        // Only texts ending in ':' are captions; the rest are neither checked nor counted.
        if (!text.text.endsWith(u':'))
            continue;
        ++captions;
        // points(100) is a tenth of a millimetre, about 0.283 pt.
        expectWordAt(words, pdfPage, text, points(100));
    }
    return captions;
}

void expectLabelCaptionInPlace(const QList<Word>& words, const QList<Page>& pages, int label,
                               const QString& caption, double tolerance) {
    // The run's label index is spent page by page: with 10, 10 and 3 records on the pages, label
    // 13 is found on the second page (p = 1) as its fourth label (index 3).
    for (int p = 0; p < pages.size(); ++p) {
        if (label >= pages[p].records.size()) {
            label -= int(pages[p].records.size());
            continue;
        }
        // records holds the record number of each label on the page in order; the caption is the
        // text item of that record whose first line is exactly the caption.
        const int record = pages[p].records[label];
        for (const PageItem& item : pages[p].items) {
            const auto* text = std::get_if<TextItem>(&item);
            if (text && text->record == record && text->lines.value(0) == caption) {
                // The tolerance in millimetres becomes whole micrometres, truncated, then points:
                // 0.5 mm gives 500 µm, about 1.417 pt.
                expectWordAt(words, p, {caption, text->box}, points(int(tolerance * 1000)));
                return;
            }
        }
    }
    ADD_FAILURE() << "no caption " << qPrintable(caption) << " on label " << label;
}

void expectValuesOnTheirPages(const QList<Word>& words, const QList<Page>& pages,
                              const QString& field, int count) {
    for (int p = 0; p < pages.size(); ++p) {
        QStringList pageWords;
        for (const Word& word : words) {
            if (word.page == p)
                pageWords.append(word.text);
        }
        // The page's words are joined with single spaces and padded at both ends, so a value
        // matches only as whole words in a row: " 2º ANO " is not found inside "12º ANOS".
        const QString text = u' ' + pageWords.join(u' ') + u' ';
        for (const PageItem& item : pages[p].items) {
            const auto* value = std::get_if<TextItem>(&item);
            if (!value || value->field != field)
                continue;
            // Only the first `count` space-separated words of the value's first line are looked
            // for; with count 1, "2º ANO" is sought as " 2º ".
            const QString expected = value->lines.value(0).split(u' ').mid(0, count).join(u' ');
            EXPECT_TRUE(text.contains(u' ' + expected + u' '))
                << qPrintable(expected) << " not on page " << p + 1;
        }
    }
}

} // namespace zimbrel::test
