#include "framework/guard.h"

#include "framework/modal.h"

#include <QMessageBox>
#include <QTimer>
#include <exception>

namespace framework {

namespace {

struct Reports {
    std::function<void()> standard;
    int pending = 0;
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
        return QStringLiteral("Ukendt fejl.");
    }
}

}  // namespace

void guard(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        standardFailureReport();
    }
}

void setStandardFailureReport(std::function<void()> report) {
    reports().standard = std::move(report);
    for (; reports().standard && reports().pending > 0; --reports().pending)
        QTimer::singleShot(0, [] { runSafely(reports().standard); });
}

void standardFailureReport() {
    if (reports().standard)
        reports().standard();
    else
        ++reports().pending;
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
