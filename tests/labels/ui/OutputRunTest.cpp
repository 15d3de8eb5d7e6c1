/*
 * Drives runOutput end to end against a temporary folder, a register of 25 numbered children and
 * stub services that record errors, warnings and opened files instead of showing them. The fixture
 * builds a request for a PDF file from the built-in definition's printer setup. Each test changes
 * that request, calls run() and then checks the recorded lists and the folder's files. Where a
 * ProgressWatch is alive, the test also checks the progress box's messages. The watch polls the
 * top-level widgets from a zero-interval timer, so it sees messages only while the run serves the
 * event loop, and it can press Cancel on a chosen message.
 */
#include "labels/ui/OutputRun.h"

#include "core/UserError.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/RegisterRecordSource.h"
#include "labels/ui/ProgressBox.h"
#include "tests/labels/LabelTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// The messages the progress box shows while a run goes on, seen as the box
// is served between pages; `onMessage` may act on the box.
class ProgressWatch {
public:
    // A zero-interval timer fires whenever the event loop is idle, so each time the run serves
    // events between pages this lambda reads the box's current text. A message equal to the last
    // one recorded is skipped, so each change is recorded once and in order. value(-1) on an empty
    // list gives an empty QString, so an empty first message is never recorded.
    explicit ProgressWatch(std::function<void(ProgressBox&, const QString&)> onMessage = {}) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, onMessage] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<ProgressBox*>(widget);
                if (!box || !box->isVisible() ||
                    m_messages.value(m_messages.size() - 1) == box->message())
                    continue;
                m_messages.append(box->message());
                EXPECT_TRUE(box->isModal());
                EXPECT_EQ(box->windowTitle(), u"Imprimindo"_s);
                // The callback runs after the message has been appended, so a cancel pressed here
                // still leaves that message in the list.
                if (onMessage)
                    onMessage(*box, box->message());
            }
        });
        m_timer.start(0);
    }

    const QStringList& messages() const { return m_messages; }

private:
    // Polling lasts as long as the watch does, because destroying the timer stops it.
    QTimer m_timer;
    QStringList m_messages;
};

// Clicks each child button labelled Cancelar; a box without one is left alone.
void clickCancel(ProgressBox& box) {
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
        if (button->text() == u"Cancelar"_s)
            button->click();
    }
}

class OutputRunTest : public testing::Test {
protected:
    // Each test starts from a file run to Report.pdf in its own temporary folder, so the files a
    // run writes can be listed and no test sees another's output. showError unwraps a UserError to
    // its message so that tests compare the text the user would see; other exceptions fall back to
    // what().
    OutputRunTest() {
        openWith(m_data, numberedChildren(25));
        m_request.printerSetup = builtInDefinition().printerSetup;
        m_request.target = PrintTarget::File;
        m_request.formatName = u"PDF"_s;
        m_request.fileName = m_dir.filePath(u"Report.pdf"_s);
        m_services.showError = [this](QWidget*, const std::exception& error) {
            const auto* userError = dynamic_cast<const UserError*>(&error);
            m_errors.append(userError ? userError->message() : QString::fromUtf8(error.what()));
        };
        m_services.showWarning = [this](QWidget*, const QString& text) {
            m_warnings.append(text);
        };
        m_services.openFile = [this](const QUrl& file) {
            m_opened.append(file);
        };
    }

    // The parent widget is null; the stub services ignore their widget argument.
    bool run() { return runOutput(builtInDefinition(), m_source, m_request, nullptr, m_services); }

    QStringList filesInDir() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
    Register m_data;
    // This member is declared after m_data, so the register it reads already exists when it is
    // built.
    RegisterRecordSource m_source{m_data, builtInDefinition().dataPipeline};
    PrintRequest m_request;
    OutputRunServices m_services;
    QStringList m_errors;
    QStringList m_warnings;
    QList<QUrl> m_opened;
};

