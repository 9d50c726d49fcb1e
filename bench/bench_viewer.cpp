// Times the viewer's folder scan, picture loading, stepping, zoom and scrolling against the bare work
// underneath them.
//
//   bench_viewer make-scan <folder> [entries]                  a folder of empty files with mixed names (20,000)
//   bench_viewer make-photos <folder> [pictures] [megapixels]  JPEGs drawn with Qt (5 of 24 megapixels)
//   bench_viewer scan <folder> [runs]                          LoadFilliste against readdir, the extension
//                                                              filter and a strverscmp sort
//   bench_viewer load <folder> [runs]                          LoadBillede (and its first paint) against the decode
//   bench_viewer step <folder> [steps]                         aRight until the view has painted, against the
//                                                              decode of the same file
//   bench_viewer zoom <folder> [steps]                         a wheel notch and a scroll step on the folder's
//                                                              first picture until the view has painted

#include "framework/application.h"
#include "framework/imageview.h"
#include "framework/timer.h"
#include "platform/platform.h"
#include "shell/main.h"
#include "shell/start.h"
#include "viewer/bilUnit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWindow>

#include <dirent.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Nearest rank: the value that this fraction of the values does not exceed.
double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const size_t rank = size_t(std::ceil(fraction * double(values.size())));
    return values[std::max<size_t>(rank, 1) - 1];
}

void printSpread(const char* what, const std::vector<double>& values, const char* unit) {
    std::printf("  %-28s median %8.2f %s, p90 %8.2f %s, max %8.2f %s  (n=%zu)\n", what, median(values), unit,
                percentile(values, 0.9), unit, *std::max_element(values.begin(), values.end()), unit, values.size());
}

// How busy the machine is: other builds may run beside the benchmark.
void printLoad(const char* when) {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (file.open(QIODevice::ReadOnly))
        std::printf("load %s: %s", when, file.readAll().constData());
}

double millisecondsOf(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

// Runs both sides once to warm the caches, then runs times; prints the medians and the ratio.
int compare(const char* what, int runs, const std::function<void()>& ours, const std::function<void()>& bare) {
    ours();
    bare();
    std::vector<double> oursTimes, bareTimes, ratios;
    for (int run = 0; run < runs; ++run) {
        const double o = millisecondsOf(ours), b = millisecondsOf(bare);
        oursTimes.push_back(o);
        bareTimes.push_back(b);
        ratios.push_back(o / b);
    }
    std::printf("%s: viewer %.1f ms, bare %.1f ms, median ratio %.3f over %d runs (min %.3f, max %.3f)\n", what,
                median(oursTimes), median(bareTimes), median(ratios), runs,
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}

// The yardstick of the scan, as a small C program would do it: the folder read, the same ten
// extensions picked, and the names sorted with strverscmp. Returns how many it kept.
size_t bareListing(const QString& folder) {
    static const char* const extensions[] = {".bmp",  ".jpg", ".ico",  ".gif", ".png",
                                             ".jpeg", ".tif", ".tiff", ".emf", ".wmf"};
    std::vector<char*> names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    while (dirent* entry = readdir(dir)) {
        const char* dot = strrchr(entry->d_name, '.');
        if (entry->d_type == DT_DIR || !dot)
            continue;
        for (const char* extension : extensions)
            if (strcasecmp(dot, extension) == 0) {
                names.push_back(strdup(entry->d_name));
                break;
            }
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), [](const char* a, const char* b) { return strverscmp(a, b) < 0; });
    const size_t kept = names.size();
    for (char* name : names)
        free(name);
    return kept;
}

int makeScanFolder(const QString& folder, int entries) {
    QDir().mkpath(folder);
    // Mostly pictures, as a camera folder, with some other files between them.
    const char* patterns[] = {"IMG_%1.jpg", "IMG_%1.JPG", "Foto %1.png", "scan%1.tiff", "note %1.txt", "IMG_%1.xmp"};
    for (int i = 0; i < entries; ++i) {
        QFile file(folder + "/" + QString::fromLatin1(patterns[i % 6]).arg(i));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
    }
    return 0;
}

// Smooth shapes with fine grain, 3 : 2 as a camera's: a JPEG of about the size a camera writes.
QImage photo(int seed, double megapixels) {
    const int width = int(std::lround(std::sqrt(megapixels * 1.5e6)));
    QImage picture(width, width * 2 / 3, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const double u = x * 10.0 / picture.width() + seed, v = y * 10.0 / picture.height();
            const int grain = int(random.bounded(24));
            line[x] = qRgb(int(110 + 80 * std::sin(u) * std::cos(v)) + grain, int(120 + 70 * std::sin(u + v)) + grain,
                           int(130 + 60 * std::cos(u * 1.3 - v)) + grain);
        }
    }
    return picture;
}

