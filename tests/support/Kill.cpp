/*
 * Forks a child that plays the game and sends a line through a pipe, on which the parent kills it
 * with SIGKILL and checks that this is what ended it.
 */
#include "support/Kill.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

testing::AssertionResult killWhenReported(const std::function<void(const Report&)>& play, std::string& reported,
                                          int seconds) {
    int channel[2];
    if (pipe(channel) != 0) return testing::AssertionFailure() << "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        ::close(channel[0]);
        const Report report = [out = channel[1]](const std::string& line) {
            const std::string whole = line + "\n";
            if (write(out, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size())) _exit(1);
        };
        try {
            play(report);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        // Reached if play returns or throws. _exit skips the exit handlers and output buffers
        // copied from the parent.
        _exit(2);
    }
    ::close(channel[1]);

    reported.clear();
    pollfd wanted{channel[0], POLLIN, 0};
    char buffer[256];
    // The limit of seconds starts afresh with each piece read.
    while (!reported.ends_with('\n') && poll(&wanted, 1, seconds * 1000) > 0) {
        const ssize_t got = read(channel[0], buffer, sizeof buffer);
        // The parent has closed its writing end, so 0 means that the child has ended.
        if (got <= 0) break;
        reported.append(buffer, got);
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ::close(channel[0]);

    if (!reported.ends_with('\n')) return testing::AssertionFailure() << "the moment never came: " << status;
    reported.pop_back();
    // A child that ended between its line and the signal has kept its own exit status.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        return testing::AssertionFailure() << "the game ended by itself: " << status;
    }
    return testing::AssertionSuccess();
}
