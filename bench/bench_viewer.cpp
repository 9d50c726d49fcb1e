// Times the viewer's folder scan, picture loading, stepping, zoom and scrolling, and loading a long
// list, against the bare work underneath them.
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
//   bench_viewer cold <folder> [steps]                         steps to pictures not decoded yet and to pictures
//                                                              read ahead, against libjpeg-turbo's full decode
//   bench_viewer hold <folder>                                 the arrow key held once through the folder
//   bench_viewer big <file>                                    a very large picture opened
//   bench_viewer list <entries> [runs]                         loadListen of a list of that many entries until
//                                                              the main window has painted it, against reading
//                                                              and parsing the file
//   bench_viewer save <folder> [runs]                          "Gem" after a quarter turn of the folder's first
//                                                              picture: lossless against encoded anew

#include "framework/application.h"
#include "framework/imageview.h"
#include "framework/listbox.h"
#include "framework/pictureloader.h"
#include "framework/timer.h"
#include "lists/listFile.h"
#include "platform/platform.h"
#include "shell/main.h"
#include "shell/start.h"
#include "viewer/bilUnit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <dirent.h>
#include <strings.h>
#include <turbojpeg.h>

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

// Runs the event loop until done, asleep between events as the program is, so that the waiting
// costs the workers no processor; a beat wakes it now and then.
void waitUntil(const std::function<bool()>& done) {
    QTimer beat;
    beat.start(50);
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void showAndWait(QWidget* window) {
    window->show();
    waitUntil([window] { return window->windowHandle()->isExposed(); });
}

// The seven windows on a root of their own.
struct Windows {
    QTemporaryDir root;
    Windows() {
        platform::setRootFolder(root.path());
        createWindows();
        mainform->Timer->stop();
    }
    ~Windows() { destroyWindows(); }
};

// The viewer shown at its usual size.
struct Viewer : Windows {
    Viewer() {
        mainform->scaleBilleder = true;
        mainform->bilW = 960;
        mainform->bilH = 520;
        showAndWait(bilform);
    }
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
                waitUntil([&] { return bilform->theFilename == files[i]; });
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
    // shown tells when the picture wanted is in the view; the time runs until a paint of it.
    Times time(const std::function<void()>& work, const std::function<bool()>& shown = {}) {
        painted_ = false;
        clock_.start();
        work();
        // A picture may be painted before the labels say it is there: that paint counts as well.
        auto done = [&] {
            return painted_ && (!shown || (shown() && paintedPicture_ == bilform->Image->bitmap().cacheKey()));
        };
        waitUntil([&] {
            if (clock_.elapsed() > 60000) {
                std::fprintf(stderr, "the view was not painted within a minute\n");
                std::exit(1);
            }
            return done();
        });
        const qint64 end = clock_.nsecsElapsed();
        return {end / 1e6, (end - paintAt_) / 1e6};
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_ = true;
            paintAt_ = clock_.nsecsElapsed();
            paintedPicture_ = bilform->Image->bitmap().cacheKey();
        }
        return false;
    }

private:
    QElapsedTimer clock_;
    bool painted_ = false;
    qint64 paintAt_ = 0;
    qint64 paintedPicture_ = 0;
};

// aRight until the view has painted the next picture.
PaintWatch::Times stepAndPaint(PaintWatch& watch) {
    const int count = int(bilform->FilListe.size());
    const QString next = bilform->FilListe[(mainform->theIndex + 1) % count];
    return watch.time([] { bilform->aRight->trigger(); }, [next] { return bilform->theFilename == next; });
}

// Until the workers have nothing left to decode, reading ahead included.
void settle() {
    waitUntil([] { return !bilform->loader->busy(); });
}

// The yardstick: libjpeg-turbo's own full decode of the file, read from memory.
double turboMilliseconds(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray jpeg = in.readAll();
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.constData());
    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colours = 0;
    tjDecompressHeader3(handle, bytes, jpeg.size(), &width, &height, &subsampling, &colours);
    std::vector<unsigned char> pixels(size_t(width) * height * 4);
    const double ms = millisecondsOf([&] {
        if (tjDecompress2(handle, bytes, jpeg.size(), pixels.data(), width, 0, height, TJPF_BGRX, 0) != 0)
            std::fprintf(stderr, "cannot decode %s\n", qPrintable(file));
    });
    tjDestroy(handle);
    return ms;
}

