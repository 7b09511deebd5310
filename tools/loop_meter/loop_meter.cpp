// Measures the host loop at 60 updates per second in a real window: updates and frames per
// second, the spread of the interval between updates, the CPU share of the whole process and
// how often its main thread gave up the processor (the loop's sleep, and the replies it waits
// for from the X server), over a measuring period that starts after some seconds of settling.
//   loop_meter [seconds]                     an empty application (default 5 s, 1 s settling)
//   loop_meter --game [seconds] [settling]   the game itself (default 60 s after 3 s)
// Needs a display; the game also needs its data folder under the working directory.
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/app_globals.h"
#include "game/my_app.h"
#include "host/app.h"
#include "host/diagnostics.h"
#include "host/entry.h"

namespace {

using Clock = std::chrono::steady_clock;

double g_settlingSeconds = 1.0;
double g_measuringSeconds = 5.0;

struct Sample {
  Clock::time_point time;
  double cpuSeconds;
  // The times the main thread gave up the processor before its time was up: its sleeps and
  // waits.
  long voluntarySwitches;
};

double Seconds(const timeval& time) {
  const auto duration = std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
  return std::chrono::duration<double>(duration).count();
}

Sample TakeSample() {
  rusage process = {}, mainThread = {};
  getrusage(RUSAGE_SELF, &process);
  getrusage(RUSAGE_THREAD, &mainThread);
  const double cpu = Seconds(process.ru_utime) + Seconds(process.ru_stime);
  return {Clock::now(), cpu, mainThread.ru_nvcsw};
}

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Follows the updates and frames of one application from its creation on.
class Meter {
 public:
  void Created() { created = Clock::now(); }

  // Called at the start of every update; reports and ends the process once the period is over.
  void Update() {
    const Clock::time_point now = Clock::now();
    if (!measuring && SecondsBetween(created, now) >= g_settlingSeconds) {
      measuring = true;
      start = TakeSample();
      updateTimes.reserve(static_cast<std::size_t>(g_measuringSeconds * 70) + 16);
    }
    if (!measuring) return;
    if (SecondsBetween(start.time, now) >= g_measuringSeconds) Report();
    updateTimes.push_back(now);
  }

  void Frame() {
    if (measuring) ++frames;
  }

 private:
  [[noreturn]] void Report() {
    const Sample end = TakeSample();
    const double seconds = SecondsBetween(start.time, end.time);
    const auto updates = static_cast<long>(updateTimes.size());
    std::printf("measured over %.2f s after %.0f s of settling\n", seconds, g_settlingSeconds);
    std::printf("updates per second: %.2f\n", static_cast<double>(updates) / seconds);
    std::printf("frames per second: %.2f\n", static_cast<double>(frames) / seconds);
    ReportIntervals();
    std::printf("cpu: %.2f %% of one core\n",
                100.0 * (end.cpuSeconds - start.cpuSeconds) / seconds);
    std::printf("main-thread waits per update (its sleep and X round trips): %.2f\n",
                updates ? static_cast<double>(end.voluntarySwitches - start.voluntarySwitches) /
                              static_cast<double>(updates)
                        : 0.0);
    std::fflush(stdout);
    RaiseAppError("");
  }

  void ReportIntervals() const {
    if (updateTimes.size() < 2) return;
    std::vector<double> intervals;
    for (std::size_t i = 1; i < updateTimes.size(); ++i) {
      intervals.push_back(1000 * SecondsBetween(updateTimes[i - 1], updateTimes[i]));
    }
    double sum = 0, longest = 0;
    for (const double interval : intervals) {
      sum += interval;
      if (interval > longest) longest = interval;
    }
    const double mean = sum / static_cast<double>(intervals.size());
    double squares = 0;
    for (const double interval : intervals) squares += (interval - mean) * (interval - mean);
    const double deviation = std::sqrt(squares / static_cast<double>(intervals.size()));
    std::printf("update interval: mean %.3f ms, standard deviation %.3f ms, longest %.3f ms\n",
                mean, deviation, longest);
  }

  Clock::time_point created;
  bool measuring = false;
  Sample start = {};
  std::vector<Clock::time_point> updateTimes;
  long frames = 0;
};

Meter g_meter;

class MeterApp : public c_App {
 public:
  int HandleCreate() override {
    SetAppUpdateRate(60);
    g_meter.Created();
    return 0;
  }
  int HandleUpdate() override {
    g_meter.Update();
    return 0;
  }
  int HandleRender() override {
    g_meter.Frame();
    return 0;
  }
};

// The game as it is, with the meter looking on.
class MeteredGame : public c_MyApp {
 public:
  int HandleCreate() override {
    g_meter.Created();
    return c_MyApp::HandleCreate();
  }
  int HandleUpdate() override {
    g_meter.Update();
    return c_MyApp::HandleUpdate();
  }
  int HandleRender() override {
    g_meter.Frame();
    return c_MyApp::HandleRender();
  }
};

double SecondsArgument(int argc, char** argv, int index, double fallback) {
  const double seconds = argc > index ? std::atof(argv[index]) : 0;
  return seconds > 0 ? seconds : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--game") == 0) {
    g_measuringSeconds = SecondsArgument(argc, argv, 2, 60.0);
    g_settlingSeconds = SecondsArgument(argc, argv, 3, 3.0);
    RunGame<MeteredGame>(argc, argv, InitAppGlobals);
  }
  g_measuringSeconds = SecondsArgument(argc, argv, 1, 5.0);
  RunGame<MeterApp>(argc, argv);
}
