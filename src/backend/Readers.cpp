/*
 * Hands read-only work to threads that each own a database connection, and reports each end back
 * on the thread of the pool. The owner asks Room, then calls Run; Serve takes the lightest job,
 * runs it and queues the completion. The mutex guards the waiting jobs and the stop flag, while
 * the busy count is touched only on the owner's thread.
 */
#include "backend/Readers.h"

#include <algorithm>
#include <chrono>

#include "backend/Database.h"
#include "engine/core/Log.h"

namespace orvale::backend {

// A count of 1 becomes 0, and Room then offers no place.
Readers::Readers(std::string path, int count) : _path(std::move(path)), _count(count > 1 ? count : 0) {}

void Readers::Start() {
    // Set first, so a failed start is not tried again at each Room.
    _started = true;
    try {
        // Opened here, where a file that cannot be read is told.
        for (int i = 0; i < _count; ++i) _connections.push_back(std::make_unique<Database>(_path, Database::Reader{}));
    } catch (const std::exception& error) {
        Log::Warning(std::string("The calls that only read are answered on the main thread: ") + error.what());
        _connections.clear();
        _count = 0;
        return;
    }
    // Threads start only once every connection is open, so a failure above leaves none to stop.
    for (const auto& connection : _connections)
        _threads.emplace_back([this, reader = connection.get()] { Serve(*reader); });
}

int Readers::Room(double weight) {
    if (!_started) Start();
    // With 4 readers and 5 jobs not yet told back, 2 * 4 - 5 leaves room for 3.
    const int room = std::max(2 * Count() - _busy, 0);
    if (room > 0 || Count() == 0) return room;
    const std::scoped_lock lock(_guard);
    // The queue is sorted, so being lighter than its front means lighter than all that waits.
    return _jobs.empty() || weight < _jobs.front().weight ? 1 : 0;
}

Readers::~Readers() {
    {
        const std::scoped_lock lock(_guard);
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    // Each finishes the read in hand; what it would tell is dropped with this object, and nothing of it was written.
    for (std::thread& thread : _threads) thread.join();
}

// 8 cores give 4 readers, 3 give 2, and 0 (unknown) gives 0.
int Readers::CountFor(unsigned cores) { return std::clamp(static_cast<int>(cores) - 1, 0, MostByDefault); }

void Readers::Run(Work work, Done done, double weight) {
    ++_busy;
    {
        const std::scoped_lock lock(_guard);
        // Inserts after equals: a new 2 among 1, 2, 5 goes just before the 5.
        _jobs.insert(std::ranges::upper_bound(_jobs, weight, {}, &Job::weight),
                     {std::move(work), std::move(done), weight});
    }
    _wake.notify_one();
}

void Readers::Serve(Database& reader) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_guard);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        const auto start = std::chrono::steady_clock::now();
        // Run outside the lock, so the other readers can take jobs meanwhile.
        job.work(reader);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The count drops before done is called, so done already sees the freed place.
        QMetaObject::invokeMethod(
            this,
            [this, done = std::move(job.done), ms] {
                --_busy;
                done(ms);
            },
            Qt::QueuedConnection);
    }
}

}  // namespace orvale::backend
