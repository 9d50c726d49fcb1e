/*
 * Handles failures in two ways: guard sends anything thrown to the standard failure report, adding
 * a platform::Failure's message as an extra line, while runSafely sends it to defaultReport's
 * critical message box. The standard report is a replaceable function kept in a static, together
 * with reports queued while none is set. Setting one replays that queue, each on its own
 * zero-delay timer.
 */
#include "framework/guard.h"

#include "framework/modal.h"
#include "platform/platform.h"

#include <QMessageBox>
#include <QTimer>
#include <exception>
#include <utility>

namespace framework {

namespace {

struct Reports {
    std::function<void(const QStringList&)> standard;
    QList<QStringList> pending;
};

Reports& reports() {
    static Reports r;
    return r;
}

QString textOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        // Anything not derived from std::exception gets this fixed text.
        return QStringLiteral("Ukendt fejl.");
    }
}

}  // namespace

void guard(const std::function<void()>& work) {
    try {
        work();
    } catch (const platform::Failure& failure) {
        standardFailureReport({QString::fromUtf8(failure.what())});
    } catch (...) {
        standardFailureReport();
    }
}

void setStandardFailureReport(std::function<void(const QStringList&)> report) {
    reports().standard = std::move(report);
    if (!reports().standard)
        return;
    // The queue is emptied before the replay is scheduled, and each replayed report runs inside
    // runSafely, so a report that throws reaches the default box rather than the event loop.
    for (const QStringList& more : std::exchange(reports().pending, {}))
        QTimer::singleShot(0, [more] { runSafely([&] { reports().standard(more); }); });
}

void standardFailureReport(const QStringList& more) {
    if (reports().standard)
        reports().standard(more);
    else
        reports().pending.append(more);
}

void defaultReport(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kolibra"), text, QMessageBox::Ok);
    if (!modalTest::intercept(box.windowTitle(), {text}, box.height()))
        box.exec();
}

void runSafely(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        defaultReport(textOf(std::current_exception()));
    }
}

}  // namespace framework
