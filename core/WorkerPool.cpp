// WorkerPool: the threads behind ForRanges, started on first use and joined at the end of the program.
#include "core/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Threads for the independent updates of one step; the calling thread takes part. Used only for large steps.
// A run ends when its pieces are done: it waits only for the threads that took part in it, not for threads
// the system has not yet given a processor (on a busy machine these would hold up every step).
class WorkerPool {
public:
    static WorkerPool& Instance() {
        static WorkerPool pool;
        return pool;
    }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    int Size() const { return static_cast<int>(threads.size()) + 1; }
    // task(i) for every i in [0, count); returns when all are done.
    void Run(int count, const std::function<void(int)>& task);

private:
    struct Job {
        const std::function<void(int)>* task = nullptr;
        int count = 0;
        std::atomic<int> next{0};
        std::atomic<int> remaining{0};
        int takers = 0; // threads working on the job; guarded by mutex
    };

    WorkerPool();
    void Work();
    void Drain(Job& job);

    std::vector<std::thread> threads;
    std::mutex runMutex; // one Run at a time
    std::mutex mutex;
    std::condition_variable wake, finished;
    Job* current = nullptr; // the job a waking thread may join; guarded by mutex
    unsigned generation = 0;
    bool stopping = false;
};

WorkerPool::WorkerPool() {
    const unsigned hardware = std::thread::hardware_concurrency();
    const int total = std::clamp(static_cast<int>(hardware), 1, 8);
    for (int i = 1; i < total; ++i)
        threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& t : threads)
        t.join();
}

void WorkerPool::Drain(Job& job) {
    for (int i = job.next.fetch_add(1); i < job.count; i = job.next.fetch_add(1)) {
        (*job.task)(i);
        if (job.remaining.fetch_sub(1) == 1) {
            std::lock_guard lock(mutex);
            finished.notify_all();
        }
    }
}

void WorkerPool::Work() {
    unsigned seen = 0;
    for (;;) {
        Job* job = nullptr;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || generation != seen; });
            if (stopping)
                return;
            seen = generation;
            job = current;
            if (job)
                ++job->takers;
        }
        if (!job)
            continue;
        Drain(*job);
        std::lock_guard lock(mutex);
        if (--job->takers == 0)
            finished.notify_all();
    }
}

void WorkerPool::Run(int count, const std::function<void(int)>& task) {
    if (threads.empty() || count <= 1) {
        for (int i = 0; i < count; ++i)
            task(i);
        return;
    }
    std::lock_guard runLock(runMutex);
    Job job;
    job.task = &task;
    job.count = count;
    job.remaining = count;
    {
        std::lock_guard lock(mutex);
        current = &job;
        ++generation;
    }
    wake.notify_all();
    Drain(job);
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return job.remaining == 0; });
    // No thread joins from here on; those that did are leaving Drain.
    current = nullptr;
    finished.wait(lock, [&] { return job.takers == 0; });
}

} // namespace

void RunOnPool(int total, int grain, const std::function<void(int, int)>& fn) {
    WorkerPool& pool = WorkerPool::Instance();
    if (pool.Size() == 1) {
        fn(0, total);
        return;
    }
    const int pieces = std::min((total + grain - 1) / grain, 8 * pool.Size());
    const int size = (total + pieces - 1) / pieces;
    pool.Run((total + size - 1) / size, [&](int k) { fn(k * size, std::min(total, (k + 1) * size)); });
}
