// Runs every benchmark side by side and prints one Markdown table.
//   bench_table [startup runs] [in-process repetitions]
// Start-up: the program's probe and the minimal probe (beside this executable) run alternately;
// each figure is the median over the runs. In-process figures are medians over repetitions.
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
#include <functional>
#include <map>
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

struct StartupRun {
    double ms = 0;
    double rssMiB = 0;
};

// Starts a probe and returns the time from just before its start to its first expose.
StartupRun spawnProbe(const std::string& path) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    const long long start = monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    char line[128] = {};
    const ssize_t got = read(pipeFds[0], line, sizeof line - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long exposedAt = 0;
    long rss = 0;
    if (got <= 0 || std::sscanf(line, "%lld %ld", &exposedAt, &rss) != 2)
        return {};
    return {static_cast<double>(exposedAt - start) / 1e6, static_cast<double>(rss) / 1024.0};
}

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
    DishFormula formula{.portions = names[static_cast<std::size_t>(fields)].c_str(),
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

} // namespace

int main(int argc, char** argv) {
    const int startupRuns = argc > 1 ? std::atoi(argv[1]) : 21;
    const int repetitions = argc > 2 ? std::atoi(argv[2]) : 300;
    const std::string dir = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath().toStdString();

    // Both probes and the in-process figures run in the data folder, as the program does.
    if (chdir(VK_DATA_DIR) != 0)
        return 1;

    // 1. Start-up and peak memory, alternating the two probes.
    std::vector<double> programMs, minimalMs, textMs, programRss, minimalRss, textRss;
    for (int k = 0; k < startupRuns; ++k) {
        const StartupRun program = spawnProbe(dir + "/bench_startup_program");
        const StartupRun minimal = spawnProbe(dir + "/bench_startup_minimal");
        const StartupRun text = spawnProbe(dir + "/bench_startup_text");
        programMs.push_back(program.ms);
        minimalMs.push_back(minimal.ms);
        textMs.push_back(text.ms);
        programRss.push_back(program.rssMiB);
        minimalRss.push_back(minimal.rssMiB);
        textRss.push_back(text.rssMiB);
    }

    QApplication app(argc, argv);
    prepareApplication();
    int reported = 0;
    ErrorReporter::setSink([&](ErrorReporter::Kind, const QString&) { ++reported; });
    QDir::setCurrent(QStringLiteral(VK_DATA_DIR));
    createScreens();

    // 2. Hall preview: one pointer move over the largest hall's thumbnail, against a plain decode.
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

    // 3. A dish calculation (desserts, page 1, twelve price fields) and the bill's show handler.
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

    const double startupRatio = median(programMs) / std::max(median(minimalMs), 1e-9);
    std::printf("| Figure | Вкуснелла | Reference | Ratio or difference | Goal |\n|---|---|---|---|---|\n");
    row("Start-up to main screen exposed (ms)", fmt("%.1f", median(programMs)),
        fmt("%.1f", median(minimalMs)), fmt("x %.2f", startupRatio), "x 1.3 at most");
    row("Start-up of the minimal window with one line of text (ms)", fmt("%.1f", median(textMs)),
        fmt("%.1f", median(minimalMs)), fmt("x %.2f", median(textMs) / std::max(median(minimalMs), 1e-9)),
        "(what fonts cost)");
    row("Program against the window with text (ms)", fmt("%.1f", median(programMs)),
        fmt("%.1f", median(textMs)), fmt("x %.2f", median(programMs) / std::max(median(textMs), 1e-9)),
        "(for information)");
    row("Peak RSS at first expose (MiB)", fmt("%.1f", median(programRss)), fmt("%.1f", median(minimalRss)),
        fmt("+ %.1f MiB", median(programRss) - median(minimalRss)), "+ 40 MiB at most");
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
    std::printf("\nCores: %u; start-up runs: %d; repetitions: %d; errors reported during the run: %d\n",
                std::thread::hardware_concurrency(), startupRuns, repetitions, reported);
    return 0;
}
