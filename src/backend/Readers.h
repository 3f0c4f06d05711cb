#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvale::backend {

class Database;

/// Threads that answer the calls that only read, each over a connection of its own to the server's file, beside the
/// thread that takes the connections in, keeps the budgets, the turns and the chat, and writes. SQLite lets readers
/// go on side by side while one connection writes, and each reader's transaction sees every commit that came before
/// it began, so that what a player has been answered is what the player reads next.
///
/// The work is handed over and its end told back on the thread that made the pool: a reader touches nothing of that
/// thread's but what the work takes with it.
class Readers final : public QObject {
public:
    /// What a reader does, with its connection.
    using Work = std::function<void(Database& reader)>;
    /// Told on the pool's own thread once the work is done, with the time it took on the reader (milliseconds).
    using Done = std::function<void(double ms)>;

    /// `count` readers over the file (none for 0 or 1: a single reader gains nothing over the writer's thread). They
    /// start with the first work, so that a server that nobody reads from holds no files for them.
    Readers(std::string path, int count);
    ~Readers() override;
    Readers(const Readers&) = delete;
    Readers& operator=(const Readers&) = delete;

    /// The readers that a machine of this many cores is given when the settings name none: all of its cores but
    /// the one of the writer's thread, up to `MostByDefault`.
    static int CountFor(unsigned cores);
    static constexpr int MostByDefault = 4;

    /// The readers there are, or will be once started; 0 once they could not start.
    int Count() const { return _count; }
    /// How much more work of that weight may be handed over now: as much as keeps each reader busy with one more
    /// waiting behind it, so that work that comes later waits for its turn before it is handed over, not behind a pile
    /// of it here; and work lighter than all that waits here, which goes first, behind only what the readers have
    /// in hand. Starts them.
    int Room(double weight = std::numeric_limits<double>::max());
    /// Runs the work on the next free reader, the lightest first (of the same weight, the one handed over first);
    /// Room said there is room for it.
    void Run(Work work, Done done, double weight = 0);

private:
    struct Job {
        Work work;
        Done done;
        double weight = 0;
    };
    void Start();
    void Serve(Database& reader);

    std::string _path;
    int _count = 0;
    bool _started = false;
    std::vector<std::unique_ptr<Database>> _connections;
    std::vector<std::thread> _threads;
    std::mutex _guard;
    std::condition_variable _wake;
    /// The work that waits for a reader, lightest first.
    std::deque<Job> _jobs;
    bool _stopping = false;
    /// The work handed over and not yet told back, counted on the pool's own thread.
    int _busy = 0;
};

}  // namespace orvale::backend
