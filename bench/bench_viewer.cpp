// Times the viewer's folder scan and picture loading against the bare work underneath them.
//
//   bench_viewer make-scan <folder> [entries]     a folder of empty files with mixed names (20,000)
//   bench_viewer make-photos <folder> [pictures]  24-megapixel JPEGs drawn with Qt (5)
//   bench_viewer scan <folder> [runs]             LoadFilliste against readdir + natural sort
//   bench_viewer load <folder> [runs]             LoadBillede (and its first paint) against the decode

#include "framework/application.h"
#include "framework/imageview.h"
#include "platform/platform.h"
#include "shell/main.h"
#include "shell/start.h"
#include "viewer/bilUnit.h"

#include <QCollator>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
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

// What the scan does underneath: the names of a folder, naturally sorted.
QStringList bareListing(const QString& folder) {
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    while (dirent* entry = readdir(dir))
        if (entry->d_type != DT_DIR)
            names.append(QFile::decodeName(entry->d_name));
    closedir(dir);
    return platform::naturalOrder(names);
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

// Smooth shapes with fine grain: a JPEG of about the size a camera writes.
QImage photo(int seed) {
    QImage picture(6000, 4000, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const double u = x / 600.0 + seed, v = y / 400.0;
            const int grain = int(random.bounded(24));
            line[x] = qRgb(int(110 + 80 * std::sin(u) * std::cos(v)) + grain, int(120 + 70 * std::sin(u + v)) + grain,
                           int(130 + 60 * std::cos(u * 1.3 - v)) + grain);
        }
    }
    return picture;
}

int makePhotos(const QString& folder, int pictures) {
    QDir().mkpath(folder);
    for (int i = 0; i < pictures; ++i) {
        QImageWriter writer(folder + QString("/foto%1.jpg").arg(i + 1));
        writer.setQuality(90);
        if (!writer.write(photo(i)))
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
        bilform->show();
    }
    ~Viewer() { destroyWindows(); }
};

int benchScan(const QString& folder, int runs) {
    Viewer viewer;
    std::printf("%lld entries\n", qlonglong(QDir(folder).entryList(QDir::Files | QDir::Hidden).size()));
    return compare(
        "scan", runs, [&] { bilform->LoadFilliste(folder); }, [&] { bareListing(folder); });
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

}  // namespace

int main(int argc, char** argv) {
    framework::Application app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_viewer make-scan|make-photos|scan|load <folder> [number]\n");
        return 2;
    }
    const QString mode = args[1], folder = args[2];
    auto number = [&](int otherwise) { return args.size() > 3 ? args[3].toInt() : otherwise; };
    if (mode == "make-scan")
        return makeScanFolder(folder, number(20000));
    if (mode == "make-photos")
        return makePhotos(folder, number(5));
    if (mode == "scan")
        return benchScan(folder, number(9));
    if (mode == "load")
        return benchLoad(folder, number(5));
    std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode));
    return 2;
}
