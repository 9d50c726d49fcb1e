#pragma once
// Pictures decoded off the window's thread, ahead of need, and kept within a budget.

#include "framework/bitmap.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <list>
#include <memory>

namespace framework {

using PicturePtr = std::shared_ptr<const Picture>;

class PictureLoader : public QObject {
    Q_OBJECT
public:
    // A picture to show at the scale scaleFor gives; without scaleFor, the whole picture.
    struct Request {
        QString path;
        ScaleFor scaleFor;
    };

    explicit PictureLoader(QObject* parent = nullptr);
    ~PictureLoader() override;

    // The picture wanted now: done gets it on this thread, at once when it is at hand, else once a
    // worker has decoded it. A later load or cancel drops it unfinished: done never runs for it.
    void load(const Request& request, std::function<void(PicturePtr)> done);
    // As load, but only when the picture is at hand or a worker decodes it already; otherwise it drops
    // what was wanted, starts nothing and says false.
    bool loadIfUnderway(const Request& request, std::function<void(PicturePtr)> done);
    // How many steps, coming this many milliseconds apart, pass while a picture for the screen is
    // decoded: 1 when the decoding keeps up.
    int stepsPerDecode(qint64 millisecondsApart) const;
    // Decoded after the wanted one, into the cache; replaces what was to be read ahead before.
    void readAhead(const QList<Request>& requests);
    // Nothing is wanted any more.
    void cancel();
    // Waits while a worker decodes the picture, for what cannot go on without it.
    PicturePtr loadNow(const Request& request);
    bool loading() const { return bool(wanted_); }
    // Whether a worker still has pictures to decode or hand over.
    bool busy() const { return !running_.isEmpty(); }
    // Lets go of every decoded picture kept.
    void forget();

    // For tests: every load waits for its picture, so that done has run when load returns.
    static void setWaitForEachLoad(bool on);

private:
    struct Job;
    struct Entry {
        PicturePtr picture;
        QString stamp;  // the file's size and time when it was decoded
    };

    PicturePtr cached(const Request& request);
    std::shared_ptr<Job> start(const Request& request, int priority);
    // A job's picture, once, on this thread: into the cache, and to the waiting done.
    void finished(std::shared_ptr<Job> job);
    void wait(std::shared_ptr<Job> job);
    // The job's picture goes to done once decoded.
    void want(std::shared_ptr<Job> job, std::function<void(PicturePtr)> done);
    // A picture goes to the view: it is the one the cache keeps whatever its size.
    void handOver(const QString& path, PicturePtr picture, const std::function<void(PicturePtr)>& done);
    // A job started for a picture that will do for the request.
    std::shared_ptr<Job> runningFor(const Request& request) const;
    void keepWithinBudget();
    // Lets go of the picture kept for path, if any.
    void drop(const QString& path);

    QThreadPool pool_;
    QHash<QString, Entry> cache_;
    std::list<QString> used_;  // least recently used first
    qint64 bytes_ = 0;
    QList<std::shared_ptr<Job>> running_;  // started and not yet finished here
    std::shared_ptr<Job> wanted_;
    std::function<void(PicturePtr)> done_;
    qint64 decodeMilliseconds_ = 0;  // the last picture for the screen
    QString shown_;                  // the picture last handed over
};

}  // namespace framework
