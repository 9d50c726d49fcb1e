#include "shell/settings.h"

#include "framework/edit.h"
#include "framework/guard.h"
#include "framework/numbers.h"
#include "framework/widgets.h"
#include "platform/platform.h"
#include "shell/main.h"
#include "viewer/viewer.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <limits>
#include <stdexcept>
#include <variant>

namespace settings {

namespace {

using Field = std::variant<QString Values::*, bool Values::*, int Values::*, quint32 Values::*>;

// The lines of the file, in order.
const Field fields[lineCount] = {
    &Values::Dir,       &Values::listeFilnavn,  &Values::MapperCreated, &Values::interval,       &Values::timerOn,
    &Values::ikonIndex, &Values::scaleBilleder, &Values::colIndex,      &Values::showHints,      &Values::left,
    &Values::top,       &Values::width,         &Values::height,        &Values::leftPanelShown, &Values::showBaggrund,
    &Values::bilW,      &Values::bilH,
};

void take(QString& value, const QString& line) { value = line; }
void take(bool& value, const QString& line) { value = framework::strToInt(line) != 0; }
void take(int& value, const QString& line) { value = framework::strToInt(line); }
void take(quint32& value, const QString& line) { value = quint32(framework::strToInt(line)); }

QString lineOf(const QString& value) { return value; }
QString lineOf(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
QString lineOf(int value) { return QString::number(value); }
QString lineOf(quint32 value) { return QString::number(value); }

// The built-in place of the main window.
const QPoint homePlace(60, 12);

}  // namespace

Values builtIn(const QString& root) {
    Values v;
    v.Dir = root + platform::sep + "Program" + platform::sep + "Dinoer";
    // The sample user's list, as it always was.
    v.listeFilnavn = root + platform::sep + "ulv" + platform::sep + "Dirmappe/Eksempel.txt";
    v.MapperCreated = false;
    v.interval = 10000;
    v.timerOn = false;
    v.ikonIndex = 20;
    v.scaleBilleder = true;
    v.colIndex = 12;
    v.showHints = true;
    v.left = homePlace.x();
    v.top = homePlace.y();
    v.width = 632;
    v.height = 652;
    v.leftPanelShown = true;
    v.showBaggrund = true;
    v.bilW = 960;
    v.bilH = 520;
    return v;
}

int fromLines(const QStringList& lines, Values& values) {
    int taken = 0;
    try {
        for (; taken < lineCount && taken < lines.size(); ++taken)
            std::visit([&](auto member) { take(values.*member, lines[taken]); }, fields[taken]);
    } catch (const std::runtime_error&) {
    }
    return taken;
}

QStringList toLines(const Values& values) {
    QStringList lines;
    for (const Field& field : fields)
        std::visit([&](auto member) { lines << lineOf(values.*member); }, field);
    return lines;
}

quint32 intervalMilliseconds(const QString& seconds) {
    const qint64 ms = qint64(framework::strToInt(seconds)) * 1000;
    if (ms < 0 || ms > std::numeric_limits<quint32>::max())
        throw std::runtime_error(
            QStringLiteral("%1 sekunder kan ikke bruges som tidsinterval.").arg(seconds).toStdString());
    return quint32(ms);
}

int timerInterval(quint32 milliseconds) {
    return int(std::min<quint32>(milliseconds, std::numeric_limits<int>::max()));
}

QRect keptOnScreens(const QRect& frame, const QList<QRect>& screens, const QRect& primary) {
    for (const QRect& screen : screens)
        if (screen.intersects(frame))
            return frame;
    const QPoint place = primary.topLeft() + homePlace;
    const QSize room = primary.size() - QSize(homePlace.x(), homePlace.y());
    return {place, frame.size().boundedTo(room)};
}

}  // namespace settings

namespace {

settings::Values valuesOf(const Tmainform& w) {
    const QRect frame = framework::outerGeometry(&w);
    settings::Values v;
    v.Dir = w.Dir;
    v.listeFilnavn = w.listeFilnavn;
    v.MapperCreated = w.MapperCreated;
    v.interval = quint32(w.Timer->interval());
    v.timerOn = w.timerOn;
    v.ikonIndex = w.ikonIndex;
    v.scaleBilleder = w.scaleBilleder;
    v.colIndex = w.colIndex;
    v.showHints = w.showHints;
    v.left = frame.left();
    v.top = frame.top();
    v.width = frame.width();
    v.height = frame.height();
    v.leftPanelShown = !w.leftPanel->isHidden();
    v.showBaggrund = w.showBaggrund;
    v.bilW = w.bilW;
    v.bilH = w.bilH;
    return v;
}

QList<QRect> screenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

void apply(Tmainform& w, const settings::Values& v) {
    w.Dir = v.Dir;
    w.listeFilnavn = v.listeFilnavn;
    w.MapperCreated = v.MapperCreated;
    w.Timer->setInterval(settings::timerInterval(v.interval));
    w.timerOn = v.timerOn;
    w.ikonIndex = v.ikonIndex;
    w.scaleBilleder = v.scaleBilleder;
    w.colIndex = v.colIndex;
    w.showHints = v.showHints;
    // Untouched unless a line moved it, so the design place and size stay as they are.
    const QRect frame(v.left, v.top, v.width, v.height);
    if (frame != framework::outerGeometry(&w))
        framework::setOuterGeometry(
            &w, settings::keptOnScreens(frame, screenAreas(), QGuiApplication::primaryScreen()->availableGeometry()));
    w.leftPanel->setVisible(v.leftPanelShown);
    w.showBaggrund = v.showBaggrund;
    w.bilW = v.bilW;
    w.bilH = v.bilH;
}

void applyInterval(Tmainform& w) {
    const quint32 ms = settings::intervalMilliseconds(w.intervalEdit->text());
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
        if (!platform::fileExists(optFilnavn)) {
            defaultOpt();
            return;
        }
        settings::Values values = valuesOf(*this);
        const int taken = settings::fromLines(platform::readLines(optFilnavn), values);
        apply(*this, values);
        if (taken < settings::lineCount)
            throw std::runtime_error(QStringLiteral("Linje %1 i %2 kan ikke læses.")
                                         .arg(taken + 1)
                                         .arg(optFilnavn)
                                         .toStdString());
    });
}

void Tmainform::defaultOpt() { apply(*this, settings::builtIn(platform::rootFolder())); }

void Tmainform::GemOpt() {
    viewer::rememberSize();
    framework::guard([this] { platform::writeLines(optFilnavn, settings::toLines(valuesOf(*this))); });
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
    if (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) {
        if (nytInterval)
            framework::guard([this] { applyInterval(*this); });
    } else if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') {
        nytInterval = true;
    }
}

// No guard of its own: a failure goes to the default report.
void Tmainform::aIntervalExecute() { applyInterval(*this); }

void Tmainform::aIntervalUpdate() { aInterval->setEnabled(nytInterval); }

void Tmainform::visHintsCheck2Change() {
    showHints = visHintsCheck->isChecked();
    if (!showHints)
        infoLabel->clear();
}

void Tmainform::visningsCheck2Change() { scaleBilleder = visningsCheck->isChecked(); }
