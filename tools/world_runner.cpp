// Runs one whole visit of the client: start-up, login, the lobby, a landlord room and table, one hand
// played to its result, with a transcript on standard output. Against the local scripted world unless
// a remote configuration host is given (option or the settings key REMOTE_CONFIG_HOST of --data).
//
//   world_runner [--config URL] [--data DIR] [--seed N] [--time-limit S] [--no-drop] [--no-bad-input]
//                [--progress | --no-progress]
//
// Exits 0 when the visit reached the result of the hand, 1 when it did not, 2 on a bad command line.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/support/world_runner.h"

namespace {

void usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--config URL] [--data DIR] [--seed N] [--time-limit S] [--no-drop] "
                 "[--no-bad-input] [--progress | --no-progress]\n",
                 program);
}

bool parseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out > 0;
}

bool parse(int argc, char** argv, qmtest::VisitOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-drop") {
            o.dropConnection = false;
        } else if (arg == "--no-bad-input") {
            o.badInput = false;
        } else if (arg == "--progress") {
            o.progress = true;
        } else if (arg == "--no-progress") {
            o.progress = false;
        } else if (i + 1 < argc && (arg == "--config" || arg == "--data")) {
            (arg == "--config" ? o.configHost : o.dataDir) = argv[++i];
        } else if (i + 1 < argc && (arg == "--seed" || arg == "--time-limit")) {
            double value = 0;
            if (!parseNumber(argv[++i], value)) return false;
            if (arg == "--seed")
                o.seed = static_cast<uint32_t>(value);
            else
                o.timeLimit = value;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qmtest::VisitOptions options;
    options.progress = isatty(STDERR_FILENO) != 0;
    if (!parse(argc, argv, options)) {
        usage(argv[0]);
        return 2;
    }
    // The resources and the world's fixtures are read from the source tree unless told otherwise.
    setenv("QM_SOURCE_DIR", QM_DEFAULT_SOURCE_DIR, 0);
    const qmtest::VisitReport report = qmtest::runVisit(options, std::cout);
    return report.reachedResult ? 0 : 1;
}
