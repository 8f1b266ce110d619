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
    WorkerPool();
    void Work();
    void Drain();

    std::vector<std::thread> threads;
    std::mutex runMutex; // one Run at a time
    std::mutex mutex;
    std::condition_variable wake, finished;
    const std::function<void(int)>* job = nullptr;
    int jobCount = 0;
    std::atomic<int> next{0};
    int busy = 0;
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

void WorkerPool::Drain() {
    for (int i = next.fetch_add(1); i < jobCount; i = next.fetch_add(1))
        (*job)(i);
}

void WorkerPool::Work() {
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || generation != seen; });
            if (stopping)
                return;
            seen = generation;
        }
        Drain();
        std::lock_guard lock(mutex);
        if (--busy == 0)
            finished.notify_one();
    }
}

void WorkerPool::Run(int count, const std::function<void(int)>& task) {
    if (threads.empty() || count <= 1) {
        for (int i = 0; i < count; ++i)
            task(i);
        return;
    }
    std::lock_guard runLock(runMutex);
    {
        std::lock_guard lock(mutex);
        job = &task;
        jobCount = count;
        next = 0;
        busy = static_cast<int>(threads.size());
        ++generation;
    }
    wake.notify_all();
    Drain();
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return busy == 0; });
    job = nullptr;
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
