// Times two programs as fresh processes, one run of each in turn, and prints each one's median,
// spread and peak memory and the ratio of the medians: the yardstick for start-up and commands.
//
//   process_ratio [--runs N] [--until-line] [--warmup N] [--exit-ok N] -- YARDSTICK ARGS... -- PROGRAM ARGS...
//
// A run that ends with a status up to 1 (a failed expectation), or the one given by --exit-ok
// (`solve` says 3 when its budget ran out), is timed; any other status or a crash stops the comparison.
// With --until-line a run ends at the first line the program writes to standard output (the
// programs print one when they have painted their first window, see ZORVANKA_EXIT_AT_FIRST_PAINT);
// otherwise at the process's exit. Standard output and error of the programs are discarded.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double ms = 0;
    double cpu_ms = 0;  // user and system time: less swayed than ms by other loads on the machine
    double peak_mib = 0;
};

struct Program {
    std::vector<std::string> argv;
    std::vector<Sample> samples;
};

// One run; false when the program could not start or did not end as it should.
bool run_once(const Program& program, bool until_line, int exit_ok, Sample& sample) {
    std::vector<char*> argv;
    for (const std::string& a : program.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int report[2];
    if (pipe(report) != 0) return false;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclose(&files, report[0]);
    if (until_line) {
        posix_spawn_file_actions_adddup2(&files, report[1], 1);
    } else {
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addclose(&files, report[1]);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(report[1]);
    bool ok = spawned == 0;
    auto end = start;
    if (ok && until_line) {
        char line[64] = {};
        ok = read(report[0], line, sizeof line) > 0;
        end = std::chrono::steady_clock::now();
    }
    close(report[0]);
    int status = 0;
    rusage usage{};
    if (spawned == 0) wait4(pid, &status, 0, &usage);
    if (!until_line) end = std::chrono::steady_clock::now();
    // A program that ends with a failed expectation (exit 1) is still timed; a crash is not.
    ok = ok && WIFEXITED(status) && (WEXITSTATUS(status) <= 1 || WEXITSTATUS(status) == exit_ok);
    sample.ms = std::chrono::duration<double, std::milli>(end - start).count();
    sample.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const auto to_ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    sample.cpu_ms = to_ms(usage.ru_utime) + to_ms(usage.ru_stime);
    return ok;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const double at = p * static_cast<double>(values.size() - 1);
    const std::size_t low = static_cast<std::size_t>(at);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

struct Summary {
    double median, q1, q3, low, high;
};

Summary summarise(const std::vector<Sample>& samples, double Sample::*field) {
    std::vector<double> values;
    for (const Sample& s : samples) values.push_back(s.*field);
    return {percentile(values, 0.5), percentile(values, 0.25), percentile(values, 0.75),
            *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end())};
}

void print(const char* name, const Summary& time, const Summary& cpu, const Summary& memory) {
    std::printf("%-10s time %7.1f ms (quartiles %.1f-%.1f, range %.1f-%.1f)  cpu %6.1f ms (quartiles %.1f-%.1f)  "
                "peak RSS %5.1f MiB (range %.1f-%.1f)\n",
                name, time.median, time.q1, time.q3, time.low, time.high, cpu.median, cpu.q1, cpu.q3, memory.median,
                memory.low, memory.high);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 21;
    int warmup = 2;
    bool until_line = false;
    int exit_ok = 1;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--warmup") == 0 && i + 1 < argc) {
            warmup = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--exit-ok") == 0 && i + 1 < argc) {
            exit_ok = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--until-line") == 0) {
            until_line = true;
        } else if (std::strcmp(argv[i], "--") == 0) {
            programs.emplace_back();
        } else if (!programs.empty()) {
            programs.back().argv.emplace_back(argv[i]);
        }
    }
    if (programs.size() != 2 || programs[0].argv.empty() || programs[1].argv.empty() || runs < 1) {
        std::fprintf(stderr, "usage: process_ratio [--runs N] [--warmup N] [--until-line] [--exit-ok N] -- YARDSTICK... -- PROGRAM...\n");
        return 2;
    }
    // The first runs fill the page cache and are not counted.
    for (int i = 0; i < warmup + runs; ++i) {
        for (Program& program : programs) {
            Sample sample;
            if (!run_once(program, until_line, exit_ok, sample)) {
                std::fprintf(stderr, "process_ratio: %s did not run to its end\n", program.argv[0].c_str());
                return 1;
            }
            if (i >= warmup) program.samples.push_back(sample);
        }
    }
    Summary time[2], cpu[2], memory[2];
    for (int p = 0; p < 2; ++p) {
        time[p] = summarise(programs[p].samples, &Sample::ms);
        cpu[p] = summarise(programs[p].samples, &Sample::cpu_ms);
        memory[p] = summarise(programs[p].samples, &Sample::peak_mib);
    }
    std::printf("%d interleaved runs each, %s\n", runs, until_line ? "spawn to first line (first paint)" : "whole process");
    print("yardstick", time[0], cpu[0], memory[0]);
    print("program", time[1], cpu[1], memory[1]);
    std::printf("ratio     time %.2f x   cpu %.2f x   peak RSS %.2f x\n", time[1].median / time[0].median,
                cpu[1].median / cpu[0].median, memory[1].median / memory[0].median);
    return 0;
}
