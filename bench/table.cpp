// Runs the start-up benchmark and the in-process benchmarks and prints Markdown tables.
//   bench_table [start-up rounds] [in-process repetitions]
// Start-up: the program named by VK_BENCH_PROGRAM (its own binary) and the two reference windows
// beside this executable run one after the other, in a shuffled order, under X11 (DISPLAY), each with
// the probe libvk_probe.so preloaded, which notes when main() is entered, when the first expose
// arrives and when the first frame is painted, and ends the process there. In-process figures are
// medians over repetitions, under QT_QPA_PLATFORM (offscreen when unset).
// VK_BENCH_COMPARE="label=path:label=path" adds other builds of the program (an earlier version,
// or this one with a change taken out) to the same rounds, in columns of their own.
#include "Guarded.h"
#include "app/ScreenSet.h"
#include "core/DishFormula.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit8.h"
#include "widgets/ErrorReporter.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace vk;

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One start of a program under the preloaded probe, in milliseconds from just before the
// process was started.
struct ProbeRun {
    bool ok = false;
    double toMainMs = 0, exposeMs = 0, paintedMs = 0;
    double exposePeakMiB = 0; // VmHWM at the first expose
    // The program's own phase marks (VK_PHASE_LOG), each at its first time, with the probe's
    // three moments among them, in the order they were reached.
    std::vector<std::pair<std::string, double>> phases;
};

// The phase marks a run left in its log, each name at its first time, in milliseconds from start.
std::vector<std::pair<std::string, double>> readPhases(const std::string& log, long long start) {
    std::vector<std::pair<std::string, double>> phases;
    FILE* file = std::fopen(log.c_str(), "r");
    if (!file)
        return phases;
    char line[128];
    while (std::fgets(line, sizeof line, file)) {
        const std::string text(line);
        const std::size_t space = text.rfind(' ');
        if (space == std::string::npos)
            continue;
        const std::string name = text.substr(0, space);
        const bool seen =
            std::any_of(phases.begin(), phases.end(), [&](const auto& p) { return p.first == name; });
        if (!seen)
            phases.emplace_back(name,
                                static_cast<double>(std::atoll(text.c_str() + space + 1) - start) / 1e6);
    }
    std::fclose(file);
    return phases;
}

constexpr std::chrono::milliseconds ProbePause{100};
constexpr int ProbeTimeoutMs = 10000;

