#pragma once
// Failures are exceptions; none may cross the Qt event loop. A guarded handler shows the standard
// failure report, an unguarded one the framework's default report with the failure's own text.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace framework {

// Runs work; any failure shows the standard failure report and ends the work there. A failure
// that says what went wrong (platform::Failure) adds its text as a line of the report.
void guard(const std::function<void()>& work);

// The standard failure report with lines of its own after its two, installed once the box that
// shows it exists. Reports that arrive before that are kept and shown as soon as the event loop runs.
void setStandardFailureReport(std::function<void(const QStringList& more)> report);
void standardFailureReport(const QStringList& more = {});

// The framework's default report of an unhandled failure: a message box with its own text.
void defaultReport(const QString& text);
// Runs work; any failure goes to the default report.
void runSafely(const std::function<void()>& work);

}  // namespace framework

namespace framework {

// Connects a handler that no failure may leave: it goes to the default report.
template <class Sender, class Signal, class Handler>
void onSignal(Sender* sender, Signal signal, QObject* context, Handler handler) {
    QObject::connect(sender, signal, context, [handler] { runSafely(handler); });
}

}  // namespace framework
