// Runs every benchmark side by side and prints Markdown tables.
//   bench_table [start-up runs] [in-process repetitions] [tours]
// Start-up: the four probes (beside this executable) run one after the other, in a shuffled order, under X11
// when DISPLAY is set and under the offscreen platform; each figure is the median over the runs. Tours: the
// program's probe shows every screen once and reports its resident set after each step, against the window
// with text. In-process figures are medians over repetitions, under QT_QPA_PLATFORM (offscreen
// when unset).
// VK_BENCH_COMPARE="label=path:label=path" adds the program probes of other builds (an earlier
// version, or this one with a change taken out) to the same rotation and tours, and a table that
// shows them beside this build.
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

struct ProbeRun {
    bool ok = false;
    double ms = 0;       // from just before the process is started to its first expose
    double toMainMs = 0; // from just before the process is started to its main()
    double hwmMiB = 0;   // peak resident set at first expose
    struct Step {
        std::string name;
        double rss, anon, file, shmem; // MiB
    };
    std::vector<Step> steps; // resident set after each step of a tour
    double tourHwmMiB = 0;   // peak resident set at the end of a tour
};

constexpr std::chrono::milliseconds ProbePause{100};

// Starts a probe under the given platform plugin and reads what it prints until it leaves.
ProbeRun spawnProbe(const std::string& path, const char* platform, bool tour) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    const long long start = monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0 && !std::getenv("VK_BENCH_STDERR"))
            dup2(quiet, STDERR_FILENO); // the platform plugins' notes would break up the tables
        setenv("QT_QPA_PLATFORM", platform, 1);
        execl(path.c_str(), path.c_str(), tour ? "tour" : static_cast<char*>(nullptr),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    char chunk[4096];
    ssize_t got = 0;
    while ((got = read(pipeFds[0], chunk, sizeof chunk)) > 0)
        output.append(chunk, static_cast<std::size_t>(got));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);

    ProbeRun run;
    long long mainAt = 0, exposedAt = 0;
    long hwm = 0, rss = 0;
    if (std::sscanf(output.c_str(), "%lld %lld %ld %ld", &mainAt, &exposedAt, &hwm, &rss) != 4)
        return {};
    run.ok = true;
    run.ms = static_cast<double>(exposedAt - start) / 1e6;
    run.toMainMs = static_cast<double>(mainAt - start) / 1e6;
    run.hwmMiB = static_cast<double>(hwm) / 1024.0;
    std::size_t at = 0;
    while ((at = output.find("step ", at)) != std::string::npos) {
        char name[64] = {};
        long stepRss = 0, stepHwm = 0, anon = 0, file = 0, shmem = 0;
        if (std::sscanf(output.c_str() + at, "step %63s %ld %ld %ld %ld %ld", name, &stepRss, &stepHwm, &anon,
                        &file, &shmem) == 6) {
            run.steps.push_back({name, static_cast<double>(stepRss) / 1024.0,
                                 static_cast<double>(anon) / 1024.0, static_cast<double>(file) / 1024.0,
                                 static_cast<double>(shmem) / 1024.0});
            run.tourHwmMiB = static_cast<double>(stepHwm) / 1024.0;
        }
        ++at;
    }
    if (tour && output.find("\nend") == std::string::npos)
        run.ok = false;
    return run;
}

// The medians of one probe's runs under one platform.
struct ProbeFigures {
    std::vector<double> ms, toMainMs, hwmMiB, tourHwmMiB;
    std::vector<std::string> stepNames;
    std::map<std::string, std::vector<double>> stepMiB, anonMiB, fileMiB, shmemMiB;
    int failed = 0;