// The resident memory at its highest so far, in megabytes.
double peakResidentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// Steps to pictures nobody has decoded yet (kept pictures forgotten first), and to pictures read
// ahead, each until painted, against libjpeg-turbo's full decode of the same file.
int benchCold(const QString& folder, int steps) {
    printLoad("before");
    Viewer viewer;
    bilform->LoadFilliste(folder);
    if (bilform->FilListe.isEmpty())
        return 1;
    PaintWatch watch(bilform->Image->viewport());
    watch.time([] { bilform->LoadBillede(0); }, [] { return !bilform->theFilename.isEmpty(); });
    const QSize size = bilform->Image->pictureSize();
    std::printf("%lld pictures of %d x %d, view %d x %d\n", qlonglong(bilform->FilListe.size()), size.width(),
                size.height(), bilform->Image->visibleSize().width(), bilform->Image->visibleSize().height());
    std::vector<double> cold, coldRatios, ahead, turbo;
    for (int i = 0; i < steps; ++i) {
        settle();
        bilform->loader->forget();
        const double c = stepAndPaint(watch).total, t = turboMilliseconds(bilform->theFilename);
        cold.push_back(c);
        turbo.push_back(t);
        coldRatios.push_back(c / t);
        settle();
        ahead.push_back(stepAndPaint(watch).total);
    }
    printSpread("cold step until painted", cold, "ms");
    printSpread("libjpeg-turbo full decode", turbo, "ms");
    printSpread("ratio cold step / decode", coldRatios, "  ");
    printSpread("step read ahead, painted", ahead, "ms");
    printLoad("after");
    return 0;
}

// The arrow key held: a step every 33 ms (a keyboard's repeat) through the folder once; how often a
// new picture reaches the screen, and whether the last one shown is the last one stepped to.
int benchHold(const QString& folder) {
    printLoad("before");
    Viewer viewer;
    bilform->LoadFilliste(folder);
    const int count = int(bilform->FilListe.size());
    if (count < 2)
        return 1;
    PaintWatch watch(bilform->Image->viewport());
    watch.time([] { bilform->LoadBillede(0); }, [] { return !bilform->theFilename.isEmpty(); });
    settle();
    bilform->loader->forget();
    QStringList shown;
    QObject::connect(bilform, &Tbilform::pictureShown, [&](const QString& f) { shown.append(f); });
    QElapsedTimer clock;
    clock.start();
    QTimer repeat;
    int steps = 0;
    QObject::connect(&repeat, &QTimer::timeout, [&] {
        if (++steps == count)
            repeat.stop();
        bilform->aRight->trigger();
    });
    repeat.start(33);
    const QString last = bilform->FilListe[0];
    waitUntil([&] { return !repeat.isActive() && bilform->theFilename == last && !bilform->loader->loading(); });
    const double total = clock.nsecsElapsed() / 1e6;
    double turbo = 0;
    for (int i = 0; i < std::min(count, 8); ++i)
        turbo += turboMilliseconds(bilform->FilListe[i]);
    turbo /= std::min(count, 8);
    std::printf(
        "%d steps in %.0f ms, %lld pictures shown: %.1f ms a picture shown, %.3f x the full decode (%.1f "
        "ms); last shown %s\n",
        count, total, qlonglong(shown.size()), total / shown.size(), total / shown.size() / turbo, turbo,
        shown.last() == last ? "right" : "WRONG");
    std::printf("peak resident memory %.0f MB (cache budget %d MB)\n", peakResidentMegabytes(),
                framework::pictureCacheMegabytes);
    printLoad("after");
    return 0;
}