int makePhotos(const QString& folder, int pictures, double megapixels) {
    QDir().mkpath(folder);
    for (int i = 0; i < pictures; ++i) {
        QImageWriter writer(folder + QString("/foto%1.jpg").arg(i + 1));
        writer.setQuality(90);
        if (!writer.write(photo(i, megapixels)))
            return 1;
    }
    return 0;
}

// The seven windows on a root of their own, the viewer shown at its usual size.
struct Viewer {
    QTemporaryDir root;
    Viewer() {
        platform::setRootFolder(root.path());
        createWindows();
        mainform->scaleBilleder = true;
        mainform->bilW = 960;
        mainform->bilH = 520;
        mainform->Timer->stop();
        bilform->show();
        while (!bilform->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ~Viewer() { destroyWindows(); }
};

int benchScan(const QString& folder, int runs) {
    Viewer viewer;
    printLoad("before");
    std::printf("%lld entries, %zu pictures\n", qlonglong(QDir(folder).entryList(QDir::Files | QDir::Hidden).size()),
                bareListing(folder));
    compare(
        "scan", runs, [&] { bilform->LoadFilliste(folder); }, [&] { bareListing(folder); });
    printLoad("after");
    return 0;
}

int benchLoad(const QString& folder, int runs) {
    Viewer viewer;
    bilform->LoadFilliste(folder);
    const QStringList files = bilform->FilListe;
    std::printf("%lld pictures\n", qlonglong(files.size()));
    return compare(
        "load", runs,
        [&] {
            for (int i = 0; i < files.size(); ++i) {
                bilform->LoadBillede(i);
                bilform->Image->viewport()->repaint();
            }
        },
        [&] {
            for (const QString& file : files)
                QImageReader(file).read();
        });
}

// Notes each paint event of one widget, to time work until the window has painted it through the
// event loop, as a user sees it, rather than by a forced repaint.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }

    // Milliseconds from the start of work until the widget's next paint event has run, and of these
    // the time from that paint event on (painting and showing).
    struct Times {
        double total, paint;
    };
    Times time(const std::function<void()>& work) {
        painted_ = false;
        clock_.start();
        work();
        while (!painted_) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (clock_.elapsed() > 60000) {
                std::fprintf(stderr, "the view was not painted within a minute\n");
                std::exit(1);
            }
        }
        const qint64 done = clock_.nsecsElapsed();
        return {done / 1e6, (done - paintAt_) / 1e6};
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            paintAt_ = clock_.nsecsElapsed();
        }
        return false;
    }

private:
    QElapsedTimer clock_;
    bool painted_ = false;
    qint64 paintAt_ = 0;
};

double decodeMilliseconds(const QString& file) {
    return millisecondsOf([&] {
        if (QImageReader(file).read().isNull())
            std::fprintf(stderr, "cannot decode %s\n", qPrintable(file));
    });
}

