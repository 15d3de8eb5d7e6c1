/*
 * Tests how the preview window's position and size are kept in a settings file at
 * previewPlacementPath(). The values are written on close in a PreviewForm section with CRLF line
 * ends and read back on the next open. They are merged into a file that holds other sections, and
 * a damaged file is ignored and replaced. readPreviewPlacement is also tested on its own for
 * section and key parsing. The fixture's SetUp deletes the file, so each test starts from the 800
 * by 600 window that a first preview gets.
 */
#include "PreviewFixture.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// A file that is absent or cannot be opened reads as empty bytes.
QByteArray settingsFile() {
    QFile file(previewPlacementPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeSettings(const QByteArray& bytes) {
    // The folder is created first, so the write works even after a test has removed it.
    QDir().mkpath(QFileInfo(previewPlacementPath()).path());
    QFile file(previewPlacementPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(PreviewTest, PlacementIsWrittenOnCloseAndReadBackOnOpen) {
    // Removing the whole folder checks that closing the window creates it again.
    QDir(QFileInfo(previewPlacementPath()).path()).removeRecursively();
    openAndSettle(5);
    m_window->setGeometry(110, 120, 640, 480);
    trigger(u"closeCommand"_s);
    ASSERT_FALSE(m_window->isVisible());
    EXPECT_EQ(previewPlacementPath(), QDir::homePath() + u"/data/RBuilder/RBuilder.ini"_s);
    EXPECT_EQ(readPreviewPlacement(settingsFile()), (PreviewPlacement{1, 110, 120, 640, 480}));
    EXPECT_TRUE(settingsFile().startsWith("[PreviewForm]\r\nShowCmd=1\r\nLeft=110\r\n"));

    openAndSettle(5);
    EXPECT_EQ(m_window->geometry(), QRect(110, 120, 640, 480));
}

TEST_F(PreviewTest, MissingKeysKeepThePlacementAndOtherSectionsStay) {
    // Only Width is given. The height keeps the first-preview value, and the Designer section must
    // survive when the file is rewritten.
    writeSettings("[Designer]\r\nGrid=1\r\n\r\n[PreviewForm]\r\nWidth=700\r\n");
    openAndSettle(5);
    EXPECT_EQ(m_window->width(), 700);
    EXPECT_EQ(m_window->height(), 600) << "as a first preview has it";
    trigger(u"closeCommand"_s);
    EXPECT_TRUE(settingsFile().startsWith("[Designer]\r\nGrid=1\r\n\r\n[PreviewForm]\r\n"));
    EXPECT_EQ(readPreviewPlacement(settingsFile()).width, 700);
}

TEST_F(PreviewTest, DamagedSettingsFileIsIgnoredAndReplaced) {
    // The explicit length keeps the leading NUL byte in the data, where a plain C string would
    // end.
    writeSettings(QByteArray("\0\xff[PreviewForm\nLeft=abc\nWidth\n", 29));
    openAndSettle(5);
    EXPECT_EQ(m_window->size(), QSize(800, 600));
    trigger(u"closeCommand"_s);
    EXPECT_EQ(readPreviewPlacement(settingsFile()).width, 800);
}

struct ReadCase {
    const char* name;
    QByteArray settings;
    PreviewPlacement expected;
};

// Fields written as {} stay unset. Section names and keys match in any case with spaces trimmed, a
// value that is not a number leaves only that key unset, and the next section header ends the
// reading.
const ReadCase readCases[] = {
    {"Empty", "", {}},
    {"OtherSectionOnly", "[Other]\nLeft=5\n", {}},
    {"AnyCaseAndSpaces", "[previewform]\n  left = 7 \nHEIGHT=9\n", {{}, 7, {}, {}, 9}},
    {"NotANumber", "[PreviewForm]\nTop=x\nWidth=300\n", {{}, {}, {}, 300, {}}},
    {"SectionEnds", "[PreviewForm]\nShowCmd=3\n[Next]\nLeft=5\n", {3, {}, {}, {}, {}}},
};

TEST(PreviewPlacement, ReadsTheNumbersOfItsSection) {
    for (const ReadCase& c : readCases)
        EXPECT_EQ(readPreviewPlacement(c.settings), c.expected) << c.name;
}

} // namespace
} // namespace zimbrel::test
