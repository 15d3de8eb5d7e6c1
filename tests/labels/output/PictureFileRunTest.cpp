#include "labels/output/PageFilesOutput.h"
#include "labels/output/PageStream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// Pages told apart by their width, 1 to `count` micrometres; counts the
// pages made, and fails the run at `failing` when asked.
class CountedPages : public PageStream {
public:
    explicit CountedPages(int count, int failing = 0)
        : m_count(count)
        , m_failing(failing) {}

    std::optional<Page> next() override {
        if (m_made == m_count)
            return std::nullopt;
        if (++m_made == m_failing)
            throw std::runtime_error("the register went away");
        return Page{Micrometres(m_made), Micrometres(1), {}, {}, {}};
    }

    int made() const { return m_made; }

private:
    int m_count;
    int m_failing;
    int m_made = 0;
};

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A page's bytes name it; a page whose width is `failing` cannot be encoded.
PageFilesOutput numberedFiles(int failing = 0) {
    return PageFilesOutput({u"Numbers"_s, u"Numbers"_s, u"txt"_s}, [failing](const Page& page) {
        const int number = page.paperWidth.value();
        return number == failing ? QByteArray() : "page " + QByteArray::number(number);
    });
}

const auto always = [](int) {
    return true;
};

class PictureFileRun : public testing::Test {
protected:
    QString chosen() const { return m_dir.filePath(u"Report.txt"_s); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The hidden temporary files included.
    QStringList files() const {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    void put(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

// The pages go out as they come, a few ahead of the one told, not after the
// whole run is made; the names wait for the count, so the old files stay as
// they were until the run ends.
TEST_F(PictureFileRun, PagesGoOutAsTheyComeAndTakeTheirNamesAtTheEnd) {
    put(u"Report-001.txt"_s, "old");
    CountedPages pages(100);
    int madeWhenFirstOut = 0;
    bool oldKept = true;
    ASSERT_EQ(numberedFiles().write(pages, chosen(),
                                    [&](int done) {
                                        if (done == 1)
                                            madeWhenFirstOut = pages.made();
                                        oldKept = oldKept &&
                                                  contentOf(path(u"Report-001.txt"_s)) == "old";
                                        return true;
                                    }),
              QString());
    EXPECT_LT(madeWhenFirstOut, 100);
    EXPECT_TRUE(oldKept);
    QStringList expected;
    for (int number = 1; number <= 100; ++number) {
        const QString name = u"Report-%1.txt"_s.arg(number, 3, 10, QChar(u'0'));
        expected.append(name);
        EXPECT_EQ(contentOf(path(name)), "page " + QByteArray::number(number)) << qPrintable(name);
    }
    EXPECT_EQ(files(), expected);
}

struct CancelCase {
    const char* name;
    int pagesOut;
    QStringList files;
};

class PictureFileRunCancelled : public PictureFileRun,
                                public testing::WithParamInterface<CancelCase> {};

// A cancelled run is named as a run of the pages out would be: the count of
// the whole run is not known when it stops.
TEST_P(PictureFileRunCancelled, KeepsThePagesOutNamedByTheirCount) {
    CountedPages pages(25);
    ASSERT_EQ(
        numberedFiles().write(pages, chosen(), [](int done) { return done < GetParam().pagesOut; }),
        QString());
    EXPECT_EQ(files(), GetParam().files);
    EXPECT_EQ(contentOf(path(GetParam().files.last())),
              "page " + QByteArray::number(GetParam().pagesOut));
}

const CancelCase cancelCases[] = {
    {"AfterOnePage", 1, {u"Report.txt"_s}},
    {"AfterTwo", 2, {u"Report-1.txt"_s, u"Report-2.txt"_s}},
    {"AfterTen",
     10,
     {u"Report-01.txt"_s, u"Report-02.txt"_s, u"Report-03.txt"_s, u"Report-04.txt"_s,
      u"Report-05.txt"_s, u"Report-06.txt"_s, u"Report-07.txt"_s, u"Report-08.txt"_s,
      u"Report-09.txt"_s, u"Report-10.txt"_s}},
};

INSTANTIATE_TEST_SUITE_P(Stops, PictureFileRunCancelled, testing::ValuesIn(cancelCases),
                         [](const auto& info) { return info.param.name; });

// Whatever fails, the old files stay as they were and no temporary file is
// left beside them.
TEST_F(PictureFileRun, APageThatCannotBeEncodedFailsTheRunAndLeavesNothing) {
    put(u"Report-1.txt"_s, "old");
    CountedPages pages(12);
    EXPECT_EQ(numberedFiles(7).write(pages, chosen(), always),
              u"Não foi possível gravar o arquivo %1: a página 7 não pôde ser convertida."_s.arg(
                  chosen()));
    EXPECT_EQ(files(), QStringList{u"Report-1.txt"_s});
    EXPECT_EQ(contentOf(path(u"Report-1.txt"_s)), "old");
}

TEST_F(PictureFileRun, ARunWhosePagesFailToComeLeavesNothing) {
    put(u"Report-1.txt"_s, "old");
    CountedPages pages(12, 9);
    EXPECT_THROW(numberedFiles().write(pages, chosen(), always), std::runtime_error);
    EXPECT_EQ(files(), QStringList{u"Report-1.txt"_s});
    EXPECT_EQ(contentOf(path(u"Report-1.txt"_s)), "old");
}

// A file its owner made read-only is refused when the names are given; the
// files named before it stay whole, those after it are not written.
TEST_F(PictureFileRun, AReadOnlyOldFileIsRefusedByItsName) {
    put(u"Report-2.txt"_s, "old");
    ASSERT_TRUE(QFile::setPermissions(path(u"Report-2.txt"_s), QFile::ReadOwner));
    CountedPages pages(3);
    const QString error = numberedFiles().write(pages, chosen(), always);
    EXPECT_TRUE(
        error.startsWith(u"Não foi possível gravar o arquivo %1: "_s.arg(path(u"Report-2.txt"_s))))
        << qPrintable(error);
    EXPECT_EQ(files(), (QStringList{u"Report-1.txt"_s, u"Report-2.txt"_s}));
    EXPECT_EQ(contentOf(path(u"Report-1.txt"_s)), "page 1");
    EXPECT_EQ(contentOf(path(u"Report-2.txt"_s)), "old");
}

} // namespace
} // namespace zimbrel::test