// Starts a program under X11 with the probe preloaded and waits until the probe ends it at its
// first painted frame.
ProbeRun spawnProbe(const std::string& program, const std::string& probe, const std::string& out) {
    const std::string phaseLog = out + ".phases";
    unlink(out.c_str());
    unlink(phaseLog.c_str());
    const long long start = monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0 && !std::getenv("VK_BENCH_STDERR")) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO); // the platform plugin's notes would break up the tables
        }
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("LD_PRELOAD", probe.c_str(), 1);
        setenv("VK_PROBE_OUT", out.c_str(), 1);
        setenv("VK_PROBE_END", "painted", 1);
        setenv("VK_PHASE_LOG", phaseLog.c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    for (int waited = 0; waitpid(child, &status, WNOHANG) == 0; ++waited) {
        if (waited == ProbeTimeoutMs) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    long long mainAt = 0, exposeAt = 0, paintedAt = 0;
    long exposePeak = 0, paintedPeak = 0;
    FILE* file = std::fopen(out.c_str(), "r");
    if (!file)
        return {};
    const int read = std::fscanf(file, "%lld %lld %lld %ld %ld", &mainAt, &exposeAt, &paintedAt, &exposePeak,
                                 &paintedPeak);
    std::fclose(file);
    if (read != 5 || mainAt == 0 || exposeAt == 0 || paintedAt == 0)
        return {};
    const auto ms = [start](long long at) { return static_cast<double>(at - start) / 1e6; };
    ProbeRun run{.ok = true,
                 .toMainMs = ms(mainAt),
                 .exposeMs = ms(exposeAt),
                 .paintedMs = ms(paintedAt),
                 .exposePeakMiB = static_cast<double>(exposePeak) / 1024.0,
                 .phases = readPhases(phaseLog, start)};
    unlink(phaseLog.c_str());
    run.phases.emplace_back("main() (probe)", run.toMainMs);
    run.phases.emplace_back("X Expose (probe)", run.exposeMs);
    run.phases.emplace_back("first picture put (probe)", run.paintedMs);
    std::stable_sort(run.phases.begin(), run.phases.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return run;
}

// One program's runs, in the order they were taken (a failed run is left out of every column).
struct ProbeFigures {
    std::vector<ProbeRun> runs;
    int failed = 0;

    void add(const ProbeRun& run) {
        runs.push_back(run);
        failed += run.ok ? 0 : 1;
    }
    double of(double ProbeRun::*figure) const {
        std::vector<double> values;
        for (const ProbeRun& run : runs)
            if (run.ok)
                values.push_back(run.*figure);
        return median(values);
    }
    // The median of the ratios of runs taken in the same round.
    double ratio(const ProbeFigures& reference, double ProbeRun::*figure) const {
        std::vector<double> ratios;
        for (std::size_t k = 0; k < runs.size() && k < reference.runs.size(); ++k)
            if (runs[k].ok && reference.runs[k].ok)
                ratios.push_back(runs[k].*figure / std::max(reference.runs[k].*figure, 1e-9));
        return median(ratios);
    }
};

template <class F> double medianMicros(int repetitions, F&& f) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(repetitions));
    for (int k = 0; k < repetitions; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const auto t1 = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    return median(times);
}

void row(const char* what, const std::string& ours, const std::string& reference, const std::string& figure,
         const char* goal) {
    std::printf("| %s | %s | %s | %s | %s |\n", what, ours.c_str(), reference.c_str(), figure.c_str(), goal);
}

std::string fmt(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// A synthetic dish of `fields` price fields, each with a coefficient.
DishFormula syntheticFormula(int fields, std::vector<std::string>& names) {
    names.clear();
    for (int k = 0; k < fields; ++k)
        names.push_back("Edit" + std::to_string(k + 1));
    names.push_back("Portions");
    names.push_back("Budget");
    DishFormula formula{.readOrder = {},
                        .terms = {},
                        .portions = names[static_cast<std::size_t>(fields)].c_str(),
                        .budget = names[static_cast<std::size_t>(fields) + 1].c_str()};
    for (int k = 0; k < fields; ++k) {
        formula.readOrder.push_back(names[static_cast<std::size_t>(k)].c_str());
        formula.terms.push_back({names[static_cast<std::size_t>(k)].c_str(), 0.015L});
    }
    return formula;
}

double syntheticMicros(int fields, int repetitions) {
    std::vector<std::string> names;
    const DishFormula formula = syntheticFormula(fields, names);
    std::map<std::string, std::string> texts;
    for (const std::string& name : names)
        texts[name] = "12,5";
    return medianMicros(repetitions, [&] {
        const std::string text = budgetText(
            formula, [&](const char* name) { return texts.at(name); }, ',');
        if (text.empty())
            std::abort();
    });
}

// The median time each phase mark of a program's runs was reached, by name, and the names in the
// order of those times.
struct PhaseMedians {
    std::vector<std::string> names;
    std::map<std::string, double> at, step; // step: the median time from the mark before
};

PhaseMedians phaseMedians(const ProbeFigures& figures) {
    PhaseMedians medians;
    std::map<std::string, std::vector<double>> at, step;
    for (const ProbeRun& run : figures.runs) {
        if (!run.ok)
            continue;
        for (std::size_t k = 0; k < run.phases.size(); ++k) {
            const auto& [name, ms] = run.phases[k];
            if (at[name].empty())
                medians.names.push_back(name);
            at[name].push_back(ms);
            step[name].push_back(k == 0 ? ms : ms - run.phases[k - 1].second);
        }
    }
    for (const std::string& name : medians.names) {
        medians.at[name] = median(at[name]);
        medians.step[name] = median(step[name]);
    }
    std::stable_sort(
        medians.names.begin(), medians.names.end(),
        [&](const std::string& a, const std::string& b) { return medians.at[a] < medians.at[b]; });
    return medians;
}

// Each build's phases beside the window with text's, for the phases both mark.
void printPhases(const std::vector<std::string>& builds, std::map<std::string, ProbeFigures>& startup,
                 const ProbeFigures& text) {
    const PhaseMedians reference = phaseMedians(text);
    for (const std::string& build : builds) {
        const PhaseMedians phases = phaseMedians(startup[build]);
        std::printf(
            "Phases of %s (ms from just before the process starts, medians; the mark before is "
            "the row above):\n\n| Phase | Reached | Since the mark before | Window with text: reached | "
            "since the mark before |\n|---|---|---|---|---|\n",
            build == "program" ? "Вкуснелла" : build.c_str());
        for (const std::string& name : phases.names) {
            std::printf("| %s | %.1f | %.1f |", name.c_str(), phases.at.at(name), phases.step.at(name));
            if (reference.at.count(name))
                std::printf(" %.1f | %.1f |\n", reference.at.at(name), reference.step.at(name));
            else
                std::printf(" | |\n");
        }
        std::printf("\n");
    }
}

// The other builds' program probes named by VK_BENCH_COMPARE, as label and executable.
std::vector<std::pair<std::string, std::string>> otherBuilds() {
    std::vector<std::pair<std::string, std::string>> builds;
    const char* list = std::getenv("VK_BENCH_COMPARE");
    std::string rest = list ? list : "";
    while (!rest.empty()) {
        const std::size_t end = rest.find(':');
        const std::string item = rest.substr(0, end);
        rest = end == std::string::npos ? "" : rest.substr(end + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == item.size())
            throw std::invalid_argument("VK_BENCH_COMPARE: not label=path: " + item);
        builds.emplace_back(item.substr(0, equals), item.substr(equals + 1));
    }
    return builds;
}

// The offscreen platform's notes on each raise and size hint would break up the tables.
QtMessageHandler defaultMessageOutput = nullptr;
void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (defaultMessageOutput)
        defaultMessageOutput(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The benchmarks and their tables; main() reports an error that escapes them.
int run(int argc, char** argv) {
    const int startupRuns = argc > 1 ? std::atoi(argv[1]) : 21;
    const int repetitions = argc > 2 ? std::atoi(argv[2]) : 300;
    const std::string dir = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath().toStdString();
    const char* program = std::getenv("VK_BENCH_PROGRAM");
    if (!program)
        throw std::invalid_argument("VK_BENCH_PROGRAM: the program to measure is not named");

    // The programs and the in-process figures run in the data folder, as the program does.
    if (chdir(VK_DATA_DIR) != 0)
        return 1;

    // 1. Start-up and peak memory under X11: every program of the list once per round.
    const char* display = std::getenv("DISPLAY");
    std::vector<std::pair<std::string, std::string>> probes{
        {"program", program}, {"text", dir + "/bench_window_text"}, {"empty", dir + "/bench_window_empty"}};
    const std::vector<std::pair<std::string, std::string>> others = otherBuilds();
    probes.insert(probes.end(), others.begin(), others.end());
    const std::string probe = dir + "/libvk_probe.so";
    const std::string out = QDir::temp().filePath("vk-probe-%1").arg(getpid()).toStdString();
    std::map<std::string, ProbeFigures> startup;
    // Each round takes the programs in an order of its own (the same from one table to the next),
    // and each starts after a pause: the X server is still tearing down the previous program's
    // windows when it leaves, and whichever program came next would pay for that.
    std::vector<std::size_t> order(probes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::mt19937 shuffler(18);
    if (display && *display)
        for (int k = 0; k < startupRuns; ++k) {
            std::shuffle(order.begin(), order.end(), shuffler);
            for (const std::size_t p : order) {
                std::this_thread::sleep_for(ProbePause);
                const auto& [name, path] = probes[p];
                startup[name].add(spawnProbe(path, probe, out));
            }
        }
    unlink(out.c_str());

    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    defaultMessageOutput = qInstallMessageHandler(quietPlatformNotes);
    QApplication app(argc, argv);
    prepareApplication();
    int reported = 0;
    ErrorReporter::setSink([&](ErrorReporter::Kind, const QString&) { ++reported; });
    QDir::setCurrent(QStringLiteral(VK_DATA_DIR));
    createScreens(Music::Starts);

    // 3. Hall preview: one pointer move over the largest hall's thumbnail, against a plain decode.
    Form8->Show();
    QWidget* thumbnail = Form8->ctl<TImage>("Image12");
    auto* preview = Form8->ctl<TImage>("Image2");
    const QPointF at(10, 10);
    const auto move = [&] {
        QMouseEvent event(QEvent::MouseMove, at, thumbnail->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(thumbnail, &event);
    };
    const double handlerUs = medianMicros(repetitions, move);
    const double handlerPaintUs = medianMicros(repetitions, [&] {
        move();
        preview->repaint();
    });
    const double plainUs = medianMicros(repetitions, [&] {
        QImageReader reader(QStringLiteral("img/5.jpg"));
        const QImage full = reader.read();
        const QImage scaled = full.scaled(preview->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull())
            std::abort();
    });

    // 4. A dish calculation (desserts, page 1, twelve price fields) and the bill's show handler.
    for (int k = 1; k <= 13; ++k)
        Form5->ctl<TEdit>(("Edit" + std::to_string(k)).c_str())->setText(QStringLiteral("1"));
    auto* calculateButton = Form5->ctl<TBitBtn>("BitBtn1");
    const double dishUs = medianMicros(repetitions * 10, [&] { calculateButton->click(); });
    const double billUs = medianMicros(repetitions, [&] {
        Form6->Hide();
        Form6->Show();
    });
    const double synthetic12 = syntheticMicros(12, repetitions * 10);
    const double synthetic100 = syntheticMicros(100, repetitions * 10);
    destroyScreens();

    // Start-up under X11: each build's medians, and its ratio to the window with text as the
    // median of the ratios of runs taken in the same round.
    std::vector<std::string> builds;
    for (const auto& other : others)
        builds.push_back(other.first);
    builds.emplace_back("program");
    std::printf(
        "Start-up under X11 (ms from just before the process starts; medians of %d rounds; ratios are "
        "medians of each round's ratio to the window with text):\n\n| Figure |",
        startupRuns);
    for (const std::string& build : builds)
        std::printf(" %s |", build == "program" ? "Вкуснелла" : build.c_str());
    std::printf(" Window with text | Empty window | Goal |\n|---|");
    for (std::size_t k = 0; k < builds.size() + 3; ++k)
        std::printf("---|");
    std::printf("\n");
    const ProbeFigures& text = startup["text"];
    const auto timed = [&](const char* what, double ProbeRun::*figure, const char* goal) {
        std::printf("| %s |", what);
        for (const std::string& build : builds)
            std::printf(" %.1f (x %.2f) |", startup[build].of(figure), startup[build].ratio(text, figure));
        std::printf(" %.1f | %.1f (x %.2f) | %s |\n", text.of(figure), startup["empty"].of(figure),
                    startup["empty"].ratio(text, figure), goal);
    };
    timed("First expose", &ProbeRun::exposeMs, "x 1.1");
    timed("First painted frame", &ProbeRun::paintedMs, "x 1.2");
    timed("Of it, before main()", &ProbeRun::toMainMs, "");
    std::printf("| Peak RSS at first expose (MiB) |");
    for (const std::string& build : builds)
        std::printf(" %.1f (%+.1f) |", startup[build].of(&ProbeRun::exposePeakMiB),
                    startup[build].of(&ProbeRun::exposePeakMiB) - text.of(&ProbeRun::exposePeakMiB));
    std::printf(" %.1f | %.1f | + 8 MiB |\n\n", text.of(&ProbeRun::exposePeakMiB),
                startup["empty"].of(&ProbeRun::exposePeakMiB));

    printPhases(builds, startup, text);

    int failedProbes = 0;
    for (auto& [name, figures] : startup)
        failedProbes += figures.failed;

    std::printf("\nIn this process (platform %s):\n\n| Figure | Вкуснелла | Reference | Ratio or difference "
                "| Goal |\n"
                "|---|---|---|---|---|\n",
                std::getenv("QT_QPA_PLATFORM"));
    row("Hall preview: pointer move handler (us)", fmt("%.0f", handlerUs), fmt("%.0f", plainUs),
        fmt("x %.3f", handlerUs / plainUs), "x 0.5 at most, < 5000 us");
    row("Hall preview: handler + repaint (us)", fmt("%.0f", handlerPaintUs), fmt("%.0f", plainUs),
        fmt("x %.3f", handlerPaintUs / plainUs), "(for information)");
    row("Dish calculation, desserts page 1 (us)", fmt("%.1f", dishUs), "16000 (a frame)",
        fmt("x %.5f", dishUs / 16000), "far below a frame");
    row("Bill shown: hide + show with its show handler (us)", fmt("%.0f", billUs), "16000 (a frame)",
        fmt("x %.4f", billUs / 16000), "far below a frame");
    row("Synthetic formula, 12 fields (us)", fmt("%.2f", synthetic12), "-", "-", "(growth)");
    row("Synthetic formula, 100 fields (us)", fmt("%.2f", synthetic100), fmt("%.2f", synthetic12),
        fmt("x %.1f", synthetic100 / synthetic12), "(growth)");
    std::printf("\nCores: %u; start-up rounds: %d; repetitions: %d; probe runs that failed: %d; errors "
                "reported during "
                "the run: %d\n",
                std::thread::hardware_concurrency(), startupRuns, repetitions, failedProbes, reported);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return bench::guardedMain(run, argc, argv);
}
