/*
 * Reads and writes the main window's settings file as a fixed sequence of text lines, all driven
 * by one table whose entries pair each line's built-in value with how it is read off the window
 * and given back to it. Values takes its types from that table; builtIn, fromLines and toLines
 * fill it or turn it into lines, while valuesOf and apply move it to and from the window. The
 * window's outer frame passes through a Frame copy so that the four geometry lines are handled
 * like fields. HentOpt starts from what the window already holds, so lines the file lacks leave
 * those settings as they are. The interval field and the two switches of the settings tab are
 * wired to their handlers in connectSettings.
 */
#include "shell/settings.h"

#include "framework/edit.h"
#include "framework/guard.h"
#include "framework/numbers.h"
#include "framework/placement.h"
#include "framework/timer.h"
#include "framework/widgets.h"
#include "platform/platform.h"
#include "shell/main.h"
#include "viewer/viewer.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <limits>
#include <stdexcept>
#include <variant>

namespace settings {

namespace {

// The built-in place of the main window.
const QPoint homePlace(60, 12);

// The main window's outer frame, taken apart into its four lines.
struct Frame {
    // Filled from the outer geometry before the table runs, so framePart lines read and change
    // this copy rather than the window; apply turns it back into one rectangle afterwards.
    int left = 0, top = 0, width = 0, height = 0;
};

// One line of the file: its built-in value, which also gives the line its type, how it is read off
// the main window, and how it is given back to it.
struct Line {
    // Only path lines use the root. The variant alternative this returns also fixes the line's
    // type, which Values() keeps.
    std::function<Value(const QString& root)> builtIn;
    // Must return the same alternative as builtIn, since take and lineOf are chosen by the type
    // the value already holds.
    std::function<Value(const Tmainform&, const Frame&)> read;
    // Receives the Frame copy so that geometry lines can change it without moving the window one
    // line at a time.
    std::function<void(Tmainform&, Frame&, const Value&)> apply;
};

// T, taken from the built-in value, decides the variant alternative; read and apply use the same
// T, so std::get<T> matches the value that Values gives the line.
template <class T, class Owner>
Line field(T Owner::*member, T builtIn) {
    return {[builtIn](const QString&) { return Value(builtIn); },
            [member](const Tmainform& w, const Frame&) { return Value(w.*member); },
            [member](Tmainform& w, Frame&, const Value& v) { w.*member = std::get<T>(v); }};
}

// A path field whose built-in value lies under the root folder.
template <class Owner>
Line pathField(QString Owner::*member, const QString& underRoot) {
    // Starts from an empty QString so the line is typed as text; then only the built-in value is
    // replaced.
    Line line = field(member, QString());
    // For root R, the first line's built-in value is R, the separator, then Program/Dinoer.
    // Values() passes an empty root, but it keeps only the type.
    line.builtIn = [underRoot](const QString& root) { return Value(root + platform::sep + underRoot); };
    return line;
}

// Reads and writes one part of the Frame copy, never the window itself.
Line framePart(int Frame::*part, int builtIn) {
    return {[builtIn](const QString&) { return Value(builtIn); },
            [part](const Tmainform&, const Frame& f) { return Value(f.*part); },
            [part](Tmainform&, Frame& f, const Value& v) { f.*part = std::get<int>(v); }};
}

// The lines of the file, in order.
const Line table[] = {
    pathField(&Tmainform::Dir, "Program/Dinoer"),
    pathField(&Tmainform::listeFilnavn, "ulv/Dirmappe/Eksempel.txt"),  // the sample user's list
    field(&Tmainform::MapperCreated, false),
    {[](const QString&) { return Value(quint32(10000)); },
     [](const Tmainform& w, const Frame&) { return Value(quint32(w.Timer->interval())); },
     [](Tmainform& w, Frame&, const Value& v) { w.Timer->setInterval(timerInterval(std::get<quint32>(v))); }},
    field(&Tmainform::timerOn, false),
    field(&Tmainform::ikonIndex, 20),
    field(&Tmainform::scaleBilleder, true),
    field(&Tmainform::colIndex, 12),
    field(&Tmainform::showHints, true),
    framePart(&Frame::left, homePlace.x()),
    framePart(&Frame::top, homePlace.y()),
    framePart(&Frame::width, 632),
    framePart(&Frame::height, 652),
    {[](const QString&) { return Value(true); },
     [](const Tmainform& w, const Frame&) { return Value(!w.leftPanel->isHidden()); },
     [](Tmainform& w, Frame&, const Value& v) { w.leftPanel->setVisible(std::get<bool>(v)); }},
    field(&Tmainform::showBaggrund, true),
    field(&Tmainform::bilW, 960),
    field(&Tmainform::bilH, 520),
};

// These overloads are picked by the alternative the value holds in fromLines, so each line is
// parsed by its table type.
void take(QString& value, const QString& line) { value = line; }
// Any nonzero number is on: a line holding 2 reads as true and is written back as 1.
void take(bool& value, const QString& line) { value = framework::strToInt(line) != 0; }
void take(int& value, const QString& line) { value = framework::strToInt(line); }
// Read as the timer holds it, so that it is written back in a form that reads again.
void take(quint32& value, const QString& line) { value = quint32(timerInterval(quint32(framework::strToInt(line)))); }

// The counterparts of take: switches become 1 or 0, numbers are written in decimal, and text is
// written as it is.
QString lineOf(const QString& value) { return value; }
QString lineOf(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
QString lineOf(int value) { return QString::number(value); }
QString lineOf(quint32 value) { return QString::number(value); }

}  // namespace

// Taken from the table, so the file's line count and order always follow the table.
const int lineCount = int(std::size(table));

Values::Values() {
    // Only the type of each built-in value survives: decltype(value){} gives an empty QString,
    // false, 0 or 0u, so no root is needed.
    for (const Line& line : table)
        lines << std::visit([](auto value) { return Value(decltype(value){}); }, line.builtIn(QString()));
}

Values builtIn(const QString& root) {
    Values v;
    for (int i = 0; i < lineCount; ++i)
        v.lines[i] = table[i].builtIn(root);
    return v;
}

// Parsing happens before assignment, so a line that fails leaves its value as it was.
int fromLines(const QStringList& lines, Values& values) {
    int taken = 0;
    try {
        // Ends at whichever is shorter, the table or the file; extra lines in the file are
        // ignored, and a short file returns fewer than lineCount.
        for (; taken < lineCount && taken < lines.size(); ++taken)
            std::visit([&](auto& value) { take(value, lines[taken]); }, values.lines[taken]);
    } catch (const std::runtime_error&) {
    }
    return taken;
}

QStringList toLines(const Values& values) {
    QStringList lines;
    // One line per value, in table order; the type held picks the lineOf overload.
    for (const Value& value : values.lines)
        std::visit([&](const auto& v) { lines << lineOf(v); }, value);
    return lines;
}

quint32 intervalMilliseconds(const QString& seconds) {
    // Computed in 64 bits so the product cannot overflow. For example, 5 gives 5000, -1 gives
    // -1000 and throws, and 4294968 gives 4294968000, just past quint32's largest value, and also
    // throws.
    const qint64 ms = qint64(framework::strToInt(seconds)) * 1000;
    if (ms < 0 || ms > std::numeric_limits<quint32>::max())
        throw std::runtime_error(
            QStringLiteral("%1 sekunder kan ikke bruges som tidsinterval.").arg(seconds).toStdString());
    return quint32(ms);
}

int timerInterval(quint32 milliseconds) {
    // 3000000000 ms becomes 2147483647; anything within int range passes through unchanged.
    return int(std::min<quint32>(milliseconds, std::numeric_limits<int>::max()));
}

QRect keptOnScreens(const QRect& frame, const QList<QRect>& screens, const QRect& primary) {
    // homePlace is the place a frame that lies off every screen returns to.
    return framework::keptOnScreens(frame, screens, primary, homePlace);
}

namespace {

// The settings as the main window holds them, and back.
Values valuesOf(const Tmainform& w) {
    const QRect outer = framework::outerGeometry(&w);
    const Frame frame{outer.left(), outer.top(), outer.width(), outer.height()};
    Values v;
    // Each line is read as the window holds it now; HentOpt depends on this so that lines missing
    // from the file are left as they are.
    for (int i = 0; i < lineCount; ++i)
        v.lines[i] = table[i].read(w, frame);
    return v;
}

void apply(Tmainform& w, const Values& v) {
    const QRect outer = framework::outerGeometry(&w);
    // Not const, because the framePart lines write to it.
    Frame frame{outer.left(), outer.top(), outer.width(), outer.height()};
    for (int i = 0; i < lineCount; ++i)
        table[i].apply(w, frame, v.lines[i]);
    // Untouched unless a line moved it, so the design place and size stay as they are.
    const QRect moved(frame.left, frame.top, frame.width, frame.height);
    // If no line changed the frame, the window is left where it is; otherwise the new frame is
    // first kept on the screens, then set.
    if (moved != outer)
        framework::setOuterGeometry(&w, keptOnScreens(moved, framework::screenAreas(), framework::primaryScreenArea()));
}

}  // namespace

}  // namespace settings

namespace {

// Shared by the Enter key and the action. intervalMilliseconds throws on bad text before
// nytInterval is cleared, so the action stays enabled.
void applyInterval(Tmainform& w) {
    const quint32 ms = settings::intervalMilliseconds(w.intervalEdit->text());
    // Zero seconds stops the slideshow instead of setting a zero period, and the slideshow label
    // follows the timer's new state.
    if (ms != 0) {
        // A running slideshow starts its period anew.
        w.Timer->setInterval(settings::timerInterval(ms));
    } else {
        w.Timer->stop();
        viewer::showSlideshowState();
    }
    w.nytInterval = false;
}

}  // namespace

void Tmainform::HentOpt() {
    framework::guard([this] {
        // Without a file, the built-in values under the root folder apply.
        if (!platform::fileExists(optFilnavn)) {
            defaultOpt();
            return;
        }
        settings::Values values = settings::valuesOf(*this);
        const int taken = settings::fromLines(platform::readLines(optFilnavn), values);
        // Applied even when reading stopped early, so the lines before the bad one still take
        // effect; the failure is reported afterwards.
        settings::apply(*this, values);
        if (taken < settings::lineCount)
            throw std::runtime_error(
                QStringLiteral("Linje %1 i %2 kan ikke læses.").arg(taken + 1).arg(optFilnavn).toStdString());
    });
}

void Tmainform::defaultOpt() { settings::apply(*this, settings::builtIn(platform::rootFolder())); }

void Tmainform::GemOpt() {
    // The viewer's size goes into the shared fields first, so that the size lines written below
    // are current.
    viewer::rememberSize();
    framework::guard([this] { platform::writeLines(optFilnavn, settings::toLines(settings::valuesOf(*this))); });
}

void Tmainform::connectSettings() {
    aInterval->OnExecute = [this] { aIntervalExecute(); };
    aInterval->OnUpdate = [this] { aIntervalUpdate(); };
    (new framework::EditEvents(intervalEdit))->OnKeyDown = [this](const QKeyEvent& key) { intervalEditKeyDown(key); };
    framework::onSignal(visHintsCheck, &QCheckBox::toggled, this, [this] { visHintsCheck2Change(); });
    framework::onSignal(visningsCheck, &QCheckBox::toggled, this, [this] { visningsCheck2Change(); });
}

void Tmainform::intervalEditKeyDown(const QKeyEvent& Key) {
    const QString text = Key.text();
    // Enter applies only after a digit has been typed since the last apply; other keys, Backspace
    // among them, do not mark the field as changed.
    if (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) {
        if (nytInterval)
            framework::guard([this] { applyInterval(*this); });
    } else if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') {
        nytInterval = true;
    }
}

// No guard of its own: a failure goes to the default report.
void Tmainform::aIntervalExecute() { applyInterval(*this); }

// Enabled only while a typed digit has not yet been applied.
void Tmainform::aIntervalUpdate() { aInterval->setEnabled(nytInterval); }

void Tmainform::visHintsCheck2Change() {
    showHints = visHintsCheck->isChecked();
    // Turning explanations off clears the info line at once, instead of leaving the last text
    // standing.
    if (!showHints)
        infoLabel->clear();
}

void Tmainform::visningsCheck2Change() { scaleBilleder = visningsCheck->isChecked(); }