// The count is known once the last page has been laid out.
TEST_F(OutputRunTest, AFileRunTellsEachPageAndOpensTheFileWhenAsked) {
    // 25 children at ten to a page give three pages. Only the last page message carries the total
    // ("3 de 3").
    m_request.openFile = true;
    const ViewNotifications notifications(m_data);
    const ProgressWatch watch;
    EXPECT_FALSE(run());
    EXPECT_EQ(watch.messages(),
              QStringList({
                  u"Acessando os dados..."_s,
                  u"Imprimindo a página 1 do relatório Report em Report.pdf"_s,
                  u"Imprimindo a página 2 do relatório Report em Report.pdf"_s,
                  u"Imprimindo a página 3 de 3 do relatório Report em Report.pdf"_s,
              }));
    EXPECT_EQ(m_errors, QStringList());
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl::fromLocalFile(m_request.fileName)});
    // The register raised no notification while the run read it.
    EXPECT_EQ(notifications.emitted(), QStringList());
    QFile written(m_request.fileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
}

// Cancel is pressed on the page 2 message, so exactly three messages are seen: access, page 1 and
// page 2. Afterwards the file that existed before keeps its "old" contents, nothing is opened, and
// the folder holds no other file.
TEST_F(OutputRunTest, CancelStopsAfterThePageUnderWayAndLeavesTheOldFile) {
    {
        QFile old(m_request.fileName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    m_request.openFile = true;
    const ProgressWatch watch([](ProgressBox& box, const QString& message) {
        if (message.contains(u"página 2"_s))
            clickCancel(box);
    });
    run();
    EXPECT_EQ(watch.messages().size(), 3) << qPrintable(watch.messages().join(u'\n'));
    EXPECT_EQ(m_errors, QStringList());
    EXPECT_EQ(m_opened, QList<QUrl>());
    QFile file(m_request.fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
    EXPECT_EQ(filesInDir(), QStringList{u"Report.pdf"_s});
}

TEST_F(OutputRunTest, ErrorsEndTheRunInTheErrorBox) {
    struct Case {
        const char* name;
        QString listedPages;
        QString errorStart;
    };
    // With all pages, writing fails on the folder's path. With 4-9 listed, a three-page run has
    // none of those pages, so it stops with the listed-pages error instead.
    const Case cases[] = {
        {"AFolderInTheFilesPlace", {}, u"Não foi possível gravar o arquivo "_s},
        {"ListedPagesBeyondTheRun", u"4-9"_s, u"Nenhuma página informada."_s},
    };
    // Neither run may write over the folder.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"Report.pdf"_s));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_errors.clear();
        // An empty listed text stands for all pages; otherwise the text is used as the listed
        // range.
        m_request.pages.range = c.listedPages.isEmpty() ? PageRange::All : PageRange::Listed;
        m_request.pages.listedPages = c.listedPages;
        run();
        ASSERT_EQ(m_errors.size(), 1);
        EXPECT_TRUE(m_errors[0].startsWith(c.errorStart)) << qPrintable(m_errors[0]);
        // QDir::Files leaves the blocking folder out, so an empty list means no file was written
        // next to it.
        EXPECT_EQ(filesInDir(), QStringList());
        EXPECT_EQ(m_warnings, QStringList());
    }
}

// The unknown printer name ends the run with a warning that gives the reason, not with an error,
// and run() still reports a changed setup.
TEST_F(OutputRunTest, APrinterThatCannotBeUsedIsWarnedOfWithTheReason) {
    m_request.target = PrintTarget::Printer;
    m_request.printerSetup.printerName = u"Nenhuma"_s;
    EXPECT_TRUE(run());
    EXPECT_EQ(m_warnings, QStringList{u"O Windows não pode imprimir devido a um problema com a "
                                      u"configuração da impressora atual. A impressora "
                                      u"\"Nenhuma\" não foi encontrada."_s});
    EXPECT_EQ(m_errors, QStringList());
}

// A paper name that differs from the definition's is enough for run() to report a change; once the
// definition's setup is restored, the same run reports none.
TEST_F(OutputRunTest, AnotherPrinterOrPaperIsAChangedSetup) {
    m_request.printerSetup.paperName = u"Letter"_s;
    EXPECT_TRUE(run());
    m_request.printerSetup = builtInDefinition().printerSetup;
    EXPECT_FALSE(run());
}

} // namespace
} // namespace zimbrel::test
