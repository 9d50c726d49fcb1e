/*
 * Qt Test cases for the program's two message boxes, infForm and spmForm, and for the failure
 * reports that fill them. Each test starts its own fixture::Root in init and drops it in cleanup.
 * By default framework::modalTest records each modal show instead of blocking, and shown() hands
 * back the records with their caption, lines and height. Tests that call enable(false) run the
 * real modal loop instead and reach into it with zero-delay timers queued before showModal. A box
 * keeps its lines from insertTekst until a show ends, so a report raised during a show joins the
 * open box.
 */
#include "framework/guard.h"
#include "framework/widgets.h"
#include "services/infUnit.h"
#include "services/spmUnit.h"
#include "shell/main.h"
#include "support/fixture.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using framework::modalTest::answerNext;
using framework::modalTest::shown;

class TestBoxes : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::Root> root;

private Q_SLOTS:
    // Tests count records in shown() from zero, so each one needs the freshly started root made
    // here.
    void init() {
        root = std::make_unique<fixture::Root>();
        root->start();
    }
    void cleanup() { root.reset(); }

    // Rows give the expected recorded height. An information box is 100 with no lines and grows 17
    // per line, so four lines give 100 + 4 × 17 = 168; a question box is 10 less at every count,
    // 158 for four.
    void heightFollowsTheLines_data() {
        QTest::addColumn<bool>("question");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("height");
        QTest::newRow("information, none") << false << 0 << 100;
        QTest::newRow("information, two") << false << 2 << 134;
        QTest::newRow("information, four") << false << 4 << 168;
        QTest::newRow("question, none") << true << 0 << 90;
        QTest::newRow("question, two") << true << 2 << 124;
        QTest::newRow("question, four") << true << 4 << 158;
    }
    void heightFollowsTheLines() {
        QFETCH(bool, question);
        QFETCH(int, lines);
        QFETCH(int, height);
        // The cast gives both branches of the conditional the common type TBoxForm*, since spmForm
        // and infForm are not the same pointer type.
        TBoxForm* box = question ? static_cast<TBoxForm*>(spmForm) : infForm;
        for (int i = 0; i < lines; ++i)
            box->insertTekst(QString("linje %1").arg(i));
        // With recording on, showModal returns at once and leaves one record to check.
        box->showModal();
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].height, height);
        // One recorded line per insertTekst call.
        QCOMPARE(shown()[0].lines.size(), lines);
        // The width stays 324 for both kinds and every line count.
        QCOMPARE(box->width(), 324);
    }

    // Shown for real: the height is for the window with its frame from the first show on, whether
    // or not a framed window is on screen to tell what frame the box will get.
    void theFrameCountsFromTheFirstShow_data() {
        QTest::addColumn<bool>("question");
        QTest::addColumn<bool>("mainShown");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("height");
        QTest::newRow("information, alone on screen") << false << false << 2 << 134;
        QTest::newRow("question, beside the main window") << true << true << 4 << 158;
    }
    void theFrameCountsFromTheFirstShow() {
        QFETCH(bool, question);
        QFETCH(bool, mainShown);
        QFETCH(int, lines);
        QFETCH(int, height);
        // Recording off: showModal really shows the window and blocks in its own loop until done
        // is called.
        framework::modalTest::enable(false);
        // In the second row a framed main window is on screen before the box first shows.
        if (mainShown) {
            mainform->show();
            QVERIFY(QTest::qWaitForWindowExposed(mainform));
        }
        TBoxForm* box = question ? static_cast<TBoxForm*>(spmForm) : infForm;
        QList<int> outer, inner;
        // Each pass refills the box, because ending a show empties it.
        for (int show = 0; show < 2; ++show) {
            for (int i = 0; i < lines; ++i)
                box->insertTekst("linje");
            // Queued before showModal, so it runs inside the modal loop. If the box is never
            // exposed, nothing is appended, the lists fall short and the comparison below fails;
            // done(mrCancel) ends the loop either way.
            QTimer::singleShot(0, box, [&] {
                if (QTest::qWaitForWindowExposed(box)) {
                    outer << framework::outerGeometry(box).height();
                    inner << box->height();
                }
                box->done(framework::mrCancel);
            });
            box->showModal();
        }
        // The outer height, frame included, matches the table on the first show as well as the
        // second.
        QCOMPARE(outer, QList<int>({height, height}));
        QVERIFY(inner[0] < height);  // the frame is really there
        // The client height does not shift between shows either, so the frame was allowed for from
        // the start.
        QCOMPARE(inner[1], inner[0]);
    }

    void closingEmptiesTheBox() {
        infForm->insertTekst("en");
        // An empty string still counts as a line, so the count is 2.
        infForm->insertTekst("");
        QCOMPARE(infForm->lineCount(), 2);
        // Under recording, showModal returns mrCancel.
        QCOMPARE(infForm->showModal(), int(framework::mrCancel));
        // Ending the show clears both the line count and the memo text.
        QCOMPARE(infForm->lineCount(), 0);
        QVERIFY(infForm->Memo->toPlainText().isEmpty());
        // Two reports in a row are two boxes of two lines each.
        framework::standardFailureReport();
        framework::standardFailureReport();
        QCOMPARE(shown().size(), 3);
        QCOMPARE(shown()[2].lines, QStringList({"Vi beklager!", "Der opstod en ukendt fejl."}));
        QCOMPARE(shown()[2].caption, QStringLiteral("Information"));
        // The height 100 + 2 × 17 = 134 shows that the last record holds only its own two lines;
        // the earlier report's lines were cleared when its show ended.
        QCOMPARE(shown()[2].height, 134);
    }

    void theButtonsAndTheCloseBoxGiveTheirResults() {
        framework::modalTest::enable(false);
        // answerWith adds a line and queues the action to run inside the modal loop that showModal
        // then enters. It returns the result that ended that loop.
        auto answerWith = [](TBoxForm* box, const std::function<void()>& act) {
            box->insertTekst("Skal dette element slettes?");
            QTimer::singleShot(0, box, act);
            return box->showModal();
        };
        QCOMPARE(answerWith(spmForm, [] { spmForm->jaButton->click(); }), int(framework::mrYes));
        QCOMPARE(answerWith(spmForm, [] { spmForm->nejButton->click(); }), int(framework::mrNo));
        // The close box ends the question with Cancel, which callers take as no, like "Nej".
        QCOMPARE(answerWith(spmForm, [] { spmForm->close(); }), int(framework::mrCancel));
        QCOMPARE(answerWith(infForm, [] { infForm->okButton->click(); }), int(framework::mrOk));
        // Each of the four shows ended and emptied its box, so spmForm holds no lines.
        QCOMPARE(spmForm->lineCount(), 0);
        QCOMPARE(spmForm->windowTitle(), QStringLiteral("Spørgsmål"));
    }

    void wrappedLinesBeyondTheHeightAreScrolledTo() {
        framework::modalTest::enable(false);
        int firstShown = -1, last = 0;
        // Runs once the box is in its modal loop: it reads where the memo's scroll bar sits and
        // how far it can go, then presses OK to end the show.
        QTimer::singleShot(0, infForm, [&] {
            firstShown = infForm->Memo->verticalScrollBar()->value();
            last = infForm->Memo->verticalScrollBar()->maximum();
            infForm->okButton->click();
        });
        // One long line that the memo has to wrap onto more rows than the box can show.
        framework::standardFailureReport(
            {"Filen Billeder fra sommerferien på Ærø og Samsø med hele familien i "
             "2023.txt kan ikke gemmes: der er ikke plads nok på disken."});
        // A maximum above 0 shows the wrapped text overflows the memo; a value of 0 shows the view
        // starts at the top.
        QVERIFY(last > 0);
        QCOMPARE(firstShown, 0);
    }

    void aReportBehindAnOpenBoxJoinsIt() {
        framework::modalTest::enable(false);
        int linesSeen = 0;
        // Fires inside the first report's modal loop. The second report finds the box open and
        // adds its two lines to it instead of opening another box, giving 4.
        QTimer::singleShot(0, infForm, [&] {
            framework::standardFailureReport();
            linesSeen = infForm->lineCount();
            infForm->okButton->click();
        });
        framework::standardFailureReport();
        QCOMPARE(linesSeen, 4);
        // Pressing OK ends the one show, which empties and hides the box.
        QCOMPARE(infForm->lineCount(), 0);
        QVERIFY(!infForm->isVisible());
        // A message of the program's own joins an open box the same way.
        QStringList seen;
        QTimer::singleShot(0, infForm, [&] {
            // showInformation adds its lines after the two report lines already in the open box.
            showInformation({"Der opstod en fejl!", "Mappen blev ikke fundet."});
            seen = infForm->lines();
            infForm->okButton->click();
        });
        framework::standardFailureReport();
        QCOMPARE(seen, QStringList({"Vi beklager!", "Der opstod en ukendt fejl.", "Der opstod en fejl!",
                                    "Mappen blev ikke fundet."}));
        QVERIFY(!infForm->isVisible());
    }

    // The whole interface is Danish, Qt's own dialogs too, whatever the user's language.
    void qtsOwnTextsAreDanish() {
        QFileDialog dialog;
        // DontUseNativeDialog makes Qt build its own widget dialog, whose child widgets can then
        // be found by their object names.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        const QStringList texts = {
            dialog.findChild<QLabel*>("lookInLabel")->text(), dialog.findChild<QLabel*>("fileNameLabel")->text(),
            buttons->button(QDialogButtonBox::Open)->text(), buttons->button(QDialogButtonBox::Cancel)->text()};
        QCOMPARE(texts, QStringList({"Kig i:", "&Filnavn:", "&Åbn", "Annuller"}));
    }

    void theGuardKeepsWhatRanBefore() {
        int steps = 0;
        // guard catches the exception thrown inside the lambda. What ran before the throw stays
        // done, so steps is 1; the second increment is never reached.
        framework::guard([&] {
            ++steps;
            throw std::runtime_error("tekst er ikke et tal");
            ++steps;
        });
        QCOMPARE(steps, 1);
        // The guard shows one box, headed by the standard report's first line.
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines[0], QStringLiteral("Vi beklager!"));
        // Unguarded work ends in the default report with the failure's own text.
        framework::runSafely([] { throw std::runtime_error("'abc' is not a valid integer value"); });
        QCOMPARE(shown().size(), 2);
        QCOMPARE(shown()[1].lines, QStringList({"'abc' is not a valid integer value"}));
    }
};

KOLIBRA_TEST_MAIN(TestBoxes)
#include "test_boxes.moc"