// Each step: aRight until the view has painted the next picture, then the plain decode of that file.
int benchStep(const QString& folder, int steps) {
    printLoad("before");
    Viewer viewer;
    bilform->LoadFilliste(folder);
    const int count = int(bilform->FilListe.size());
    if (count == 0)
        return 1;
    PaintWatch watch(bilform->Image->viewport());
    watch.time([] { bilform->LoadBillede(0); });
    const QSize size = bilform->Image->bitmap().size();
    std::printf("%d pictures of %d x %d (%.1f megapixels), view %d x %d\n", count, size.width(), size.height(),
                size.width() * size.height() / 1e6, bilform->Image->visibleSize().width(),
                bilform->Image->visibleSize().height());
    // Once round the folder to fill the caches.
    for (int i = 0; i < count; ++i) {
        watch.time([] { bilform->aRight->trigger(); });
        decodeMilliseconds(bilform->theFilename);
    }
    std::vector<double> stepTimes, paintTimes, decodeTimes, ratios;
    for (int i = 0; i < steps; ++i) {
        const PaintWatch::Times step = watch.time([] { bilform->aRight->trigger(); });
        const double decode = decodeMilliseconds(bilform->theFilename);
        stepTimes.push_back(step.total);
        paintTimes.push_back(step.paint);
        decodeTimes.push_back(decode);
        ratios.push_back(step.total / decode);
    }
    printSpread("step until painted", stepTimes, "ms");
    printSpread("  of which the paint", paintTimes, "ms");
    printSpread("decode alone", decodeTimes, "ms");
    printSpread("ratio step / decode", ratios, "  ");
    printLoad("after");
    return 0;
}

// The folder's first picture fitted to the view, then wheel notches up and down and scroll steps at
// a few scales, each until the view has painted.
int benchZoom(const QString& folder, int steps) {
    printLoad("before");
    Viewer viewer;
    bilform->LoadFilliste(folder);
    if (bilform->FilListe.isEmpty())
        return 1;
    framework::ImageView* view = bilform->Image;
    PaintWatch watch(view->viewport());
    watch.time([] { bilform->LoadBillede(0); });
    std::printf("picture %d x %d, view %d x %d, fitted at %.4f\n", view->bitmap().width(), view->bitmap().height(),
                view->visibleSize().width(), view->visibleSize().height(), double(view->bitmapScale()));
    auto notch = [&](int direction) {
        const QPointF at(view->viewport()->width() / 2.0, view->viewport()->height() / 2.0);
        QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), {}, {0, 120 * direction}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    };
    const double fitted = view->bitmapScale();
    std::vector<double> wheelTimes, wheelPaints;
    // Up from the fitted scale and back down again, each notch a new scale.
    for (int direction : {1, -1})
        for (int i = 0; i < steps; ++i) {
            const PaintWatch::Times t = watch.time([&] { notch(direction); });
            wheelTimes.push_back(t.total);
            wheelPaints.push_back(t.paint);
        }
    std::printf("wheel notches between %.2f and %.2f:\n", fitted, fitted + 0.04 * steps);
    printSpread("notch until painted", wheelTimes, "ms");
    printSpread("  of which the paint", wheelPaints, "ms");
    for (double scale : {0.3, 0.6, 1.5}) {
        watch.time([&] { view->setBitmapScale(scale); });
        QScrollBar* down = view->verticalScrollBar();
        down->setValue(0);
        std::vector<double> scrollTimes, scrollPaints;
        // 40 pixels a step, down to the end and back, as long as steps lasts.
        int direction = 1;
        for (int i = 0; i < steps * 2; ++i) {
            if (down->value() + 40 * direction > down->maximum() || down->value() + 40 * direction < 0)
                direction = -direction;
            const PaintWatch::Times t = watch.time([&] { down->setValue(down->value() + 40 * direction); });
            scrollTimes.push_back(t.total);
            scrollPaints.push_back(t.paint);
        }
        std::printf("scroll steps of 40 pixels at scale %.1f:\n", scale);
        printSpread("step until painted", scrollTimes, "ms");
        printSpread("  of which the paint", scrollPaints, "ms");
    }
    printLoad("after");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    framework::Application app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_viewer make-scan|make-photos|scan|load|step|zoom <folder> [number]\n");
        return 2;
    }
    const QString mode = args[1], folder = args[2];
    auto number = [&](int otherwise) { return args.size() > 3 ? args[3].toInt() : otherwise; };
    if (mode == "make-scan")
        return makeScanFolder(folder, number(20000));
    if (mode == "make-photos")
        return makePhotos(folder, number(5), args.size() > 4 ? args[4].toDouble() : 24);
    if (mode == "scan")
        return benchScan(folder, number(9));
    if (mode == "load")
        return benchLoad(folder, number(5));
    if (mode == "step")
        return benchStep(folder, number(20));
    if (mode == "zoom")
        return benchZoom(folder, number(20));
    std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode));
    return 2;
}
