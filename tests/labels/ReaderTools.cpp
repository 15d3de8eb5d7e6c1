#include "ReaderTools.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {

QByteArray readerOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        ADD_FAILURE() << qPrintable(program)
                      << " cannot be run: " << qPrintable(process.errorString());
        return {};
    }
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0)
        << qPrintable(program) << " " << qPrintable(arguments.join(u' ')) << ": "
        << process.readAllStandardError().constData();
    return process.readAllStandardOutput();
}

double points(int micrometres) {
    return micrometres * 72.0 / 25400.0;
}

double points(Micrometres length) {
    return points(length.value());
}

QList<Word> wordsOf(const QString& pdfPath) {
    const QString html =
        QString::fromUtf8(readerOutput(u"pdftotext"_s, {u"-bbox"_s, pdfPath, u"-"_s}));
    static const QRegularExpression pageOrWord(
        uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re"_s);
    QList<Word> words;
    int page = -1;
    for (const auto& match : pageOrWord.globalMatch(html)) {
        if (match.captured(0) == u"<page "_s) {
            ++page;
            continue;
        }
        QString text = match.captured(4);
        text.replace(u"&quot;"_s, u"\""_s).replace(u"&amp;"_s, u"&"_s);
        words.append({page, match.captured(1).toDouble(), match.captured(2).toDouble(),
                      match.captured(3).toDouble(), text});
    }
    return words;
}

} // namespace zimbrel::test