// A very large picture opened: until fitted and painted, against its full decode; and the longest
// the window's thread was kept from answering meanwhile.
int benchBig(const QString& file) {
    printLoad("before");
    Viewer viewer;
    bilform->LoadFilliste(platform::folderOf(file));
    PaintWatch watch(bilform->Image->viewport());
    QElapsedTimer beat;
    qint64 longest = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { longest = std::max(longest, beat.restart()); });
    beat.start();
    ticker.start(5);
    const double open =
        watch.time([] { bilform->LoadBillede(0); }, [] { return !bilform->theFilename.isEmpty(); }).total;
    ticker.stop();
    const double turbo = turboMilliseconds(file);
    const QSize size = bilform->Image->pictureSize();
    std::printf(
        "%d x %d (%.0f megapixels): fitted and painted in %.0f ms, full decode %.0f ms, ratio %.3f; the "
        "window answered within %lld ms throughout\n",
        size.width(), size.height(), size.width() * size.height() / 1e6, open, turbo, open / turbo, longest);
    printLoad("after");
    return 0;
}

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
    watch.time([] { bilform->LoadBillede(0); }, [] { return !bilform->theFilename.isEmpty(); });
    const QSize size = bilform->Image->pictureSize();
    std::printf("%d pictures of %d x %d (%.1f megapixels), view %d x %d\n", count, size.width(), size.height(),
                size.width() * size.height() / 1e6, bilform->Image->visibleSize().width(),
                bilform->Image->visibleSize().height());
    // Once round the folder to fill the caches.
    for (int i = 0; i < count; ++i) {
        stepAndPaint(watch);
        decodeMilliseconds(bilform->theFilename);
    }
    std::vector<double> stepTimes, paintTimes, decodeTimes, ratios;
    for (int i = 0; i < steps; ++i) {
        const PaintWatch::Times step = stepAndPaint(watch);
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
    watch.time([] { bilform->LoadBillede(0); }, [] { return !bilform->theFilename.isEmpty(); });
    std::printf("picture %d x %d, view %d x %d, fitted at %.4f\n", view->pictureSize().width(),
                view->pictureSize().height(), view->visibleSize().width(), view->visibleSize().height(),
                double(view->bitmapScale()));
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

// A list of entries folders in the list folder, then loadListen until the main window has painted
// it, against reading and parsing the same file alone.
int benchList(int entries, int runs) {
    printLoad("before");
    Windows windows;
    showAndWait(mainform);
    QList<FolderEntry> list;
    for (int i = 0; i < entries; ++i)
        list.append({QStringLiteral("Ferie %1").arg(i),
                     QStringLiteral("/home/bruger/Billeder/%1/Ferie %2").arg(2000 + i % 25).arg(i), i % 21});
    const QString file = listFile::path(mainform->DirMappe, QStringLiteral("Stor"));
    platform::writeLines(file, listFile::lines(list));
    // As at a start with this list in the catalogue: the active list's page is shown.
    mainform->RegisterFiler(mainform->DirMappe);
    std::printf("%d entries, %lld bytes\n", entries, QFileInfo(file).size());
    PaintWatch watch(mainform->ListBox->viewport());
    int rc = compare(
        "list", runs, [&] { watch.time([&] { mainform->loadListen(file); }); },
        [&] { listFile::readEntries(platform::readLines(file), [](const FolderEntry&) {}); });
    if (mainform->ListBox->count() != entries)
        rc = 1;
    printLoad("after");
    return rc;
}

// "Gem" after a quarter turn of the folder's first JPEG, each run on a fresh copy: the compressed data
// moved losslessly, against the same picture encoded anew.
int benchSave(const QString& folder, int runs) {
    Viewer viewer;
    // Each load has shown its picture before the turn.
    framework::PictureLoader::setWaitForEachLoad(true);
    QTemporaryDir work;
    const QString original = QDir(folder).entryInfoList({"*.jpg"}, QDir::Files, QDir::Name).value(0).filePath();
    const QString copy = work.filePath("foto.jpg");
    std::printf("%s, %lld bytes\n", qPrintable(original), qlonglong(QFileInfo(original).size()));
    std::vector<double> lossless, encoded;
    printLoad("before");
    // The first round warms the caches and is not counted.
    for (int run = 0; run <= runs; ++run)
        for (const bool moved : {true, false}) {
            QFile::remove(copy);
            QFile::copy(original, copy);
            bilform->LoadFilliste(work.path());
            bilform->LoadBillede(0);
            bilform->aDrejMedUretExecute();
            if (!moved)
                bilform->turnsSinceLoad.reset();
            const double ms = millisecondsOf([] { bilform->aGemExecute(); });
            if (run > 0)
                (moved ? lossless : encoded).push_back(ms);
        }
    printSpread("Gem, moved losslessly", lossless, "ms");
    printSpread("Gem, encoded anew", encoded, "ms");
    printLoad("after");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    framework::Application app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "usage: bench_viewer make-scan|make-photos|scan|load|step|zoom|cold|hold|save <folder> [number]\n"
                     "       bench_viewer big <file>\n       bench_viewer list <entries> [runs]\n");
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
    if (mode == "cold")
        return benchCold(folder, number(10));
    if (mode == "hold")
        return benchHold(folder);
    if (mode == "big")
        return benchBig(folder);
    if (mode == "list")
        return benchList(args[2].toInt(), number(5));
    if (mode == "save")
        return benchSave(folder, number(5));
    std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode));
    return 2;
}