    void add(const ProbeRun& run) {
        if (!run.ok) {
            ++failed;
            return;
        }
        ms.push_back(run.ms);
        toMainMs.push_back(run.toMainMs);
        hwmMiB.push_back(run.hwmMiB);
        if (!run.steps.empty())
            tourHwmMiB.push_back(run.tourHwmMiB);
        for (const ProbeRun::Step& step : run.steps) {
            if (!stepMiB.count(step.name))
                stepNames.push_back(step.name);
            stepMiB[step.name].push_back(step.rss);
            anonMiB[step.name].push_back(step.anon);
            fileMiB[step.name].push_back(step.file);
            shmemMiB[step.name].push_back(step.shmem);
        }
    }
    static double at(const std::map<std::string, std::vector<double>>& values, const std::string& name) {
        const auto found = values.find(name);
        return found == values.end() ? 0 : median(found->second);
    }
    double step(const std::string& name) const { return at(stepMiB, name); }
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
    const int tourRuns = argc > 3 ? std::atoi(argv[3]) : 5;
    const std::string dir = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath().toStdString();

    // Both probes and the in-process figures run in the data folder, as the program does.
    if (chdir(VK_DATA_DIR) != 0)
        return 1;

    // 1. Start-up and peak memory: the probes run one after the other, under each platform.
    const char* display = std::getenv("DISPLAY");
    const bool haveDisplay = display && *display;
    std::vector<const char*> platforms;
    if (haveDisplay)
        platforms.push_back("xcb");
    platforms.push_back("offscreen");
    std::vector<std::pair<std::string, std::string>> probes; // name, executable
    for (const char* probe : {"program", "text", "minimal", "alone"})
        probes.emplace_back(probe, dir + "/bench_startup_" + probe);
    const std::vector<std::pair<std::string, std::string>> others = otherBuilds();
    probes.insert(probes.end(), others.begin(), others.end());
    std::map<std::string, std::map<std::string, ProbeFigures>> startup, tours; // platform, probe
    // Each run takes the probes in an order of its own (the same from one table to the next), and
    // each probe starts after a pause: on X11 the server is still tearing down the previous probe's
    // windows when it leaves, and whichever probe came next would pay for that.
    std::vector<std::size_t> order(probes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::mt19937 shuffler(18);
    for (int k = 0; k < startupRuns; ++k)
        for (const char* platform : platforms) {
            std::shuffle(order.begin(), order.end(), shuffler);
            for (const std::size_t p : order) {
                std::this_thread::sleep_for(ProbePause);
                const auto& [probe, path] = probes[p];
                startup[platform][probe].add(spawnProbe(path, platform, false));
            }
        }
    // 2. Memory after every screen was shown once, against the window with text.
    for (int k = 0; k < tourRuns; ++k)
        for (const char* platform : platforms)
            for (const auto& [probe, path] : probes)
                if (probe != "minimal" && probe != "alone")
                    tours[platform][probe].add(spawnProbe(path, platform, true));

    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    defaultMessageOutput = qInstallMessageHandler(quietPlatformNotes);
    QApplication app(argc, argv);
    prepareApplication();
    int reported = 0;
    ErrorReporter::setSink([&](ErrorReporter::Kind, const QString&) { ++reported; });
    QDir::setCurrent(QStringLiteral(VK_DATA_DIR));
    createScreens();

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

    // Start-up and memory: one column group per platform.
    const auto cells = [&](const auto& figure) {
        std::string line;
        for (const char* platform : {"xcb", "offscreen"}) {
            if (!startup.count(platform)) {
                line += " - | - | - |";
                continue;
            }
            line += figure(startup[platform], tours[platform]);
        }
        return line;
    };
    const auto ratioCells = [](double ours, double reference, const char* format) {
        return " " + fmt(format, ours) + " | " + fmt(format, reference) + " | " +
               fmt("x %.2f", ours / std::max(reference, 1e-9)) + " |";
    };
    const auto differenceCells = [](double ours, double reference) {
        return " " + fmt("%.1f", ours) + " | " + fmt("%.1f", reference) + " | " +
               fmt("%+.1f MiB", ours - reference) + " |";
    };
    using Probes = std::map<std::string, ProbeFigures>;
    std::printf(
        "| Figure | X11: Вкуснелла | X11: reference | X11 | offscreen: Вкуснелла | offscreen: reference | "
        "offscreen | Goal (X11) |\n|---|---|---|---|---|---|---|---|\n");
    std::printf("| Start-up to first expose, against the window with text (ms) |%s x 1.3 at most |\n",
                cells([&](Probes& s, Probes&) {
                    return ratioCells(median(s["program"].ms), median(s["text"].ms), "%.1f");
                }).c_str());
    std::printf("| Start-up to first expose, against the empty window (ms) |%s (reported) |\n",
                cells([&](Probes& s, Probes&) {
                    return ratioCells(median(s["program"].ms), median(s["minimal"].ms), "%.1f");
                }).c_str());
    std::printf("| Window with text against the empty window (ms) |%s (what one line of text costs) |\n",
                cells([&](Probes& s, Probes&) {
                    return ratioCells(median(s["text"].ms), median(s["minimal"].ms), "%.1f");
                }).c_str());
    std::printf(
        "| The main screen alone, without the eight hidden screens, against the window with text (ms) "
        "|%s (what the hidden screens cost) |\n",
        cells([&](Probes& s, Probes&) {
            return ratioCells(median(s["alone"].ms), median(s["text"].ms), "%.1f");
        }).c_str());
    std::printf(
        "| Of the start-up, before main(), against the window with text (ms) |%s (dynamic linking) |\n",
        cells([&](Probes& s, Probes&) {
            return ratioCells(median(s["program"].toMainMs), median(s["text"].toMainMs), "%.1f");
        }).c_str());
    std::printf("| Peak RSS at first expose, against the window with text (MiB) |%s + 15 MiB at most |\n",
                cells([&](Probes& s, Probes&) {
                    return differenceCells(median(s["program"].hwmMiB), median(s["text"].hwmMiB));
                }).c_str());
    std::printf(
        "| Peak RSS at first expose, the main screen alone, against the window with text (MiB) |%s (what "
        "the hidden screens hold) |\n",
        cells([&](Probes& s, Probes&) {
            return differenceCells(median(s["alone"].hwmMiB), median(s["text"].hwmMiB));
        }).c_str());
    std::printf("| Peak RSS at first expose, window with text against the empty window (MiB) |%s (for "
                "information) |\n",
                cells([&](Probes& s, Probes&) {
                    return differenceCells(median(s["text"].hwmMiB), median(s["minimal"].hwmMiB));
                }).c_str());
    std::printf("| RSS after every screen was shown once, against the window with text (MiB) |%s + 40 MiB at "
                "most |\n",
                cells([&](Probes&, Probes& t) {
                    return differenceCells(t["program"].step("back"), t["text"].step("main"));
                }).c_str());
    std::printf("| The same after malloc_trim(0) (MiB) |%s (what the allocator holds) |\n",
                cells([&](Probes&, Probes& t) {
                    return differenceCells(t["program"].step("trimmed"), t["text"].step("trimmed"));
                }).c_str());
    std::printf("| Peak RSS over the whole tour (MiB) |%s (for information) |\n",
                cells([&](Probes&, Probes& t) {
                    return differenceCells(median(t["program"].tourHwmMiB), median(t["text"].tourHwmMiB));
                }).c_str());

    // Beside the other builds: each figure of each build, with its ratio or difference to the
    // window with text (the empty window for the second row).
    if (!others.empty())
        for (const char* platform : platforms) {
            Probes& s = startup[platform];
            Probes& t = tours[platform];
            std::vector<std::string> builds;
            for (const auto& other : others)
                builds.push_back(other.first);
            builds.emplace_back("program");
            std::printf("\nBeside other builds, %s (\"program\" is this build):\n\n| Figure |", platform);
            for (const std::string& build : builds)
                std::printf(" %s |", build.c_str());
            std::printf(" Reference |\n|---|");
            for (std::size_t k = 0; k <= builds.size(); ++k)
                std::printf("---|");
            std::printf("\n");
            const auto compared = [&](const char* what, const std::function<double(const std::string&)>& of,
                                      double reference, bool ratio) {
                std::printf("| %s |", what);
                for (const std::string& build : builds) {
                    const double value = of(build);
                    std::printf(" %.1f (%s) |", value,
                                ratio ? fmt("x %.2f", value / std::max(reference, 1e-9)).c_str()
                                      : fmt("%+.1f", value - reference).c_str());
                }
                std::printf(" %.1f |\n", reference);
            };
            compared(
                "Start-up to first expose (ms), against the window with text",
                [&](const std::string& b) { return median(s[b].ms); }, median(s["text"].ms), true);
            compared(
                "Start-up to first expose (ms), against the empty window",
                [&](const std::string& b) { return median(s[b].ms); }, median(s["minimal"].ms), true);
            compared(
                "Of it, before main() (ms), against the window with text",
                [&](const std::string& b) { return median(s[b].toMainMs); }, median(s["text"].toMainMs),
                true);
            compared(
                "Peak RSS at first expose (MiB), against the window with text",
                [&](const std::string& b) { return median(s[b].hwmMiB); }, median(s["text"].hwmMiB), false);
            compared(
                "RSS after every screen was shown once (MiB), against the window with text",
                [&](const std::string& b) { return t[b].step("back"); }, t["text"].step("main"), false);
            compared(
                "The same after malloc_trim(0) (MiB)",
                [&](const std::string& b) { return t[b].step("trimmed"); }, t["text"].step("trimmed"), false);
            compared(
                "Peak RSS over the whole tour (MiB)",
                [&](const std::string& b) { return median(t[b].tourHwmMiB); }, median(t["text"].tourHwmMiB),
                false);
        }

    // The tour step by step: the resident set, and how much of it is private memory (anonymous),
    // mapped files (libraries, fonts) and shared memory (X11 images shared with the server).
    for (const char* platform : platforms) {
        std::vector<std::string> builds{"program"};
        for (const auto& other : others)
            builds.push_back(other.first);
        std::printf("\nResident set after each step of the tour, %s (MiB, median of %d):\n\n| Step |",
                    platform, tourRuns);
        for (const std::string& build : builds)
            std::printf(" %s: RSS | anonymous | files | shared |", build.c_str());
        std::printf("\n|---|");
        for (std::size_t k = 0; k < builds.size(); ++k)
            std::printf("---|---|---|---|");
        std::printf("\n");
        const auto cellsOf = [](const ProbeFigures& figures, const std::string& name) {
            std::printf(" %.1f | %.1f | %.1f | %.1f |", figures.step(name),
                        ProbeFigures::at(figures.anonMiB, name), ProbeFigures::at(figures.fileMiB, name),
                        ProbeFigures::at(figures.shmemMiB, name));
        };
        for (const std::string& name : tours[platform]["program"].stepNames) {
            std::printf("| %s |", name.c_str());
            for (const std::string& build : builds)
                cellsOf(tours[platform][build], name);
            std::printf("\n");
        }
        std::printf("| window with text |");
        cellsOf(tours[platform]["text"], "main");
        std::printf("\n");
    }

    int failedProbes = 0;
    for (auto* group : {&startup, &tours})
        for (auto& [platform, probesOf] : *group)
            for (auto& [probe, figures] : probesOf)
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
    std::printf(
        "\nCores: %u; start-up runs: %d; tours: %d; repetitions: %d; probe runs that failed: %d; errors "
        "reported during the run: %d\n",
        std::thread::hardware_concurrency(), startupRuns, tourRuns, repetitions, failedProbes, reported);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return bench::guardedMain(run, argc, argv);
}
