#include "framework/pictureloader.h"

#include "platform/platform.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace framework {

namespace {

bool waitForEachLoad = false;

// Whether a decoded picture will do for the request: a whole one always, a smaller copy when it is
// no smaller than the picture is to be shown. A failure is told again.
bool doesFor(const Picture& picture, const PictureLoader::Request& request) {
    if (!picture.failure.isEmpty() || picture.whole())
        return true;
    if (!request.scaleFor)
        return false;
    const double scale = request.scaleFor(picture.size);
    return picture.image.width() >= std::ceil(picture.size.width() * scale) &&
           picture.image.height() >= std::ceil(picture.size.height() * scale);
}

}  // namespace

struct PictureLoader::Job {
    Request request;
    QString stamp;
    // Cleared when no one wants the picture any more: a job not yet begun is then skipped.
    std::atomic<bool> wanted{true};
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;        // under mutex
    PicturePtr picture;       // set before done; empty when the job was skipped
    qint64 milliseconds = 0;  // the decode's, set before done
    bool finished = false;    // on the window's thread
};

PictureLoader::PictureLoader(QObject* parent) : QObject(parent) { pool_.setMaxThreadCount(2); }

PictureLoader::~PictureLoader() {
    for (const auto& job : running_)
        job->wanted = false;
    pool_.waitForDone();
}

void PictureLoader::setWaitForEachLoad(bool on) { waitForEachLoad = on; }

PicturePtr PictureLoader::cached(const Request& request) {
    const auto found = cache_.find(request.path);
    if (found == cache_.end())
        return nullptr;
    // A file changed since it was decoded is read again.
    if (found->stamp != platform::fileStamp(request.path)) {
        drop(request.path);
        return nullptr;
    }
    if (!doesFor(*found->picture, request))
        return nullptr;
    used_.remove(request.path);
    used_.push_back(request.path);
    return found->picture;
}

std::shared_ptr<PictureLoader::Job> PictureLoader::start(const Request& request, int priority) {
    auto job = std::make_shared<Job>();
    job->request = request;
    job->stamp = platform::fileStamp(request.path);
    running_.append(job);
    pool_.start(
        [this, job] {
            if (job->wanted) {
                QElapsedTimer clock;
                clock.start();
                job->picture = std::make_shared<const Picture>(decodePicture(job->request.path, job->request.scaleFor));
                job->milliseconds = clock.elapsed();
            }
            {
                const std::lock_guard<std::mutex> lock(job->mutex);
                job->done = true;
            }
            job->ready.notify_all();
            QMetaObject::invokeMethod(
                this, [this, job] { finished(job); }, Qt::QueuedConnection);
        },
        priority);
    return job;
}

void PictureLoader::finished(std::shared_ptr<Job> job) {
    if (job->finished)
        return;
    job->finished = true;
    running_.removeOne(job);
    if (job->picture) {
        const QString& path = job->request.path;
        drop(path);
        cache_.insert(path, {job->picture, job->stamp});
        used_.push_back(path);
        bytes_ += job->picture->bytes();
        keepWithinBudget();
        if (job->request.scaleFor)
            decodeMilliseconds_ = job->milliseconds;
    }
    if (job != wanted_)
        return;
    if (!job->picture || !doesFor(*job->picture, job->request)) {
        // Skipped before it was wanted again: it is decoded after all.
        wanted_ = start(job->request, 1);
        return;
    }
    wanted_.reset();
    handOver(job->request.path, job->picture, std::exchange(done_, {}));
}

void PictureLoader::handOver(const QString& path, PicturePtr picture, const std::function<void(PicturePtr)>& done) {
    shown_ = path;
    if (done)
        done(std::move(picture));
}

std::shared_ptr<PictureLoader::Job> PictureLoader::runningFor(const Request& request) const {
    for (const auto& job : running_)
        // A job for the whole picture does for any request, one for the screen only for another.
        if (job->request.path == request.path && (!job->request.scaleFor || request.scaleFor))
            return job;
    return nullptr;
}

void PictureLoader::wait(std::shared_ptr<Job> job) {
    {
        std::unique_lock<std::mutex> lock(job->mutex);
        job->ready.wait(lock, [&] { return job->done; });
    }
    finished(job);
}

void PictureLoader::load(const Request& request, std::function<void(PicturePtr)> done) {
    if (!loadIfUnderway(request, done))
        want(start(request, 1), std::move(done));
}

bool PictureLoader::loadIfUnderway(const Request& request, std::function<void(PicturePtr)> done) {
    cancel();
    if (const PicturePtr picture = cached(request)) {
        handOver(request.path, picture, done);
        return true;
    }
    const auto job = runningFor(request);
    if (job)
        want(job, std::move(done));
    return bool(job);
}

void PictureLoader::want(std::shared_ptr<Job> job, std::function<void(PicturePtr)> done) {
    job->wanted = true;
    wanted_ = job;
    done_ = std::move(done);
    while (waitForEachLoad && wanted_)
        wait(wanted_);
}

int PictureLoader::stepsPerDecode(qint64 millisecondsApart) const {
    // Tests that wait for each load never fall behind.
    if (waitForEachLoad || millisecondsApart <= 0)
        return 1;
    return int(std::clamp<qint64>((decodeMilliseconds_ + millisecondsApart - 1) / millisecondsApart, 1, 32));
}

void PictureLoader::readAhead(const QList<Request>& requests) {
    for (const auto& job : running_)
        if (job != wanted_)
            job->wanted = false;
    for (const Request& request : requests) {
        if (cached(request))
            continue;
        if (const auto job = runningFor(request))
            job->wanted = true;
        else
            start(request, 0);
    }
}

void PictureLoader::cancel() {
    if (wanted_)
        wanted_->wanted = false;
    wanted_.reset();
    done_ = {};
}

PicturePtr PictureLoader::loadNow(const Request& request) {
    shown_ = request.path;
    if (const PicturePtr picture = cached(request))
        return picture;
    const auto job = start(request, 2);
    wait(job);
    return job->picture;
}

void PictureLoader::forget() {
    cache_.clear();
    used_.clear();
    bytes_ = 0;
}

void PictureLoader::keepWithinBudget() {
    // The picture shown and the one wanted stay, whatever their size; a picture read ahead that
    // alone passes the budget goes again at once.
    for (auto next = used_.begin(); bytes_ > qint64(pictureCacheMegabytes) << 20 && next != used_.end();) {
        const QString path = *next++;
        if (path != shown_ && !(wanted_ && path == wanted_->request.path))
            drop(path);
    }
}

void PictureLoader::drop(const QString& path) {
    const auto found = cache_.find(path);
    if (found == cache_.end())
        return;
    bytes_ -= found->picture->bytes();
    used_.remove(path);
    cache_.erase(found);
}

}  // namespace framework
