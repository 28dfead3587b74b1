#ifndef MSREVERSE_DRIVER_PARALLEL_H_
#define MSREVERSE_DRIVER_PARALLEL_H_

// Worker threads for the files of a run, finished in the files' order.
//
// The files load and resolve apart, and the driver shows what each told
// and takes what each made in the order of the files.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The number of threads for a run over `tasks` files: the environment
// variable MSREVERSE_THREADS when it holds a number from 1 to 64, else the
// machine's hardware threads, at most 8; never more than `tasks`, never
// below 1.
size_t worker_count(size_t tasks);

// Threads that live through the phases of a run. Each task goes to the
// worker that its caller names, so that the work on one file in every
// phase runs on one thread: the memory that its load leaves free is then
// at hand when it is resolved.
class WorkerPool {
 public:
  explicit WorkerPool(size_t workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  size_t workers() const { return workers_; }

  // Runs `work(i)` for every i below `count` on worker `worker_of(i)` (each
  // worker takes its tasks in order), and `finish(i)` on the calling thread
  // for each i in order, as soon as work(i) is done. With one worker both
  // run on the calling thread, one task after the other. `work` must not
  // throw. An exception from `finish` leaves the tasks not yet begun
  // undone; it is rethrown once every worker is idle again.
  void run_in_order(size_t count,
                    const std::function<size_t(size_t)>& worker_of,
                    const std::function<void(size_t)>& work,
                    const std::function<void(size_t)>& finish);

 private:
  void serve(size_t worker);

  size_t workers_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable changed_;
  // The phase being run: a task list per worker, and what each did.
  std::vector<std::vector<size_t>> queues_;
  std::vector<bool> done_;
  const std::function<void(size_t)>* work_ = nullptr;
  size_t phase_ = 0;         // counts the phases begun
  size_t idle_workers_ = 0;  // those that finished the current phase
  bool stop_tasks_ = false;
  bool exit_ = false;
};

#endif  // MSREVERSE_DRIVER_PARALLEL_H_
