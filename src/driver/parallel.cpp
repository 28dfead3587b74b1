// Worker threads for the files of a run, finished in the files' order.
#include "driver/parallel.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

// More threads gain little on a few dozen files, and each holds a file's
// text while it works.
constexpr size_t kMaxWorkers = 8;
constexpr size_t kMaxThreadsSetting = 64;

}  // namespace

size_t worker_count(size_t tasks) {
  // hardware_concurrency may return 0 when the number is unknown; the last line of the function
  // raises that to 1.
  size_t count = std::min<size_t>(std::thread::hardware_concurrency(),
                                  kMaxWorkers);
  if (const char* setting = std::getenv("MSREVERSE_THREADS")) {
    const std::string_view text(setting);
    size_t value = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" is taken, while "12x" and "0" leave the default. The
    // setting may exceed kMaxWorkers but not the tasks: 12 with 5 tasks gives 5.
    if (error == std::errc() && end == text.data() + text.size() &&
        value >= 1 && value <= kMaxThreadsSetting) {
      count = value;
    }
  }
  return std::max<size_t>(1, std::min(count, tasks));
}

WorkerPool::WorkerPool(size_t workers)
    : workers_(std::max<size_t>(1, workers)) {
  // One worker needs no thread: run_in_order sees the empty list and works on the calling thread.
  if (workers_ == 1) return;
  threads_.reserve(workers_);
  for (size_t worker = 0; worker < workers_; ++worker) {
    threads_.emplace_back([this, worker] { serve(worker); });
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so that a worker about to wait cannot miss it.
    exit_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::serve(size_t worker) {
  size_t phases_seen = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    // Comparing phase numbers lets a thread that starts late still find a phase already begun, and
    // keeps one from running the same phase twice.
    changed_.wait(lock, [&] { return exit_ || phase_ != phases_seen; });
    if (exit_) return;
    phases_seen = phase_;
    for (size_t i : queues_[worker]) {
      if (stop_tasks_) break;
      // Tasks run unlocked, or the workers would take turns. The queues stay unchanged meanwhile,
      // because run_in_order returns only when all workers are idle.
      lock.unlock();
      (*work_)(i);
      lock.lock();
      // vector<bool> packs its flags into shared words, so even flags of different tasks need the
      // lock.
      done_[i] = true;
      changed_.notify_all();
    }
    ++idle_workers_;
    changed_.notify_all();
  }
}

void WorkerPool::run_in_order(size_t count,
                              const std::function<size_t(size_t)>& worker_of,
                              const std::function<void(size_t)>& work,
                              const std::function<void(size_t)>& finish) {
  if (threads_.empty()) {
    for (size_t i = 0; i < count; ++i) {
      work(i);
      finish(i);
    }
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queues_.assign(workers_, {});
    for (size_t i = 0; i < count; ++i) {
      queues_[worker_of(i) % workers_].push_back(i);
    }
    done_.assign(count, false);
    work_ = &work;
    idle_workers_ = 0;
    stop_tasks_ = false;
    // The new number releases the workers, so it changes under the same lock as the lists they
    // will read.
    ++phase_;
  }
  changed_.notify_all();

  std::exception_ptr error;
  try {
    for (size_t i = 0; i < count; ++i) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return done_[i]; });
      }
      finish(i);
    }
  } catch (...) {
    error = std::current_exception();
    std::lock_guard<std::mutex> lock(mutex_);
    // Tasks already running finish; each worker checks this before its next one.
    stop_tasks_ = true;
  }
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // `work` belongs to the caller, so neither a return nor a rethrow may happen while a worker
    // could still call it.
    changed_.wait(lock, [&] { return idle_workers_ == workers_; });
    work_ = nullptr;
  }
  if (error) std::rethrow_exception(error);
}
