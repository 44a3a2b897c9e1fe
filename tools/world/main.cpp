// Runs one whole visit of the client: start-up, login, the lobby, a landlord room and table, one hand
// played to its result, with a transcript on standard output. Against the local scripted world unless
// a remote configuration host is given (option or the settings key REMOTE_CONFIG_HOST of --data).
//
//   world_runner [--config URL] [--data DIR] [--seed N] [--time-limit S] [--no-drop] [--no-bad-input]
//                [--other-server] [--progress | --no-progress] [--help]
//
// Exits 0 when the visit reached the result of the hand (or after --help), 1 when it did not, a SIGINT
// or SIGTERM stopped it (after its clean-up and summary) or the transcript could not be written, 2 on a
// bad command line or a data folder that cannot be used.
#include <cstdlib>
#include <iostream>

#include "tools/world/world_runner.h"

int main(int argc, char** argv) {
    // The resources and the world's fixtures are read from the source tree unless told otherwise.
    setenv("QM_SOURCE_DIR", QM_DEFAULT_SOURCE_DIR, 0);
    return qmtest::runWorldRunner(argc, argv, std::cout, std::cerr);
}
